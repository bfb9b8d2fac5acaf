/*
 * Ties one article of the shop to its windows, its prices and its level pair in the profile. The
 * constructor finds the windows and reads the prices; Bind has to supply the pair before anything
 * can be offered, given or bought. Refresh turns a level into visible windows and stores it in
 * m_shownLevel, which CanBuy and OnBuy use as the index into m_prices. Give starts an unlock and
 * sets m_busy, and IsGiveDone is then polled until the animations have stopped and clears it
 * again.
 */
#include "game/shop/GoodsItem.h"
#include "core/XmlAttributes.h"
#include "core/cLog.h"
#include "core/cXmlNode.h"
#include "game/profile/Profile.h"
#include "game/shop/ZorvatineShop.h"
#include "gui/GUIWindow.h"
#include "render/model/ModelInstance.h"
#include "resources/cXmlResource.h"
#include <algorithm>
#include <cstdlib>

namespace {

int32_t Money() {
    const Profile* profile = Profile::GetCurrent();
    // Without a profile the money is 0, so no goods with a positive price is affordable.
    return profile != nullptr ? profile->money : 0;
}

void SetVisible(GUIWindow* window, bool visible) {
    if (window != nullptr) window->SetVisible(visible);
}

void SetEnabled(GUIWindow* window, bool enabled) {
    if (window != nullptr) window->SetEnabled(enabled);
}

void SetProperty(GUIWindow* window, const std::string& name, const std::string& value) {
    if (window != nullptr) window->SetProperty(name, value);
}

bool IsModelPlaying(GUIWindow* window) {
    const ModelInstance* model = window->GetVisual().GetModel();
    // A window without a model counts as finished, so IsGiveDone does not wait for it.
    return model != nullptr && model->animation.IsPlaying();
}

} // namespace

GoodsItem::GoodsItem(ZorvatineShop* shop, int32_t index, std::string name, int32_t levels)
    : m_shop(shop), m_index(index), m_name(std::move(name)) {
    // Refresh uses the level as the index into m_levelButtons, so the order of this list matters.
    shop->FindNumberedChildren(m_name, m_levelButtons, 0);
    shop->FindNumberedChildren(m_name + "_sfx", m_levelEffects, 1);
    for (GUIWindow* button : m_levelButtons)
        button->SetProperty("button_hit", m_name);
    m_helpWindow = shop->FindChild(m_name + "_help");
    m_mainWindow = shop->FindChild(m_name);
    if (m_mainWindow != nullptr) {
        m_mainWindow->SetProperty("click_sound", "");
        m_mainWindow->SetProperty("button_hit", m_name);
        m_mainWindow->SetProperty("selector", m_name + "_select");
    }
    m_selectWindow = shop->FindChild(m_name + "_select");
    shop->FindChildrenByObject(m_giveWindows, m_name);
    shop->FindChildrenByObject(m_buyEffectWindows, m_name + "_buy");
    // A layout with fewer pictures than levels only loses the missing ones.
    const size_t buttons = std::min<size_t>(m_levelButtons.size(), kTopLevel + 1);
    for (size_t level = 0; level < buttons; ++level) {
        m_levelButtons[level]->SetEnabled(false);
        if (level > 0) shop->AddTooltip(m_levelButtons[level], m_name + "_popup");
    }
    ReadPrices(levels);
    m_buyWindow = shop->FindChild(m_name + "_buy");
    SetProperty(m_buyWindow, "click_sound", "audio\\game\\shop_buy");
    m_priceWindow = shop->FindChild(m_name + "_price");
    m_captionWindow = shop->FindChild(m_name + "_text");
    m_busy = false;
    // This comes last because Refresh uses the prices and the windows looked up above. No pair is
    // bound yet, so no offer appears.
    Refresh(0);
}

