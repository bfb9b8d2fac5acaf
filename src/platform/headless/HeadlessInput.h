#pragma once
#include "platform/InputDevice.h"
#include <cstddef>
#include <cstdint>
#include <memory>

// The headless keyboard and mouse: their states are what the test sets here.
// The window is in the foreground until the test says otherwise.
namespace platform::headless {

// The backend behind DirectInputCreate and GetCursorClientPos.
HResult CreateDirectInput(std::unique_ptr<IDirectInput>& input);
[[nodiscard]] bool CursorClientPos(WindowHandle window, int32_t& x, int32_t& y);

// Puts a key, by its standard keyboard code, down or up.
void SetKey(uint8_t dik, bool down);
// Button 0 left, 1 right, 2 middle, 3 the fourth; others are ignored.
void SetMouseButton(size_t button, bool down);
// Motion and wheel (120 per notch) that acquired mice report at their next read.
void MoveMouse(int32_t dx, int32_t dy, int32_t wheel = 0);
// The cursor in client coordinates of any window; may lie outside the client area.
void SetCursorPos(int32_t x, int32_t y);
// Out of the foreground, foreground devices lose their acquisition and cannot
// be acquired again until it comes back.
void SetForeground(bool foreground);

// The next CreateDevice, Acquire or reads of that device type fail with result.
void FailNextCreateDevice(InputDeviceType type, HResult result);
void FailNextAcquire(InputDeviceType type, HResult result);
void FailNextReads(InputDeviceType type, HResult result, int count = 1);

// All keys and buttons up, no motion, cursor at (0, 0), in the foreground, no
// failure pending. Devices that still exist stay valid.
void ResetInput();

} // namespace platform::headless
