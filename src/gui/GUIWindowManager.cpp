/*
 * Keeps windows findable by name and owns the root of their tree. The constructor makes the root,
 * and Register and Forget keep the map current.
 */
#include "gui/GUIWindowManager.h"
#include "core/cLog.h"
#include "gui/GUIWindow.h"

GUIWindowManager::GUIWindowManager() {
    Register(new GUIWindow("root", nullptr));
}

GUIWindowManager::~GUIWindowManager() {
    const auto root = m_registry.find("root");
    if (root != m_registry.end()) {
        // The pointer is copied out first, because erasing the entry invalidates the iterator.
        GUIWindow* window = root->second;
        m_registry.erase(root);
        delete window;
    }
    m_registry.clear();
}

GUIWindow* GUIWindowManager::GetWindow(const std::string& name) {
    const auto found = m_registry.find(name);
    if (found != m_registry.end()) return found->second;
    LOG_AT(cLog::Error, "gui\\include\\GUIWindowManager", 40, "GUIWindowManager: window %s not found ",
           name.c_str());
    return nullptr;
}

void GUIWindowManager::Register(GUIWindow* window) {
    if (window != nullptr) m_registry[window->GetName()] = window;
}

void GUIWindowManager::Forget(const GUIWindow* window) {
    // Comparing pointers keeps a replaced window from removing its successor's entry.
    const auto found = m_registry.find(window->GetName());
    if (found != m_registry.end() && found->second == window) m_registry.erase(found);
}
