// Comic pages: the sample pages, whose "working" animation lasts two
// seconds, and hand-written layouts without one.
#include "framework/MessageBoxes.h"
#include "framework/ScreenTestSupport.h"
#include "game/screens/ComicsForm.h"
#include "gui/GUIStatic.h"
#include <gtest/gtest.h>

namespace {

using screen_test::ScreenTest;

// The smallest page with something on it: a picture that has no "working" animation, so nothing
// holds the page back.
constexpr const char* kPage = "<form><window name=\"picture\"/></form>";

class ComicsFormTest : public ScreenTest {
protected:
    // The sample's first start page: its picture slides in for two seconds.
    ComicsForm& Make(bool noFade = false, bool skipByClick = true) {
        StartSample();
        auto* page = new ComicsForm("gui\\comics\\comics_0\\comics_0_0", noFade, nullptr, skipByClick);
        page->Show();
        return *page;
    }
    // The button keeps its state from frame to frame until the next call, so a whole click takes
    // Down(true) and then Down(false).
    static void Down(bool down) {
        platform::headless::SetMouseButton(0, down);
        Frame();
    }
    // Sixty frames of 50 ms are three seconds, one more than the animation lasts. A failed ASSERT
    // leaves only this helper, so the test that called it goes on.
    static void FramesUntilReady(ComicsForm& page) {
        for (int i = 0; i < 60 && !page.IsReady(); ++i)
            Frame();
        ASSERT_TRUE(page.IsReady());
    }
};

TEST_F(ComicsFormTest, APageWaitsForItsAnimationThenAClickFadesItOut) {
    ComicsForm& page = Make(false, false);
    EXPECT_EQ(page.GetName(), "comics");
    EXPECT_EQ(User().GetActiveChild(), &page) << "the page alone takes the input";
    EXPECT_FALSE(page.GetPressKey()->IsVisible());
    Frame();
    Down(true);
    Down(false);
    EXPECT_FALSE(page.IsReady()) << "without skipping a click before the end does nothing";
    FramesUntilReady(page);
    EXPECT_TRUE(page.GetPressKey()->IsVisible());
    EXPECT_EQ(page.GetPressKey()->GetProperty("text_id"), "HIT_MOUSE_BUTTON_TO_CONTINUE");
    Frame();
    EXPECT_EQ(page.GetTransition(), GameForm::kWorking) << "ready, but nobody clicked";
    Down(true);
    EXPECT_TRUE(page.IsClicked());
    Down(false);
    EXPECT_TRUE(page.IsClicked()) << "the click stays";
    for (int i = 0; i < 30 && page.GetTransition() == GameForm::kWorking; ++i)
        Frame();
    EXPECT_LE(page.GetFade(), 0.0f);
    EXPECT_TRUE(IsLeaving(page));
    Frame();
    EXPECT_EQ(page.GetTransition(), GameForm::kHidden);
}

// The same click is tried with and without skipping; the model's position is read after it to show
// that a step of 20 past a two-frame sequence doesn't run over its end.
TEST_F(ComicsFormTest, EachClickSkipsTwentyFramesOnlyWhereSkippingIsAllowed) {
    for (const bool skip : {true, false}) {
        SCOPED_TRACE(skip);
        ComicsForm& page = Make(false, skip);
        Frame();
        ModelInstance* model = page.FindChild("picture")->GetVisual().GetModel();
        ASSERT_NE(model, nullptr);
        // The page's picture has two frames: one step of 20 ends it.
        Down(true);
        Down(false);
        Frame();
        EXPECT_EQ(page.IsReady(), skip);
        EXPECT_LT(model->animation.GetPosition(), 20.0f) << "kept within the sequence";
        // Ends the engine so that the next round starts from a fresh sample. The test framework
        // calls TearDown once more after the body, so it has to bear a second call.
        TearDown();
    }
}

// The button goes down before the page is ready and is never released in the loop. The page
// therefore has to look at the held state once it is ready; waiting for a new press would leave it
// standing for all 60 frames.
TEST_F(ComicsFormTest, AButtonHeldWhenThePageIsReadyCountsAsAClick) {
    ComicsForm& page = Make(true, false);
    platform::headless::SetMouseButton(0, true);
    for (int i = 0; i < 60 && !IsLeaving(page); ++i)
        Frame();
    platform::headless::SetMouseButton(0, false);
    EXPECT_TRUE(page.IsReady());
    EXPECT_TRUE(IsLeaving(page)) << "without the fade it ends on the first frame ready and clicked";
    // The fade value is untouched, which tells this way out from the faded one, where it sinks to
    // 0 first.
    EXPECT_FLOAT_EQ(page.GetFade(), 1.0f);
}

// The form has no windows at all, so there is no animation to wait for and two frames are enough.
TEST_F(ComicsFormTest, APageWithoutWorkingAnimationIsReadyAtOnce) {
    StartWith({{"gui/comics/still.resource", Form("gui\\comics\\still", "<form/>")}});
    auto* page = new ComicsForm("gui\\comics\\still", false, nullptr, true);
    page->Show();
    Frame();
    Frame();
    EXPECT_TRUE(page->IsReady());
}

TEST_F(ComicsFormTest, AMessageBoxHoldsTheSamplePage) {
    StartSample();
    auto* page = new ComicsForm("gui\\comics\\comics_0\\comics_0_0", false, nullptr, true);
    page->Show();
    ShowOkMessage(u"Title", u"Text");
    ASSERT_TRUE(IsMessageBoxOpen());
    // Three seconds pass, more than the two the animation needs, so a page that kept running
    // behind the box would be ready by now.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_FALSE(page->IsReady()) << "two seconds of the page's animation held";
    EXPECT_EQ(page->GetTransition(), GameForm::kAppear);
}

TEST_F(ComicsFormTest, TheSamplePagesAndCreditsEndTheirWorkingAnimation) {
    StartSample();
    for (const char* name : {"gui\\comics\\comics_0\\comics_0_0", "gui\\comics\\comics_0\\comics_0_1",
                             "gui\\comics\\comics_7\\comics_7_0", "gui\\comics\\comics_7\\comics_7_1",
                             "gui\\credits\\credits"}) {
        SCOPED_TRACE(name);
        auto* page = new ComicsForm(name, false, nullptr, false);
        ASSERT_NE(page->FindChild("picture"), nullptr);
        page->Show();
        // Thirty frames are 1.5 seconds, short of the animation's end; the next loop adds up to
        // one second more, which takes it past two.
        for (int i = 0; i < 30; ++i)
            Frame();
        EXPECT_FALSE(page->IsReady()) << "the picture slides in for two seconds";
        for (int i = 0; i < 20 && !page->IsReady(); ++i)
            Frame();
        EXPECT_TRUE(page->IsReady());
        // Each page is removed before the next is made, so that only one is in the window tree at
        // a time.
        delete page;
    }
}

// The page has to give the input back to the window that had it before Show. The second round
// deletes that window while the page is open, so a plain pointer remembered by Show would dangle
// when Hide uses it; the active child must be null instead.
TEST_F(ComicsFormTest, HidingGivesTheInputBackOnlyToAWindowStillThere) {
    StartWith({{"gui/comics/page.resource", Form("gui\\comics\\page", kPage)}});
    auto* before = new GUIWindow("before", &User());
    User().SetActiveChild(before);
    auto* page = new ComicsForm("gui\\comics\\page", false, nullptr, true);
    page->Show();
    page->Hide();
    EXPECT_EQ(User().GetActiveChild(), before);
    page->Show();
    delete before;
    page->Hide();
    EXPECT_EQ(User().GetActiveChild(), nullptr);
}

} // namespace
