#pragma once
#include "platform/GpuBackend.h"

namespace platform::sdl {

// The GPU over OpenGL in the SDL window: one primary display driver with one
// hardware device, SDL's display modes. Never destroyed, so objects released
// at process exit can reach it.
[[nodiscard]] gpu::GpuBackend& GlGpuBackend();

} // namespace platform::sdl
