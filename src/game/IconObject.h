#pragma once
#include "gui/GUIWindow.h"

// Window type "icon".
class IconObject : public GUIWindow {
public:
    using GUIWindow::GUIWindow;
};
