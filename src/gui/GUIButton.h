#pragma once
#include "gui/GUIWindow.h"

// Push button with the event "on_click".
class GUIButton : public GUIWindow {
public:
    using GUIWindow::GUIWindow;
};
