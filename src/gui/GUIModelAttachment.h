#pragma once
#include "core/Vector3.h"
#include "render/particle/ParticleResource.h"
#include "resources/ResourceHandle.h"
#include <memory>

class GUIWindow;
class ParticleSystem;

// A running particle system drawn with a window: a copy of an effect's
// template attached to the window's visual. The window may go first; the
// attachment then only keeps its system.
class GUIModelAttachment {
public:
    // Nothing for an empty handle or an effect without a template. A life
    // time above 0 replaces the copy's emission period.
    GUIModelAttachment(GUIWindow* window, const ResourceHandle<ParticlesResource>& particles, float lifeTime);
    GUIModelAttachment(const GUIModelAttachment&) = delete;
    GUIModelAttachment& operator=(const GUIModelAttachment&) = delete;
    // Detached from the window when the window is still there.
    virtual ~GUIModelAttachment();

    // The system moves to the centre of the window's main model, then updates.
    void FollowWindow();
    // Moves the emitter and switches it on.
    void SetPosition(const Vector3& position);

    // Null without a system; callers ask it whether it has stopped and emptied.
    [[nodiscard]] ParticleSystem* GetParticleSystem() const { return m_system.get(); }
    // Null once the window is deleted.
    [[nodiscard]] GUIWindow* GetWindow() const;

private:
    std::weak_ptr<GUIWindow*> m_window;
    std::unique_ptr<ParticleSystem> m_system;
};
