// The game's start and its main menu, on the headless backend with the
// sample data packs: the start is the program's start-up, theGame included,
// up to the main menu's first frame (milliseconds a start; the aim is below
// 150 ms); a main-menu frame is one update and render with the menu working
// (microseconds of CPU on the null device; the aim is below 250 us).
#include "Program.h"
#include "core/Singletone.h"
#include "core/cConfig.h"
#include "framework/GameForm.h"
#include "framework/GameLogoWindow.h"
#include "game/Game.h"
#include "game/MainMenu.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/NullGpuControl.h"
#include "support/HeadlessBackend.h"
#include "support/ProgramFolders.h"
#include <benchmark/benchmark.h>

namespace {

constexpr uint32_t kFrameMs = 16;

bool Start() {
    ResetHeadlessBackend();
    cConfig::Instance()->SetProperty("exe_directory", MENU_BENCH_GAME_DIR);
    return StartProgram();
}

void Frame() {
    platform::headless::AdvanceClock(kFrameMs);
    benchmark::DoNotOptimize(UpdateFrame(static_cast<float>(kFrameMs) / 1000.0f));
    RenderFrame();
    // The null device keeps every call; a long run would measure its record.
    platform::headless::ClearGpuCalls();
}

void GameStart(benchmark::State& state) {
    const ProgramFolders folders("menu_bench_start");
    for (auto _ : state) {
        if (!Start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        Frame();
        state.PauseTiming();
        SingletoneBase::DestroyAll();
        state.ResumeTiming();
    }
}
BENCHMARK(GameStart)->Unit(benchmark::kMillisecond);

// With the logo ended and the main menu working (the name box over it: no
// player yet). With drawing (the null device's own work included) or the
// update alone.
void MainMenuFrame(benchmark::State& state) {
    const ProgramFolders folders("menu_bench_frame");
    if (!Start()) {
        state.SkipWithError("the program did not start");
        return;
    }
    theGame::Instance()->GetLogoWindow()->Hide();
    for (int i = 0; i < 100 && theGame::Instance()->GetMainMenu()->GetTransition() != GameForm::kWorking; ++i)
        Frame();
    const bool draw = state.range(0) != 0;
    for (auto _ : state) {
        platform::headless::AdvanceClock(kFrameMs);
        benchmark::DoNotOptimize(UpdateFrame(static_cast<float>(kFrameMs) / 1000.0f));
        if (draw) RenderFrame();
        platform::headless::ClearGpuCalls();
    }
    SingletoneBase::DestroyAll();
}
BENCHMARK(MainMenuFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
