#include "framework/GameMenuBase.h"
#include <algorithm>

GameMenuBase::GameMenuBase(std::string name, GUIWindow* parent)
    : GameForm(std::move(name), parent), m_savedFocus(this) {}

void GameMenuBase::ShowModal() {
    GameForm::Show();
    m_savedFocus = GetParent() != nullptr ? GetParent()->GetActiveChild() : nullptr;
    // Its own active child: the form and its children get all input, no
    // other branch of the tree any.
    SetActiveChild(this);
}

void GameMenuBase::Show() {
    ShowModal();
    SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f}, true);
}

void GameMenuBase::Hide() {
    GameForm::Hide();
    GUIWindow* parent = GetParent();
    if (m_savedFocus == this || parent == nullptr) return;
    GUIWindow* saved = m_savedFocus;
    m_savedFocus = this;
    const auto& siblings = parent->GetChildren();
    if (parent->GetActiveChild() != this) {
        // A modal form shown since holds the input: it keeps it, and will
        // give back what this one had saved instead of this one.
        for (GUIWindow* sibling : siblings)
            if (auto* menu = dynamic_cast<GameMenuBase*>(sibling); menu != nullptr && menu->m_savedFocus == this)
                menu->m_savedFocus = saved;
        return;
    }
    const bool present = std::find(siblings.begin(), siblings.end(), saved) != siblings.end();
    parent->SetActiveChild(present ? saved : nullptr);
}
