// The shared boxes from the built game's layouts, answered with the mouse
// frame by frame on the headless backend.
#include "ScreenTestSupport.h"
#include "app/cTimerManager.h"
#include "core/Singletone.h"
#include "framework/MessageBoxes.h"
#include "gui/GUIFont.h"
#include "gui/GUIFontResource.h"
#include "gui/GUIFontTable.h"
#include "gui/GUIStatic.h"
#include "gui/GUISystem.h"
#include "gui/GUITextResource.h"
#include "gui/GUITextTable.h"
#include "gui/GUIWindowManager.h"
#include "input/InputManager.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessInput.h"
#include "render/RenderManagerTestSupport.h"
#include "resources/cResourceManager.h"
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace headless = platform::headless;

// Where the layouts put the buttons, GUI points with y upwards.
struct Point {
    int x;
    int y;
};
constexpr Point kYes{402, 307};
constexpr Point kNo{622, 307};
constexpr Point kOk{512, 307};

class MessageBoxTest : public screen_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartSample();
        GUISystem& gui = *GUISystem::Instance();
        for (const uint32_t id : {0u, 1u})
            gui.GetFontTable()->SetFont(id, cSharedPtr<GUIFont>(new GUIFont(ResourceHandle<GUIFontResource>(
                                                id == 0 ? "fonts\\regular" : "fonts\\bold"))));
    }
    void TearDown() override {
        GUISystem::Instance()->GetFontTable()->SetFont(0, {});
        GUISystem::Instance()->GetFontTable()->SetFont(1, {});
        ScreenTest::TearDown();
    }

    // One frame of 50 ms as the game runs it: input, the GUI, the drawing.
    static void Frame() {
        headless::AdvanceClock(50);
        cTimerManager::Instance()->UpdateFrameTime();
        InputManager::Instance()->Update(0.05f);
        GUISystem::Instance()->Update();
        render_test::BeginGuiFrame();
        GUISystem::Instance()->Render();
        RenderManager::Instance()->GetRenderSystem().EndScene();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // The box grows in for a quarter of a second before it takes input; the
    // press lasts a frame, the release clicks.
    static void Click(Point at) {
        headless::SetCursorPos(at.x, 767 - at.y);
        Frames(8);
        headless::SetMouseButton(0, true);
        Frame();
        headless::SetMouseButton(0, false);
        Frame();
    }

    // The boxes under "user", in drawing order.
    static std::vector<GameMessageBox*> Boxes() {
        std::vector<GameMessageBox*> boxes;
        for (GUIWindow* child : GUIWindowManager::Instance()->GetWindow("user")->GetChildren())
            if (auto* box = dynamic_cast<GameMessageBox*>(child); box != nullptr) boxes.push_back(box);
        return boxes;
    }
    static std::u16string TextOf(GUIWindow& box, const char* child) {
        auto* label = dynamic_cast<GUIStatic*>(box.FindChild(child));
        return label != nullptr ? label->GetText() : u"(missing)";
    }

    // A delegate that writes its label and its argument's name into calls.
    DelegatePtr<GUIWindow*> Record(const std::string& label) {
        m_recorders.push_back(Recorder{&calls, label});
        return MakeDelegate(&m_recorders.back(), &Recorder::On);
    }
    // A yes delegate that asks for the yes/no box again, then for the ok box.
    DelegatePtr<GUIWindow*> AskAgain() { return MakeDelegate(this, &MessageBoxTest::OnAskAgain); }

    std::vector<std::string> calls; // what the delegates saw, in order

private:
    struct Recorder {
        std::vector<std::string>* calls;
        std::string label;
        void On(GUIWindow* sender) {
            calls->push_back(label + ":" + (sender != nullptr ? sender->GetName() : "null"));
        }
    };
    void OnAskAgain(GUIWindow* /*sender*/) {
        calls.emplace_back("yes");
        ShowYesNoMessage(u"Again", u"Again", Record("again yes"), Record("again no"));
        ShowOkMessage(u"Done", u"Done", Record("ok"));
    }

    std::deque<Recorder> m_recorders; // the delegates point into it
};

TEST_F(MessageBoxTest, OpenFromTheShowCallUntilTheDisappearPhaseHasEnded) {
    EXPECT_FALSE(IsMessageBoxOpen()) << "before any box";
    ShowYesNoMessage(u"Title", u"Text", Record("yes"), Record("no"));
    EXPECT_TRUE(IsMessageBoxOpen()) << "from the call on";
    ASSERT_EQ(Boxes().size(), 1u);
    GameMessageBox& box = *Boxes()[0];
    EXPECT_EQ(box.GetName(), "message_box");
    EXPECT_EQ(box.GetTransition(), GameForm::kAppear);

    Click(kNo);
    EXPECT_EQ(calls, std::vector<std::string>{"no:no"}) << "the delegate gets the button";
    EXPECT_EQ(box.GetTransition(), GameForm::kDisappear);
    EXPECT_TRUE(IsMessageBoxOpen()) << "still visible as it goes";
    int frames = 0;
    while (IsMessageBoxOpen() && frames < 40) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(box.GetTransition(), GameForm::kHidden);
    // The buttons hold it a quarter of a second, the click's frame included.
    EXPECT_GE(frames, 2);
    EXPECT_LE(frames, 4);
    EXPECT_EQ(calls.size(), 1u) << "called once";
}

