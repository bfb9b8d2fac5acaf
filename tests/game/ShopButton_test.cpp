// The shop button on the sample shop layout, opened as a plain form: the
// goods' pictures are shop buttons with models of their own.
#include "framework/ScreenTestSupport.h"
#include "game/IconObject.h"
#include "game/ShopButton.h"
#include "gui/GUIWindowFactory.h"
#include <gtest/gtest.h>

namespace {

using screen_test::ScreenTest;

class ShopButtonTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartSample();
        // Both types have to be registered before the form opens, because opening it builds the
        // windows of the layout by type name.
        GUIWindowFactory::Instance()->Register("button_shop", &CreateWindowOf<ShopButton>);
        GUIWindowFactory::Instance()->Register("icon", &CreateIconObject);
        form = new GameForm("shop_form", nullptr);
        form->Open(ResourceHandle<GUIFormResource>("gui\\shop_screen\\shop_screen"));
        form->Show();
        FramesUntilWorking(*form);
        clicks = 0;
    }
    ShopButton& Button(const std::string& name) {
        auto* button = dynamic_cast<ShopButton*>(form->FindChild(name));
        EXPECT_NE(button, nullptr) << name;
        return *button;
    }
    // Several windows may share the one handler; the sender it stores tells which of them raised
    // the click.
    void CountClicks(GUIWindow& window) {
        window.Subscribe("on_click", MakeDelegate(this, &ShopButtonTest::OnClick));
    }
    void OnClick(GUIWindow* sender) {
        ++clicks;
        clicked = sender;
    }
    static Vector3 Centre(GUIWindow& window) { return window.GetVisual().GetModel()->bounds.GetCenter(); }

    GameForm* form = nullptr;
    int clicks = 0;
    GUIWindow* clicked = nullptr;
};

TEST_F(ShopButtonTest, ATypeOfItsOwnAndFrameZeroWhateverTheState) {
    ShopButton& button = Button("scroll");
    EXPECT_STREQ(button.GetTypeName(), "button_shop");
    MouseFrame(Centre(button), false);
    EXPECT_EQ(button.GetState(), GUIButton::kHover);
    // The button's state does become kHover, but the visual state stays 0. The goods' models are
    // plain pictures, and a changed frame would show something else.
    EXPECT_EQ(button.GetVisualState(), 0u) << "the model keeps its first frame";
}

TEST_F(ShopButtonTest, WaitLetsTheInputFallThroughToTheWindowsAfterIt) {
    // Two level pictures at one place; the first in the list is offered the input first.
    ShopButton& first = Button("scroll_0");
    ShopButton& second = Button("scroll_1");
    // The main picture is hidden so that it cannot take the clicks meant for the two level
    // pictures.
    Button("scroll").SetVisible(false);
    CountClicks(first);
    CountClicks(second);
    Click(first);
    EXPECT_EQ(clicked, &first);

    // The wait property accepts "true" here and "0" further down.
    first.SetProperty("wait", "true");
    EXPECT_TRUE(first.IsWaiting());
    Click(first);
    // One click from each button so far: a waiting button neither raises its own click nor keeps
    // it from the window behind.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(clicked, &second);
    EXPECT_NE(first.GetState(), GUIButton::kPressed) << "no press while waiting";
    first.SetProperty("wait", "0");
    EXPECT_FALSE(first.IsWaiting());
    Click(first);
    EXPECT_EQ(clicked, &first);
}

TEST_F(ShopButtonTest, ButtonHitHandsUpdateInputAndHitTestToTheSibling) {
    ShopButton& level = Button("scroll_0");
    ShopButton& main = Button("scroll");
    level.SetButtonHit("scroll");
    EXPECT_EQ(level.GetHitWindow(), &main);
    CountClicks(level);
    CountClicks(main);
    // Hidden, the stand-in is reached only through the level button.
    main.SetVisible(false);
    // Both buttons are subscribed, so a count of 1 shows that the click was handed over and not
    // raised twice.
    Click(main);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicked, &main) << "the stand-in raises its own on_click";
    EXPECT_EQ(level.GetState(), GUIButton::kNormal) << "the button's own state stays normal";
    EXPECT_EQ(main.GetState(), GUIButton::kHover);
    MouseFrame(Vector3{1000.0f, 760.0f, 0.0f}, false);
    EXPECT_EQ(main.GetState(), GUIButton::kNormal) << "the stand-in's update runs through the button";

    MouseFrame(Centre(main), false);
    EXPECT_TRUE(level.HitTest(GUISystem::Instance()->GetPickSegment()));
    level.SetButtonHit("crystals");
    EXPECT_FALSE(level.HitTest(GUISystem::Instance()->GetPickSegment())) << "tested on the stand-in's model";

    level.SetButtonHit("no_such_window");
    EXPECT_EQ(level.GetHitWindow(), nullptr) << "an unknown name turns the feature off";
    EXPECT_TRUE(level.HitTest(GUISystem::Instance()->GetPickSegment())) << "its own model again";
    level.SetButtonHit("scroll_0");
    EXPECT_EQ(level.GetHitWindow(), &level);
    Click(level);
    EXPECT_EQ(clicked, &level) << "naming itself leaves it a button of its own";
}

// The glow is brought up to date while rendering, so each check follows a Render; a frame alone
// would leave the old colour and visibility.
TEST_F(ShopButtonTest, TheGlowIsFullWhileHoveredFadesInAFifthOfASecondAndHidesWhenDisabled) {
    ShopButton& main = Button("scroll");
    main.SetSelector("scroll_select");
    GUIWindow& glow = *main.GetSelector();
    ASSERT_EQ(&glow, form->FindChild("scroll_select"));
    MouseFrame(Centre(main), false);
    GUISystem::Instance()->Render();
    EXPECT_TRUE(glow.IsVisible());
    EXPECT_FLOAT_EQ(glow.GetColor().a, 1.0f);

    MouseFrame(Vector3{1000.0f, 760.0f, 0.0f}, false);
    GUISystem::Instance()->Render(); // 50 ms at 3.6 per second
    // One frame away from the button takes 0.05 x 3.6 = 0.18, which leaves 0.82.
    EXPECT_NEAR(glow.GetColor().a, 1.0f - 0.05f * ShopButton::kGlowFadeRate, 1e-4f);
    EXPECT_TRUE(glow.IsVisible());
    // With the frame above this makes six, or 0.3 s. At 3.6 per second that would take away 1.08,
    // so the alpha has to stop at 0 and not go negative.
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        GUISystem::Instance()->Render();
    }
    EXPECT_FLOAT_EQ(glow.GetColor().a, 0.0f) << "gone after 0.3 s > 1 / 3.6 s";
    EXPECT_FALSE(glow.IsVisible());

    MouseFrame(Centre(main), false);
    GUISystem::Instance()->Render();
    EXPECT_TRUE(glow.IsVisible());
    // No frame runs between disabling and rendering, so the glow has to go without fading.
    main.SetEnabled(false);
    GUISystem::Instance()->Render();
    EXPECT_FALSE(glow.IsVisible()) << "a disabled button hides its glow at once";
}

} // namespace
