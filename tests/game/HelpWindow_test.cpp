// The paged help on hand-written layouts and on the sample
// "gui\windows\help_window".
#include "framework/ScreenTestSupport.h"
#include "game/HelpWindow.h"
#include "game/IconObject.h"
#include "gui/GUIStatic.h"
#include "gui/GUIWindowFactory.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using screen_test::ScreenTest;

// The windows of a page: statics carrying "object" "page_<n>".
std::string Page(int number, int windows) {
    // Page(1, 2) gives p1_0 and p1_1, both with the object "page_1". Page numbers start at 1 and
    // window numbers at 0, and Shown depends on the leading "p" of the names.
    std::string body;
    for (int i = 0; i < windows; ++i)
        body += "<window name=\"p" + std::to_string(number) + "_" + std::to_string(i) + "\" object=\"page_" +
                std::to_string(number) + "\"/>";
    return body;
}

class HelpWindowTest : public ScreenTest {
protected:
    // A help layout of that form body, with the three buttons after it.
    HelpWindow& MakeWith(const std::string& pages,
                         const std::string& buttons = "<button name=\"arrow_left\"/><button name=\"ok\"/>"
                                                      "<button name=\"arrow_right\"/>") {
        // The layout must be started before the HelpWindow is made, as the window takes its
        // children from it. The help is not deleted here: it hangs itself under User() when
        // constructed.
        StartWith({{"gui/windows/help_window.resource",
                    Form("gui\\windows\\help_window",
                         "<form><window name=\"title\"/>" + pages + buttons + "</form>")}});
        auto* help = new HelpWindow;
        EXPECT_EQ(help->GetName(), "help");
        EXPECT_EQ(help->GetParent(), &User());
        return *help;
    }
    // Which of the windows p<n>_<i> are visible, as "p1_0 p1_1 ...".
    static std::string Shown(HelpWindow& help) {
        // Reads direct children only, in their order, and puts a space after every name, the last
        // one too. Names with another first letter, such as title, ok and the arrows, are left
        // out.
        std::string shown;
        for (GUIWindow* child : help.GetChildren())
            if (child->GetName()[0] == 'p' && child->IsVisible()) shown += child->GetName() + " ";
        return shown;
    }
    // The left arrow comes first, then the right. Both buttons must be in the layout, since the
    // result of FindChild is used unchecked.
    static std::pair<bool, bool> Arrows(HelpWindow& help) {
        return {help.FindChild("arrow_left")->IsEnabled(), help.FindChild("arrow_right")->IsEnabled()};
    }
};

TEST_F(HelpWindowTest, ThreePagesTurnWithTheArrowsAndStopAtTheEnds) {
    // The layout counts pages from 1 but GetCurrentPage from 0, so the windows p3_0 and p3_1
    // belong to current page 2.
    HelpWindow& help = MakeWith(Page(1, 2) + Page(2, 1) + Page(3, 2));
    ASSERT_EQ(help.GetPageCount(), 3u);
    help.Show();
    EXPECT_EQ(help.GetCurrentPage(), 0);
    EXPECT_EQ(Shown(help), "p1_0 p1_1 ");
    EXPECT_EQ(Arrows(help), std::make_pair(false, true));
    EXPECT_TRUE(help.FindChild("title")->IsVisible()) << "a window of no page stays as it was";

    help.OnNextPage(nullptr);
    EXPECT_EQ(Shown(help), "p2_0 ");
    EXPECT_EQ(Arrows(help), std::make_pair(true, true));
    help.OnNextPage(nullptr);
    EXPECT_EQ(help.GetCurrentPage(), 2);
    EXPECT_EQ(Shown(help), "p3_0 p3_1 ");
    EXPECT_EQ(Arrows(help), std::make_pair(true, false));
    help.OnNextPage(nullptr);
    EXPECT_EQ(help.GetCurrentPage(), 2) << "no page beyond the last";
    EXPECT_EQ(Shown(help), "p3_0 p3_1 ");

    // Stepping back leaves the help on its middle page, so the Show further down has a page to
    // reset.
    help.OnPrevPage(nullptr);
    EXPECT_EQ(help.GetCurrentPage(), 1);
    HideOnClick(help.FindChild("ok"));
    EXPECT_TRUE(IsLeaving(help));
    help.Show();
    EXPECT_EQ(help.GetCurrentPage(), 0) << "every Show starts at the first page";
    EXPECT_EQ(Shown(help), "p1_0 p1_1 ");
}

