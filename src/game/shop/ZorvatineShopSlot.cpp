/*
 * Shows one goods slot and animates goods moving into it. Set stores the goods, picks the picture
 * and starts phase 1; Update fades the icon in, slides it home in phase 2 and ends in phase 0.
 * Only then does OnClick act, taking the goods out of the current profile's choice and emptying
 * the slot through Set again. If either window is missing, Set and SetOpen change just the stored
 * state.
 */
#include "game/shop/ZorvatineShopSlot.h"
#include "app/cTimerManager.h"
#include "core/Matrix4.h"
#include "game/profile/Profile.h"
#include "game/shop/ZorvatineShop.h"
#include "gui/GUIWindow.h"
#include "sound/cSoundManager.h"
#include <algorithm>

namespace {

bool IsOrigin(const Vector3& v) {
    return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f;
}

// Removes the value; true when it was there.
bool Remove(std::vector<int32_t>& list, int32_t value) {
    return std::erase(list, value) != 0;
}

} // namespace

ZorvatineShopSlot::ZorvatineShopSlot(ZorvatineShop* shop, const std::string& name)
    : m_removeButton(shop->FindChild(name + "_b")), m_icon(shop->FindChild(name)) {
    Set(kEmpty, Vector3{});
    m_cancelSound = ResourceHandle<cSoundResource>("audio\\game\\shop_totem_cancel");
}

ZorvatineShopSlot::~ZorvatineShopSlot() = default;

void ZorvatineShopSlot::ConnectEvents() {
    if (m_removeButton != nullptr)
        m_removeButton->Subscribe("on_click", MakeDelegate(this, &ZorvatineShopSlot::OnClick));
}

void ZorvatineShopSlot::PlaceIcon(float fraction) const {
    Vector3 offset;
    m_start.Sub(m_home, offset).Scale(fraction, offset);
    m_icon->SetWorldMatrix(Matrix4::TranslationFromVector(offset));
}

void ZorvatineShopSlot::Set(int32_t goods, const Vector3& start) {
    if (m_removeButton == nullptr || m_icon == nullptr) {
        m_goods = goods;
        return;
    }
    m_removeButton->SetVisible(goods != kEmpty);
    m_removeButton->SetEnabled(true);
    m_icon->SetVisible(true);
    m_home = ModelPosition(m_icon);
    m_start = start;
    m_phase = 1;
    m_timer = kFadeTime;
    // Without a flight the fade counts as finished, so alpha starts at (0.5 - 0) * 2 = 1. The
    // phases still run, from home to home, so clicks stay ignored for about a second.
    if (goods == kEmpty || IsOrigin(start)) {
        m_timer = 0.0f;
        m_start = m_home;
    }
    // Closed wins over the goods, so SetOpen has to come before Set for a filled slot to show its
    // own picture.
    const int32_t picture = !m_open ? kClosedIcon : goods != kEmpty ? GoodsTotemIcons()[goods] : kOpenIcon;
    m_icon->SetProperty("icon", std::to_string(picture));
    m_icon->MoveToFront(false);
    m_removeButton->MoveToFront(false);
    PlaceIcon(1.0f);
    m_icon->SetColor(Color{1.0f, 1.0f, 1.0f, (kFadeTime - m_timer) * 2.0f}, true);
    m_goods = goods;
}

void ZorvatineShopSlot::Update() {
    if (m_icon == nullptr || m_removeButton == nullptr) return;
    m_timer -= cTimerManager::Instance()->GetFrameTime();
    if (m_phase == 1) {
        float alpha = (kFadeTime - m_timer) * 2.0f;
        if (alpha >= 1.0f) {
            alpha = 1.0f;
            m_phase = 2;
            m_timer = kFlightTime;
        }
        m_icon->SetColor(Color{1.0f, 1.0f, 1.0f, alpha}, true);
    } else if (m_phase == 2) {
        float fraction = m_timer;
        if (m_timer <= 0.0f) {
            fraction = 0.0f;
            m_phase = 0;
        }
        PlaceIcon(fraction);
    }
}

void ZorvatineShopSlot::SetOpen(bool open) {
    if (m_removeButton != nullptr && m_icon != nullptr) {
        m_removeButton->SetVisible(open);
        m_removeButton->SetEnabled(true);
        m_icon->SetVisible(true);
        m_icon->SetProperty("icon", open ? "7" : "5");
    }
    m_open = open;
}

void ZorvatineShopSlot::OnClick(GUIWindow* /*sender*/) {
    if (m_phase != 0) return;
    if (Profile* profile = Profile::GetCurrent(); profile != nullptr) {
        bool removed = false;
        // 5 and 3 mean no totem and no power-up. An empty slot matches neither, so nothing is
        // removed and no sound plays.
        if (const int32_t totem = GoodsToTotem(m_goods); totem != 5)
            removed = Remove(profile->chosen_totems, totem);
        else if (const int32_t powerup = GoodsToPowerUp(m_goods); powerup != 3)
            removed = Remove(profile->chosen_powerups, powerup);
        if (removed) cSoundManager::Instance()->Play(m_cancelSound, false);
    }
    Set(kEmpty, Vector3{});
}
