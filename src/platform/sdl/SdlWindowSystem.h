#pragma once
#include "platform/Window.h"

struct SDL_Cursor;
struct SDL_Window;

namespace platform::sdl {

// The window system over SDL2. SDL's video subsystem starts on first use; the
// system is never destroyed, so that singletons deleted at process exit can
// still call it.
[[nodiscard]] IWindowSystem& WindowSystem();

// The SDL window behind a handle of this backend, for the GPU and input
// backends; null for a destroyed window or a handle it did not make.
[[nodiscard]] SDL_Window* NativeWindow(WindowHandle window);
// The SDL cursor behind a handle of this backend; null once it is destroyed.
[[nodiscard]] SDL_Cursor* NativeCursor(CursorHandle cursor);
// A point in a window's own pixels, in the pixels of the display mode it
// stands for while full screen (its frame is stretched over the display).
void ToModePixels(WindowHandle window, int& x, int& y);

} // namespace platform::sdl
