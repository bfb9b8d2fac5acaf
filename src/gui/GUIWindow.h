#pragma once
#include <string>

// The base of every window and control.
class GUIWindow {
public:
    GUIWindow(std::string name, GUIWindow* parent) : m_name(std::move(name)), m_parent(parent) {}
    virtual ~GUIWindow() = default;
    GUIWindow(const GUIWindow&)            = delete;
    GUIWindow& operator=(const GUIWindow&) = delete;

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] GUIWindow*         GetParent() const { return m_parent; }

private:
    std::string m_name;
    GUIWindow*  m_parent; // borrowed
};
