/*
 * Cuts a number of seconds down to whole minutes and seconds and writes both, with a colon between
 * them, into three windows.
 */
#include "game/screens/TimeText.h"
#include "gui/GUIWindow.h"
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

std::string TwoDigits(int64_t value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, "0");
    return text;
}

void SetText(GUIWindow* window, const std::string& text) {
    if (window != nullptr) window->SetProperty("text", text);
}

// Truncated toward zero; a time that is not a number or past any int64 shows as 0.
int64_t WholeSeconds(float seconds) {
    if (!std::isfinite(seconds) || std::fabs(seconds) >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int64_t>(seconds);
}

} // namespace

void SetTimeText(float seconds, const std::array<GUIWindow*, 3>& windows) {
    const int64_t whole = WholeSeconds(seconds);
    // A time of 125.9 counts as 125 and gives "02" and "05". Minutes are not wrapped into hours,
    // so 6000 seconds give "100" and "00".
    SetText(windows[0], TwoDigits(whole / 60));
    SetText(windows[1], ":");
    SetText(windows[2], TwoDigits(whole % 60));
}
