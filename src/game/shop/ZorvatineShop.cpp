/*
 * Runs the shop screen between the current profile, the goods and the slots for totems and
 * power-ups. Show binds the goods to the profile, opens slots by the level of kScroll and puts
 * earlier choices back. Each frame IsWorkingDone counts the coins down, plays queued unlocks and,
 * once the queue is empty, looks for a tutorial hint to show. A purchase runs from
 * GoodsItem::OnBuy through SpendCoins to Purchase, which raises the level, updates the slots and
 * saves. OnPlay and OnBack save too, then set the flow's next mode.
 */
#include "game/shop/ZorvatineShop.h"
#include "core/Matrix4.h"
#include "core/cLog.h"
#include "framework/MessageBoxes.h"
#include "framework/cUserData.h"
#include "game/profile/Profile.h"
#include "game/shop/ShopFlow.h"
#include "game/shop/ShopHelp.h"
#include "gui/GUISystem.h"
#include "gui/GUITextTable.h"
#include "gui/GUIWindowManager.h"
#include "render/model/ModelInstance.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundSystem.h"
#include <algorithm>

namespace {

// The tutorial hints of the shop and the places their pointers hang off.
constexpr int32_t kHintBuyTotem = 12;
constexpr int32_t kHintTotemBought = 13;
constexpr int32_t kHintScroll = 14;
constexpr int32_t kHintPlaceTotem = 16;
constexpr int32_t kHintHelp = 17;
constexpr int32_t kHintSlotsFull = 26;
const Vector3 kPointerOffset{20.0f, 100.0f, 0.0f};

// The profile list of each goods and its entry there.
struct PairPlace {
    std::vector<UpgradePair> ProfileProgress::*list;
    size_t entry;
};
// The position in the table is the goods index: goods 0 uses entry 4 of general_upgrades. For
// goods 8 to 12 the entry equals the totem number that GoodsToTotem returns.
constexpr PairPlace kPairs[ZorvatineShop::kGoodsCount] = {
    {&ProfileProgress::general_upgrades, 4}, {&ProfileProgress::general_upgrades, 3},
    {&ProfileProgress::general_upgrades, 0}, {&ProfileProgress::general_upgrades, 2},
    {&ProfileProgress::general_upgrades, 1}, {&ProfileProgress::powerup_upgrades, 1},
    {&ProfileProgress::powerup_upgrades, 0}, {&ProfileProgress::powerup_upgrades, 2},
    {&ProfileProgress::totem_upgrades, 3},   {&ProfileProgress::totem_upgrades, 4},
    {&ProfileProgress::totem_upgrades, 0},   {&ProfileProgress::totem_upgrades, 1},
    {&ProfileProgress::totem_upgrades, 2}};

// The order in which the goods are built; each lands at its index.
constexpr int32_t kBuildOrder[ZorvatineShop::kGoodsCount] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 8};
// Totems as the player chose them come back in this order, with their goods.
constexpr std::pair<int32_t, int32_t> kTotemGoods[] = {{3, 8}, {4, 9}, {0, 10}, {1, 11}, {2, 12}};
// The totems, in the order the owned check walks them.
constexpr int32_t kOwnedTotemOrder[] = {12, 10, 11, 9, 8};

bool Contains(const std::vector<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

Vector3 Offset(const Vector3& position) {
    Vector3 out;
    return position.Add(kPointerOffset, out);
}

} // namespace

// Any goods that is not a totem gives 5, which PutInSlot tests for.
int32_t GoodsToTotem(int32_t goods) {
    switch (goods) {
    case 8:
        return 3;
    case 9:
        return 4;
    case 10:
        return 0;
    case 11:
        return 1;
    case 12:
        return 2;
    default:
        return 5;
    }
}

int32_t GoodsToPowerUp(int32_t goods) {
    // Goods 5, 6 and 7 give 0, 1 and 2; the value 3 stands for no power-up.
    return goods >= 5 && goods <= 7 ? goods - 5 : 3;
}

std::map<int32_t, int32_t>& GoodsTotemIcons() {
    // Created at the first call and shared by all callers; the shop's constructor fills it.
    static std::map<int32_t, int32_t> icons;
    return icons;
}

