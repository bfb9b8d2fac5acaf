#pragma once
#include <SDL_keyboard.h>
#include <cstdint>

namespace platform::sdl {

// The Windows virtual-key code of an SDL key; 0 for a key without one.
// Letters follow the keyboard layout (the key's keycode), as Windows' do; every
// other key follows its position (the scancode), so the digit row gives digits
// on any layout.
[[nodiscard]] uint32_t VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);

} // namespace platform::sdl
