// A frame of the play screen while a level is played: the program started
// headless on the sample data packs, a player who has seen every hint, the
// sample's first level opened from the stage map and its board filled and
// at rest. Each frame is one update and render on the null device
// (microseconds of CPU; the aim is below 2 ms). The level's clock is wound
// back every frame so that the level never runs out of time.
#include "Program.h"
#include "board/CellManager.h"
#include "board/ChipManager.h"
#include "board/Selector.h"
#include "core/Singletone.h"
#include "core/cConfig.h"
#include "framework/GameLogoWindow.h"
#include "framework/cUserData.h"
#include "game/Game.h"
#include "game/GameLogic.h"
#include "game/GameMode.h"
#include "game/GamePanel.h"
#include "game/profile/Profile.h"
#include "game/screens/GameScreen.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/NullGpuControl.h"
#include "support/HeadlessBackend.h"
#include "support/ProgramFolders.h"
#include <benchmark/benchmark.h>

namespace {

constexpr uint32_t kFrameMs = 16;

void Frame() {
    platform::headless::AdvanceClock(kFrameMs);
    benchmark::DoNotOptimize(UpdateFrame(static_cast<float>(kFrameMs) / 1000.0f));
    RenderFrame();
    // The null device keeps every call; a long run would measure its record.
    platform::headless::ClearGpuCalls();
}

bool BoardAtRest() {
    return Selector::Instance()->IsIdle() && ChipManager::Instance()->allIdle &&
           CellManager::Instance()->allChipsIdle && !CellManager::Instance()->lacksChip;
}

// The program on the play screen's play phase with a full board at rest;
// the reason when it could not get there.
const char* StartPlaying() {
    ResetHeadlessBackend();
    cConfig::Instance()->SetProperty("exe_directory", PLAY_BENCH_GAME_DIR);
    if (!StartProgram()) return "the program did not start";
    theGame& game = *theGame::Instance();
    game.GetLogoWindow()->Hide();
    cUserData& data = *cUserData::Instance();
    if (data.profiles->Create(u"Ann") == nullptr || !data.profiles->Select(u"Ann")) return "no player";
    Profile& player = *Profile::GetCurrent();
    player.location_intro_done = true;
    player.hint_flags.assign(Profile::kHints, true);
    game.OnStartGame(nullptr);
    GameLogic& logic = *game.GetGameLogic();
    for (int i = 0; i < 100 && logic.GetMode() != kModeStageMap; ++i)
        Frame();
    if (logic.GetMode() != kModeStageMap) return "the flow did not open the stage map";
    logic.SetMode(kModeLevel);
    const auto playing = [&logic] {
        return logic.GetGameScreen() != nullptr && logic.GetGameScreen()->phase == GameScreen::kPlay;
    };
    for (int i = 0; i < 600 && !playing(); ++i)
        Frame();
    if (!playing()) return "the level did not reach its play phase";
    for (int i = 0; i < 600 && !BoardAtRest(); ++i)
        Frame();
    return BoardAtRest() ? nullptr : "the board did not fill and come to rest";
}

void PlayFrame(benchmark::State& state) {
    const ProgramFolders folders("play_bench_frame");
    if (const char* error = StartPlaying()) {
        state.SkipWithError(error);
        SingletoneBase::DestroyAll();
        return;
    }
    GamePanel& panel = *GamePanel::Instance();
    const GameScreen& screen = *theGame::Instance()->GetGameLogic()->GetGameScreen();
    for (auto _ : state) {
        panel.user_time = 0.0f;
        Frame();
    }
    if (screen.phase != GameScreen::kPlay) state.SkipWithError("the level left its play phase");
    SingletoneBase::DestroyAll();
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMicrosecond);

} // namespace