Vector3 ModelPosition(const GUIWindow* window) {
    // A missing window or model gives the origin, so callers may pass a window that the layout
    // lacks.
    const ModelInstance* model = window != nullptr ? window->GetVisual().GetModel() : nullptr;
    return model != nullptr ? model->bounds.GetCenter() : Vector3{};
}

ZorvatineShop::ZorvatineShop(ShopFlow* owner) : GameFadedWindow("zorvatine_shop", nullptr), m_owner(owner) {
    Open(ResourceHandle<GUIFormResource>("gui\\shop_screen\\shop_screen"));
    m_config = ResourceHandle<cXmlResource>("game_config\\shop");
    m_helpPopup = new ShopHelp;
    m_tooltipForm = new GameForm("hint", GUIWindowManager::Instance()->GetWindow("user"));
    // Without a layout nothing would ever hide it before its first use.
    m_tooltipForm->SetVisible(false);
    // OnTooltip looks for this text among the children of the tooltip form, so it has to be moved
    // there first.
    if (GUIWindow* text = FindChild("shop_popup_text"); text != nullptr) text->SetParent(m_tooltipForm);
    m_coinsText = FindChild("coins_number");
    // The goods read their prices through GetConfig while they are built, so m_config must be set
    // before this.
    BuildGoods();
    for (const auto& [goods, totem] : {std::pair{8, 3}, {9, 4}, {10, 0}, {11, 1}, {12, 2}})
        GoodsTotemIcons()[goods] = totem;
    for (size_t i = 0; i < kSlots; ++i) {
        const std::string name = "totem_" + std::to_string(i);
        m_slots[i] = ZorvatineShopSlot(this, name);
        if (GUIWindow* remove = FindChild(name + "_b"); remove != nullptr)
            AddTooltip(remove, "totem_delete_popup");
    }
    // A second pass, once each slot has been assigned to its place in m_slots, just as BuildGoods
    // does with the goods.
    for (ZorvatineShopSlot& slot : m_slots)
        slot.ConnectEvents();
    m_backButton = FindChild("back_button");
    m_playButton = FindChild("play_button");
    ConnectChildEvent("back_button", "on_click", MakeDelegate(this, &ZorvatineShop::OnBack));
    ConnectChildEvent("play_button", "on_click", MakeDelegate(this, &ZorvatineShop::OnPlay));
    SetAnimationLoop("working", true);
    // Writing the property "enable_all" calls SetEnableAll; the goods use this way on every click
    // they act on.
    GetProperties().BindBool("enable_all", DelegatePtr<bool&>(),
                             MakeDelegate(this, &ZorvatineShop::SetEnableAll));
    m_buySound = ResourceHandle<cSoundResource>("audio\\game\\shop_buy");
    m_selectSound = ResourceHandle<cSoundResource>("audio\\game\\shop_totem_select");
    m_tooltipsEnabled = true;
}

ZorvatineShop::~ZorvatineShop() = default;

void ZorvatineShop::BuildGoods() {
    for (const int32_t index : kBuildOrder)
        m_goods[static_cast<size_t>(index)] = GoodsItem(this, index, kGoodsNames[index], kLevels);
    for (GoodsItem& goods : m_goods)
        goods.ConnectEvents();
}

bool ZorvatineShop::Hinted(int32_t hint) const {
    const Profile* profile = Profile::GetCurrent();
    // Without a profile no hint counts as shown.
    return profile != nullptr && profile->IsHintShown(hint);
}

void ZorvatineShop::SetHintFlag(int32_t hint) const {
    if (Profile* profile = Profile::GetCurrent(); profile != nullptr) profile->MarkHintShown(hint);
}

