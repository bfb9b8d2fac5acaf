#pragma once
// The shop on the sample layout with a profile of a private user-data
// folder, and a game flow that records what the shop asks of it.
#include "TestProfileSupport.h"
#include "framework/ScreenTestSupport.h"
#include "framework/cUserData.h"
#include "game/IconObject.h"
#include "game/ShopButton.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include "game/shop/ShopFlow.h"
#include "game/shop/ZorvatineShop.h"
#include "gui/GUIWindowFactory.h"
#include "support/ProcessFolder.h"
#include <vector>

namespace shop_test {

// Hints as the game flow shows them: each marks its profile flag and
// switches to the hint mode; closing goes back to the mode before.
class FakeFlow : public ShopFlow {
public:
    struct Hint {
        int32_t number;
        Vector3 target;
    };
    [[nodiscard]] int32_t GetMode() const override { return mode; }
    void SetMode(int32_t next) override { mode = next; }
    void ShowHint(int32_t hint, int32_t /*step*/, const Vector3& target) override {
        hints.push_back({hint, target});
        if (Profile* profile = Profile::GetCurrent(); profile != nullptr) profile->MarkHintShown(hint);
        shown = true;
        returnMode = mode;
        mode = kModeHint;
    }
    void CloseHint() override {
        if (mode == kModeHint || mode == kModeShopHint || mode == kModeTotemHint) mode = returnMode;
        shown = false;
    }
    [[nodiscard]] bool IsHintShown() const override { return shown; }
    [[nodiscard]] bool IsDialogShown() const override { return dialog; }
    [[nodiscard]] bool IsFadeShown() const override { return fade; }

    int32_t mode = kModeShop;
    int32_t returnMode = kModeShop;
    bool shown = false;
    bool dialog = false;
    bool fade = false;
    std::vector<Hint> hints;
};

class ShopTest : public screen_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartSample();
        StartProfile();
    }
    // The game's window types and a selected profile "Tester" in the private folder.
    void StartProfile() {
        GUIWindowFactory::Instance()->Register("button_shop", &CreateWindowOf<ShopButton>);
        GUIWindowFactory::Instance()->Register("icon", &CreateIconObject);
        profile = SelectTestProfile(m_user.Path().string(), u"Tester");
        ASSERT_NE(profile, nullptr);
        profile->seen_dialogs["dialog_shop"] = true;
        // Tutorial pointers only where a test asks for them.
        profile->hint_flags.assign(Profile::kHints, true);
    }
    // A new shop in place of the one before.
    void DropShop() {
        delete m_shop;
        m_shop = nullptr;
    }
    ZorvatineShop& MakeShop() {
        m_shop = new ZorvatineShop(&flow);
        return *m_shop;
    }
    // The shop shown and working, the goods at those bought and unlocked levels.
    ZorvatineShop& Open(const std::vector<std::pair<int32_t, UpgradePair>>& levels = {}) {
        if (m_shop == nullptr) MakeShop();
        for (const auto& [goods, pair] : levels)
            PairOf(goods) = pair;
        m_shop->Show();
        FramesUntilWorking(*m_shop);
        return *m_shop;
    }
    // The profile pair of a goods, by the goods index.
    UpgradePair& PairOf(int32_t goods) {
        static constexpr std::pair<int, size_t> kPlaces[] = {{0, 4}, {0, 3}, {0, 0}, {0, 2}, {0, 1},
                                                             {1, 1}, {1, 0}, {1, 2}, {2, 3}, {2, 4},
                                                             {2, 0}, {2, 1}, {2, 2}};
        const auto [list, entry] = kPlaces[goods];
        auto& upgrades = list == 0   ? profile->general_upgrades
                         : list == 1 ? profile->powerup_upgrades
                                     : profile->totem_upgrades;
        return upgrades[entry];
    }
    static std::string Text(GUIWindow* window) { return window->GetProperty("text"); }
    // The cell an icon window shows.
    static int Icon(GUIWindow* icon) { return static_cast<int>(icon->GetVisual().GetModel()->frame); }
    [[nodiscard]] std::string ProfilePath() const {
        // "Tester" as the decimal numbers of its code units.
        return (m_user.Path() / "usersdata" / "profiles" / "84101115116101114.prf").string();
    }

    FakeFlow flow;
    Profile* profile = nullptr;
    ZorvatineShop* m_shop = nullptr; // a window of the tree

private:
    ProcessFolder m_user{"shop_user"};
};

} // namespace shop_test