void GoodsItem::ReadPrices(int32_t levels) {
    cXmlResource* config = m_shop->GetConfig();
    if (config == nullptr) return;
    const cXmlNode* goods = config->GetDocument().GetRoot().GetFirstChild();
    while (goods != nullptr && GetXmlString(goods, "name", "") != m_name)
        goods = goods->GetNext();
    if (goods == nullptr) return;
    int32_t read = 0;
    // The count includes entries skipped for a bad id, so at most the first "levels" nodes are
    // looked at.
    for (const cXmlNode* level = goods->GetFirstChild(); level != nullptr && read < levels;
         level = level->GetNext(), ++read) {
        const int32_t id = GetXmlInt(level, "id", 0);
        const int32_t price = GetXmlInt(level, "price", 100);
        if (id < 0 || id > kTopLevel) {
            LOG_ERROR("The shop's goods \"%s\" prices a level %d; levels go from 0 to %d", m_name.c_str(), id,
                      kTopLevel);
            continue;
        }
        // The id, not the position in the file, is the index, and gaps are filled with 0: ids 1
        // and 3 at 200 and 500 give 0, 200, 0, 500.
        if (m_prices.size() < static_cast<size_t>(id) + 1) m_prices.resize(static_cast<size_t>(id) + 1, 0);
        m_prices[static_cast<size_t>(id)] = price;
    }
}

void GoodsItem::ConnectEvents() {
    if (m_mainWindow != nullptr)
        m_mainWindow->Subscribe("on_click", MakeDelegate(this, &GoodsItem::OnSelect));
    if (m_helpWindow != nullptr) m_helpWindow->Subscribe("on_click", MakeDelegate(this, &GoodsItem::OnHelp));
    if (m_buyWindow != nullptr) m_buyWindow->Subscribe("on_click", MakeDelegate(this, &GoodsItem::OnBuy));
}

Vector3 GoodsItem::GetSelectMark() const {
    return ModelPosition(m_selectWindow);
}

bool GoodsItem::CanBuy() const {
    const int32_t level = m_shownLevel;
    // With level 2 shown, level 3 unlocked and a price of 300 for level 2, money of 300 is enough.
    // With only level 2 unlocked there is nothing left to buy.
    return m_pair != nullptr && level >= 1 && level < static_cast<int32_t>(m_prices.size()) &&
           level < m_pair->unlocked && m_prices[static_cast<size_t>(level)] <= Money();
}

void GoodsItem::Refresh(int32_t level) {
    if (level < 0 || level >= static_cast<int32_t>(m_levelButtons.size())) return;
    // Selecting for a slot needs a bought goods, which starts at level 2.
    SetEnabled(m_mainWindow, level > 1);
    SetVisible(m_helpWindow, level > 0);
    // A give animation that is still running is spared, because a refresh may arrive while it
    // plays.
    for (GUIWindow* window : m_giveWindows)
        if (!window->IsAnimating()) window->SetVisible(false);
    // Buy effects are hidden even while they play, which is why OnBuy starts them only after the
    // purchase has refreshed the goods.
    for (const auto* list : {&m_buyEffectWindows, &m_levelButtons, &m_levelEffects})
        for (GUIWindow* window : *list)
            window->SetVisible(false);
    SetProperty(m_captionWindow, "text_id",
                m_pair == nullptr || m_pair->bought < 2 ? "buy_button" : "upgrade_button");
    const bool priced = level < static_cast<int32_t>(m_prices.size());
    const bool affordable = priced && m_prices[static_cast<size_t>(level)] <= Money();
    // An offer that the money does not cover is still shown with its price, but its button is
    // disabled.
    if (m_priceWindow != nullptr && level >= 1 && priced && m_pair != nullptr && level < m_pair->unlocked) {
        m_priceWindow->SetProperty("text", std::to_string(m_prices[static_cast<size_t>(level)]));
        if (m_buyWindow != nullptr) {
            m_buyWindow->SetEnabled(affordable);
            m_buyWindow->SetVisible(true);
        }
    } else {
        SetProperty(m_priceWindow, "text", "");
        SetVisible(m_buyWindow, false);
    }
    // Price and caption follow the button's actual state, so a layout without a buy button shows
    // neither.
    const bool offered = m_buyWindow != nullptr && m_buyWindow->IsVisible();
    SetVisible(m_priceWindow, offered);
    SetVisible(m_captionWindow, offered);
    m_shownLevel = level;
    m_levelButtons[static_cast<size_t>(level)]->SetVisible(true);
    // Effects add up: level 3 shows those marked 1, 2 and 3. A "level" that is no number reads as
    // 0 and is shown at every level.
    for (GUIWindow* effect : m_levelEffects)
        effect->SetVisible(std::atoi(effect->GetProperty("level").c_str()) <= level);
}

