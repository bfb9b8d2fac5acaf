/*
 * Drives menu items with simulated mouse frames and checks their fonts, text boxes, selection and
 * draw counts. The fixture puts three items under one group, so they are siblings and a click on
 * one deselects the others. Each frame handles the input first and draws second, and a text takes
 * its final place only in the draw after a change, so position checks follow a second frame.
 * Clicks reach the fixture through a delegate that records the sender's name.
 */
#include "ControlTestSupport.h"
#include "gui/GUIMenuItem.h"
#include "render/model/ModelInstance.h"
#include <gtest/gtest.h>

namespace control_test {
namespace {

// Three select models one above the other, each 200 x 40 from x = 100:
// "s1" at y 100, "s2" at 160, "s3" at 220. Items show "item" centred in
// them, 40 x 20 in font 0 and 80 x 20 in the select font 1.
class MenuTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        LoadScene({{"s1", PlacedQuad(100, 100, 200, 40), ""},
                   {"s2", PlacedQuad(100, 160, 200, 40), ""},
                   {"s3", PlacedQuad(100, 220, 200, 40), ""}});
        group = new GUIWindow("group", user);
        for (int i = 1; i <= 3; ++i) {
            auto* item = new GUIMenuItem("item" + std::to_string(i), group);
            item->SetProperty("model", "gui\\c\\s" + std::to_string(i));
            item->SetProperty("text", "item");
            item->SetProperty("select_font_id", "1");
            item->SetProperty("alignment", "cc");
            item->Subscribe("on_click", MakeDelegate(this, &MenuTest::OnClick));
            items.push_back(item);
        }
        // The point (900, 700) lies outside all three models, so the tests start with no item
        // hovered.
        Frame(900, 700, false);
        Frame(900, 700, false); // the text settles in its box
    }
    // Input, then drawing, which builds and places the texts.
    static void Frame(float x, float y, bool down) {
        MouseFrame(x, y, down);
        DrawFrame();
    }
    void OnClick(GUIWindow* sender) { clicked.push_back(sender->GetName()); }
    std::vector<bool> Selected() const {
        return {items[0]->IsSelected(), items[1]->IsSelected(), items[2]->IsSelected()};
    }
    static float TextLeft(const GUIMenuItem& item) { return item.GetTextModel()->bounds.GetWorldMin().x; }

    GUIWindow* group = nullptr;
    std::vector<GUIMenuItem*> items;
    std::vector<std::string> clicked;
};

TEST_F(MenuTest, TheTextIsCentredInTheSelectModelsBoxAndHoverShowsTheSelectFont) {
    const BoundingVolume& box = items[0]->GetTextModel()->bounds;
    // Worked out from the 200 x 40 model at (100, 100): 100 + (200 - 40) / 2 = 180 on the left and
    // 100 + (40 - 20) / 2 = 110 at the bottom.
    EXPECT_FLOAT_EQ(box.GetWorldMin().x, 180.0f);
    EXPECT_FLOAT_EQ(box.GetWorldMax().x, 220.0f);
    EXPECT_FLOAT_EQ(box.GetWorldMin().y, 110.0f);
    EXPECT_FLOAT_EQ(box.GetWorldMax().y, 130.0f);
    // The font switches in this frame already, but the box is checked only after another one, when
    // the wider text has been placed: 100 + (200 - 80) / 2 = 160.
    Frame(200, 120, false);
    EXPECT_EQ(items[0]->GetCurrentFontId(), 1u);
    Frame(200, 120, false);
    EXPECT_FLOAT_EQ(TextLeft(*items[0]), 160.0f) << "80 wide in the select font, centred again";
    Frame(900, 700, false);
    EXPECT_EQ(items[0]->GetCurrentFontId(), 0u) << "the normal font once the cursor left";
    EXPECT_TRUE(clicked.empty());
}

TEST_F(MenuTest, AnItemMeasuresItsSelectModelThatNoOtherWindowUpdates) {
    ModelInstance* select = FindModel("gui\\c\\s1");
    // Wipes what the set-up frames measured, so the item has to measure the model itself again.
    // Had it relied on the old bounds, the text would not come back to 180.
    select->bounds.Reset();
    select->bounds.SetMatrix(Matrix4::Identity);
    Frame(900, 700, false);
    Frame(900, 700, false);
    EXPECT_FLOAT_EQ(TextLeft(*items[0]), 180.0f) << "the text placed in the box, not at an unmeasured one";
}

TEST_F(MenuTest, AReleaseOverAnItemSelectsItAndDeselectsItsSiblings) {
    // The press happens off the items and only the release lands on "s2", which covers y 160 to
    // 200. This shows that an item needs no press of its own to be clicked.
    Frame(900, 700, true); // pressed elsewhere
    Frame(200, 180, false);
    EXPECT_EQ(clicked, (std::vector<std::string>{"item2"}));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(items[1]->GetCurrentFontId(), 1u);
    Frame(900, 700, false);
    EXPECT_EQ(items[1]->GetCurrentFontId(), 1u) << "selected: the select font stays";
    // The list of draws keeps growing from frame to frame, so one frame's share is the difference
    // in size around a single DrawFrame.
    const size_t before = platform::headless::GpuDraws().size();
    DrawFrame();
    EXPECT_EQ(platform::headless::GpuDraws().size() - before, 4u) << "three texts and one select model";
    Frame(200, 240, true);
    Frame(200, 240, false);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    // Clearing the flag by property leaves the whole group without a selection; no sibling steps
    // in.
    items[2]->SetProperty("menu_select", "false");
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
}

TEST_F(MenuTest, ANeverSelectItemClicksAndDeselectsItsSiblingsButStaysUnselected) {
    // The first item starts out selected, as otherwise its deselection by the click on the second
    // could not be seen.
    items[0]->SetProperty("menu_select", "true");
    items[1]->SetProperty("never_select", "true");
    Frame(200, 180, true);
    Frame(200, 180, false);
    EXPECT_EQ(clicked, (std::vector<std::string>{"item2"}));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, false}));
    // The cursor moves away before counting, so hovering has no part in the number of draws.
    Frame(900, 700, false);
    const size_t before = platform::headless::GpuDraws().size();
    DrawFrame();
    EXPECT_EQ(platform::headless::GpuDraws().size() - before, 3u) << "no select model";
}

TEST_F(MenuTest, TextsByIdAreFetchedAtEveryRebuildAndAnEmptyTextDrawsNothing) {
    LoadTexts({{"START", "go"}});
    items[0]->SetProperty("text_id", "START");
    Frame(900, 700, false);
    EXPECT_EQ(items[0]->GetText(), u"go");
    // Two of the three texts go empty, and one of those items gets a child. Neither the items nor
    // the child may add to the count, which leaves the single draw of "go".
    items[1]->SetProperty("text", "");
    items[2]->SetProperty("text", "");
    new GUIWindow("child", items[1]);
    Frame(900, 700, false);
    const size_t before = platform::headless::GpuDraws().size();
    DrawFrame();
    EXPECT_EQ(platform::headless::GpuDraws().size() - before, 1u) << "the text of the first item alone";
    items[1]->SetProperty("menu_select", "true");
    EXPECT_TRUE(items[1]->IsSelected()) << "an empty item can still be selected";
}

} // namespace
} // namespace control_test
