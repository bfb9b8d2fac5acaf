/*
 * Asks for the current backend on every call, keeping no choice here; any backend but SDL gets the
 * headless window system.
 */
#include "platform/Window.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessWindowSystem.h"
#include "platform/sdl/SdlWindowSystem.h"

namespace platform {

IWindowSystem& Windows() {
    if (CurrentBackend() == Backend::Sdl) return sdl::WindowSystem();
    return headless::WindowSystem();
}

} // namespace platform
