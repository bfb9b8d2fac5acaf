/*
 * Tests sliders and scroll bars by setting properties and by simulated mouse input. A control has
 * a track and a child toddler whose offset follows the value, and the fixture counts the
 * "on_change" calls to show when a change is reported. The mouse tests advance the timer, handle
 * input and draw in each frame, because the toddler's box, which decides between dragging and
 * paging, moves only when drawn. Values are worked out from a 200 unit track, a 32 unit toddler
 * and a range of 0 to 100.
 */
#include "ControlTestSupport.h"
#include "app/cTimerManager.h"
#include "gui/GUIButton.h"
#include "gui/GUISlider.h"
#include <cmath>
#include <gtest/gtest.h>
#include <unistd.h>

namespace control_test {
namespace {

// A 200 x 32 track from (100, 100) with a 32 x 32 toddler at its start; a
// 32 x 200 track from (600, 100) with its toddler at the top, (600, 268);
// the step buttons "inc" at (400, 100) and "dec" at (450, 100).
class SliderTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        LoadScene({{"track", PlacedQuad(100, 100, 200, 32), ""},
                   {"toddler", PlacedQuad(100, 100, 32, 32), ""},
                   {"vtrack", PlacedQuad(600, 100, 32, 200), ""},
                   {"vtoddler", PlacedQuad(600, 268, 32, 32), ""},
                   {"inc", PlacedQuad(400, 100, 32, 32), ""},
                   {"dec", PlacedQuad(450, 100, 32, 32), ""}});
    }

    // Builds a horizontal or vertical control of the given type under the user window. It
    // subscribes last, so nothing the set-up does to the value is counted in changes.
    template <class Control = GUISlider> Control& Make(bool vertical = false) {
        auto* made = new Control(vertical ? "v" : "h", user);
        made->SetProperty("model", vertical ? "gui\\c\\vtrack" : "gui\\c\\track");
        made->SetProperty("toddler_model", vertical ? "gui\\c\\vtoddler" : "gui\\c\\toddler");
        if (vertical) made->SetProperty("orientation", "GUI_ORIENTATION_VERTICAL");
        made->Subscribe("on_change", MakeDelegate(this, &SliderTest::OnChange));
        return *made;
    }
    void OnChange(GUIWindow* /*sender*/) { ++changes; }
    // Input and update, then drawing, which moves the toddler's box.
    static void Frame(float x, float y, bool down) {
        cTimerManager::Instance()->UpdateFrameTime();
        MouseFrame(x, y, down);
        DrawFrame();
    }
    // Reads the translation of the world matrix. It is the distance moved from the start and not a
    // screen position: a toddler resting at (100, 100) gives 0.
    static Vector3 ToddlerOffset(const GUISlider& slider) {
        const Matrix4& world = slider.GetToddler()->GetWorldMatrix();
        return {world[12], world[13], world[14]};
    }

    // Counts over the whole test, so tests that reuse it set it back to 0 once their own set-up
    // has changed the value.
    int changes = 0;
};

TEST_F(SliderTest, TheValueIsClampedAndOnlyAChangeIsReported) {
    GUISlider& slider = Make();
    // The steps build on each other on one slider. Setting 100 when the value is already 100
    // reports nothing. Lowering max to 80 pulls the value down with it, and a min of 90 above that
    // max wins, so the value becomes 90.
    const struct {
        const char* property;
        const char* value;
        float cur;
        int changes;
    } steps[] = {{"cur", "50", 50, 1}, {"cur", "-5", 0, 2},  {"cur", "150", 100, 3}, {"cur", "100", 100, 3},
                 {"max", "80", 80, 4}, {"min", "90", 90, 5}, {"cur", "junk", 90, 5}};
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.property) + " " + s.value);
        slider.SetProperty(s.property, s.value);
        EXPECT_EQ(slider.GetCur(), s.cur);
        EXPECT_EQ(changes, s.changes);
    }
    EXPECT_EQ(slider.GetProperty("cur"), "90.000000");
    // Each of these texts makes the slider vertical, even the empty one and "horizontal"; the full
    // name below is what turns it back.
    for (const char* text : {"", "GUI_ORIENTATION_VERTICAL", "horizontal"}) {
        slider.SetProperty("orientation", text);
        EXPECT_EQ(slider.GetOrientation(), GUISlider::kVertical) << text;
        EXPECT_EQ(slider.GetProperty("orientation"), "GUI_ORIENTATION_VERTICAL");
    }
    slider.SetProperty("orientation", "GUI_ORIENTATION_HORIZONTAL");
    EXPECT_EQ(slider.GetOrientation(), GUISlider::kHorizontal);
}

TEST_F(SliderTest, TheToddlerMovesAlongTheTrackByTheValue) {
    GUISlider& horizontal = Make();
    GUISlider& vertical = Make(true);
    horizontal.SetCur(50.0f);
    vertical.SetCur(50.0f);
    horizontal.Update();
    vertical.Update();
    EXPECT_FLOAT_EQ(ToddlerOffset(horizontal).x, 84.0f) << "half of 200 - 32";
    EXPECT_FLOAT_EQ(ToddlerOffset(horizontal).y, 0.0f);
    EXPECT_FLOAT_EQ(ToddlerOffset(vertical).x, 0.0f);
    EXPECT_FLOAT_EQ(ToddlerOffset(vertical).y, -84.0f) << "a growing value moves it down";
}

