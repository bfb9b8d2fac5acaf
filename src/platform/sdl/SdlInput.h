#pragma once
#include "platform/InputDevice.h"
#include <memory>

namespace platform::sdl {

// DirectInput over SDL's keyboard and mouse state. The devices follow SDL's
// events through an event watch, so they see every event the window system
// pumps, whoever reads it.
HResult CreateDirectInput(std::unique_ptr<IDirectInput>& input);

// The cursor over the window from SDL's mouse state; elsewhere SDL's global
// mouse position less the window's client origin.
[[nodiscard]] bool CursorClientPos(WindowHandle window, int32_t& x, int32_t& y);

} // namespace platform::sdl