TEST_F(HelpWindowTest, OnePageDisablesBothArrowsAndNoPageLeavesThemAsTheLayoutMadeThem) {
    // The only page is both the first and the last, so there is nowhere to turn either way.
    HelpWindow& one = MakeWith(Page(1, 1));
    one.Show();
    EXPECT_EQ(Arrows(one), std::make_pair(false, false));

    // The right arrow starts disabled and the left enabled. The pair (true, false) thus shows that
    // neither was touched, while the rule for a single page would give (false, false).
    HelpWindow& none = MakeWith("", "<button name=\"arrow_left\"/><button name=\"ok\"/>"
                                    "<button name=\"arrow_right\" enable=\"false\"/>");
    EXPECT_EQ(none.GetPageCount(), 0u);
    none.Show();
    none.OnNextPage(nullptr);
    none.OnPrevPage(nullptr);
    EXPECT_EQ(none.GetCurrentPage(), 0);
    EXPECT_EQ(Arrows(none), std::make_pair(true, false));
}

TEST_F(HelpWindowTest, AGapInThePageNumbersEndsTheList) {
    // Numbering stops at the missing page_3, which leaves two pages. p4_0 starts hidden because a
    // window of no page keeps its visibility, and a visible one would turn up in Shown.
    HelpWindow& help =
        MakeWith(Page(1, 1) + Page(2, 1) + "<window name=\"p4_0\" object=\"page_4\" visible=\"false\"/>");
    EXPECT_EQ(help.GetPageCount(), 2u);
    help.Show();
    help.OnNextPage(nullptr);
    help.OnNextPage(nullptr);
    EXPECT_EQ(help.GetCurrentPage(), 1);
    EXPECT_EQ(Shown(help), "p2_0 ") << "page 4 belongs to no page";
}

TEST_F(HelpWindowTest, WithoutButtonsThePagesStillTurn) {
    HelpWindow& help = MakeWith(Page(1, 1) + Page(2, 1), "");
    help.Show();
    // ShowPage takes the index from 0, so 1 brings up the windows of "page_2". Arrows can't be
    // used here, as there are no buttons to find.
    help.ShowPage(1);
    EXPECT_EQ(Shown(help), "p2_0 ");
}

TEST_F(HelpWindowTest, HideOnClickHidesTheNearestFormAboveTheClickedWindow) {
    // The button sits inside a plain window, so the search has to climb past "box" before it
    // reaches the help form.
    HelpWindow& help = MakeWith(Page(1, 1) + "<window name=\"box\"><button name=\"inner\"/></window>");
    help.Show();
    HideOnClick(help.FindChild("box")->FindChild("inner"));
    EXPECT_TRUE(IsLeaving(help));
    HideOnClick(&User()); // no form above: nothing happens
    HideOnClick(nullptr);
}

class SampleHelpTest : public ScreenTest {};

TEST_F(SampleHelpTest, ThreePagesWithTheirTextsInBothLanguagesAndAPlayerTurnsThem) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        StartSample(language);
        // Registered before the help is made, because the layout's icon windows are created
        // together with it.
        GUIWindowFactory::Instance()->Register("icon", &CreateIconObject);
        auto* help = new HelpWindow;
        ASSERT_EQ(help->GetPageCount(), 3u);
        for (GUIWindow* child : help->GetChildren()) {
            const auto* text = dynamic_cast<GUIStatic*>(child);
            // Only statics that name a text id must have text; one without an id may be empty.
            if (text != nullptr && !text->GetTextId().empty()) {
                EXPECT_FALSE(text->GetText().empty()) << child->GetName() << " has the text of its id";
            }
        }
        // The set drops repeats: five icons sharing one model would leave a size of 1. A null
        // model would also count as an entry, so it is ruled out separately.
        std::set<ModelInstance*> models;
        int icons = 0;
        for (GUIWindow* child : help->GetChildren())
            if (std::string(child->GetTypeName()) == "icon") {
                ++icons;
                models.insert(child->GetVisual().GetModel());
            }
        EXPECT_EQ(icons, 5);
        EXPECT_EQ(models.size(), 5u) << "each icon window has a model of its own";
        EXPECT_EQ(models.count(nullptr), 0u);

        help->Show();
        // The help has to finish its entrance before the clicks, which go through the buttons as a
        // player's would.
        FramesUntilWorking(*help);
        Click(*help->FindChild("arrow_right"));
        EXPECT_EQ(help->GetCurrentPage(), 1);
        Click(*help->FindChild("arrow_left"));
        EXPECT_EQ(help->GetCurrentPage(), 0);
        Click(*help->FindChild("ok"));
        EXPECT_TRUE(IsLeaving(*help));
    }
}

} // namespace
