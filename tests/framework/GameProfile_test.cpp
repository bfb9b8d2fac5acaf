// The profile list: rows, slider and clicks on layouts of its own, the
// buttons on the sample layout "gui\windows\users_menu".
#include "MenuTestSupport.h"
#include "core/TextUtils.h"
#include "framework/GameMainMenu.h"
#include "framework/GameProfile.h"
#include "framework/cProfileManager.h"
#include "gui/GUIMenuItem.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using menu_test::MenuTest;

// Both row properties are write-only: the rows are read as menu items.
std::string Text(GUIWindow* row) {
    // A row of another type gives a text that no profile here has, so a comparison with a name or
    // with an empty text fails instead of crashing on a null pointer.
    const auto* item = dynamic_cast<const GUIMenuItem*>(row);
    return item != nullptr ? WideToString(item->GetText()) : "(not a menu item)";
}
bool Marked(GUIWindow* row) {
    const auto* item = dynamic_cast<const GUIMenuItem*>(row);
    return item != nullptr && item->IsSelected();
}

// Already in the order the list sorts by, so an index here is also the position in the list, and a
// test can work out the expected row by arithmetic alone.
const std::vector<std::u16string> kFive = {u"Ann", u"Bob", u"Cid", u"Dan", u"Eve"};

class ProfileListTest : public MenuTest {
protected:
    // A list of three rows, given out of order, with or without the slider.
    GameProfile& StartRows(bool slider, size_t profiles) {
        // The rows stand as 2, 0, 1 so that their order in GetRows() has to come from sorting. The
        // slider starts with max 0, so any wider range it has later was set by the list.
        const std::string body = std::string("<form><menuitem name=\"frame_2\"/><menuitem name=\"frame_0\"/>"
                                             "<menuitem name=\"frame_1\"/><button name=\"new\"/>") +
                                 (slider ? "<slider name=\"scroll\" min=\"0\" max=\"0\" cur=\"0\"/>" : "") +
                                 "</form>";
        StartWith({{"gui/users_menu.resource", Form("gui\\windows\\users_menu", body)}});
        UseProfiles({});
        // At most five: more would read past the end of kFive.
        for (size_t i = 0; i < profiles; ++i)
            Profiles().Create(kFive[i]);
        return *new GameProfile(&menuState, nullptr);
    }
    static std::vector<std::string> Texts(const GameProfile& list) {
        std::vector<std::string> texts;
        for (GUIWindow* row : list.GetRows())
            texts.push_back(Text(row));
        return texts;
    }
    static std::vector<std::string> Expected(size_t first, size_t profiles) {
        std::vector<std::string> texts;
        // Three rows from first on, blank past the last profile: (1, 4) gives Bob, Cid, Dan and
        // (0, 2) gives Ann, Bob and an empty text.
        for (size_t i = first; i < first + 3; ++i)
            texts.push_back(i < profiles ? WideToString(kFive[i]) : "");
        return texts;
    }
};

TEST_F(ProfileListTest, RowsWithoutASlider) {
    for (size_t n = 0; n <= 4; ++n) {
        SCOPED_TRACE(n);
        GameProfile& list = StartRows(false, n);
        // The last profile is current, so its row n - 1 is the marked one. With four profiles that
        // is Dan, who has no row without a slider, and nothing is marked.
        if (n > 0) Profiles().Select(kFive[n - 1]);
        list.Show();
        EXPECT_EQ(Texts(list), Expected(0, n));
        for (size_t i = 0; i < 3; ++i) {
            GUIWindow& row = *list.GetRows()[i];
            EXPECT_EQ(row.IsEnabled(), i < n) << i;
            EXPECT_EQ(Marked(&row), i + 1 == n) << i;
        }
        EXPECT_EQ(list.FindChild("new")->IsEnabled(), n < 3) << "a free row for a new player";
    }
}

TEST_F(ProfileListTest, RowsSortByteByByte) {
    GameProfile& list = StartRows(false, 0);
    std::vector<std::string> names;
    for (GUIWindow* row : list.GetRows())
        names.push_back(row->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"frame_0", "frame_1", "frame_2"}));
    // The first layout cannot tell text order from number order. Here frame_10 comes before
    // frame_2 because 1 is less than 2 at the first differing character. The window "framed" is no
    // row although its name starts alike.
    StartWith(
        {{"gui/users_menu.resource",
          Form("gui\\windows\\users_menu",
               "<form><menuitem name=\"frame_2\"/><menuitem name=\"frame_10\"/><window name=\"framed\"/>"
               "<menuitem name=\"frame_1\"/></form>")}});
    UseProfiles({});
    names.clear();
    for (GUIWindow* row : (new GameProfile(&menuState, nullptr))->GetRows())
        names.push_back(row->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"frame_1", "frame_10", "frame_2"}));
}

