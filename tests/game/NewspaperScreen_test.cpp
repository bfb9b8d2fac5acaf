// The newspaper pages: the six sample pages in both languages as a player
// opens and closes them, and pages that could never be closed.
#include "framework/ScreenTestSupport.h"
#include "game/screens/NewspaperScreen.h"
#include "gui/GUIStatic.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using screen_test::ScreenTest;

class NewspaperTest : public ScreenTest {};

// Each page is built, checked while still hidden, shown, closed by its button and deleted, first
// with the English sample and then with the Russian one.
TEST_F(NewspaperTest, EverySamplePageShowsItsTextsAndItsButtonClosesIt) {
    for (const char* language : {"en", "ru"}) {
        StartSample(language);
        for (int n = 0; n < 6; ++n) {
            SCOPED_TRACE(std::string(language) + " page " + std::to_string(n));
            auto* page = new NewspaperScreen("gui\\newspaper\\newspaper_" + std::to_string(n));
            EXPECT_EQ(page->GetName(), "newspaper");
            EXPECT_EQ(page->GetParent(), &User());
            ASSERT_TRUE(page->CanBeShown());
            EXPECT_FALSE(page->IsVisible());
            int texts = 0;
            for (GUIWindow* child : page->GetChildren())
                if (const auto* text = dynamic_cast<GUIStatic*>(child); text != nullptr) {
                    // Only static texts are counted; the page picture and the button are children
                    // too but fail the cast.
                    ++texts;
                    EXPECT_FALSE(text->GetText().empty()) << child->GetName();
                }
            EXPECT_EQ(texts, 5) << "date, headline and three lines";
            for (const auto& [name, sequence] :
                 page->FindChild("page")->GetVisual().GetModel()->animation.GetSequences())
                EXPECT_TRUE(name != "appear" && name != "working" && !sequence.loop) << name;

            page->Show();
            FramesUntilWorking(*page);
            EXPECT_EQ(User().GetActiveChild(), page) << "modal: the page holds the input";
            Click(*page->FindChild("exit_to_stage_screen"));
            EXPECT_TRUE(IsLeaving(*page));
            // Deleted before the next page is made, so that pages of the same name do not gather
            // under the user window.
            delete page;
        }
    }
}

TEST_F(NewspaperTest, APageWithoutItsButtonOrItsLayoutLogsAnErrorAndIsNeverShown) {
    // The only page here has a picture but no button, and newspaper_9 has no resource at all,
    // which gives one case for each way a page can be unusable.
    StartWith({{"gui/newspaper/newspaper_0.resource",
                Form("gui\\newspaper\\newspaper_0", "<form><window name=\"page\"/></form>")}});
    struct Case {
        const char* layout;
        const char* logged;
    };
    for (const Case& c : {Case{"gui\\newspaper\\newspaper_0", "has no \"exit_to_stage_screen\""},
                          Case{"gui\\newspaper\\newspaper_9", "has no layout"}}) {
        SCOPED_TRACE(c.layout);
        // Has to start before the page is built, because the constructor is what logs the error.
        StderrCapture capture;
        NewspaperScreen page(c.layout);
        EXPECT_NE(capture.Text().find(c.logged), std::string::npos);
        EXPECT_FALSE(page.CanBeShown());
        // Show has to be refused here: a page holds the input while it is open, and without its
        // button the player could not get rid of it.
        page.Show();
        Frame();
        EXPECT_FALSE(page.IsVisible());
        EXPECT_NE(User().GetActiveChild(), &page);
    }
}

} // namespace
