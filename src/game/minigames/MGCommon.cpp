/*
 * Gives the mini-games their shared life cycle and a set of helpers for reading and moving
 * windows. A game's constructor calls OpenGame and then fetches its windows through Need or
 * NeedWithModel; the first failure sets m_broken, which MGLock and MGPuzzle test before they take
 * moves. Show stores the profile and asks the owner for the hint. After a win OnComplete shows the
 * shared text, and the game waits for that text to go before it calls MarkPlayed and hides.
 */
#include "game/minigames/MGCommon.h"
#include "core/cLog.h"
#include "game/profile/Profile.h"
#include "gui/GUIWindowManager.h"
#include "gui/PointInRect.h"
#include "input/InputManager.h"
#include "render/model/ModelInstance.h"
#include "sound/cSoundManager.h"

MiniGameCompleteText::MiniGameCompleteText() : GameForm("complete", nullptr) {
    Open(ResourceHandle<GUIFormResource>("gui\\windows\\minigame_complete_text"));
}

MiniGameCompleteText& MiniGameCompleteText::Get() {
    GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user");
    // The text is looked up by name on each call; the cast passes over a window called "complete"
    // that is of another type.
    if (user != nullptr)
        if (auto* text = dynamic_cast<MiniGameCompleteText*>(user->FindChild("complete")); text != nullptr)
            return *text;
    return *new MiniGameCompleteText;
}

void MiniGameCompleteText::Show() {
    m_workingTime = 0.0f;
    GameForm::Show();
}

bool MiniGameCompleteText::IsWorkingDone(float dt) {
    // While an animation runs the base class decides. Otherwise the time since the last Show adds
    // up: at 0.5 s a call, the fourth call reaches 2.0 and returns true. Show does not reset
    // m_warned, so each object logs the warning once.
    if (IsAnimationStarted()) return GameForm::IsWorkingDone(dt);
    m_workingTime += dt;
    if (m_workingTime < kFallbackTime) return false;
    if (!m_warned) {
        m_warned = true;
        LOG_WARNING(
            "gui\\windows\\minigame_complete_text has no \"working\" animation; the text leaves after %g s",
            static_cast<double>(kFallbackTime));
    }
    return true;
}

MGCommon::MGCommon(std::string name, GUIWindow* parent)
    : GameFadedMenu(std::move(name), parent), m_completeSound(Sound("audio\\game\\minigame_complete")),
      m_completeForm(&MiniGameCompleteText::Get()) {}

MGCommon::~MGCommon() {
    m_completeSound.Release();
}

void MGCommon::OpenGame(const char* layout, int32_t number) {
    m_layoutName = layout;
    Open(ResourceHandle<GUIFormResource>(layout));
    // Hints follow the game number: 3 gives 22 and 4 gives 23.
    m_hint = 19 + number;
    ConnectChildEvent("back_button", "on_click", MakeDelegate(this, &MGCommon::OnBack));
}

GUIWindow* MGCommon::Need(const std::string& name) {
    GUIWindow* child = FindChild(name);
    // Only the first problem is logged, because m_broken stays set; later missing windows still
    // come back as null.
    if (child == nullptr && !m_broken) {
        m_broken = true;
        LOG_ERROR("Mini-game layout %s has no window \"%s\"; the game takes no moves", m_layoutName.c_str(),
                  name.c_str());
    }
    return child;
}

GUIWindow* MGCommon::NeedWithModel(const std::string& name) {
    GUIWindow* child = Need(name);
    if (child == nullptr || child->GetVisual().GetModel() != nullptr) return child;
    // A window without a model becomes null as well, so the caller has a single pointer to test.
    Refuse(name, "has no model");
    return nullptr;
}

void MGCommon::Refuse(const std::string& name, const char* why) {
    if (m_broken) return;
    m_broken = true;
    LOG_ERROR("Mini-game layout %s: the window \"%s\" %s; the game takes no moves", m_layoutName.c_str(),
              name.c_str(), why);
}

ResourceHandle<cSoundResource> MGCommon::Sound(const char* name) {
    return ResourceHandle<cSoundResource>(name);
}

void MGCommon::Play(const ResourceHandle<cSoundResource>& sound) {
    if (sound && cSoundManager::Exists()) cSoundManager::Instance()->Play(sound, false);
}

void MGCommon::Show() {
    if (Profile* profile = Profile::GetCurrent(); profile != nullptr) profile->Store();
    GameFadedMenu::Show();
    if (m_owner != nullptr) m_owner->ShowHint(m_hint, 0, Vector3{0.0f, 0.0f, 0.0f});
}

void MGCommon::OnComplete() {
    Play(m_completeSound);
    m_completeForm->Show();
}

void MGCommon::OnBack(GUIWindow* /*sender*/) {
    // Set before Hide, so the property already reads "true" for code that runs as the menu hides.
    SetProperty("to_main_menu", "true");
    Hide();
}

void MGCommon::MarkPlayed() {
    if (Profile* profile = Profile::GetCurrent(); profile != nullptr)
        profile->played_minigames[GetName()] = true;
}

bool IsPointInRect(GUIWindow& window, const Vector2& point) {
    return IsPointInRect(window.GetVisual(), point);
}

Vector3 ModelPosition(const GUIWindow& window) {
    // The box takes the window's matrix only as the frame is drawn, and a
    // model that measures its box from its vertices drops it again at each
    // update; the window's matrix is what the box reads once drawn.
    return window.GetVisual().GetModel() != nullptr ? WorldTranslation(window) : Vector3{};
}

Vector3 ModelPlace(const GUIWindow& window) {
    const ModelInstance* model = window.GetVisual().GetModel();
    if (model == nullptr) return {};
    const Vector3 at = WorldTranslation(window);
    // Only the matrix's translation counts: a box corner at x = 10 in a window moved by 5 gives
    // 15.
    return {model->bounds.min.x + at.x, model->bounds.min.y + at.y, model->bounds.min.z + at.z};
}

void SetWindowTranslation(GUIWindow& window, const Vector3& translation) {
    const Matrix4 moved = Matrix4::TranslationFromVector(translation);
    // The whole matrix is replaced, so a rotation or scale is lost. The box takes the same matrix
    // at once, so a hit test before the next draw already sees the new place.
    window.SetWorldMatrix(moved);
    if (ModelInstance* model = window.GetVisual().GetModel(); model != nullptr)
        model->bounds.SetMatrix(moved);
}

Vector3 WorldTranslation(const GUIWindow& window) {
    const Matrix4& world = window.GetWorldMatrix();
    return {world.m[12], world.m[13], world.m[14]};
}

Vector3 Minus(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3 Towards(const Vector3& a, const Vector3& b, float f) {
    // f is not clamped: from 10 to 20, 0.25 gives 12.5 and 1.5 gives 25.
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

bool IsMousePressed() {
    const InputManager& input = *InputManager::Instance();
    return input.IsKeyPressed(key::MouseLeft);
}

bool IsMouseReleased() {
    const InputManager& input = *InputManager::Instance();
    return input.IsKeyReleased(key::MouseLeft);
}

bool IsMouseHeld() {
    const InputManager& input = *InputManager::Instance();
    // The frame of the press itself is excluded, so a press is not also taken for a drag.
    return input.IsKeyDown(key::MouseLeft) && !input.IsKeyPressed(key::MouseLeft);
}
