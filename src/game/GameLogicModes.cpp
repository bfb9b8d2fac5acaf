// The entry and leave actions of the game flow's modes, with the level
// results and the progression over stages and locations.
#include "board/ChipManager.h"
#include "board/Selector.h"
#include "core/cLog.h"
#include "framework/cUserData.h"
#include "game/GameLogic.h"
#include "game/GameLogicConfig.h"
#include "game/GamePanel.h"
#include "game/profile/Profile.h"
#include "game/profile/ZorvatineTopScore.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/StageScreen.h"
#include "game/shop/ZorvatineShop.h"
#include "sound/cSoundResource.h"
#include "sound/cSoundSystem.h"
#include <algorithm>
#include <cstdio>

namespace {

// A linear search, meant for the short mode lists below.
bool IsOneOf(int32_t value, std::initializer_list<int32_t> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Fixed notation with six decimals, so 12.5 becomes "12.500000". Even the largest float needs
// fewer than 50 characters this way, so the buffer does not cut it off.
std::string FloatText(float value) {
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

// Takes the levels of LevelWithin, 1 for bronze up to 3 for gold; the clamp keeps the index inside
// the table.
const char* MedalName(int32_t medal) {
    static constexpr const char* kNames[] = {"", "medal_bronze", "medal_silver", "medal_gold"};
    return kNames[std::clamp(medal, 0, 3)];
}

// The first level whose bound holds, from the best down; 0 for none.
int32_t LevelWithin(float value, float bound3, float bound2, float bound1) {
    if (value <= bound3) return 3;
    if (value <= bound2) return 2;
    if (value <= bound1) return 1;
    return 0;
}

// Level 0 means that no bound was met, and nothing is asked of the panel then.
void Grant(std::string_view trophy, int32_t level) {
    if (level > 0) GamePanel::Instance()->GrantTrophy(trophy, level);
}

} // namespace

// The order matters: LeaveMode reads the old value in mode, EnterMode the new one. Entry actions
// may call SetMode again or assign mode themselves, so after a call the mode can differ from the
// one requested.
void GameLogic::SetMode(int32_t requested) {
    if (requested == mode) {
        // A second trophy can arrive while the room is open; the room is then shown again instead
        // of being entered, and return_mode stays untouched.
        if (requested == kModeTrophyRoom && stage_screen != nullptr) stage_screen->ShowTrophyRoom();
        return;
    }
    LeaveMode(requested);
    const int32_t old = mode;
    mode = requested;
    const Profile* profile = Profile::GetCurrent();
    // Worked out before the entry action runs, because EnterLevelWon moves both the location and
    // the furthest location.
    const bool notFurthest = profile != nullptr && GetLocationIndex() != profile->furthest_location;
    EnterMode(old, notFurthest);
}

void GameLogic::LeaveMode(int32_t next) {
    switch (mode) {
    case kModeStageMap:
    case kModeNewLocation:
        // The listed modes draw over the stage map or go on using it, so the map stays up for
        // them. Any other mode hides it.
        if (stage_screen != nullptr &&
            !IsOneOf(next, {kModeComics, kModeStageMap, kModeStageDialogue, kModeNewLocation, kModeHint}))
            stage_screen->Hide();
        break;
    case kModeShop:
        // A hint in the shop needs the shop behind it, so only the other modes hide it.
        if (shop != nullptr && next != kModeHint) shop->Hide();
        break;
    case kModeStageDialogue:
        if (dialog_screen != nullptr) dialog_screen->Hide();
        break;
    case kModeLevel:
    case kModeResultsScreen:
        // kModeExitToMenu reads this to decide whether there is a score to record. As SetMode
        // leaves before it enters, going straight from a level to the menu counts as well.
        level_played = true;
        break;
    default:
        break;
    }
}

void GameLogic::EnterMode(int32_t old, bool notFurthest) {
    Profile* profile = Profile::GetCurrent();
    switch (mode) {
    case kModeStart:
        SetMode(kModeStageMap);
        break;
    case kModeComics:
        // The closing comics of the game have kModeExitToMenu as their return mode and must not
        // start the location's mini-game.
        if (location != nullptr && return_mode != kModeExitToMenu && !location->minigame.empty())
            StartMiniGame(location->minigame);
        break;
    case kModeStageMap:
    case kModeNewLocation:
        EnterStageMap();
        break;
    case kModeShop:
        EnterShop();
        break;
    case kModeStageDialogue:
        EnterStageDialogue();
        break;
    case kModeExitToMenu:
        // Without a level played since the flag was last cleared, neither the score table nor the
        // saved data is touched.
        if (level_played && profile != nullptr) {
            if (ZorvatineTopScore* table = ZorvatineTopScore::GetCurrent(); table != nullptr)
                table->Add(profile->name, profile->score);
            cUserData::Instance()->SaveAll();
        }
        if (IsStageMapVisible()) stage_screen->SetTransition(GameForm::kWorking);
        SetFade(true);
        break;
    case kModeSwitchToMenu:
        CloseHint();
        HideGameScreen();
        GetOwner().ChangeState(menu_state);
        break;
    case kModeLevel:
        CloseHint();
        if (game_screen != nullptr) {
            game_screen->StartLevel(stage);
            game_screen->Show();
            game_screen->Update();
        }
        GamePanel::Instance()->logic = this;
        GamePanel::Instance()->Show();
        break;
    case kModeLevelWon:
        EnterLevelWon(notFurthest);
        break;
    case kModeLevelEnd:
        if (!IsTrophyRoomShown()) {
            if (game_screen != nullptr) game_screen->SetPhase(11);
            ChipManager::Instance()->ClearChips();
        }
        break;
    case kModeResultsScreen:
        CloseHint();
        if (complete_screen != nullptr) {
            complete_screen->Show();
            complete_screen->Update();
        }
        if (IsTrophyRoomShown() || IsTrophyRoomSuspended()) {
            // The trophy room steps aside for the results. The detour through SetMode runs the
            // suspend action, and the mode is then put back so that Update waits for the results
            // screen, after which it resumes the room.
            SetMode(kModeTrophyRoomAside);
            mode = kModeResultsScreen;
        }
        break;
    case kModeLevelLost:
        CloseHint();
        [[fallthrough]];
    case kModeAfterWinPass:
        if (game_screen != nullptr) game_screen->SetPhase(3);
        break;
    case kModeFadeToStageMap:
        PlayShopMusic();
        SetFade(true);
        break;
    case kModeLevelResults:
        ComputeResults(old);
        break;
    case kModeGameComplete:
        // This mode lasts no longer than its entry: it becomes kModeFinalDialogue at once, and
        // when the dialogue closes Update enters kModeCredits from return_mode.
        return_mode = kModeCredits;
        mode = kModeFinalDialogue;
        CloseHint();
        if (!IsStageMapVisible()) ShowStageMapPlaying("stage_" + std::to_string(GetLocationIndex()));
        ShowDialogue("dialog_66");
        break;
    case kModeCredits:
        // Set before the comics are queued, because both the mini-game check above and
        // UpdateComics tell the credits from a location's comics by this value.
        return_mode = kModeExitToMenu;
        ShowComics({"gui\\comics\\comics_7\\comics_7_0", "gui\\comics\\comics_7\\comics_7_1",
                    "gui\\credits\\credits"});
        break;
    case kModeTrophyRoom:
        // A trophy while a hint shows takes the hint away; the room must close
        // into the mode the hint interrupted, and a trophy room never returns
        // into itself.
        if (IsOneOf(old, {kModeHint, kModeShopHint, kModeTotemHint})) {
            // The totem hint pins the selector to one cell. The mode is no longer kModeTotemHint
            // here, so GamePanel::CloseTotemHint would not release it later.
            if (old == kModeTotemHint) Selector::Instance()->forcedCell = nullptr;
            CloseHint();
        } else if (!IsOneOf(old, {kModeTrophyRoom, kModeTrophyRoomAside, kModeTrophyRoomResumed})) {
            return_mode = old;
        }
        if (stage_screen != nullptr) stage_screen->ShowTrophyRoom();
        break;
    case kModeTrophyRoomAside:
        // With no room open there is nothing to set aside and the old mode continues.
        // GamePanel::ShowCombo relies on this, as it asks for this mode even when the trophy was
        // already held.
        if (!IsTrophyRoomShown() && !IsTrophyRoomSuspended())
            mode = old;
        else
            stage_screen->SuspendTrophyRoom();
        break;
    case kModeTrophyRoomResumed:
        if (stage_screen != nullptr) stage_screen->ResumeTrophyRoom();
        break;
    case kModeToLevelFade:
        SetFade(true);
        break;
    case kModeHint:
    case kModeShopHint:
        // A shop hint that follows a plain hint keeps the return mode, so closing it leads back to
        // what the first hint interrupted. kModeTotemHint has no case here: it is entered right
        // after kModeHint and uses the return mode stored then.
        if (old != kModeHint) return_mode = old;
        break;
    default:
        break;
    }
}

void GameLogic::EnterStageMap() {
    if (!entering) PlayShopMusic();
    CloseHint();
    HideGameScreen();
    if (stage_screen == nullptr) return;
    stage_screen->ReleaseMedal();
    stage_screen->MoveToFront(false);
    if (shop != nullptr) shop->MoveToFront(false);
    // A map that is already up keeps its animation and its selection. UpdateStageDialogue depends
    // on this when it shows the map before it changes the mode.
    if (stage_screen->IsVisible()) return;
    const Profile* profile = Profile::GetCurrent();
    const int32_t furthest = profile != nullptr ? profile->furthest_location : 0;
    if (!new_location_intro) {
        ShowStageMapPlaying("stage_" + std::to_string(furthest));
    } else {
        // For a new location the map starts from the animation of the one before it: with furthest
        // 3 it plays "stage_2", while the selection already moves to location 3, stage 0.
        stage_screen->PrepareNewLocation();
        stage_screen->Show();
        stage_screen->SetAnimation("stage_" + std::to_string(furthest - 1));
        stage_screen->SetProperty("last_location", "true");
        SelectLocation(furthest);
        SelectStage(0);
    }
    new_location_intro = false;
}

void GameLogic::EnterShop() {
    CloseHint();
    HideGameScreen();
    if (shop == nullptr || stage_screen == nullptr) return;
    shop->MoveToFront(false);
    stage_screen->MoveToFront(false);
    shop->Show();
    // Comes before the goods check, so that goods this stage unlocks can keep the shop open.
    UnlockStageGoods();
    // An empty shop is skipped, and the flow goes on to the level through the fade, hide and wait
    // modes.
    if (!ShopHasGoods()) {
        stage_screen->MoveToFront(false);
        shop->SetTransition(GameForm::kHidden);
        stage_screen->SetTransition(GameForm::kWorking);
        SetMode(kModeToLevelFade);
        return;
    }
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr || profile->HasSeenDialog("dialog_shop")) return;
    profile->seen_dialogs["dialog_shop"] = true;
    ShowDialogue("dialog_shop");
    // The mode is assigned, not requested: SetMode would run LeaveMode, which hides the shop. When
    // the dialogue closes, Update assigns kModeShop back the same way, so this entry does not run
    // twice.
    return_mode = kModeShop;
    mode = kModeClosingDialogue;
}

void GameLogic::EnterStageDialogue() {
    Profile* profile = Profile::GetCurrent();
    // A stage without a dialogue, or with one already seen, goes straight to the map. The seen
    // mark is stored under text_id, and UpdateStageDialogue sets it once the dialogue has closed.
    if (stage == nullptr || stage->dialog.empty() ||
        (profile != nullptr && profile->seen_dialogs[stage->text_id])) {
        SetMode(kModeStageMap);
        return;
    }
    CloseHint();
    HideGameScreen();
    if (!IsStageMapVisible()) ShowStageMapPlaying("stage_" + std::to_string(GetLocationIndex()));
    ShowDialogue(stage->dialog);
}

// Moves the game on by one stage or location and leaves in return_mode what follows the medal on
// the stage map. There are four cases: a further stage, the end of the game, a replayed location,
// and the furthest location finished.
void GameLogic::EnterLevelWon(bool notFurthest) {
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr || location == nullptr || stage == nullptr || stage_screen == nullptr) {
        LOG_ERROR("A won level needs a profile, a location and a stage");
        return;
    }
    profile->replaying = notFurthest;
    stage_animation.clear();
    // The flag is raised just for the refresh and lowered again right after it.
    stage_screen->show_previous_location =
        GetLocationIndex() == 0 && profile->furthest_location == profile->current_location;
    stage_screen->RefreshLocations();
    stage_screen->show_previous_location = false;
    GamePanel::Instance()->Hide();
    if (game_screen != nullptr) game_screen->SetPhase(5);

