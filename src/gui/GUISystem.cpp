/*
 * Drives the window tree through each frame and keeps what the windows share: the camera, the text
 * and font tables and a name map of borrowed models. Init has to run before Update and Render have
 * anything to work on. The root and the cursor belong to the window manager, so each frame fetches
 * them through getters that test a weak reference and give null once the tree is deleted.
 */
#include "gui/GUISystem.h"
#include "gui/GUICursor.h"
#include "gui/GUIFontResource.h"
#include "gui/GUIFormResource.h"
#include "gui/GUITextResource.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowManager.h"
#include "gui/cGUIFontDataResource.h"
#include "gui/cSceneResource.h"
#include "render/RenderManager.h"
#include <algorithm>

namespace {

// The pick segment starts this far behind the GUI plane and crosses the GUI's
// depth range up to 1000.
constexpr float kPickStart = -100.0f;
constexpr float kPickLength = 1100.0f;

} // namespace

GUISystem::GUISystem() {
    GUIFontResource::RegisterType();
    cGUIFontDataResource::RegisterType();
    RegisterFormResourceType();
    GUITextResource::RegisterType();
    RegisterSceneResourceType();
}

GUISystem::~GUISystem() {
    m_texts.reset();
    m_fonts.reset();
    // The camera manager owns the camera, so it is handed back only while the render manager still
    // exists.
    if (RenderManager::Exists()) RenderManager::Instance()->GetCameraManager().DestroyCamera(m_camera);
    m_camera = nullptr;
    m_models.clear();
}

void GUISystem::Init() {
    if (m_initialised) return;
    m_initialised = true;
    m_camera = RenderManager::Instance()->GetCameraManager().CreateCamera(Camera::kOrthographic);
    m_camera->GetCamera().SetNear(1000.0f);
    m_camera->GetCamera().SetFar(-1000.0f);
    m_texts = std::make_unique<GUITextTable>();
    m_fonts = std::make_unique<GUIFontTable>();
    GUIWindowManager& windows = *GUIWindowManager::Instance();
    m_root = windows.GetWindow("root");
    if (m_root != nullptr) m_rootAlive = m_root->GetWeakReference();
    windows.Register(new GUIWindow("user", m_root));
    m_cursor = new GUICursor("cursor", m_root);
    m_cursorAlive = m_cursor->GetWeakReference();
    windows.Register(m_cursor);
}

void GUISystem::Update() {
    // The cursor goes first, so that the tree handles input with this frame's position and pick
    // segment.
    if (GUICursor* cursor = GetCursor(); cursor != nullptr) {
        cursor->Update();
        // The second triple is a length along each axis, not an end point: z runs from -100 to
        // -100 + 1100 = 1000.
        m_pickSegment = {{cursor->GetX(), cursor->GetY(), kPickStart}, {0.0f, 0.0f, kPickLength}};
    }
    GUIWindow* root = GetRoot();
    if (root == nullptr) return;
    root->HandleInput();
    root->Update();
}

void GUISystem::Render() {
    GUIWindow* root = GetRoot();
    if (root == nullptr) return;
    root->UpdateWorldMatrix();
    root->Render();
}

void GUISystem::SetScreenSize(float width, float height) {
    if (m_camera != nullptr) m_camera->GetCamera().SetSize(width, height);
}

Vector2 GUISystem::GetCursorPosition() const {
    const GUICursor* cursor = GetCursor();
    return cursor != nullptr ? Vector2{cursor->GetX(), cursor->GetY()} : Vector2{};
}

void GUISystem::RegisterModel(const std::string& name, ModelInstance* model) {
    m_models[name] = model;
}

void GUISystem::UnregisterModel(const ModelInstance* model) {
    if (!Exists()) return;
    auto& models = Instance()->m_models;
    // The map is keyed by name, so the model is searched by pointer; one registered under two
    // names needs two calls.
    const auto found = std::find_if(models.begin(), models.end(),
                                    [model](const auto& entry) { return entry.second == model; });
    if (found != models.end()) models.erase(found);
}

ModelInstance* GUISystem::FindModel(const std::string& name) const {
    const auto found = m_models.find(name);
    return found != m_models.end() ? found->second : nullptr;
}
