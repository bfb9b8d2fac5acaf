#pragma once
#include "core/Singletone.h"
#include <map>
#include <string>

class GUIWindow;

// The root window "root" and the registry of windows by name. Only the root
// is owned here; every other entry belongs to its parent.
class GUIWindowManager : public Singletone<GUIWindowManager> {
public:
    // Creates the root window and registers it.
    GUIWindowManager();
    // Deletes the root, and with it the whole tree, then empties the registry.
    ~GUIWindowManager() override;

    // Null, with an error entry, for a name that is not registered.
    [[nodiscard]] GUIWindow* GetWindow(const std::string& name);
    // Under the window's own name, replacing an earlier window of that name
    // (which stays in the tree).
    void Register(GUIWindow* window);
    // Removes the window's entry when the entry is this window; a window that
    // goes calls it, so the registry never hands out a deleted window.
    void Forget(const GUIWindow* window);

    [[nodiscard]] const std::map<std::string, GUIWindow*>& GetRegistry() const { return m_registry; }

private:
    std::map<std::string, GUIWindow*> m_registry; // borrowed, except "root"
};
