#pragma once
#include "framework/GameMenuBase.h"
#include "game/shop/GoodsItem.h"
#include "game/shop/ZorvatineShopSlot.h"
#include "gui/HintManager.h"
#include "resources/ResourceHandle.h"
#include "resources/cXmlResource.h"
#include "sound/cSoundResource.h"
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>

class ShopFlow;
class ShopHelp;
class GameForm;
class Profile;
struct UpgradePair;

// The goods index's totem (the panel's spell index), 5 for other goods.
[[nodiscard]] int32_t GoodsToTotem(int32_t goods);
// The goods index's entry of chosen power-ups, 3 for other goods.
[[nodiscard]] int32_t GoodsToPowerUp(int32_t goods);
// The program-wide picture table of the slots: goods index to totem index,
// filled by the shop's constructor.
[[nodiscard]] std::map<int32_t, int32_t>& GoodsTotemIcons();
// The centre of the window's main model; the origin without one.
[[nodiscard]] Vector3 ModelPosition(const GUIWindow* window);

// The shop between the stage map and a level, built from
// "gui\shop_screen\shop_screen": thirteen goods bought and upgraded with the
// profile's money, three slots of totems and power-ups for the next level,
// the presentation of the goods a stage unlocks, six tutorial pointers,
// tooltips, and a coin display that counts down after each purchase.
class ZorvatineShop : public GameFadedWindow {
public:
    static constexpr int32_t kGoodsCount = 13;
    static constexpr int32_t kLevels = 5;
    static constexpr int32_t kScroll = 1;
    static constexpr int32_t kFirstSlotGoods = 5;
    static constexpr int32_t kFirstTotem = 8;
    static constexpr size_t kSlots = 3;
    static constexpr float kCountTimePerPurchase = 1.0f;
    static constexpr const char* kGoodsNames[kGoodsCount] = {
        "crystals",         "scroll",          "coins",         "mana",       "clock",
        "linear_explosion", "point_explosion", "color_discard", "totem_time", "totem_shuffle",
        "totem_discard",    "totem_explosion", "totem_bomb"};

    explicit ZorvatineShop(ShopFlow* owner);
    ~ZorvatineShop() override;

    void Show() override;
    [[nodiscard]] bool IsWorkingDone(float dt) override;

    // The id names a goods and ends in the level to unlock.
    void UnlockGoods(const std::string& id);
    [[nodiscard]] bool HasGoods() const;
    void SetEnableAll(const bool& enabled);
    void SpendCoins(int32_t amount);
    void Purchase(GoodsItem* goods);
    void SelectGoods(GoodsItem* goods);
    void ShowGoodsHelp(const std::string& name);
    void AddTooltip(GUIWindow* window, const std::string& textId);
    void OnBack(GUIWindow* sender);
    void OnPlay(GUIWindow* sender);
    // True when a slot takes the goods (with test only, nothing changes).
    bool PutInSlot(int32_t goods, bool testOnly);

    [[nodiscard]] cXmlResource* GetConfig() const { return m_config.Get(); }
    [[nodiscard]] GoodsItem& GetGoods(int32_t index) { return m_goods[static_cast<size_t>(index)]; }
    [[nodiscard]] ZorvatineShopSlot& GetSlot(size_t index) { return m_slots[index]; }
    [[nodiscard]] ShopHelp* GetHelpPopup() const { return m_helpPopup; }
    [[nodiscard]] GameForm* GetTooltipForm() const { return m_tooltipForm; }
    [[nodiscard]] const std::deque<GoodsItem*>& GetUnlockQueue() const { return m_unlockQueue; }
    [[nodiscard]] bool AreTooltipsEnabled() const { return m_tooltipsEnabled; }
    [[nodiscard]] const cSoundResource* GetBuySound() const { return m_buySound.Get(); }

private:
    void BuildGoods();
    void BindProfile(Profile& profile);
    void RefreshGoods(int32_t first, int32_t last);
    void RestoreSlots(const Profile& profile);
    void StepCoinCount(float dt);
    void StepUnlockQueue();
    void SetButtonsEnabled(bool enabled);
    bool TutorialStep();
    // The pointer of hint n at the place, and with a holding hint the one window enabled.
    void PointAt(int32_t hint, const Vector3& target);
    void HoldOn(GUIWindow* target, bool enabled);
    [[nodiscard]] GUIWindow* FindTutorialTarget(bool help, bool purchasableOnly);
    [[nodiscard]] bool CanPlaceTotem(bool owned);
    [[nodiscard]] bool FindOpenSlotsFull(Vector3& lastOpen, int32_t& open) const;
    void UpdateSlotsByScroll(int32_t goods);
    void OnTooltip(sHintCallback& record);
    void Leave();
    [[nodiscard]] bool Hinted(int32_t hint) const;
    void SetHintFlag(int32_t hint) const;

    ShopFlow* m_owner;                 // borrowed
    GUIWindow* m_coinsText = nullptr;  // borrowed: a child
    ShopHelp* m_helpPopup = nullptr;   // a window of the tree
    GameForm* m_tooltipForm = nullptr; // a window of the tree
    GUIWindow* m_backButton = nullptr; // borrowed: a child
    GUIWindow* m_playButton = nullptr; // borrowed: a child
    ResourceHandle<cXmlResource> m_config;
    std::array<GoodsItem, kGoodsCount> m_goods;
    std::deque<GoodsItem*> m_unlockQueue;
    HintManager m_tooltips;
    bool m_restoring = false;
    bool m_showing = false;
    float m_tutorialTimer = 0.0f;
    bool m_tooltipsEnabled = false;
    int32_t m_countStartMoney = 0;
    int32_t m_countSpent = 0;
    float m_countTime = 0.0f;
    float m_countDuration = 0.0f;
    ResourceHandle<cSoundResource> m_buySound;
    ResourceHandle<cSoundResource> m_selectSound;
    std::array<ZorvatineShopSlot, kSlots> m_slots;
};