void ZorvatineShop::Show() {
    Profile* profile = Profile::GetCurrent();
    // A coin count cut short by leaving the shop is dropped, and the display starts from the
    // profile's money.
    m_countTime = 0.0f;
    m_countDuration = 0.0f;
    m_countStartMoney = profile != nullptr ? profile->money : 0;
    m_countSpent = 0;
    // While this is set, PutInSlot plays no selection sound, so restoring the slots is silent.
    m_showing = true;
    m_tooltipsEnabled = true;
    GameForm::Show();
    if (m_coinsText != nullptr) m_coinsText->SetProperty("text", std::to_string(m_countStartMoney));
    cSoundSystem::Instance()->PlayMusic(ResourceHandle<cSoundResource>("audio\\music\\shop"));
    if (profile == nullptr) {
        LOG_ERROR("The shop opened without a current profile: nothing is on sale");
    } else {
        BindProfile(*profile);
        RefreshGoods(0, 4);
        // UpdateSlotsByScroll goes by the shown level of kScroll, which the refresh before it
        // sets. RestoreSlots below in turn needs the slots to be open already.
        UpdateSlotsByScroll(kScroll);
        RefreshGoods(5, kGoodsCount - 1);
    }
    // All slots are emptied first, because PutInSlot refuses goods that already lie in one.
    for (ZorvatineShopSlot& slot : m_slots)
        slot.Set(ZorvatineShopSlot::kEmpty, Vector3{});
    if (profile != nullptr) RestoreSlots(*profile);
    m_restoring = false;
    m_tutorialTimer = 0.0f;
    m_showing = false;
}

void ZorvatineShop::BindProfile(Profile& profile) {
    for (size_t i = 0; i < m_goods.size(); ++i) {
        std::vector<UpgradePair>& list = profile.*kPairs[i].list;
        if (list.size() <= kPairs[i].entry) list.resize(Profile::kUpgrades);
        // The goods keeps the address of the entry, so a list that is reallocated or a change of
        // profile calls for a new binding.
        m_goods[i].Bind(&list[kPairs[i].entry]);
    }
}

void ZorvatineShop::RefreshGoods(int32_t first, int32_t last) {
    // Both ends are included, so the last argument must stay below kGoodsCount.
    for (int32_t i = first; i <= last; ++i)
        m_goods[static_cast<size_t>(i)].RefreshFromProfile();
}

void ZorvatineShop::RestoreSlots(const Profile& profile) {
    // Copies: putting in a slot adds to the lists it walks.
    const std::vector<int32_t> totems = profile.chosen_totems;
    // This table, not the saved list, sets the order. With totems 1 and 3 chosen and two slots
    // open, goods 8 goes in first and takes the later slot, and goods 11 takes the other.
    for (const auto& [totem, goods] : kTotemGoods)
        if (Contains(totems, totem)) {
            // PutInSlot then passes the origin to the slot instead of the position of the goods'
            // select window.
            m_restoring = true;
            PutInSlot(goods, false);
            m_restoring = false;
        }
    const std::vector<int32_t> powerups = profile.chosen_powerups;
    for (int32_t powerup = 0; powerup < Profile::kPowerupKinds; ++powerup)
        if (Contains(powerups, powerup)) PutInSlot(kFirstSlotGoods + powerup, false);
}

bool ZorvatineShop::IsWorkingDone(float dt) {
    // The coin count goes on under hints, dialogues and pop-ups; everything below waits for them
    // in some degree.
    StepCoinCount(dt);
    const Profile* profile = Profile::GetCurrent();
    const bool shopSeen = profile != nullptr && profile->HasSeenDialog("dialog_shop");
    if (!m_owner->IsHintShown() && shopSeen && !m_owner->IsDialogShown()) {
        if (!m_helpPopup->IsVisible() && !IsMessageBoxOpen()) {
            // The player cannot leave by these buttons while unlocks are still queued.
            SetButtonsEnabled(m_unlockQueue.empty());
            if (!m_unlockQueue.empty()) {
                StepUnlockQueue();
            } else {
                m_tutorialTimer -= dt;
                // The timer is set back to 0 by each step that gets past the fade check, so the
                // tutorial is tried again on the next frame that takes time. A step that returns
                // true ends the frame before tooltips and slots are updated.
                if (m_tutorialTimer < 0.0f && TutorialStep()) return GameForm::IsWorkingDone(dt);
            }
            if (m_tooltipsEnabled) m_tooltips.Update(dt);
        }
        // Slots are updated even while the help pop-up or a message box is open, but not under a
        // hint or a dialogue.
        for (ZorvatineShopSlot& slot : m_slots)
            slot.Update();
    }
    return GameForm::IsWorkingDone(dt);
}

