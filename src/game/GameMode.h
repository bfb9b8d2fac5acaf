#pragma once
#include <cstdint>

// The game flow's modes. The numbers are the modes' identities: the logs, the
// tests and the screens that ask for a mode all speak of them by number, so a
// mode keeps its value. Unscoped so that a mode is still a plain 32-bit value
// wherever the flow stores or compares one.
enum GameMode : int32_t {
    kModeNone = 0,   // before the first game is entered
    kModeStart = 1,  // goes straight on to the stage map
    kModeComics = 2, // comic pages from the queue; a new location's mini-game
    kModeStageMap = 3,
    kModeShop = 4,
    kModeStageDialogue = 5,   // the stage's dialogue before it is played
    kModeFinalDialogue = 6,   // waits for the last location's dialogue to close
    kModeExitToMenu = 7,      // records the score and fades towards the main menu
    kModeSwitchToMenu = 8,    // changes to the menu state
    kModeLevel = 9,           // a level is played
    kModeLevelWon = 10,       // progression over stages and locations
    kModeUnused = 11,         // never entered
    kModeNewLocation = 12,    // the stage map plays a new location's animation
    kModeLevelEnd = 13,       // the play screen's end runes
    kModeResultsScreen = 14,  // the level results screen is up
    kModeAfterWinPass = 15,   // the play screen's board pass after a win
    kModeFadeToStageMap = 16, // from the play screen back to the stage map
    kModeMedalGrant = 17,     // the stage map grants the medal
    kModeLevelResults = 18,   // the won level's results are computed
    kModeLevelLost = 19,
    kModeGameComplete = 20,    // last location done: its final dialogue starts
    kModeCredits = 21,         // final comics and credits
    kModeTrophyRoom = 22,      // the trophy room opened for a new trophy
    kModeTrophyRoomAside = 23, // the trophy room set aside while another screen shows
    kModeTrophyRoomResumed = 24,
    kModeToLevelWait = 25,     // shop to level: waits for the stage map to close
    kModeToLevelHide = 26,     // shop to level: the shop and the stage map hide
    kModeToLevelFade = 27,     // shop to level: the fade comes in
    kModeHint = 28,            // a hint pointer is shown
    kModeShopHint = 29,        // a hint the shop shows
    kModeTotemHint = 30,       // the panel's totem hint
    kModeMiniGame = 31,        // a mini-game runs
    kModeClosingDialogue = 32, // the dialogue after the shop's first visit or a mini-game
    kModeMiniGameIntro = 33,   // a mini-game's opening dialogue
};
