#pragma once
#include "platform/Window.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What a test does to the headless backend: moves its clock, feeds its message
// queue and reads back what the program did with its windows.
namespace platform::headless {

// Moves the tick, the multimedia timer and the performance counter together.
void AdvanceClock(uint32_t milliseconds);
// When false, TimeGetDevCaps fails, as on a system without the timer.
void SetTimerCapsAvailable(bool available);
// The timer periods begun and not yet ended, in the order they were begun.
[[nodiscard]] std::vector<uint32_t> RaisedTimerPeriods();

// Appends a message for the first window created; posted before any window
// exists, it goes to the first window there is when it is fetched.
void PostMessage(uint32_t message, WParam wParam = 0, LParam lParam = 0);
[[nodiscard]] size_t PendingMessages();
// Called by WaitMessage and GetMessage while the queue is empty; it must post
// a message, or those calls return a quit message to keep a test from hanging.
void SetIdleHook(std::function<void()> hook);

// Make the next RegisterClass or CreateWindow fail with this last error.
void FailNextRegisterClass(uint32_t error);
void FailNextCreateWindow(uint32_t error);

struct WindowRecord {
    std::string className;
    std::string title;
    uint32_t    style   = 0;
    uint32_t    exStyle = 0;
    bool        visible = false;
    bool        destroyed = false;
    bool        topmost = false;
    bool        focused = false; // the last window given the focus
    int32_t     x = 0, y = 0, width = 0, height = 0; // outer placement
};
[[nodiscard]] std::vector<WindowRecord> Windows();
// The cursor last set with SetCursor; null when none was.
[[nodiscard]] CursorHandle CurrentCursor();
// One per cursor LoadCursor made, in load order.
struct CursorRecord {
    CursorHandle handle = nullptr;
    int resourceId = 0;
    bool destroyed = false;
};
[[nodiscard]] std::vector<CursorRecord> Cursors();
// What GetDesktopMode answers; 1024 x 768, 32 bits, 60 Hz until set.
void SetDesktopMode(const DisplayMode& mode);

// Forgets every window, class, message and failure and sets the clock to 0.
void Reset();

} // namespace platform::headless
