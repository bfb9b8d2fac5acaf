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
    const auto& siblings = parent->GetChildren();
    const bool present = std::find(siblings.begin(), siblings.end(), m_savedFocus) != siblings.end();
    parent->SetActiveChild(present ? m_savedFocus : nullptr);
    m_savedFocus = this;
}