void GoodsItem::RefreshFromProfile() {
    if (m_pair != nullptr) Refresh(m_pair->bought);
}

void GoodsItem::SetEnabledAll(bool enabled) {
    SetEnabled(m_helpWindow, enabled);
    SetEnabled(m_buyWindow, enabled);
    if (m_shownLevel >= 0 && m_shownLevel < static_cast<int32_t>(m_levelButtons.size()))
        m_levelButtons[static_cast<size_t>(m_shownLevel)]->SetEnabled(enabled);
    // The buy button was just enabled whatever the money; this refresh sets it back to what the
    // offer allows.
    if (enabled) RefreshFromProfile();
}

void GoodsItem::PlayGive(const std::vector<GUIWindow*>& windows) {
    for (GUIWindow* window : windows) {
        window->SetVisible(true);
        ModelInstance* model = window->GetVisual().GetModel();
        // A window without a "give" sequence is shown but plays nothing, and IsGiveDone hides it
        // once it reaches it.
        if (model == nullptr || !model->animation.GetSequences().contains("give")) continue;
        model->animation.SetSequence("give");
        model->animation.Play();
    }
}

void GoodsItem::Give() {
    if (m_pair == nullptr) {
        LOG_ERROR("The shop's goods \"%s\" was given before a profile was bound", m_name.c_str());
        return;
    }
    // Must be worked out before the unlocked level is overwritten below.
    m_newlyUnlocked = m_pair->unlocked == 0 && m_pendingLevel > 0;
    m_busy = true;
    m_pair->unlocked = m_pendingLevel;
    // A first unlock also makes the goods available: a pair with nothing unlocked or bought and a
    // pending level of 2 becomes unlocked 2 and bought 1, and Refresh then offers the step from 1
    // to 2.
    if (m_pair->bought < 1 && m_pendingLevel >= 1) m_pair->bought = 1;
    Refresh(m_pair->bought);
    // Started after Refresh, which would hide these windows while they are not yet animating.
    PlayGive(m_giveWindows);
}

bool GoodsItem::IsGiveDone() {
    for (const auto* list : {&m_giveWindows, &m_buyEffectWindows})
        for (GUIWindow* window : *list) {
            // The first window still playing ends the check, so the windows after it are hidden on
            // a later call.
            if (IsModelPlaying(window)) return false;
            window->SetVisible(false);
        }
    m_busy = false;
    return true;
}

void GoodsItem::SetShopEnableAll() const {
    // The shop binds this property to SetEnableAll, which closes a shown hint and enables the
    // controls again; with no hint shown it changes nothing.
    m_shop->SetProperty("enable_all", "true");
}

void GoodsItem::OnHelp(GUIWindow* /*sender*/) {
    if (m_busy) return;
    SetShopEnableAll();
    m_shop->ShowGoodsHelp(m_name);
}

void GoodsItem::OnSelect(GUIWindow* /*sender*/) {
    SetShopEnableAll();
    m_shop->SelectGoods(this);
}

void GoodsItem::OnBuy(GUIWindow* /*sender*/) {
    if (m_busy) return;
    // Closing a hint refreshes the goods, so this comes before CanBuy judges the offer.
    SetShopEnableAll();
    // The button is enabled only while the offer stands, but a tutorial
    // pointer or a stale frame must never spend money that is not there.
    if (!CanBuy()) {
        LOG_ERROR("The shop refused to sell \"%s\" at level %d: no offer stands", m_name.c_str(),
                  m_shownLevel);
        return;
    }
    // The price is taken before Purchase, which moves m_shownLevel on: going from 2 to 3 costs
    // m_prices[2], not m_prices[3].
    m_shop->SpendCoins(m_prices[static_cast<size_t>(m_shownLevel)]);
    const int32_t before = m_pair->bought;
    m_shop->Purchase(this);
    // The effect plays only if the purchase really changed the level.
    if (m_pair->bought != before) PlayGive(m_buyEffectWindows);
}
