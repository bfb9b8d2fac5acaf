#pragma once
#include "platform/GpuBackend.h"

namespace platform::sdl {

// The GPU over OpenGL in the SDL window: one primary display driver with one
// hardware device, SDL's display modes. Setting a display mode leaves the
// screen as it is: the full-screen window covers the desktop at its own
// resolution and the back buffer is stretched over it. Never destroyed, so objects released
// at process exit can reach it.
[[nodiscard]] gpu::GpuBackend& GlGpuBackend();

} // namespace platform::sdl
