#pragma once
#include "gui/GUIWindow.h"

// A screen that runs its own appear and disappear phases. The GUI shows and
// hides forms only through this interface (the game framework's forms derive
// from it), so the GUI never needs the framework.
class GUIForm : public GUIWindow {
public:
    using GUIWindow::GUIWindow;

    // Starts the appear phase; the form is visible from this call on.
    virtual void Show() = 0;
    // Starts the disappear phase; the form turns invisible when it ends,
    // which may be this call or some frames later.
    virtual void Hide() = 0;
};
