#pragma once

namespace platform {

// Which implementation stands behind the window, clock, GPU, sound and input
// interfaces. The program selects Sdl first thing in main; tests keep the
// default, Headless, whose clock and message queue the test drives.
enum class Backend { Headless, Sdl };

// Call before any window, GPU, sound or input object is created.
void SelectBackend(Backend backend);
[[nodiscard]] Backend CurrentBackend();

} // namespace platform
