/*
 * Steps one bonus text through waiting, fading in, rising and fading out, driven by Update. A
 * single countdown serves the timed states: it is reloaded on entering each, and its remainder
 * gives the alpha. Add gathers points and positions, from which StartFadingIn places the text
 * once. The parent may delete the text first, so after construction the code reaches it through
 * GetText.
 */
#include "game/FlyBonus.h"
#include "core/Color.h"
#include "core/Matrix4.h"
#include "core/TextUtils.h"
#include "game/GameLogicConfig.h"
#include "gui/GUIStatic.h"
#include <algorithm>

FlyBonus::FlyBonus(GUIWindow* parent, const Vector3& position, int32_t points)
    : m_points(points), m_position(position), m_timer(GameLogicConfig::Instance()->lightning_time),
      m_text(new GUIStatic("press key", parent)), m_textAlive(m_text->GetWeakReference()) {
    m_bounds.Reset();
    m_text->SetProperty("font_id", "22");
    m_text->SetVisible(true);
    SetAlpha(0.0f);
    m_bounds.Extend(position);
    m_bounds.SetMatrix(Matrix4::Identity);
}

FlyBonus::~FlyBonus() {
    delete GetText();
}

GUIStatic* FlyBonus::GetText() const {
    return m_textAlive.expired() ? nullptr : m_text;
}

void FlyBonus::Add(const Vector3& position, int32_t points) {
    m_points += points;
    m_bounds.Extend(position);
    m_bounds.SetMatrix(Matrix4::Identity);
    // While waiting, only the sum grows: 10 and then 20 first show as "+30".
    if (m_state != kWaiting) ShowPoints();
}

void FlyBonus::ShowPoints() {
    if (GUIStatic* text = GetText(); text != nullptr) text->SetProperty("text", "+" + ToString(m_points));
}

void FlyBonus::SetAlpha(float alpha) {
    if (GUIStatic* text = GetText(); text != nullptr)
        text->SetColor(Color{1.0f, 1.0f, 1.0f, std::clamp(alpha, 0.0f, 1.0f)}, true);
}

void FlyBonus::StartFadingIn() {
    m_timer = kFadeTime;
    m_state = kFadingIn;
    ShowPoints();
    GUIStatic* text = GetText();
    if (text == nullptr) return;
    text->Update(); // measures the text
    const Vector3& size = text->GetTextSize();
    const Vector3& centre = m_bounds.GetCenter();
    // Centres the text on the bounds: a 60 by 20 text around (100, 50) is placed at (70, 60).
    m_position = Vector3{centre.x - 0.5f * size.x, centre.y + 0.5f * size.y, centre.z};
    text->SetWorldMatrix(Matrix4::TranslationFromVector(m_position));
}

// Time left over is dropped, not carried on, so even a very long dt passes just one state.
bool FlyBonus::Update(float dt) {
    m_timer -= dt;
    const bool ends = m_timer < 0.0f;
    switch (m_state) {
    case kWaiting:
        if (ends) StartFadingIn();
        break;
    case kFadingIn:
        if (ends) {
            m_timer = kRiseTime;
            m_state = kRising;
        } else {
            // With 0.3 s of the 0.4 s left, the alpha is 0.25.
            SetAlpha((kFadeTime - m_timer) / kFadeTime);
        }
        break;
    case kRising:
        if (ends) {
            m_timer = kFadeTime;
            m_state = kFadingOut;
        } else if (GUIStatic* text = GetText(); text != nullptr) {
            const Matrix4& world = text->GetWorldMatrix();
            // Moves on from the text's own matrix; m_position keeps the starting place.
            text->SetWorldMatrix(
                Matrix4::Translation(world.m[12], world.m[13] + kRiseSpeed * dt, world.m[14]));
        }
        break;
    case kFadingOut:
        if (ends)
            m_state = kFinished;
        else
            SetAlpha(m_timer / kFadeTime);
        break;
    default:
        break;
    }
    return m_state == kFinished;
}
