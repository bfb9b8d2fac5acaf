#pragma once
#include "core/Vector2.h"

class GUIVisual;

// Whether the point lies strictly inside the x and y limits of the world box
// of the visual's main model (points on the edge lie outside); false without
// a main model. Buttons, sliders and menu items test the cursor with it.
[[nodiscard]] bool IsPointInRect(const GUIVisual& visual, const Vector2& point);

// Whether b lies right of and above a, both strictly. The slider pages
// towards the cursor by it, with the toddler's box minimum as a.
[[nodiscard]] inline bool IsPointLess(const Vector2& a, const Vector2& b) {
    return b.x > a.x && b.y > a.y;
}
