/*
 * Lets a shop button act through a sibling window and drives the glow of another. Both siblings
 * are looked up by name when their property is applied and held weakly, so each use has to fetch
 * the window again and cope with null.
 */
#include "game/ShopButton.h"
#include "app/cTimerManager.h"
#include "render/model/ModelInstance.h"
#include <algorithm>

ShopButton::ShopButton(std::string name, GUIWindow* parent) : GUIButton(std::move(name), parent) {
    PropertyBag& bag = GetProperties();
    bag.BindString("selector", DelegatePtr<std::string&>(), MakeDelegate(this, &ShopButton::SetSelector));
    bag.BindString("button_hit", DelegatePtr<std::string&>(), MakeDelegate(this, &ShopButton::SetButtonHit));
    RegisterBoolProperty(bag, "wait", &m_wait);
}

GUIWindow* ShopButton::Get(const std::weak_ptr<GUIWindow*>& window) {
    const std::shared_ptr<GUIWindow*> held = window.lock();
    return held ? *held : nullptr;
}

std::weak_ptr<GUIWindow*> ShopButton::FindSibling(const std::string& name) const {
    GUIWindow* sibling = GetParent() != nullptr ? GetParent()->FindChild(name) : nullptr;
    return sibling != nullptr ? sibling->GetWeakReference() : std::weak_ptr<GUIWindow*>();
}

void ShopButton::SetSelector(const std::string& name) {
    m_selector = FindSibling(name);
}

void ShopButton::SetButtonHit(const std::string& name) {
    m_hitWindow = FindSibling(name);
}

// A button named as its own hit window must give null here, or Update and HandleInput would call
// themselves without end.
GUIWindow* ShopButton::GetStandIn() const {
    GUIWindow* hit = Get(m_hitWindow);
    return hit != this ? hit : nullptr;
}

bool ShopButton::HitTest(const PickSegment& segment) {
    // The button itself is acceptable here, unlike in GetStandIn, since only its model is read.
    // Without a model nothing is hit.
    GUIWindow* hit = Get(m_hitWindow);
    const ModelInstance* model = (hit != nullptr ? hit : this)->GetVisual().GetModel();
    return model != nullptr && model->bounds.IntersectsSegment(segment);
}

bool ShopButton::Update() {
    if (GUIWindow* standIn = GetStandIn(); standIn != nullptr) return standIn->Update();
    return GUIButton::Update();
}

bool ShopButton::HandleInput() {
    if (m_wait) return false;
    if (GUIWindow* standIn = GetStandIn(); standIn != nullptr) return standIn->HandleInput();
    return GUIButton::HandleInput();
}

bool ShopButton::Render() {
    // The glow moves on only in frames where the base button reports that it rendered.
    if (!GUIButton::Render()) return false;
    UpdateGlow();
    return true;
}

void ShopButton::UpdateGlow() {
    GUIWindow* selector = Get(m_selector);
    if (selector == nullptr) return;
    Color color = selector->GetColor();
    const bool normal = GetState() == kNormal;
    // Any state but normal gives full glow at once. Back in normal the alpha falls by 3.6 per
    // second: with frames of 0.1 s it goes 1, 0.64, 0.28, 0, and at 0 the selector is hidden. A
    // disabled button hides it whatever the alpha.
    if (!normal)
        color.a = 1.0f;
    else if (color.a > 0.0f)
        color.a = std::max(0.0f, color.a - cTimerManager::Instance()->GetFrameTime() * kGlowFadeRate);
    selector->SetColor(color, true);
    selector->SetVisible(IsEnabled() && (!normal || color.a != 0.0f));
}
