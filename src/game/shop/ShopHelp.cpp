/*
 * Fills a help pop-up from a goods name held in a property: Show hides the pictures gathered by
 * the constructor, then turns on the one with that name and sets its texts.
 */
#include "game/shop/ShopHelp.h"
#include "core/TextUtils.h"
#include "game/HelpWindow.h"
#include "gui/GUISystem.h"
#include "gui/GUITextTable.h"
#include <string>

ShopHelp::ShopHelp() : GameMenuBase("shop_help", nullptr) {
    Open(ResourceHandle<GUIFormResource>("gui\\windows\\shop_help_window"));
    ConnectChildEvent("back_to_game", "on_click", MakeDelegate(&HideOnClick));
    // Children without the mark are left out, so Show does not hide them along with the pictures.
    for (GUIWindow* child : GetChildren())
        if (child->GetProperty("goods") == "true") m_goodsWindows.push_back(child);
}

ShopHelp::~ShopHelp() {
    m_goodsWindows.clear();
}

void ShopHelp::Show() {
    const std::string goods = GetProperty("goods_type");
    if (goods.empty()) return;
    GameMenuBase::Show();
    for (GUIWindow* window : m_goodsWindows)
        window->SetVisible(false);
    if (GUIWindow* picture = FindChild(goods); picture != nullptr) picture->SetVisible(true);
    // The name itself is the id of the description, and with "_title" added the id of the title.
    SetChildProperty("title_text", "text", HelpText(goods + "_title"));
    SetChildProperty("text", "text", HelpText(goods));
    if (GUIWindow* icon = FindChild(goods + "_icon"); icon != nullptr) icon->SetVisible(true);
    Update();
}

std::string ShopHelp::HelpText(const std::string& id) {
    return ToUtf8(GUISystem::Instance()->GetTextTable()->GetSectionText("shop_help", id));
}
