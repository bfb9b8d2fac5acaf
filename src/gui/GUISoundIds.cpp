/*
 * Turns a sound id into the resource name that a control stores in its sound properties.
 */
#include "gui/GUISoundIds.h"
#include <array>

const char* GetGUISoundName(uint32_t id) {
    // The position is the id, so the order must match GUISoundId. A new id needs its name at the
    // same place and a larger array size; a size raised without a name leaves a null pointer at
    // the end.
    static constexpr std::array<const char*, 13> kNames = {"GUI_SOUND_BUTTON_SELECT",
                                                           "GUI_SOUND_BUTTON_CLICK",
                                                           "GUI_SOUND_CHECK_BOX_SELECT",
                                                           "GUI_SOUND_CHECK_BOX_CLICK",
                                                           "GUI_SOUND_RADIO_BUTTON_SELECT",
                                                           "GUI_SOUND_RADIO_BUTTON_CLICK",
                                                           "GUI_SOUND_SLIDER_TODDLER_SELECT",
                                                           "GUI_SOUND_SLIDER_TODDLER_CLICK",
                                                           "GUI_SOUND_SCROLL_TODDLER_SELECT",
                                                           "GUI_SOUND_SCROLL_TODDLER_CLICK",
                                                           "GUI_SOUND_SCROLL_NAVIGATION_SELECT",
                                                           "GUI_SOUND_SCROLL_NAVIGATION_CLICK",
                                                           "GUI_SOUND_EDIT_BOX_PRINT"};
    // The id is unsigned, so a negative number converted to it is large and also takes the
    // fallback.
    return id < kNames.size() ? kNames[id] : kNames[GUI_SOUND_BUTTON_SELECT];
}
