#pragma once
#include <cstdint>

class GUIFont;

// The font of that id in the GUI system's font table; null before the GUI
// system is started and for an id without a font.
[[nodiscard]] GUIFont* FindControlFont(uint32_t id);
