#pragma once
#include <cstdint>

// The sound resource names by which the controls name their default sounds.
enum GUISoundId : uint32_t {
    GUI_SOUND_BUTTON_SELECT = 0,
    GUI_SOUND_BUTTON_CLICK,
    GUI_SOUND_CHECK_BOX_SELECT,
    GUI_SOUND_CHECK_BOX_CLICK,
    GUI_SOUND_RADIO_BUTTON_SELECT,
    GUI_SOUND_RADIO_BUTTON_CLICK,
    GUI_SOUND_SLIDER_TODDLER_SELECT,
    GUI_SOUND_SLIDER_TODDLER_CLICK,
    GUI_SOUND_SCROLL_TODDLER_SELECT,
    GUI_SOUND_SCROLL_TODDLER_CLICK,
    GUI_SOUND_SCROLL_NAVIGATION_SELECT,
    GUI_SOUND_SCROLL_NAVIGATION_CLICK,
    GUI_SOUND_EDIT_BOX_PRINT,
};

// The name of the id ("GUI_SOUND_BUTTON_SELECT" and so on); an unknown id
// gives "GUI_SOUND_BUTTON_SELECT".
[[nodiscard]] const char* GetGUISoundName(uint32_t id);
