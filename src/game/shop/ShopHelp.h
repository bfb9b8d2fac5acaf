#pragma once
#include "framework/GameMenuBase.h"
#include <vector>

// The shop's help pop-up for one kind of goods, built from
// "gui\windows\shop_help_window": the picture, the title and the
// description of the goods named in the property "goods_type". The pictures
// are the direct children marked "goods" "true", each named like its goods;
// the texts are the section "shop_help" of the text table.
class ShopHelp : public GameMenuBase {
public:
    ShopHelp();
    ~ShopHelp() override;

    // Nothing while "goods_type" is empty. Else the goods' picture alone of
    // the pictures, its texts, and its "<goods>_icon" child when there is one.
    void Show() override;

    [[nodiscard]] const std::vector<GUIWindow*>& GetGoodsWindows() const { return m_goodsWindows; }

private:
    [[nodiscard]] static std::string HelpText(const std::string& id);

    std::vector<GUIWindow*> m_goodsWindows; // the form's children
};