    const auto& locations = Locations();
    const bool lastStage = stage == &location->stages.back();
    const bool lastLocation = location == &locations.back();
    if (!lastStage) {
        // Progress grows only at its edge. With furthest_stage 3, winning stage 3 makes it 4,
        // while winning stage 1 again leaves it at 3. The index is read before stage moves on.
        if (!notFurthest && GetStageIndex() >= profile->furthest_stage) profile->furthest_stage += 1;
        // Stages lie in one array, so the next one is a step of the pointer; lastStage has ruled
        // out stepping past the end.
        stage = stage + 1;
        return_mode = kModeStageDialogue;
        SetMode(kModeLevelEnd);
    } else if (lastLocation) {
        return_mode = kModeGameComplete;
        SetMode(kModeLevelEnd);
    } else if (notFurthest) {
        location = location + 1;
        profile->current_location += 1;
        stage_animation = "stage_" + std::to_string(profile->furthest_location);
        return_mode = kModeStageDialogue;
        stage_screen->SetAnimation(stage_animation);
        stage_screen->show_previous_location = false;
        SetMode(kModeLevelEnd);
        SelectStage(0);
    } else {
        // The name is built before location moves on, so it carries the index of the finished
        // location. UpdateStageDialogue plays it later.
        stage_animation = "stage_" + std::to_string(GetLocationIndex()) + "_play";
        location = location + 1;
        profile->current_location += 1;
        // A location reached for the first time starts at stage 0 with its intro still to be seen,
        // and the comics come before its dialogue.
        if (profile->current_location > profile->furthest_location) {
            profile->furthest_location += 1;
            profile->location_intro_done = false;
            profile->furthest_stage = 0;
            return_mode = kModeComics;
        } else {
            return_mode = kModeStageDialogue;
        }
        SetMode(kModeLevelEnd);
        SelectStage(0);
        stage_screen->show_previous_location =
            GetStageIndex() == 0 && profile->furthest_location == profile->current_location;
    }
}

