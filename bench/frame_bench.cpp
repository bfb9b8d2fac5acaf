// One frame of the program: its own update and render callbacks, on the
// headless backend, with the sample data packs mounted and the GUI and the
// game's top object started as the program starts them. The CPU column is
// the time per frame, in microseconds; the aim is below 5 us while the
// frame is this empty, and it stays the yardstick as the GUI and the game
// fill it.
#include "Program.h"
#include "core/Singletone.h"
#include "core/cConfig.h"
#include "platform/headless/NullGpuControl.h"
#include "support/HeadlessBackend.h"
#include "support/ProgramFolders.h"
#include <benchmark/benchmark.h>

namespace {

void ProgramFrame(benchmark::State& state) {
    const ProgramFolders folders("frame_bench");
    ResetHeadlessBackend();
    // Where the build writes the packs; the program mounts them from here.
    cConfig::Instance()->SetProperty("exe_directory", FRAME_BENCH_GAME_DIR);
    if (!StartProgram()) {
        state.SkipWithError("the program did not start");
        return;
    }
    for (auto _ : state) {
        // The loop's fixed step: the timer manager measures its own frame time anyway.
        benchmark::DoNotOptimize(UpdateFrame(0.016f));
        RenderFrame();
        // The null device keeps every call; a long run would measure its record.
        platform::headless::ClearGpuCalls();
    }
    SingletoneBase::DestroyAll();
}
BENCHMARK(ProgramFrame)->Unit(benchmark::kMicrosecond);

} // namespace
