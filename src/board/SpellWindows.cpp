#include "board/SpellWindows.h"
#include "board/BoardForm.h"
#include "core/Matrix4.h"
#include "gui/GUIWindow.h"
#include "render/model/ModelInstance.h"

namespace {

ModelInstance* ModelOf(const GUIWindow& window) {
    return window.GetVisual().GetModel();
}

// Where the model stands in the world: the middle of its world box, since
// layout models may carry their place in their vertices rather than in
// their matrix. The window's place when it has no model.
Vector3 StartOf(const GUIWindow& window) {
    ModelInstance* model = ModelOf(window);
    if (model == nullptr) return {window.GetWorldMatrix()[12], window.GetWorldMatrix()[13], 0.0f};
    // A layout just built has not drawn its models yet.
    if (model->bounds.IsEmpty()) model->ComputeBounds();
    const Vector3& centre = model->bounds.GetCenter();
    return {centre.x, centre.y, 0.0f};
}

} // namespace

SpellWindows::SpellWindows(const BoardForm& form, const std::string& object)
    : windows(form.FindChildrenByObject(object)) {
    for (const GUIWindow* window : windows)
        starts.push_back(StartOf(*window));
}

void SpellWindows::PlaceAt(const Vector3& point) const {
    for (GUIWindow* window : windows)
        window->SetWorldMatrix(Matrix4::Translation(point.x, point.y, point.z));
}

void SpellWindows::FlyTo(const Vector3& point) const {
    if (windows.empty()) return;
    const float progress = GetProgress();
    for (size_t i = 0; i < windows.size(); ++i) {
        Vector3 way;
        point.Sub(starts[i], way);
        windows[i]->SetWorldMatrix(Matrix4::Translation(way.x * progress, way.y * progress, 0.0f));
    }
}

float SpellWindows::GetProgress() const {
    const ModelInstance* model = windows.empty() ? nullptr : ModelOf(*windows.front());
    if (model == nullptr) return 1.0f;
    const ModelAnimation& animation = model->animation;
    const float span = animation.GetDuration() * animation.GetRate();
    return span > 0.0f ? animation.GetPosition() / span : 1.0f;
}

void SpellWindows::Follow(const std::string& from, const std::string& to) const {
    for (const GUIWindow* window : windows) {
        ModelInstance* model = ModelOf(*window);
        if (model == nullptr) continue;
        ModelAnimation& animation = model->animation;
        if (animation.GetSequenceName() != from || animation.IsPlaying()) continue;
        if (animation.GetSequences().count(to) == 0) continue;
        animation.SetSequence(to);
        animation.Play();
    }
}

void SpellWindows::SetVisible(bool visible) const {
    for (GUIWindow* window : windows)
        window->SetVisible(visible);
}