void ZorvatineShop::StepCoinCount(float dt) {
    if (m_countTime <= 0.0f || m_countSpent == 0) return;
    m_countTime -= dt;
    // The last frame lands on the money exactly.
    const float fraction = std::min(1.0f, (m_countDuration - m_countTime) / m_countDuration);
    // With 500 coins at the start and 200 spent, half of the duration gives 100, and the display
    // reads 400.
    const auto shown = static_cast<int32_t>(static_cast<float>(m_countSpent) * fraction);
    if (shown > 0 && m_coinsText != nullptr)
        m_coinsText->SetProperty("text", std::to_string(m_countStartMoney - shown));
    if (m_countTime <= 0.0f) {
        m_countTime = 0.0f;
        m_countDuration = 0.0f;
        // The next count starts from the real money, which SpendCoins has already lowered.
        const Profile* profile = Profile::GetCurrent();
        m_countStartMoney = profile != nullptr ? profile->money : 0;
        m_countSpent = 0;
    }
}

void ZorvatineShop::SetButtonsEnabled(bool enabled) {
    // This is asked every frame, so the state is compared first and set only when it differs.
    for (GUIWindow* button : {m_backButton, m_playButton})
        if (button != nullptr && button->IsEnabled() != enabled) button->SetEnabled(enabled);
}

void ZorvatineShop::StepUnlockQueue() {
    // The front goods stays in the queue over several frames: one call gives it, and later calls
    // poll its animations.
    GoodsItem* goods = m_unlockQueue.front();
    if (!goods->IsBusy()) {
        goods->Give();
        // A goods that cannot be given (no profile bound) must not hold the queue.
        if (!goods->IsBusy()) m_unlockQueue.pop_front();
        return;
    }
    if (!goods->IsGiveDone()) return;
    m_unlockQueue.pop_front();
    // Only goods that were locked before get their help shown. The open pop-up holds the rest of
    // the queue, since IsWorkingDone waits for it to close.
    if (goods->IsNewlyUnlocked()) ShowGoodsHelp(goods->GetName());
}

void ZorvatineShop::PointAt(int32_t hint, const Vector3& target) {
    m_owner->ShowHint(hint, 0, target);
}

void ZorvatineShop::HoldOn(GUIWindow* target, bool enabled) {
    // Everything is disabled first and the target set afterwards; the other way round the target
    // would be disabled with the rest. The target must not be null.
    SetEnableAll(false);
    target->SetEnabled(enabled);
}

bool ZorvatineShop::TutorialStep() {
    // The hints below are tried in a fixed order, and the first one that is still unshown and
    // finds its target wins. No hint starts under a fade.
    if (m_owner->IsFadeShown()) return false;
    m_tutorialTimer = 0.0f;
    // Until this hint is marked, the branch returns true even when the buy button is missing or
    // disabled, so the later hints wait for it.
    if (m_goods[kScroll].GetShownLevel() > 0 && !Hinted(kHintScroll)) {
        GUIWindow* scrollBuy = m_goods[kScroll].GetBuyWindow();
        if (scrollBuy != nullptr && scrollBuy->IsEnabled()) {
            HoldOn(scrollBuy, true);
            PointAt(kHintScroll, ModelPosition(scrollBuy));
            m_owner->SetMode(kModeShopHint);
        } else if ((m_backButton != nullptr && !m_backButton->IsEnabled()) ||
                   (m_playButton != nullptr && !m_playButton->IsEnabled())) {
            SetButtonsEnabled(true);
        }
        return true;
    }
    if (!Hinted(kHintBuyTotem)) {
        // A target needs an open slot and a totem whose buy button is visible and enabled.
        if (GUIWindow* target = FindTutorialTarget(false, true); target != nullptr) {
            PointAt(kHintBuyTotem, Offset(ModelPosition(target)));
            return true;
        }
    }
    if (!Hinted(kHintHelp)) {
        // Points at the help window of the first goods, by index, that is at level 1 or higher.
        if (GUIWindow* target = FindTutorialTarget(true, false); target != nullptr) {
            PointAt(kHintHelp, ModelPosition(target));
            return true;
        }
    }
    if (!Hinted(kHintTotemBought)) {
        // The same search as for the first totem hint, but here everything except the target is
        // disabled.
        if (GUIWindow* target = FindTutorialTarget(false, true); target != nullptr) {
            HoldOn(target, true);
            PointAt(kHintTotemBought, ModelPosition(target));
            m_owner->SetMode(kModeShopHint);
            return true;
        }
    }
    if (!Hinted(kHintPlaceTotem)) {
        // The target may be a totem already bought, and there must also be an open, empty slot to
        // put it in.
        if (GUIWindow* target = FindTutorialTarget(false, false); target != nullptr && CanPlaceTotem(false)) {
            // The buy button keeps the state its offer gave it: the pointer
            // must not let the player buy what the money does not cover.
            const auto owner = std::find_if(m_goods.begin(), m_goods.end(), [target](const GoodsItem& g) {
                return g.GetBuyWindow() == target;
            });
            HoldOn(target, owner != m_goods.end() && owner->CanBuy());
            PointAt(kHintPlaceTotem, Offset(ModelPosition(target)));
            m_owner->SetMode(kModeShopHint);
            return true;
        }
    }
    if (!Hinted(kHintSlotsFull)) {
        Vector3 lastOpen;
        int32_t open = 0;
        // As long as one open slot is empty there is nothing to say about full slots.
        if (!FindOpenSlotsFull(lastOpen, open)) return false;
        int32_t owned = 0;
        // Counts bought totems, which are at level 2 or higher. Two open slots, both filled, and
        // three such totems bring up the hint.
        for (int32_t i = kFirstTotem; i < kGoodsCount; ++i)
            if (m_goods[static_cast<size_t>(i)].GetShownLevel() > 1) ++owned;
        // Without an open slot there is no place to point at.
        if (open > 0 && owned > open) {
            PointAt(kHintSlotsFull, lastOpen);
            return true;
        }
    }
    return false;
}