TEST_F(ProfileListTest, TheSliderStartsAtTheCurrentProfileWithinItsRange) {
    // The first row is the current profile, held at n - 3 at most: with 4 profiles and current 3
    // the range ends at 1, so the rows are Bob, Cid, Dan and the marked one is 3 - 1 = 2. With 5
    // and current 1 nothing is held back and Bob is on top.
    const struct {
        size_t n, current, first;
    } cases[] = {
        {0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {3, 2, 0}, {4, 3, 1}, {5, 4, 2}, {5, 1, 1}, {5, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " profiles, current " << c.current);
        GameProfile& list = StartRows(true, c.n);
        if (c.n > 0) Profiles().Select(kFive[c.current]);
        list.Show();
        GUIWindow& scroll = *list.FindChild("scroll");
        // The count is unsigned, so n - 3 would wrap round to a huge number below three profiles;
        // hence the choice of 0.
        EXPECT_EQ(ParseInt(scroll.GetProperty("max")), static_cast<int32_t>(c.n > 3 ? c.n - 3 : 0))
            << "never below 0";
        // Shown from three profiles on, when the rows are just full, although max is still 0 then.
        EXPECT_EQ(scroll.IsVisible(), c.n >= 3);
        EXPECT_EQ(list.GetFirst(), c.first);
        EXPECT_EQ(Texts(list), Expected(c.first, c.n));
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(list.GetRows()[i]->IsEnabled(), c.first + i < c.n)
                << "rows past the last are off, slider or not";
        if (c.n > 0) {
            EXPECT_TRUE(Marked(list.GetRows()[c.current - c.first]));
        }
    }
}

TEST_F(ProfileListTest, AClickedRowSelectsTheProfileItShows) {
    for (const bool slider : {false, true}) {
        for (size_t n = 0; n <= 5; ++n) {
            for (size_t row = 0; row < 3; ++row) {
                SCOPED_TRACE(testing::Message()
                             << (slider ? "slider, " : "") << n << " profiles, row " << row);
                GameProfile& list = StartRows(slider, n);
                if (n > 0) Profiles().Select(kFive[n - 1]);
                list.Show();
                // A click on an empty row must keep the selection, so the old one is read first.
                // The handler is called directly and thus has to refuse even a disabled row. With
                // the slider and 5 profiles the list starts at 2, so row 0 selects Cid; without
                // it, row 0 is Ann.
                const std::u16string before = CurrentName();
                const size_t position = list.GetFirst() + row;
                list.OnRowClicked(list.GetRows()[row]);
                EXPECT_EQ(CurrentName(), position < n ? kFive[position] : before);
                EXPECT_EQ(Text(list.GetRows()[row]), position < n ? WideToString(kFive[position]) : "");
            }
        }
    }
}

TEST_F(ProfileListTest, ScrollingMovesTheRowsAndTheirClicks) {
    GameProfile& list = StartRows(true, 5);
    Profiles().Select(u"Ann");
    list.Show();
    EXPECT_EQ(list.GetFirst(), 0u);
    list.FindChild("scroll")->SetProperty("cur", "2");
    EXPECT_EQ(list.GetFirst(), 2u);
    EXPECT_EQ(Texts(list), Expected(2, 5));
    list.OnRowClicked(list.GetRows()[1]);
    EXPECT_EQ(CurrentName(), u"Dan");
    list.OnRowClicked(&list); // not a row
    EXPECT_EQ(CurrentName(), u"Dan");
}

class ProfileMenuTest : public MenuTest {
protected:
    GameProfile& ShowList(std::initializer_list<const char16_t*> names) {
        StartMenus(names);
        auto* list = new GameProfile(&menuState, nullptr);
        list->Show();
        MenuFrames(10);
        return *list;
    }
    // Neither the box nor its title is checked for null, so a test asserts IsShown() before it
    // calls this.
    static std::string Title(GameForm* box) { return box->FindChild("title_text_0")->GetProperty("text"); }
};

TEST_F(ProfileMenuTest, TheSampleListShowsNamesInCodeUnitOrder) {
    GameProfile& list = ShowList({u"anna", u"Zed", u"Bob"});
    ASSERT_EQ(list.GetRows().size(), 6u);
    EXPECT_EQ(list.GetRows()[0]->GetName(), "frame_0");
    // Capitals come before small letters by code: B is 66, Z is 90 and a is 97. Three names leave
    // three of the six rows blank.
    const std::vector<std::string> expected = {"Bob", "Zed", "anna", "", "", ""};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Text(list.GetRows()[i]), expected[i]) << i;
    EXPECT_TRUE(Marked(list.GetRows()[2])) << "anna is current";
    EXPECT_FALSE(list.FindChild("scroll")->IsVisible());
    for (const char* button : {"new", "rename", "delete", "back_to_game"})
        EXPECT_NE(list.FindChild(button), nullptr) << button;
    Answer(list, "back_to_game");
    EXPECT_EQ(list.GetRequestedState(), &menuState);
}

