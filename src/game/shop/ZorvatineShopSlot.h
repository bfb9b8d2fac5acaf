#pragma once
#include "core/Vector3.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <string>

class GUIWindow;
class ZorvatineShop;

// One of the three slots of goods taken into the next level: an icon
// window ("totem_N", type "icon") and its remove button ("totem_N_b"). A
// goods put in fades in at its start for 0.5 s, then flies home in 1 s.
class ZorvatineShopSlot {
public:
    static constexpr int32_t kEmpty = 13;
    static constexpr int32_t kClosedIcon = 5;
    static constexpr int32_t kOpenIcon = 7;
    static constexpr float kFadeTime = 0.5f;
    static constexpr float kFlightTime = 1.0f;

    ZorvatineShopSlot() = default;
    ZorvatineShopSlot(ZorvatineShop* shop, const std::string& name);
    virtual ~ZorvatineShopSlot();

    void ConnectEvents();
    // Fills (or with kEmpty empties) the slot; a start at the origin places
    // the icon at once.
    void Set(int32_t goods, const Vector3& start);
    void SetOpen(bool open);
    void Update();
    // Takes the goods out of the slot and of the profile's choice; ignored
    // while the icon moves.
    void OnClick(GUIWindow* sender);

    [[nodiscard]] int32_t GetGoods() const { return m_goods; }
    [[nodiscard]] bool IsOpen() const { return m_open; }
    [[nodiscard]] int32_t GetPhase() const { return m_phase; }
    [[nodiscard]] GUIWindow* GetIcon() const { return m_icon; }
    [[nodiscard]] GUIWindow* GetRemoveButton() const { return m_removeButton; }

private:
    void PlaceIcon(float fraction) const;

    GUIWindow* m_removeButton = nullptr;
    GUIWindow* m_icon = nullptr;
    int32_t m_goods = kEmpty;
    bool m_open = false;
    ResourceHandle<cSoundResource> m_cancelSound;
    Vector3 m_home;
    Vector3 m_start;
    float m_timer = 0.0f;
    int32_t m_phase = 0; // 0 idle, 1 fading in at the start, 2 flying home
};
