// The icon window on the sample help layout's models, which have a shader
// each and a frame grid of none.
#include "framework/ScreenTestSupport.h"
#include "game/IconObject.h"
#include "gui/GUIFormResource.h"
#include "gui/GUIWindowFactory.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using screen_test::ScreenTest;

// Both strings have to match the model names in the scene that SetUp loads, because the tests also
// look the models up in the GUI system's map by them.
constexpr const char* kChip = "gui\\windows\\help_window\\chip";
constexpr const char* kIce = "gui\\windows\\help_window\\ice";

class IconObjectTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartSample();
        layout.SetByName("gui\\windows\\help_window"); // its scene's models enter the model map
        // A fatal failure in SetUp keeps the test body from running, so no test goes on to
        // dereference a model that was not loaded.
        ASSERT_TRUE(layout);
    }
    // The window tree goes first, then the layout whose scene brought the models, then the base
    // fixture, so the windows are gone before the layout is released.
    void TearDown() override {
        delete root;
        layout.Release();
        ScreenTest::TearDown();
    }
    // The properties are a list of pairs and not a map because the order in which they are set is
    // what the tests vary.
    IconObject& Make(const std::vector<std::pair<const char*, std::string>>& properties) {
        auto* icon = new IconObject("icon", root);
        for (const auto& [name, value] : properties)
            icon->SetProperty(name, value);
        return *icon;
    }
    // Only for icons whose model was found, as the model pointer is dereferenced unchecked.
    static std::pair<uint32_t, uint32_t> Grid(IconObject& icon) {
        return icon.GetVisual().GetModel()->GetShaderBinding().GetNetSize();
    }

    ResourceHandle<GUIFormResource> layout;
    GUIWindow* root = new GUIWindow("root", nullptr);
};

// The window keeps width and height itself, so they count before or after the model. The icon
// number goes to the model's frame and is lost when there is no model yet. In the last case 6
// comes too early, so the frame stays 0, and the height that was not given leaves a 4 x 1 grid.
TEST_F(IconObjectTest, TheGridComesOutRightInWhateverOrderThePropertiesCome) {
    const struct {
        const char* why;
        std::vector<std::pair<const char*, std::string>> properties;
        std::pair<uint32_t, uint32_t> grid;
        float frame;
    } cases[] = {
        {"the grid before the model",
         {{"icon_width", "4"}, {"icon_height", "2"}, {"model", kChip}, {"icon", "5"}},
         {4, 2},
         5.0f},
        {"the model first",
         {{"model", kChip}, {"icon_height", "3"}, {"icon_width", "5"}, {"icon", "7"}},
         {5, 3},
         7.0f},
        {"no grid given", {{"model", kChip}, {"icon", "2"}}, {1, 1}, 2.0f},
        {"the icon before the model is lost",
         {{"icon", "6"}, {"model", kChip}, {"icon_width", "4"}},
         {4, 1},
         0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The model outlives each icon, so without this reset the last case would find the 2 of
        // the case before it instead of 0.
        GUISystem::Instance()->FindModel(kChip)->frame = 0.0f;
        IconObject& icon = Make(c.properties);
        EXPECT_STREQ(icon.GetTypeName(), "icon");
        ASSERT_EQ(icon.GetVisual().GetModel(), GUISystem::Instance()->FindModel(kChip));
        EXPECT_EQ(Grid(icon), c.grid);
        EXPECT_FLOAT_EQ(icon.GetVisual().GetModel()->frame, c.frame);
        delete &icon;
    }
}

// An unknown model name leaves the model null, yet the width of 4 is kept and the height stays at
// its default of 1.
TEST_F(IconObjectTest, WithoutAModelTheIconChangesNothing) {
    IconObject& icon = Make({{"icon", "3"}, {"icon_width", "4"}, {"model", "no such model"}});
    EXPECT_EQ(icon.GetVisual().GetModel(), nullptr);
    EXPECT_EQ(icon.GetIconWidth(), 4);
    EXPECT_EQ(icon.GetIconHeight(), 1);
}

TEST_F(IconObjectTest, WindowsNamingOneModelShareItsGridAndIcon) {
    IconObject& first = Make({{"model", kIce}, {"icon_width", "4"}, {"icon_height", "2"}, {"icon", "1"}});
    // This window sets no size, so naming the model puts its default 1 x 1 over the 4 x 2 of the
    // first window.
    IconObject& second = Make({{"model", kIce}, {"icon", "3"}});
    EXPECT_EQ(first.GetVisual().GetModel(), second.GetVisual().GetModel());
    EXPECT_EQ(Grid(first), std::make_pair(1u, 1u)) << "the second window's 1 x 1 grid";
    EXPECT_FLOAT_EQ(first.GetVisual().GetModel()->frame, 3.0f);
}

TEST_F(IconObjectTest, TheFactoryMakesIconsForLayouts) {
    GUIWindowFactory::Instance()->Register("icon", &CreateIconObject);
    GUIWindow* made = GUIWindowFactory::Instance()->Create("icon", "made", root);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<IconObject*>(made), nullptr);
    EXPECT_EQ(made->GetParent(), root);
}

} // namespace
