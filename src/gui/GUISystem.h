#pragma once
#include "core/PickSegment.h"
#include "core/Singletone.h"
#include "core/Vector2.h"
#include "gui/GUIFontTable.h"
#include "gui/GUITextTable.h"
#include <map>
#include <memory>
#include <string>

class CameraHolder;
class GUICursor;
class GUIWindow;
class ModelInstance;

// Ties the window tree to the frame: the GUI camera, the text and font
// tables, the model instances that layouts borrow by name, and each frame's cursor,
// picking, input, update and drawing of the tree.
class GUISystem : public Singletone<GUISystem> {
public:
    // Registers the resource types "font", "font_file" (extension "fnt"),
    // "form", "text" and "scene".
    GUISystem();
    ~GUISystem() override;

    // Once; later calls do nothing. The GUI camera (orthographic, near 1000,
    // far -1000), the text and font tables (empty), then the window tree: the root, "user"
    // under it (the parent of every screen) and the hidden "cursor".
    void Init();
    // The cursor maps the mouse, the pick segment follows it, then the tree
    // takes input and updates, from the root down. Nothing before Init.
    void Update();
    // World matrices, then drawing, from the root down; between the begin and
    // the end of the frame. Nothing before Init.
    void Render();
    // The GUI camera's size in GUI units; the game's is 1024 x 768.
    void SetScreenSize(float width, float height);

    [[nodiscard]] Vector2 GetCursorPosition() const;
    // From the cursor into the screen across the GUI's depth range, as the
    // last Update left it.
    [[nodiscard]] const PickSegment& GetPickSegment() const { return m_pickSegment; }

    // Replaces an earlier model of that name; scenes register theirs as the
    // scene's name, a backslash and the model's name. Not owned.
    void RegisterModel(const std::string& name, ModelInstance* model);
    // Removes the first entry of that model; nothing once the GUI system is
    // gone, as scenes may be released after it at exit.
    static void UnregisterModel(const ModelInstance* model);
    // Null for a name not registered.
    [[nodiscard]] ModelInstance* FindModel(const std::string& name) const;

    // Null before Init.
    [[nodiscard]] CameraHolder* GetCamera() const { return m_camera; }
    [[nodiscard]] GUITextTable* GetTextTable() const { return m_texts.get(); }
    // Null before Init.
    [[nodiscard]] GUIFontTable* GetFontTable() const { return m_fonts.get(); }
    // Null before Init, and once the window manager has deleted the tree.
    [[nodiscard]] GUIWindow* GetRoot() const { return m_rootAlive.expired() ? nullptr : m_root; }
    [[nodiscard]] GUICursor* GetCursor() const { return m_cursorAlive.expired() ? nullptr : m_cursor; }

private:
    CameraHolder* m_camera = nullptr; // the camera manager's
    std::unique_ptr<GUITextTable> m_texts;
    std::unique_ptr<GUIFontTable> m_fonts;
    bool m_initialised = false;
    std::map<std::string, ModelInstance*> m_models; // borrowed: the scenes'
    GUIWindow* m_root = nullptr;                    // the window manager's
    GUICursor* m_cursor = nullptr;                  // the root's child
    std::weak_ptr<GUIWindow*> m_rootAlive;
    std::weak_ptr<GUIWindow*> m_cursorAlive;
    PickSegment m_pickSegment;
};
