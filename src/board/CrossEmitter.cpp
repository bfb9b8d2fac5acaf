/*
 * Hangs the particle models of the two heads on a window and takes them off again on destruction.
 */
#include "board/CrossEmitter.h"
#include "gui/GUIWindow.h"
#include "render/model/ModelInstance.h"

CrossEmitter::~CrossEmitter() {
    // The plain pointer can outlast its window, so the weak reference is asked before the pointer
    // is used.
    if (window == nullptr || m_windowAlive.expired()) return;
    for (const auto& system : systems)
        if (system && system->GetModelInstance() != nullptr)
            window->GetVisual().DetachModel(system->GetModelInstance());
}

void CrossEmitter::Attach(GUIWindow* particleWindow) {
    window = particleWindow;
    if (window == nullptr) return;
    m_windowAlive = window->GetWeakReference();
    for (const auto& system : systems)
        if (system && system->GetModelInstance() != nullptr)
            window->GetVisual().AttachModel(system->GetModelInstance());
}
