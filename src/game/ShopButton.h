#pragma once
#include "gui/GUIButton.h"

// Window type "button_shop".
class ShopButton : public GUIButton {
public:
    using GUIButton::GUIButton;
};
