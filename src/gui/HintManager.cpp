/*
 * Decides each frame which hinted window is current and when its form appears. Update counts down,
 * then FindHitWindow settles m_current, and once the countdown is below zero the window's callback
 * is asked for a form on every frame, which is how the form follows the cursor. Relist keeps the
 * newest form last, an order that HideLastShown and DropHiddenForms depend on.
 */
#include "gui/HintManager.h"
#include "core/BoundingVolume.h"
#include "gui/GUIForm.h"
#include "gui/GUISystem.h"
#include "render/camera/CameraHolder.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// A flat box, with equal minimum and maximum on one axis, does not count as empty.
bool IsEmptyOnEveryAxis(const BoundingBox& box) {
    return box.min.x > box.max.x && box.min.y > box.max.y && box.min.z > box.max.z;
}

void Unite(BoundingBox& hull, const BoundingBox& box) {
    hull.min = {std::min(hull.min.x, box.min.x), std::min(hull.min.y, box.min.y),
                std::min(hull.min.z, box.min.z)};
    hull.max = {std::max(hull.max.x, box.max.x), std::max(hull.max.y, box.max.y),
                std::max(hull.max.z, box.max.z)};
}

} // namespace

void HintManager::Add(GUIWindow* window, const HintEntry& entry) {
    m_entries[window] = entry;
    m_windows.push_back(window);
}

void HintManager::Update(float frameTime) {
    m_hoverTime -= frameTime;
    GUIWindow* const previous = m_current;
    GUIWindow* const hit = FindHitWindow(GUISystem::Instance()->GetPickSegment());
    if (hit != nullptr && hit != m_current) {
        // Still current here only when it comes after the hit window in
        // registration order: only then does its hint go at once.
        if (m_current != nullptr) HideLastShown();
        m_hoverTime = m_delay;
        m_current = hit;
    }
    if (previous != nullptr && m_current == nullptr) {
        m_hoverTime = 0.0f;
        HideLastShown();
    }
    // The countdown must fall strictly below zero. With a delay of 0.5 and frames of 0.25, the hit
    // frame sets 0.5, the next two give 0.25 and 0.0, and the following one gives -0.25 and asks
    // for the form.
    if (m_current == nullptr || m_hoverTime >= 0.0f || m_shown.size() > m_maximum) return;

    GUIForm* const form = AskForForm();
    if (form == nullptr) return;
    if (Relist(form)) Place(*form);
    DropHiddenForms();
    if (m_shown.size() == 1 && !m_shown.front()->IsVisible()) m_shown.front()->Show();
}

GUIWindow* HintManager::FindHitWindow(const PickSegment& segment) {
    for (GUIWindow* window : m_windows) {
        const bool tested = window->IsVisible() && (window->IsEnabled() || !m_enabledOnly);
        if (tested && window->HitTest(segment)) return window;
        // An earlier window that is hit returns before this test, so the old current window is
        // still set and Update can tell that it was displaced.
        if (window == m_current) {
            m_current = nullptr;
            m_hoverTime = m_delay;
        }
    }
    return nullptr;
}

void HintManager::HideLastShown() {
    if (!m_shown.empty()) m_shown.back()->Hide();
}

GUIForm* HintManager::AskForForm() const {
    const HintEntry& entry = m_entries.at(m_current);
    if (!entry.callback) return nullptr;
    sHintCallback record;
    record.text = entry.text;
    entry.callback->Invoke(record);
    return record.form;
}

// A listed form can move to the end even when the list is full, since erasing it makes room first.
bool HintManager::Relist(GUIForm* form) {
    const auto listed = std::find(m_shown.begin(), m_shown.end(), form);
    if (listed != m_shown.end()) {
        m_shown.erase(listed);
    } else if (m_shown.size() >= m_maximum) {
        return false;
    }
    m_shown.push_back(form);
    return true;
}

void HintManager::Place(GUIForm& form) {
    // The children's boxes in their models' own space, measured from their
    // vertices: a form that has not been drawn yet has not updated its models.
    BoundingBox hull;
    bool any = false;
    std::optional<float> rightLimit;
    for (GUIWindow* child : form.GetChildren()) {
        ModelInstance* model = child->GetVisual().GetModel();
        if (model == nullptr) continue;
        model->SetMatrix(Matrix4::Identity);
        if (IsEmptyOnEveryAxis(model->bounds)) continue;
        Unite(hull, model->bounds);
        any = true;
        if (const CameraHolder* layer = child->GetVisual().GetLayer(); layer != nullptr) {
            const float screenWidth = layer->GetCamera().GetWidth();
            rightLimit = std::max(rightLimit.value_or(screenWidth), screenWidth);
        }
    }
    const Vector2 cursor = GUISystem::Instance()->GetCursorPosition();
    Vector3 move{cursor.x, cursor.y, 0.0f};
    if (any) {
        // Centres the hull on the cursor in x and puts its top edge at the cursor. A hull of x 0
        // to 100 and y 0 to 20 with the cursor at (300, 200) moves by (250, 180).
        move = {cursor.x - (hull.min.x + hull.max.x) * 0.5f, cursor.y - hull.max.y,
                -(hull.min.z + hull.max.z) * 0.5f};
        // Shifts left by the overhang only: a right edge at 350 with a limit of 320 takes 30 off
        // the move.
        if (rightLimit.has_value()) move.x -= std::max(hull.max.x + move.x - *rightLimit, 0.0f);
    }
    form.SetWorldMatrix(Matrix4::Translation(move.x, move.y, move.z));
    form.Update();
}

// The last form is exempt because Update calls Show after this, so a newly listed form may still
// be hidden.
void HintManager::DropHiddenForms() {
    if (m_shown.empty()) return;
    const auto last = std::prev(m_shown.end());
    m_shown.erase(std::remove_if(m_shown.begin(), last, [](GUIForm* form) { return !form->IsVisible(); }),
                  last);
}