TEST_F(SliderTest, DraggingTheToddlerChangesTheValueByTheTracksScale) {
    GUISlider& horizontal = Make();
    Frame(116, 116, false);
    Frame(116, 116, true);
    EXPECT_TRUE(horizontal.IsDragging());
    // The drag is scaled by the full track length, 20 / 200 * 100 = 10, and not by the 168 units
    // that the toddler can travel.
    Frame(136, 116, true);
    EXPECT_FLOAT_EQ(horizontal.GetCur(), 10.0f) << "20 units of 200 over a range of 100";
    Frame(136, 400, true);
    EXPECT_FLOAT_EQ(horizontal.GetCur(), 10.0f) << "the drag goes on outside the track";
    Frame(136, 400, false);
    EXPECT_FALSE(horizontal.IsDragging());
    // Removed so that only the vertical slider is there to take the input that follows.
    delete &horizontal;

    GUISlider& vertical = Make(true);
    Frame(616, 284, false);
    Frame(616, 284, true);
    // The cursor goes from y 284 to 264. Screen y grows upwards here, so this is 20 units down,
    // and a vertical slider counts down as more.
    Frame(616, 264, true);
    EXPECT_FLOAT_EQ(vertical.GetCur(), 10.0f) << "down raises the value";
}

TEST_F(SliderTest, HoldingTheButtonOnTheTrackPagesUntilTheToddlerIsUnderTheCursor) {
    // The toddler's near edge is at 100 + 1.68 * value. At 70 it covers 217.6 to 249.6 and just
    // misses the cursor at 250; at 75 it covers 226 to 258 and paging stops. Vertically its lower
    // edge is 268 - 1.68 * value, 150.4 at 70 and 142 at 75, around the cursor at 150.
    const struct {
        bool vertical;
        float x, y;
        float cur;
    } cases[] = {{false, 250, 116, 75}, {true, 616, 150, 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vertical ? "vertical" : "horizontal");
        GUISlider& slider = Make(c.vertical);
        changes = 0;
        // Thirty frames are twice the 15 changes needed, so the value is also seen to stay put
        // once the toddler has arrived.
        for (int frame = 0; frame < 30; ++frame)
            Frame(c.x, c.y, true);
        EXPECT_FLOAT_EQ(slider.GetCur(), c.cur) << "page by page towards the cursor";
        EXPECT_EQ(changes, 15);
        EXPECT_TRUE(slider.IsDragging()) << "under the cursor the press turns into a drag";
        Frame(c.x, c.y, false);
        delete &slider;
    }
}

TEST_F(SliderTest, AnEmptyRangeKeepsTheToddlerAtTheStartAndDragsNothing) {
    GUISlider& slider = Make();
    // With min and max both 0, placing the toddler and scaling the drag could each divide by zero,
    // which the check for finite elements at the end would show.
    slider.SetProperty("max", "0");
    slider.Update();
    EXPECT_EQ(ToddlerOffset(slider).x, 0.0f);
    Frame(116, 116, false);
    Frame(116, 116, true);
    Frame(150, 116, true);
    EXPECT_EQ(slider.GetCur(), 0.0f);
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(std::isfinite(slider.GetToddler()->GetWorldMatrix()[i])) << i;
}

TEST_F(SliderTest, ADisabledSliderTakesNoInputAndDisablesItsToddler) {
    GUISlider& slider = Make();
    slider.SetEnabled(false);
    EXPECT_EQ(slider.GetState(), GUISlider::kDisabled);
    EXPECT_FALSE(slider.GetToddler()->IsEnabled());
    EXPECT_FALSE(slider.HandleInput());
    slider.SetEnabled(true);
    EXPECT_EQ(slider.GetState(), GUISlider::kNormal);
}

TEST_F(SliderTest, TheScrollBarsButtonsStepTheValueAtMostEveryFifthOfASecond) {
    auto& scroll = Make<GUIScroll>();
    scroll.SetProperty("inc_model", "gui\\c\\inc");
    scroll.SetProperty("dec_model", "gui\\c\\dec");
    // The buttons are named after the control, here "h", with a suffix for each.
    EXPECT_EQ(scroll.GetChildren().at(1)->GetName(), "h_inc");
    EXPECT_EQ(scroll.GetChildren().at(2)->GetName(), "h_dec");
    scroll.SetCur(10.0f);
    changes = 0;
    Frame(416, 116, true);
    Frame(416, 116, false);
    EXPECT_EQ(scroll.GetCur(), 9.0f) << "\"_inc\" lowers the value";
    EXPECT_EQ(changes, 1);
    Frame(466, 116, true);
    Frame(466, 116, false);
    EXPECT_EQ(scroll.GetCur(), 9.0f) << "within 0.2 s of the last step";
    scroll.SetCur(0.0f);
    changes = 0;
    // Three sleeps of 0.1 s outlast the 0.2 s pause between steps, so the next click is free to
    // act and its lack of effect comes from the limit at min.
    for (int frame = 0; frame < 3; ++frame) {
        cTimerManager::Instance()->UpdateFrameTime();
        Frame(900, 700, false);
        usleep(100000);
    }
    Frame(416, 116, true);
    Frame(416, 116, false);
    EXPECT_EQ(scroll.GetCur(), 0.0f) << "at min \"_inc\" changes nothing";
    EXPECT_EQ(changes, 0);
    // The click before changed no value but still started the pause anew, so this one comes too
    // early.
    Frame(466, 116, true);
    Frame(466, 116, false);
    EXPECT_EQ(scroll.GetCur(), 0.0f) << "the step above was spent at min";
}

} // namespace
} // namespace control_test
