// The shared name box on the sample layout "gui\windows\profile_small_window",
// and the records and help menus on theirs.
#include "ScreenTestSupport.h"
#include "framework/GameEnterName.h"
#include "framework/GameState.h"
#include "framework/GameSubMenus.h"
#include "gui/GUIEditBox.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using screen_test::ScreenTest;

TEST(TrimWhitespace, RemovesUnitsUpTo32AtBothEnds) {
    // The last two rows fix the upper end of what is cut: U+0021 and the no-break space U+00A0
    // stay, while a tab, line ends, U+0001 and U+001F go. The literal before Bob is split because
    // B is a hex digit and would otherwise be read as part of the \x01 escape.
    const struct {
        std::u16string text, expected;
    } cases[] = {
        {u"", u""},
        {u"   ", u""},
        {u"Ann", u"Ann"},
        {u"  Ann Lee \t", u"Ann Lee"},
        {u"\n\r\x01"
         u"Bob\x1F",
         u"Bob"},
        {u"\x21x\x21", u"\x21x\x21"},
        {u"\u00A0Ёж\u00A0", u"\u00A0Ёж\u00A0"},
    };
    for (const auto& c : cases) {
        std::u16string text = c.text;
        TrimWhitespace(text);
        EXPECT_EQ(text, c.expected);
    }
}

// Records what the box's delegates received.
struct Answers {
    void OnAccept(GUIWindow* box) { accepted.push_back(EnteredName(box)); }
    void OnCancel(GUIWindow* /*box*/) { ++cancelled; }
    std::vector<std::u16string> accepted;
    int cancelled = 0;
};

// The boxes are opened through ShowEnterName, as a screen would do it, and then looked up by name
// under "user". The delegates point at answers, which therefore has to stay in place while a box
// can still call them.
class EnterNameTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartSample();
    }
    // With withCancel false an empty delegate is passed instead of OnCancel. If a box is still
    // showing, the request is dropped and the box returned is the earlier one with its earlier
    // texts.
    GameEnterName& Show(const std::u16string& name, bool withCancel = true) {
        ShowEnterName(u"Title", u"Text", name, MakeDelegate(&answers, &Answers::OnAccept),
                      withCancel ? MakeDelegate(&answers, &Answers::OnCancel) : DelegatePtr<GUIWindow*>());
        auto* box = dynamic_cast<GameEnterName*>(User().FindChild("GameEnterName"));
        EXPECT_NE(box, nullptr);
        return *box;
    }
    static GUIEditBox& Edit(GameEnterName& box) {
        auto* edit = dynamic_cast<GUIEditBox*>(box.FindChild("edit_box_name"));
        EXPECT_NE(edit, nullptr);
        return *edit;
    }
    static bool OkEnabled(GameEnterName& box) { return box.FindChild("ok_btn")->IsEnabled(); }
    // One frame runs with the key in the given state, so a complete press takes a call with true
    // and then one with false.
    static void EnterFrame(bool down) {
        platform::headless::SetKey(platform::dik::Return, down);
        Frame();
    }

    Answers answers;
};

TEST_F(EnterNameTest, TheSampleLayoutTakesTwentyCharacters) {
    GameEnterName& box = Show(u"");
    EXPECT_EQ(box.GetParent(), &User());
    EXPECT_EQ(Edit(box).GetProperty("text_length"), "20");
    for (const char* child : {"title_text_0", "main_text_0", "main_text_1", "ok_btn", "cancel_btn"})
        EXPECT_NE(box.FindChild(child), nullptr) << child;
    EXPECT_EQ(box.FindChild("title_text_0")->GetProperty("text"), "Title");
}

TEST_F(EnterNameTest, OkFollowsTheTrimmedName) {
    GameEnterName& box = Show(u"");
    EXPECT_FALSE(OkEnabled(box)) << "empty";
    Edit(box).SetText(u"   ");
    EXPECT_FALSE(OkEnabled(box)) << "blanks only";
    // The form has to be working first, since it takes no input in other phases; otherwise Enter
    // would be ignored for that reason and not because ok is off.
    FramesUntilWorking(box);
    EnterFrame(true);
    EnterFrame(false);
    EXPECT_TRUE(answers.accepted.empty()) << "Enter does nothing while ok is off";
    EXPECT_EQ(box.GetTransition(), GameForm::kWorking);
    Edit(box).SetText(u"  Ann Lee ");
    EXPECT_TRUE(OkEnabled(box));
    EXPECT_EQ(box.GetProperty("edit_text"), "Ann Lee");
    Click(*box.FindChild("ok_btn"));
    ASSERT_EQ(answers.accepted.size(), 1u);
    EXPECT_EQ(answers.accepted[0], u"Ann Lee") << "blanks inside stay";
    EXPECT_TRUE(IsLeaving(box));
}

