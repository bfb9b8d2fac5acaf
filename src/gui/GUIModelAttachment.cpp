/*
 * Ties a particle system to a window that may be deleted before it. The constructor lends the
 * system's model to the window's visual and the destructor takes it back; in between, FollowWindow
 * moves the system to the window and advances it. Without a particle template there is no system,
 * and moving or updating does nothing.
 */
#include "gui/GUIModelAttachment.h"
#include "gui/GUIWindow.h"
#include "render/model/ModelInstance.h"
#include "render/particle/ParticleSystem.h"

GUIModelAttachment::GUIModelAttachment(GUIWindow* window, const ResourceHandle<ParticlesResource>& particles,
                                       float lifeTime) {
    if (window != nullptr) m_window = window->GetWeakReference();
    if (!particles || particles->GetTemplate() == nullptr) return;
    m_system = std::make_unique<ParticleSystem>(*particles->GetTemplate());
    // A life time of zero or less keeps the template's period.
    if (lifeTime > 0.0f) m_system->SetPeriod(lifeTime);
    if (window != nullptr) window->GetVisual().AttachModel(m_system->GetModelInstance());
}

GUIModelAttachment::~GUIModelAttachment() {
    // Detached while m_system still exists, as members are destroyed only after this body.
    if (GUIWindow* window = GetWindow(); window != nullptr && m_system)
        window->GetVisual().DetachModel(m_system->GetModelInstance());
}

GUIWindow* GUIModelAttachment::GetWindow() const {
    // An expired reference gives null, so callers ask anew each time and test the result.
    const std::shared_ptr<GUIWindow*> window = m_window.lock();
    return window ? *window : nullptr;
}

void GUIModelAttachment::FollowWindow() {
    if (!m_system) return;
    // The position is set before the update, so that this step already uses it; without a window
    // or model the last one stays.
    if (const GUIWindow* window = GetWindow(); window != nullptr && window->GetVisual().GetModel() != nullptr)
        m_system->position = window->GetVisual().GetModel()->bounds.GetCenter();
    m_system->Update();
}

void GUIModelAttachment::SetPosition(const Vector3& position) {
    if (!m_system) return;
    m_system->position = position;
    m_system->emitting = true;
}
