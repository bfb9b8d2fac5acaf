/*
 * Holds a spell's form still while the in-game menu is open and picks the children that suit a
 * level.
 */
#include "game/SpellForm.h"
#include "game/GamePanel.h"
#include <charconv>

namespace {

// The whole text must be a number: at level 3 "1" shows, while "1a" hides its child at any level.
bool ShownAtLevel(const std::string& property, int32_t level) {
    if (property.empty()) return true;
    int32_t value = 0;
    const char* end = property.data() + property.size();
    const auto [stop, error] = std::from_chars(property.data(), end, value);
    return error == std::errc() && stop == end && value == level - 2;
}

} // namespace

bool SpellForm::Update() {
    if (GamePanel::Exists() && GamePanel::Instance()->IsMenuOpen()) return false;
    return GameForm::Update();
}

void SpellForm::SetLevel(int32_t level) {
    for (GUIWindow* child : GetChildren())
        child->SetVisible(ShownAtLevel(child->GetProperty("level"), level));
}