void GameLogic::GrantResultTrophies(const Profile& profile) {
    const GamePanel& panel = *GamePanel::Instance();
    if (!profile.chosen_totems.empty() && profile.spells_used == 0) {
        // Three, six and nine levels without a spell give bronze, silver and gold.
        const int32_t levels = profile.no_spell_levels;
        Grant("no_spells", levels >= 9 ? 3 : levels >= 6 ? 2 : levels >= 3 ? 1 : 0);
    }
    // Judged by the time left: winning with at most 5 left gives level 3, at most 10 level 2 and
    // at most 15 level 1.
    Grant("luck", LevelWithin(panel.level_time - panel.user_time, 5.0f, 10.0f, 15.0f));
    const float t = panel.level_time;
    // With a level time of 240 the bounds are 15, 20 and 30, far tighter than those of the medals.
    Grant("levels", LevelWithin(panel.user_time, t / 16.0f, t / 12.0f, t / 8.0f));
}

void GameLogic::ComputeResults(int32_t old) {
    // Coming back from the trophy room must not compute the same win again.
    if (old == kModeTrophyRoom) return;
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr || stage == nullptr) {
        LOG_ERROR("Level results need a profile and a stage");
        return;
    }
    GrantResultTrophies(*profile);
    const GamePanel& panel = *GamePanel::Instance();
    // One number for location and stage: location 2, stage 5 gives 2005. It stays unique while a
    // location has fewer than 1000 stages.
    const int32_t id = GetLocationIndex() * 1000 + GetStageIndex();
    const int32_t stored = profile->medals[id];
    const float t = panel.level_time;
    // The bounds are a third, a half and two thirds of the level time. With 180 they are 60, 90
    // and 120, so a time of 75 gives silver. GamePanel::UpdateMedals changes the displayed medal
    // at the same fractions.
    const int32_t medal =
        LevelWithin(panel.user_time, t / 3.0f, t / 3.0f + t / 6.0f, t / 3.0f + t / 6.0f + t / 6.0f);

    auto& won = profile->won_levels;
    // A level is listed once, so replays do not raise the count. If the count stays at 5, 10 or 15
    // the trophy is asked for again, and GrantTrophy ignores a level already held.
    if (std::find(won.begin(), won.end(), id) == won.end()) won.push_back(id);
    Grant("wins", won.size() == 5 ? 1 : won.size() == 10 ? 2 : won.size() == 15 ? 3 : 0);
    if (complete_screen == nullptr) complete_screen = MakeCompleteScreen();
    // Only a better medal pays its own coins and sets "bonus", which UpdateFadeToStageMap later
    // reads to hand the medal to the map. An equal or worse one pays coins_0.
    if (stored < medal) {
        profile->medals[id] = medal;
        const int32_t coins[] = {stage->coins_0, stage->coins_1, stage->coins_2, stage->coins_3};
        complete_screen->SetProperty("coins", std::to_string(coins[medal]));
        complete_screen->SetProperty("bonus", "true");
    } else {
        complete_screen->SetProperty("coins", std::to_string(stage->coins_0));
        complete_screen->SetProperty("bonus", "false");
    }
    // The panel began the level with the profile's score, so the difference is what this level
    // earned.
    complete_screen->SetProperty("score", std::to_string(panel.score - profile->score));
    complete_screen->SetProperty("user_time", FloatText(panel.user_time));
    complete_screen->SetProperty("level_time", FloatText(panel.level_time));
    complete_screen->SetProperty("level_id", std::to_string(id));
    complete_screen->SetProperty("medal", MedalName(medal));
}
