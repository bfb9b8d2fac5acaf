/*
 * Keeps the cameras in numbered slots: one list holds the slots in use, another the freed ones.
 * Updating walks the slots in use; applying goes through a memory of one holder and flag, which
 * each viewport update clears, as does destroying that holder.
 */
#include "render/camera/CameraManager.h"
#include "app/cApplication.h"
#include <algorithm>

CameraManager::CameraManager() {
    m_defaultCamera = CreateCamera(Camera::kPerspective);
}

CameraManager::~CameraManager() {
    DestroyCamera(m_defaultCamera);
    m_freeIndices.clear();
    for (const uint32_t index : m_activeIndices)
        m_cameras[index].reset();
    m_activeIndices.clear();
    m_cameras.clear();
}

CameraHolder* CameraManager::CreateCamera(uint32_t kind) {
    uint32_t index = 0;
    // With slots 0 to 2 in use and slot 1 freed, the next camera takes slot 1 but goes to the end
    // of the active list.
    if (!m_freeIndices.empty()) {
        index = m_freeIndices.back();
        m_freeIndices.pop_back();
    } else {
        index = static_cast<uint32_t>(m_cameras.size());
        m_cameras.emplace_back();
    }
    m_activeIndices.push_back(index);
    m_cameras[index] = std::make_unique<CameraHolder>(new Camera_D3D7(kind));
    return m_cameras[index].get();
}

void CameraManager::DestroyCamera(CameraHolder* holder) {
    if (holder == nullptr) return;
    // The search compares addresses and never reads through the holder, so a pointer to a camera
    // already destroyed is simply not found.
    const auto active = std::find_if(m_activeIndices.begin(), m_activeIndices.end(),
                                     [&](uint32_t index) { return m_cameras[index].get() == holder; });
    if (active == m_activeIndices.end()) return;
    const uint32_t index = *active;
    m_activeIndices.erase(active);
    // A later camera may be made at the same address: it must not pass for
    // the one applied last.
    if (m_lastApplied == holder) m_lastApplied = nullptr;
    if (m_defaultCamera == holder) m_defaultCamera = nullptr;
    m_cameras[index].reset();
    m_freeIndices.push_back(index);
}

void CameraManager::UpdateViewport() {
    const bool application = cApplication::Exists();
    const int32_t width = application ? cApplication::Instance()->GetClientWidth() : 0;
    const int32_t height = application ? cApplication::Instance()->GetClientHeight() : 0;
    // Held to 0 before the cast: a width of -1 would become 4294967295.
    m_viewport = {0, 0, static_cast<uint32_t>(std::max(width, 0)),
                  static_cast<uint32_t>(std::max(height, 0))};
    for (const uint32_t index : m_activeIndices)
        m_cameras[index]->Update();
    m_lastApplied = nullptr;
}

void CameraManager::SetActiveCamera(CameraHolder* holder, bool zBiased) {
    if (holder == nullptr) return;
    if (holder == m_lastApplied && zBiased == m_lastAppliedFlag) return;
    m_lastApplied = holder;
    m_lastAppliedFlag = zBiased;
    holder->Apply(zBiased);
}