TEST_F(EnterNameTest, AnInitialNameEnablesOkAtOnceAndEnterAcceptsOncePerPress) {
    GameEnterName& box = Show(u"Bob");
    EXPECT_EQ(Edit(box).GetText(), u"Bob");
    EXPECT_TRUE(OkEnabled(box));
    // Held from the first frame of the appear phase on: one accept.
    for (int i = 0; i < 30; ++i)
        EnterFrame(true);
    EnterFrame(false);
    EXPECT_EQ(answers.accepted, std::vector<std::u16string>{u"Bob"});
    EXPECT_EQ(box.GetTransition(), GameForm::kHidden);
}

TEST_F(EnterNameTest, TypedTextIsNotReadAsDataText) {
    // The text is C, colon, backslash, n, e, w: six units. Read as data text, the backslash and
    // the n would merge into one and GetText would return five.
    GameEnterName& box = Show(u"C:\\new");
    EXPECT_EQ(Edit(box).GetText(), u"C:\\new");
    EXPECT_EQ(box.GetWideName(), u"C:\\new");
    Edit(box).SetText(u"Ёжик\\n");
    EXPECT_EQ(EnteredName(&box), u"Ёжик\\n") << "a backslash and an n stay two characters";
}

TEST_F(EnterNameTest, CancelAndRepeatedRequests) {
    GameEnterName& box = Show(u"", false);
    // This request carries a name and a cancel delegate of its own, and both are lost with it.
    // That is why the edit box stays empty and cancelled is still 0 after the click below.
    ShowEnterName(u"Other", u"Other", u"Zed", MakeDelegate(&answers, &Answers::OnAccept),
                  MakeDelegate(&answers, &Answers::OnCancel));
    EXPECT_EQ(box.FindChild("title_text_0")->GetProperty("text"), "Title") << "the second request is dropped";
    EXPECT_EQ(Edit(box).GetText(), u"");
    FramesUntilWorking(box);
    Click(*box.FindChild("cancel_btn"));
    EXPECT_EQ(answers.cancelled, 0) << "a null cancel delegate only closes the box";
    EXPECT_TRUE(IsLeaving(box));
    for (int i = 0; i < 20 && box.IsVisible(); ++i)
        Frame();
    // The hidden box is used again, so the old reference stays valid and now shows the new name
    // and calls the new cancel delegate.
    Show(u"Zed");
    EXPECT_EQ(Edit(box).GetText(), u"Zed");
    FramesUntilWorking(box);
    Click(*box.FindChild("cancel_btn"));
    EXPECT_EQ(answers.cancelled, 1);
    EXPECT_TRUE(answers.accepted.empty());
}

// A state that only counts what its sub-menu asks of it.
class ParentState : public GameState {
public:
    ParentState() : GameState(GameStateOwner{}) {}
    void OnEnter() override {}
    void OnLeave() override {}
};

class SubMenuTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartSample();
    }
    ParentState parent;
};

struct Returns {
    void OnReturn(GUIWindow* form) { forms.push_back(form); }
    std::vector<GUIWindow*> forms;
};

TEST_F(SubMenuTest, RecordsAndHelpAskForTheirReturnState) {
    // Records is created first, so creation order alone would leave help at the end of the child
    // list; records is last below only because showing it moves it there.
    auto* records = new GameRecords(&parent);
    auto* help = new GameHelp(&parent);
    EXPECT_EQ(records->GetName(), "GameRecords");
    EXPECT_EQ(help->GetName(), "GameHelp");
    for (int i = 0; i < 10; ++i) {
        EXPECT_NE(records->FindChild("record_" + std::to_string(i)), nullptr) << i;
        EXPECT_NE(records->FindChild("score_" + std::to_string(i)), nullptr) << i;
    }
    Returns returned;
    records->Subscribe("on_return", MakeDelegate(&returned, &Returns::OnReturn));
    help->Show();
    records->Show();
    EXPECT_EQ(User().GetChildren().back(), records) << "drawn over the others";
    FramesUntilWorking(*records);
    Click(*records->FindChild("ok"));
    EXPECT_EQ(records->GetRequestedState(), &parent);
    EXPECT_TRUE(returned.forms.empty()) << "told when hidden, not when asked";
    // No state runs here to act on the request, so the test hides the form itself. The second call
    // finds it already on its way out and still reports, which makes two entries.
    records->Hide();
    records->Hide();
    EXPECT_EQ(returned.forms, (std::vector<GUIWindow*>{records, records})) << "every hide is told";

    FramesUntilWorking(*help);
    Click(*help->FindChild("return_btn"));
    EXPECT_EQ(help->GetRequestedState(), &parent);
}

} // namespace