bool ZorvatineShop::FindOpenSlotsFull(Vector3& lastOpen, int32_t& open) const {
    for (const ZorvatineShopSlot& slot : m_slots) {
        if (!slot.IsOpen()) continue;
        ++open;
        lastOpen = ModelPosition(slot.GetIcon());
        // Both results are incomplete when this returns false. With no open slot at all the
        // function returns true and leaves the count at 0, so the caller has to check it.
        if (slot.GetGoods() == ZorvatineShopSlot::kEmpty) return false;
    }
    return true;
}

GUIWindow* ZorvatineShop::FindTutorialTarget(bool help, bool purchasableOnly) {
    if (help) {
        for (const GoodsItem& goods : m_goods)
            if (goods.GetShownLevel() > 0) return goods.GetHelpWindow();
        return nullptr;
    }
    // With no open slot a totem could not be placed, so no totem is pointed at.
    if (std::none_of(m_slots.begin(), m_slots.end(), [](const auto& slot) { return slot.IsOpen(); }))
        return nullptr;
    for (int32_t i = kFirstTotem; i < kGoodsCount; ++i) {
        const GoodsItem& goods = m_goods[static_cast<size_t>(i)];
        GUIWindow* buy = goods.GetBuyWindow();
        if (goods.GetShownLevel() <= 0) continue;
        const bool purchasable = buy != nullptr && buy->IsVisible() && buy->IsEnabled();
        // Without purchasableOnly, a totem at level 2 or higher counts whatever the state of its
        // buy button. The result can be null when the layout has no such button.
        if (purchasable || (!purchasableOnly && goods.GetShownLevel() > 1)) return buy;
    }
    return nullptr;
}

bool ZorvatineShop::CanPlaceTotem(bool owned) {
    // The plain question is only whether an open slot is empty; the other one asks whether a
    // bought totem outside the slots could still go into one.
    if (!owned)
        return std::any_of(m_slots.begin(), m_slots.end(), [](const ZorvatineShopSlot& slot) {
            return slot.IsOpen() && slot.GetGoods() == ZorvatineShopSlot::kEmpty;
        });
    for (const int32_t goods : kOwnedTotemOrder) {
        const UpgradePair* pair = m_goods[static_cast<size_t>(goods)].GetPair();
        if (pair != nullptr && pair->bought > 1 && PutInSlot(goods, true)) return true;
    }
    return false;
}

