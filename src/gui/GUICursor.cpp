/*
 * Converts the mouse position to GUI units in Update, moves the window there in Render, and keeps
 * the loaded system cursors by name until destruction. Render uses the position that the last
 * Update stored.
 */
#include "gui/GUICursor.h"
#include "app/cApplication.h"
#include "gui/GUISystem.h"
#include "input/InputManager.h"
#include "render/camera/CameraHolder.h"

GUICursor::GUICursor(std::string name, GUIWindow* parent) : GUIWindow(std::move(name), parent) {
    SetVisible(false);
}

GUICursor::~GUICursor() {
    // Every loaded cursor, also when another one (or none) is current.
    for (const auto& [name, handle] : m_cursors)
        if (handle != nullptr) platform::Windows().DestroyCursor(handle);
    m_cursors.clear();
}

bool GUICursor::MapMouse(float mouseX, float mouseY, float w, float h, float guiWidth, float guiHeight,
                         float& x, float& y) {
    // A minimised or not yet sized window: the ratios below would divide by 0.
    if (w <= 0.0f || h <= 0.0f) return false;
    // For 1920 x 1080 the ratio is 1.78, so the 4:3 area is 1440 wide and the margin 240: mouse x
    // 240 maps to 0 and 960 to half the GUI width.
    const float margin = w / h <= 1.5f ? 0.0f : (w - 4.0f * h / 3.0f) * 0.5f;
    x = guiWidth * (mouseX - margin) / (w - 2.0f * margin);
    // Flips y: the bottom pixel row, h - 1, gives 0.
    y = guiHeight * (h - mouseY - 1.0f) / h;
    return true;
}

bool GUICursor::Update() {
    // Without a camera both sizes stay 0, which maps the mouse to position 0, 0.
    float guiWidth = 0.0f;
    float guiHeight = 0.0f;
    if (GUISystem::Exists() && GUISystem::Instance()->GetCamera() != nullptr) {
        const Camera& camera = GUISystem::Instance()->GetCamera()->GetCamera();
        guiWidth = camera.GetWidth();
        guiHeight = camera.GetHeight();
    }
    const cApplication& application = *cApplication::Instance();
    const Vector2& mouse = InputManager::Instance()->GetMousePosition();
    MapMouse(mouse.x, mouse.y, static_cast<float>(application.GetClientWidth()),
             static_cast<float>(application.GetClientHeight()), guiWidth, guiHeight, m_x, m_y);
    return true;
}

bool GUICursor::Render() {
    SetWorldMatrix(Matrix4::Translation(m_x, m_y, 0.0f));
    return GUIWindow::Render();
}

void GUICursor::LoadCursor(uint16_t resourceId, const std::string& name) {
    // Loading again would overwrite a handle that the destructor has to destroy. A null entry
    // counts as loaded too, so a failed load is not repeated.
    if (m_cursors.count(name) != 0) return;
    m_cursors[name] = platform::Windows().LoadCursor(resourceId);
}

void GUICursor::SetCursor(const std::string& name) {
    const auto loaded = m_cursors.find(name);
    m_current = loaded != m_cursors.end() ? loaded->second : nullptr;
    cApplication::Instance()->SetCursor(m_current);
}
