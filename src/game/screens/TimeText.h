#pragma once
#include <array>

class GUIWindow;

// A time shown as three texts: minutes, ":" and seconds, each number two
// digits at least. The results screen and the stage map both show times so.
// Null windows are skipped.
void SetTimeText(float seconds, const std::array<GUIWindow*, 3>& windows);