void ZorvatineShop::SetEnableAll(const bool& enabled) {
    if (enabled) {
        // Enabling acts only to end a hint, so clicks outside the tutorial pass through without
        // effect. Disabling has no such condition, because HoldOn calls it before the hint is
        // shown.
        if (!m_owner->IsHintShown()) return;
        m_owner->CloseHint();
    }
    for (GUIWindow* button : {m_backButton, m_playButton})
        if (button != nullptr) button->SetEnabled(enabled);
    // When enabling, each goods also refreshes itself, which brings its buy button back in line
    // with the money.
    for (GoodsItem& goods : m_goods)
        goods.SetEnabledAll(enabled);
}

void ZorvatineShop::SpendCoins(int32_t amount) {
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr) return;
    // The money is not checked here; OnBuy has to ask CanBuy first.
    profile->money -= amount;
    // Further purchases during a running count add to both the sum and the time, so one count
    // covers them together.
    m_countSpent += amount;
    m_countTime += kCountTimePerPurchase;
    m_countDuration += kCountTimePerPurchase;
}

void ZorvatineShop::Purchase(GoodsItem* goods) {
    const int32_t index = goods->GetIndex();
    // A player who has made the purchase no longer needs the hint that teaches it, even if it was
    // never shown.
    if (index == kScroll) SetHintFlag(kHintScroll);
    if (index >= kFirstTotem) SetHintFlag(kHintTotemBought);
    UpgradePair* pair = goods->GetPair();
    const int32_t level = goods->GetShownLevel();
    // From level 2 the goods goes to 3 only if 3 is unlocked, and the top level is never passed.
    if (pair != nullptr && pair->unlocked >= level + 1 && level + 1 <= GoodsItem::kTopLevel)
        pair->bought = level + 1;
    // UpdateSlotsByScroll reads the shown level, so the goods must show its new level before the
    // slots are updated.
    goods->RefreshFromProfile();
    UpdateSlotsByScroll(index);
    // Every goods is refreshed, since the money has fallen and other offers may no longer be
    // affordable.
    RefreshGoods(0, kGoodsCount - 1);
    // A purchase survives a crash that comes before the shop is left.
    cUserData::Instance()->SaveAll();
}

void ZorvatineShop::UpdateSlotsByScroll(int32_t goods) {
    if (goods != kScroll) return;
    const int32_t level = m_goods[kScroll].GetShownLevel();
    if (level < 0 || level > GoodsItem::kTopLevel) return;
    // Levels 0 and 1 open no slot, level 2 opens one, level 3 two and level 4 three, counted from
    // the first slot.
    const size_t open = level <= 1 ? 0 : static_cast<size_t>(level - 1);
    for (size_t i = 0; i < kSlots; ++i)
        if (m_slots[i].IsOpen() != (i < open)) m_slots[i].SetOpen(i < open);
}

void ZorvatineShop::SelectGoods(GoodsItem* goods) {
    PutInSlot(goods->GetIndex(), false);
}

bool ZorvatineShop::PutInSlot(int32_t goods, bool testOnly) {
    if (goods < kFirstSlotGoods || goods >= kGoodsCount) return false;
    // The same goods cannot lie in two slots.
    if (std::any_of(m_slots.begin(), m_slots.end(),
                    [goods](const auto& slot) { return slot.GetGoods() == goods; }))
        return false;
    // The search runs backwards, so the last open and empty slot is filled first.
    auto target = std::find_if(m_slots.rbegin(), m_slots.rend(), [](const ZorvatineShopSlot& slot) {
        return slot.IsOpen() && slot.GetGoods() == ZorvatineShopSlot::kEmpty;
    });
    if (target == m_slots.rend()) return false;
    // A test ends here, before the profile, the sound or the slot is touched.
    if (testOnly) return true;
    if (Profile* profile = Profile::GetCurrent(); profile != nullptr) {
        const int32_t totem = GoodsToTotem(goods);
        // Totems and power-ups are saved in separate lists, each under its own numbering rather
        // than the goods index.
        std::vector<int32_t>& chosen = totem != 5 ? profile->chosen_totems : profile->chosen_powerups;
        const int32_t value = totem != 5 ? totem : GoodsToPowerUp(goods);
        // While slots are restored the value is already in the list and must not be added a second
        // time.
        if (!Contains(chosen, value)) chosen.push_back(value);
    }
    if (!m_showing) cSoundManager::Instance()->Play(m_selectSound, false);
    target->Set(goods, m_restoring ? Vector3{} : m_goods[static_cast<size_t>(goods)].GetSelectMark());
    return true;
}

