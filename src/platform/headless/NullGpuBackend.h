#pragma once
#include "platform/GpuBackend.h"

namespace platform::headless {

// The recording GPU; never destroyed, so objects released at process exit can reach it.
[[nodiscard]] gpu::GpuBackend& NullGpuBackend();

} // namespace platform::headless
