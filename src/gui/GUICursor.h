#pragma once
#include "gui/GUIWindow.h"
#include "platform/Window.h"
#include <cstdint>
#include <map>
#include <string>

// The window "cursor": turns the mouse position into GUI coordinates each
// frame and keeps the program's system cursors by name. It starts hidden; a
// game that shows it gets a window drawn at the cursor.
class GUICursor : public GUIWindow {
public:
    GUICursor(std::string name, GUIWindow* parent);
    // Destroys the current system cursor.
    ~GUICursor() override;

    // Maps the mouse; the cursor's children are not updated.
    bool Update() override;
    // At the cursor position, then drawn as a window.
    bool Render() override;

    // Loads the program's cursor resource of that id under the name, unless
    // the name is already loaded; a missing resource is kept as no cursor.
    void LoadCursor(uint16_t resourceId, const std::string& name);
    // Makes the cursor of that name current (no cursor for a name never
    // loaded) and hands it to the application window.
    void SetCursor(const std::string& name);

    [[nodiscard]] float GetX() const { return m_x; }
    [[nodiscard]] float GetY() const { return m_y; }
    [[nodiscard]] platform::CursorHandle GetCurrent() const { return m_current; }

    // The GUI position of a mouse position in client pixels (y downwards) for
    // a client area of w x h pixels and a GUI camera of W x H units. A client
    // area wider than 3:2 shows the GUI in a centred 4:3 area; positions in
    // the margins map outside 0 to W. False, with the position left alone,
    // for a client area without width or height.
    static bool MapMouse(float mouseX, float mouseY, float w, float h, float guiWidth, float guiHeight,
                         float& x, float& y);

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    std::map<std::string, platform::CursorHandle> m_cursors;
    platform::CursorHandle m_current = nullptr;
};
