/*
 * Routes the two input entry points to the SDL or the headless backend, asking CurrentBackend
 * afresh on each call; a backend other than SDL lands in the headless one.
 */
#include "platform/InputDevice.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/sdl/SdlInput.h"

namespace platform {

HResult DirectInputCreate(uint32_t version, std::unique_ptr<IDirectInput>& input) {
    if (version != kDirectInputVersion) return dierr::InvalidParam;
    if (CurrentBackend() == Backend::Sdl) return sdl::CreateDirectInput(input);
    return headless::CreateDirectInput(input);
}

bool GetCursorClientPos(WindowHandle window, int32_t& x, int32_t& y) {
    if (CurrentBackend() == Backend::Sdl) return sdl::CursorClientPos(window, x, y);
    return headless::CursorClientPos(window, x, y);
}

} // namespace platform
