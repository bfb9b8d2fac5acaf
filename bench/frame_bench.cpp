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
#include "support/ProcessFolder.h"
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>

namespace {

// The per-user folder (settings, log) and the runtime folder (the
// single-instance lock) are the benchmark's own, removed afterwards.
class PrivateFolders {
public:
    PrivateFolders() {
        std::filesystem::create_directories(m_folder.Path() / "runtime");
        setenv("XDG_DATA_HOME", m_folder.Path().c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (m_folder.Path() / "runtime").c_str(), 1);
    }

private:
    ProcessFolder m_folder{"frame_bench"};
};

void ProgramFrame(benchmark::State& state) {
    const PrivateFolders folders;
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