TEST_F(ProfileMenuTest, NewMakesAndSelectsAProfileOrSelectsTheOneOfThatName) {
    GameProfile& list = ShowList({u"Ann"});
    Answer(list, "new");
    ASSERT_TRUE(IsShown(NameBox()));
    EXPECT_EQ(Title(NameBox()), WideToString(MenuText("NEW_PROFILE_TITLE")));
    EnterName(u"Bob");
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Ann", u"Bob"}));
    EXPECT_EQ(CurrentName(), u"Bob");
    EXPECT_TRUE(Marked(list.GetRows()[1]));

    // Bob is current at this point, so the return to Ann has to come from the name entered.
    Answer(list, "new");
    EnterName(u"Ann");
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Ann", u"Bob"})) << "no profile made";
    EXPECT_EQ(CurrentName(), u"Ann") << "the existing one selected";
    ASSERT_TRUE(IsShown(OkBox()));
    EXPECT_EQ(Title(OkBox()), WideToString(MenuText("profile_name_conflict_title")));
}

TEST_F(ProfileMenuTest, Rename) {
    GameProfile& list = ShowList({u"Ann", u"Bob"});
    Answer(list, "rename");
    ASSERT_TRUE(IsShown(NameBox()));
    EXPECT_EQ(NameBox()->GetWideName(), u"Ann") << "the current name to start from";
    // The profile's own name is in the list too, yet it must not count as taken.
    EnterName(u"Ann");
    EXPECT_FALSE(IsShown(OkBox())) << "the same name: nothing happens";
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Ann", u"Bob"}));

    Answer(list, "rename");
    EnterName(u"Bob");
    ASSERT_TRUE(IsShown(OkBox())) << "a taken name";
    EXPECT_EQ(Title(OkBox()), WideToString(MenuText("PROFILE_NAME_CONFLICT_TITLE")));
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Ann", u"Bob"}));
    Answer(*OkBox(), "ok");

    Answer(list, "rename");
    EnterName(u"Cid");
    // The renamed profile is sorted in again: Ann at row 0 becomes Cid at row 1, behind Bob, and
    // stays current.
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Bob", u"Cid"}));
    EXPECT_EQ(CurrentName(), u"Cid");
    EXPECT_EQ(Text(list.GetRows()[1]), "Cid");
}

TEST_F(ProfileMenuTest, DeletingTheCurrentProfileSelectsAnother) {
    GameProfile& list = ShowList({u"Ann", u"Bob"});
    Answer(list, "delete");
    ASSERT_TRUE(IsShown(QuestionBox()));
    EXPECT_EQ(Title(QuestionBox()), WideToString(MenuText("DELETE_PROFILE_TITLE")));
    Answer(*QuestionBox(), "no");
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"Ann", u"Bob"}));
    Answer(list, "delete");
    Answer(*QuestionBox(), "yes");
    EXPECT_EQ(Names(), std::vector<std::u16string>{u"Bob"});
    EXPECT_EQ(CurrentName(), u"Bob");
    // Bob moves up from row 1 to row 0, and the row he leaves is blank and off. One profile is
    // left, so no name is asked for.
    EXPECT_EQ(Text(list.GetRows()[0]), "Bob");
    EXPECT_EQ(Text(list.GetRows()[1]), "");
    EXPECT_FALSE(list.GetRows()[1]->IsEnabled());
    EXPECT_FALSE(IsShown(NameBox()));
}

TEST_F(ProfileMenuTest, DeletingTheLastProfileAsksForANewOne) {
    GameProfile& list = ShowList({u"Ann"});
    Answer(list, "delete");
    Answer(*QuestionBox(), "yes");
    EXPECT_TRUE(Names().empty());
    ASSERT_TRUE(IsShown(NameBox())) << "asked at once";
    // The boxes form a circle while no profile exists: cancelling the name box asks about leaving,
    // and "no" there asks for the name again. Entering Bob breaks it.
    Answer(*NameBox(), "cancel_btn");
    ASSERT_TRUE(IsShown(QuestionBox()));
    EXPECT_EQ(Title(QuestionBox()), WideToString(MenuText("EXIT_TITLE")));
    Answer(*QuestionBox(), "no");
    ASSERT_TRUE(IsShown(NameBox())) << "no leads back to the name box";
    EnterName(u"Bob");
    EXPECT_EQ(CurrentName(), u"Bob");
    EXPECT_EQ(Text(list.GetRows()[0]), "Bob");
}

TEST_F(ProfileMenuTest, RenameAndDeleteDoNothingWithoutAProfile) {
    GameProfile& list = ShowList({});
    // Called directly, so the handlers themselves have to notice that there is no profile and open
    // no box.
    list.OnRename(nullptr);
    EXPECT_FALSE(IsShown(NameBox()));
    list.OnDelete(nullptr);
    EXPECT_FALSE(IsShown(QuestionBox()));
    for (GUIWindow* row : list.GetRows())
        EXPECT_FALSE(row->IsEnabled());
}

} // namespace