TEST_F(MessageBoxTest, TwoCallsInOneFrameShowTheFirst) {
    ShowYesNoMessage(u"First", u"First text", Record("first yes"), Record("first no"));
    ShowYesNoMessage(u"Second", u"Second text", Record("second yes"), Record("second no"));
    ASSERT_EQ(Boxes().size(), 1u) << "one box for the run";
    GameMessageBox& box = *Boxes()[0];
    Frame();
    EXPECT_EQ(TextOf(box, "title_text_0"), u"First");
    EXPECT_EQ(TextOf(box, "main_text_0"), u"First text");

    Click(kYes);
    EXPECT_EQ(calls, std::vector<std::string>{"first yes:yes"});
}

TEST_F(MessageBoxTest, NullDelegatesOnlyCloseTheBox) {
    struct Case {
        Point button;
        bool nullYes;
        bool nullNo;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {kNo, false, true, {}},
        {kYes, false, true, {"yes:yes"}},
        {kYes, true, false, {}},
        {kNo, true, false, {"no:no"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "click at " << c.button.x << ", null yes " << c.nullYes);
        calls.clear();
        ShowYesNoMessage(u"Title", u"Text", c.nullYes ? DelegatePtr<GUIWindow*>() : Record("yes"),
                         c.nullNo ? DelegatePtr<GUIWindow*>() : Record("no"));
        ASSERT_TRUE(IsMessageBoxOpen());
        Click(c.button);
        Frames(10);
        EXPECT_FALSE(IsMessageBoxOpen());
        EXPECT_EQ(calls, c.expected);
    }
    calls.clear();
    ShowOkMessage(u"Title", u"Text");
    Click(kOk);
    Frames(10);
    EXPECT_FALSE(IsMessageBoxOpen()) << "the ok box without a delegate";
    ShowOkMessage(u"Title", u"Text", Record("ok"));
    Click(kOk);
    EXPECT_EQ(calls, std::vector<std::string>{"ok:message_box"}) << "the ok delegate gets the box";
}

TEST_F(MessageBoxTest, AYesDelegateAsksAgain) {
    // Its own box is still going: that request is dropped; the ok box comes.
    ShowYesNoMessage(u"Title", u"Text", AskAgain(), Record("no"));
    Click(kYes);
    ASSERT_EQ(Boxes().size(), 2u);
    GameMessageBox& yesNo = *Boxes()[0];
    GameMessageBox& ok = *Boxes()[1];
    EXPECT_EQ(yesNo.GetTransition(), GameForm::kDisappear) << "not shown again";
    EXPECT_EQ(ok.GetTransition(), GameForm::kAppear);
    EXPECT_EQ(TextOf(yesNo, "title_text_0"), u"Title");

    Frames(10);
    EXPECT_FALSE(yesNo.IsVisible());
    Click(kOk);
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "ok:message_box"}))
        << "the dropped request's delegates are never called";
    Frames(10);
    EXPECT_FALSE(IsMessageBoxOpen());
}

TEST_F(MessageBoxTest, BothBoxesAtOnceTheLastOnTopAndAnsweredInTurn) {
    ShowYesNoMessage(u"Question", u"Text", Record("yes"), Record("no"));
    ShowOkMessage(u"Notice", u"Text", Record("ok"));
    const std::vector<GameMessageBox*> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(TextOf(*boxes[1], "title_text_0"), u"Notice") << "the one opened last is drawn last";

    Click(kYes); // "yes" lies under the ok box's panel, which holds the input
    EXPECT_TRUE(calls.empty());
    Click(kOk);
    EXPECT_EQ(calls, std::vector<std::string>{"ok:message_box"});
    Frames(10);
    EXPECT_TRUE(IsMessageBoxOpen()) << "the question is still up";
    Click(kYes);
    EXPECT_EQ(calls, (std::vector<std::string>{"ok:message_box", "yes:yes"})) << "it has the input back";

    // Asked in the other order, the question comes on top of the notice.
    calls.clear();
    Frames(10);
    ShowOkMessage(u"Notice", u"Text", Record("ok"));
    ShowYesNoMessage(u"Question", u"Text", Record("yes"), Record("no"));
    EXPECT_EQ(TextOf(*Boxes()[1], "title_text_0"), u"Question");
    Click(kNo);
    Frames(10);
    Click(kOk);
    EXPECT_EQ(calls, (std::vector<std::string>{"no:no", "ok:message_box"}));
}

TEST_F(MessageBoxTest, TheLinkedStaticsAreEmptiedBeforeTheNextText) {
    const std::u16string longText =
        u"A question long enough to flow from the first line of the box on to its second line below";
    ShowYesNoMessage(u"Title", longText, Record("yes"), Record("no"));
    GameMessageBox& box = *Boxes()[0];
    const std::u16string firstLine = TextOf(box, "main_text_0");
    ASSERT_FALSE(TextOf(box, "main_text_1").empty()) << "the long text flows on";
    ASSERT_LT(firstLine.size(), longText.size());
    Click(kNo);
    Frames(10);

    // The same first line again: left to the statics, the first would keep
    // its text unchanged and the second the old rest.
    ShowYesNoMessage(u"Title", firstLine, Record("yes"), Record("no"));
    EXPECT_EQ(TextOf(box, "main_text_0"), firstLine);
    EXPECT_EQ(TextOf(box, "main_text_1"), u"");
}

} // namespace
