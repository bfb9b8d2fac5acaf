#pragma once
#include "core/Vector3.h"
#include <cstdint>
#include <string>
#include <vector>

class GUIWindow;
class ZorvatineShop;
struct UpgradePair;

// One of the thirteen things on sale: the shop's windows that share the
// goods' name, its prices from "game_config\shop" and its pair of levels in
// the profile. Levels: 0 not available, 1 available, 2 bought, 3 and 4
// upgraded. The click delegates hold the goods' address, so a goods is
// connected only once it stands at its final place.
class GoodsItem {
public:
    static constexpr int32_t kTopLevel = 4;

    GoodsItem() = default;
    // Finds the windows, reads the prices and shows level 0.
    GoodsItem(ZorvatineShop* shop, int32_t index, std::string name, int32_t levels);

    void ConnectEvents();
    // Shows level L: picture, help, price, buy button and caption; a level
    // without a picture changes nothing.
    void Refresh(int32_t level);
    void RefreshFromProfile();
    void SetEnabledAll(bool enabled);
    void Bind(UpgradePair* pair) { m_pair = pair; }
    // Unlocks the pending level and plays the give animation.
    void Give();
    // Hides each animation window that has finished; true once all have.
    [[nodiscard]] bool IsGiveDone();

    void OnHelp(GUIWindow* sender);
    void OnSelect(GUIWindow* sender);
    void OnBuy(GUIWindow* sender);

    // The buy offer that Refresh shows: the level is bought, upgradable to the
    // unlocked level, priced, and the money covers the price.
    [[nodiscard]] bool CanBuy() const;

    [[nodiscard]] int32_t GetIndex() const { return m_index; }
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] int32_t GetShownLevel() const { return m_shownLevel; }
    [[nodiscard]] UpgradePair* GetPair() const { return m_pair; }
    [[nodiscard]] const std::vector<int32_t>& GetPrices() const { return m_prices; }
    // Where a selected goods' icon starts its flight to a slot: the centre of
    // the window name + "_select", the origin without it. Read when asked,
    // since models have no bounds before their first update.
    [[nodiscard]] Vector3 GetSelectMark() const;
    [[nodiscard]] GUIWindow* GetMainWindow() const { return m_mainWindow; }
    [[nodiscard]] GUIWindow* GetBuyWindow() const { return m_buyWindow; }
    [[nodiscard]] GUIWindow* GetHelpWindow() const { return m_helpWindow; }
    [[nodiscard]] int32_t GetPendingLevel() const { return m_pendingLevel; }
    void SetPendingLevel(int32_t level) { m_pendingLevel = level; }
    [[nodiscard]] bool IsBusy() const { return m_busy; }
    [[nodiscard]] bool IsNewlyUnlocked() const { return m_newlyUnlocked; }

private:
    void ReadPrices(int32_t levels);
    void SetShopEnableAll() const;
    // Shows each window and plays its "give" state when its model has one.
    static void PlayGive(const std::vector<GUIWindow*>& windows);

    std::vector<int32_t> m_prices; // m_prices[L]: the cost of going from L to L + 1
    std::vector<GUIWindow*> m_levelButtons;
    std::vector<GUIWindow*> m_levelEffects;
    GUIWindow* m_mainWindow = nullptr;
    GUIWindow* m_buyWindow = nullptr;
    GUIWindow* m_helpWindow = nullptr;
    GUIWindow* m_priceWindow = nullptr;
    GUIWindow* m_captionWindow = nullptr;
    std::vector<GUIWindow*> m_giveWindows;
    std::vector<GUIWindow*> m_buyEffectWindows;
    ZorvatineShop* m_shop = nullptr;
    int32_t m_index = 0;
    int32_t m_shownLevel = 0;
    UpgradePair* m_pair = nullptr; // the current profile's; bound at every Show
    std::string m_name;
    GUIWindow* m_selectWindow = nullptr;
    int32_t m_pendingLevel = 0;
    bool m_busy = false;
    bool m_newlyUnlocked = false;
};
