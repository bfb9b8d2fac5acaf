// The best-score file as the game reads it at start-up: whatever it holds,
// there is at least one entry and the last one is the game's current table.
#include "UserDataFuzz.h"
#include "framework/cTopScoreManager.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/ZorvatineTopScore.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameProfileCreator creator(fuzz::PlantUserFile("topscores.hsf", data, size));
    {
        const cTopScoreManager scores(&creator);
        if (scores.entries.empty() || ZorvatineTopScore::GetCurrent() != scores.entries.back().get())
            std::abort();
    }
    if (ZorvatineTopScore::GetCurrent() != nullptr) std::abort();
    return 0;
}
