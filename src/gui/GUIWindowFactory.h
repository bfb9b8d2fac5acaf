#pragma once
#include "core/Singletone.h"
#include <map>
#include <string>

class GUIWindow;

// Turns the type names of window descriptions into new windows. The
// library's types are registered when the factory is made; the game adds its
// own before the first layout is loaded.
class GUIWindowFactory : public Singletone<GUIWindowFactory> {
public:
    // Allocates the window and runs its constructor, which appends it to the parent.
    using Creator = GUIWindow* (*)(const std::string& name, GUIWindow* parent);

    // Registers the library's window types.
    GUIWindowFactory();

    // Replaces an earlier creator of that type.
    void Register(const std::string& type, Creator creator);
    // Null, silently, for a type not registered; type names are case-sensitive.
    [[nodiscard]] GUIWindow* Create(const std::string& type, const std::string& name,
                                    GUIWindow* parent) const;

private:
    std::map<std::string, Creator> m_creators;
};

// The creator of a window class constructed from a name and a parent.
template <class Window> GUIWindow* CreateWindowOf(const std::string& name, GUIWindow* parent) {
    return new Window(name, parent);
}
