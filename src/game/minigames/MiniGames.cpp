/*
 * Turns a mini-game's number into its name, and a name into a new game object owned by the caller.
 */
#include "game/minigames/MGCollect.h"
#include "game/minigames/MGCommon.h"
#include "game/minigames/MGLock.h"
#include "game/minigames/MGPuzzle.h"
#include "game/minigames/MGRememberPictures.h"
#include "game/minigames/MGRound.h"

std::string MiniGameName(int32_t index) {
    return "minigame_" + std::to_string(index);
}

// Names other than minigame_0 to minigame_4 give null; MiniGameName(5) still makes a name, but no
// game answers to it.
std::unique_ptr<MGCommon> CreateMiniGame(std::string_view name) {
    if (name == "minigame_0") return std::make_unique<MGCollect>();
    if (name == "minigame_1") return std::make_unique<MGRound>();
    if (name == "minigame_2") return std::make_unique<MGRememberPictures>();
    if (name == "minigame_3") return std::make_unique<MGLock>();
    if (name == "minigame_4") return std::make_unique<MGPuzzle>();
    return nullptr;
}
