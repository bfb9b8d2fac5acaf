#pragma once
#include "core/Singletone.h"
#include <map>
#include <string>

class GUIWindow;

// Window type name to creator.
class GUIWindowFactory : public Singletone<GUIWindowFactory> {
public:
    using Creator = GUIWindow* (*)(const std::string& name, GUIWindow* parent);

    void Register(const std::string& type, Creator creator);
    // Null for an unknown type.
    [[nodiscard]] GUIWindow* Create(const std::string& type, const std::string& name, GUIWindow* parent) const;

private:
    std::map<std::string, Creator> m_creators;
};
