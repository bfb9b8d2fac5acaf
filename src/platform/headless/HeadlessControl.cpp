/*
 * Thin entry points through which a test drives the headless backend: each call is passed on to
 * the one window system, and the full reset also rewinds the clock.
 */
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessWindowSystem.h"

namespace platform::headless {

void PostMessage(uint32_t message, WParam wParam, LParam lParam) {
    WindowSystem().Post(message, wParam, lParam);
}
size_t PendingMessages() {
    return WindowSystem().Pending();
}
void SetIdleHook(std::function<void()> hook) {
    WindowSystem().SetIdleHook(std::move(hook));
}
void FailNextRegisterClass(uint32_t error) {
    WindowSystem().FailNextRegisterClass(error);
}
void FailNextCreateWindow(uint32_t error) {
    WindowSystem().FailNextCreateWindow(error);
}
std::vector<WindowRecord> Windows() {
    return WindowSystem().Records();
}
CursorHandle CurrentCursor() {
    return WindowSystem().CurrentCursor();
}

std::vector<CursorRecord> Cursors() {
    return WindowSystem().CursorRecords();
}
void SetDesktopMode(const DisplayMode& mode) {
    WindowSystem().SetDesktopMode(mode);
}

// Clears windows, clock and timer periods together, so that one test leaves none of these to the
// next. Keyboard, mouse and sound have resets of their own and are not touched here.
void Reset() {
    WindowSystem().Reset();
    ResetClock();
    ResetRaisedTimerPeriods();
}

} // namespace platform::headless