void ZorvatineShop::OnPlay(GUIWindow* sender) {
    // A further click while the fade to the level runs does nothing.
    if (m_owner->GetMode() == kModeToLevelFade) return;
    // Asks for confirmation when a bought totem could still be placed. The yes answer calls OnPlay
    // again, and a sender other than the play button passes this test, so the question is not
    // repeated.
    if (sender == m_playButton && CanPlaceTotem(true)) {
        const GUITextTable& texts = *GUISystem::Instance()->GetTextTable();
        ShowYesNoMessage(texts.GetText("hint_18_title"), texts.GetText("hint_18"),
                         MakeDelegate(this, &ZorvatineShop::OnPlay), DelegatePtr<GUIWindow*>());
        return;
    }
    Leave();
    MoveToFront(false);
    cUserData::Instance()->SaveAll();
    m_owner->SetMode(kModeToLevelFade);
    SetTransition(kWorking);
    SetInputBlocked(true);
}

void ZorvatineShop::OnBack(GUIWindow* /*sender*/) {
    SetInputBlocked(true);
    Leave();
    cUserData::Instance()->SaveAll();
    // A pointer shown in its first second would keep the flow in its own
    // mode, and the map would come up under a shop that no longer works.
    if (m_owner->IsHintShown()) m_owner->CloseHint();
    m_owner->SetMode(kModeStageMap);
}

void ZorvatineShop::Leave() {
    m_tooltipForm->SetVisible(false);
    // IsWorkingDone stops updating the tooltips, so none comes back while the shop is being left.
    // Show turns them on again.
    m_tooltipsEnabled = false;
}

void ZorvatineShop::UnlockGoods(const std::string& id) {
    // The last character of the id is the level: an id ending in "3" unlocks level 3. An empty id
    // fails the digit test as well.
    const char last = id.empty() ? '\0' : id.back();
    if (last < '0' || last > '9') {
        LOG_ERROR("The stage unlocks the goods \"%s\", which names no level", id.c_str());
        return;
    }
    // A digit above the top level is lowered to it, so 7 counts as 4.
    const int32_t level = std::min<int32_t>(last - '0', GoodsItem::kTopLevel);
    for (GoodsItem& goods : m_goods) {
        // The name may stand anywhere in the id, so one id can match several goods when their
        // names overlap.
        if (id.find(goods.GetName()) == std::string::npos) continue;
        const UpgradePair* pair = goods.GetPair();
        // Nothing is queued for goods without a bound pair or already unlocked this far, so the
        // goods must have been bound before this call.
        if (pair == nullptr || pair->unlocked >= level) continue;
        goods.SetPendingLevel(level);
        // The profile is not changed yet; Give applies the pending level when the goods reaches
        // the front of the queue.
        m_unlockQueue.push_back(&goods);
    }
}

bool ZorvatineShop::HasGoods() const {
    // The queue counts too, since a queued goods can still show level 0 until it is given.
    return !m_unlockQueue.empty() || std::any_of(m_goods.begin(), m_goods.end(),
                                                 [](const GoodsItem& g) { return g.GetShownLevel() > 0; });
}

void ZorvatineShop::ShowGoodsHelp(const std::string& name) {
    m_tooltipForm->SetVisible(false);
    // The name has to be set before Show, which reads it and does nothing when it is empty.
    m_helpPopup->SetProperty("goods_type", name);
    m_helpPopup->Show();
    m_helpPopup->MoveToFront(false);
}

void ZorvatineShop::AddTooltip(GUIWindow* window, const std::string& textId) {
    m_tooltips.Add(window, HintEntry{MakeDelegate(this, &ZorvatineShop::OnTooltip), textId});
}

void ZorvatineShop::OnTooltip(sHintCallback& record) {
    record.form = m_tooltipForm;
    if (GUIWindow* text = m_tooltipForm->FindChild("shop_popup_text"); text != nullptr) {
        // The tip for removing a totem is moved 40 units along y, the others 30 the opposite way.
        const float lift = record.text == "totem_delete_popup" ? 40.0f : -30.0f;
        text->SetLocalMatrix(Matrix4::Translation(0.0f, lift, 0.0f));
        text->SetProperty("text_id", record.text);
    }
    m_tooltipForm->MoveToFront(false);
}
