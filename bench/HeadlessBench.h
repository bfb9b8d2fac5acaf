#pragma once
// Where the benchmarks that need the engine start: every singleton gone, the
// headless backend reset, and the application window made.
#include "app/cApplication.h"
#include "core/Singletone.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/NullGpuControl.h"
#include <benchmark/benchmark.h>

// False, with the benchmark skipped, when the window cannot be made.
inline bool StartHeadlessApplication(benchmark::State& state) {
    SingletoneBase::DestroyAll();
    platform::SelectBackend(platform::Backend::Headless);
    platform::headless::Reset();
    platform::headless::ResetGpu();
    if (cApplication::Instance()->Create(cApplication::CreateInfo{}, "bench", "bench")) return true;
    state.SkipWithError("no window");
    return false;
}
