/*
 * Runs the hint manager frame by frame under a simulated cursor and checks when a hint's callback
 * is asked and when its form is shown, placed and hidden. A test registers windows with entries
 * from a FormSource, whose callback hands out a FakeForm that counts the calls it gets. The
 * fixture's Frame then moves the cursor and runs input, GUI, hints, matrices and the forms' own
 * time in that order. Hover times and the form in use carry over from frame to frame, so the
 * number and order of the Frame calls in a test are part of what it checks.
 */
#include "GuiTestSupport.h"
#include "gui/GUIForm.h"
#include "gui/HintManager.h"
#include "input/InputManager.h"
#include "platform/headless/HeadlessInput.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace gui_test {
namespace {

// Exact in binary, so that hover times reach 0 on a known frame: the hint
// shows on the fifth frame after the one that first finds the window.
constexpr float kFrame = 0.125f;
// A run of kFramesToShow frames on a window therefore ends just before the hint, and a run of
// kFramesToShow + 1 ends on the frame that shows it.
constexpr int kFramesToShow = 5;

// A hint form that appears at once and disappears at once or after a set
// number of frames. Its children stand for a layout's models: each has a
// model of its own whose box is given in the model's space.
class FakeForm : public GUIForm {
public:
    // With framesToDisappear at 0, Hide takes effect at once. Otherwise the form stays visible for
    // that many Advance calls.
    FakeForm(std::string name, GUIWindow* parent, int framesToDisappear = 0)
        : GUIForm(std::move(name), parent), m_framesToDisappear(framesToDisappear) {
        // Starts hidden, because a form that is already visible would not be shown by the manager.
        SetVisible(false);
    }

    // Clears any countdown left by Hide, so that a later Advance cannot hide a form that has just
    // been shown again.
    void Show() override {
        ++shows;
        m_framesLeft = 0;
        SetVisible(true);
    }
    // Counts every call, even one on a form already hidden, so a superfluous Hide shows up in the
    // tests.
    void Hide() override {
        ++hides;
        m_framesLeft = m_framesToDisappear;
        if (m_framesLeft == 0) SetVisible(false);
    }
    // Counts updates from both callers, the GUI tree and the hint manager.
    bool Update() override {
        ++updates;
        return GUIForm::Update();
    }
    // The disappear phase's frame.
    void Advance() {
        // Hides only on the step from 1 to 0. At 0 nothing happens, which leaves a shown form
        // alone.
        if (m_framesLeft > 0 && --m_framesLeft == 0) SetVisible(false);
    }

    // A child whose main model has two vertices, at min and at max.
    void AddBox(const Vector3& min, const Vector3& max) { AddModel({min, max}, {0, 1}); }
    // A child whose model's indices name no vertex: its box is empty.
    void AddEmptyBox() { AddModel({{}, {}}, {7, 7}); }

    // Reads the world matrix, so it shows a new place only after the matrices have been updated,
    // as Frame does at its end.
    [[nodiscard]] Vector3 Position() const {
        const Matrix4& world = GetWorldMatrix();
        return {world[12], world[13], world[14]};
    }

    int shows = 0;
    int hides = 0;
    int updates = 0;

private:
    // Builds a model with one vertex per corner, writes the corners into it and points its indices
    // at them. The box depends on the vertices that the indices name: {0, 1} spans both corners,
    // while {7, 7} lies outside a model of two vertices and so gives no box.
    void AddModel(const std::vector<Vector3>& corners, const std::vector<uint16_t>& indices) {
        m_models.push_back(std::make_unique<TestModel>(static_cast<uint32_t>(corners.size())));
        ModelInstance& model = m_models.back()->instance;
        uint32_t count = 0;
        platform::gpu::Vertex* vertices = model.LockVertices(count);
        // The loop runs to the model's own count, which is why the model has to be made with
        // exactly as many vertices as there are corners.
        for (uint32_t i = 0; i < count; ++i) {
            vertices[i].x = corners[i].x;
            vertices[i].y = corners[i].y;
            vertices[i].z = corners[i].z;
        }
        model.UnlockVertices();
        model.GetModel()->GetIndexBuffer()->SetIndices(0, static_cast<uint32_t>(indices.size()),
                                                       sizeof(uint16_t), indices.data());
        auto* child = new GUIWindow("box", this);
        // The visual is handed a plain pointer, and m_models keeps the model alive behind it.
        child->GetVisual().SetModelInstance(&model);
    }

    int m_framesToDisappear;
    int m_framesLeft = 0;
    // Held by pointer, so a model keeps its address when the vector grows.
    std::vector<std::unique_ptr<TestModel>> m_models;
};

// A hint callback that hands out one form and records the texts it is given.
struct FormSource {
    // Records every request, which lets the tests count how often the manager asks as well as read
    // what it asked for.
    void Hint(sHintCallback& record) {
        texts.push_back(record.text);
        record.form = form;
    }
    // The delegate is bound to this object, so the source must stay alive and in place while
    // frames run with its entry.
    [[nodiscard]] HintEntry Entry(const std::string& text) {
        return {MakeDelegate(this, &FormSource::Hint), text};
    }
    // Null means that the callback answers without offering a form.
    GUIForm* form = nullptr;
    std::vector<std::string> texts;
};

// A window that counts the hit tests it is given.
class CountingWindow : public GUIWindow {
public:
    using GUIWindow::GUIWindow;
    bool HitTest(const PickSegment& segment) override {
        ++tests;
        return GUIWindow::HitTest(segment);
    }
    int tests = 0;
};

// The GUI with a 1024 x 768 screen and two hinted buttons side by side:
// "left" over x 100 to 200 and "right" over x 200 to 300, both over y 300
// to 400. Frames run as the program runs them.
class HintManagerTest : public GuiTest {
protected:
    // The GUI has to be started first, since the buttons and the form hang under its "user"
    // window. No hint is registered here; each test adds its own, because the order of adding can
    // matter.
    void SetUp() override {
        GuiTest::SetUp();
        StartGui();
        InputManager::Instance()->Init(false);
        m_user = GUIWindowManager::Instance()->GetWindow("user");
        left = Button<GUIWindow>("left", 100.0f);
        right = Button<GUIWindow>("right", 200.0f);
        form = new FakeForm("hint", m_user);
        form->AddBox({0.0f, -30.0f, 0.0f}, {100.0f, 10.0f, 0.0f});
        form->AddBox({20.0f, 0.0f, -4.0f}, {60.0f, 40.0f, 2.0f});
        source.form = form;
    }

    // A window from x to x + width, y 300 to 400, picked by its quad.
    template <class Window> Window* Button(const std::string& name, float x, float width = 100.0f) {
        auto* window = new Window(name, m_user);
        window->SetProperty("shader", "gui\\plain");
        // The text gives the three axes and then the position: width along x, 100 along y, 1 along
        // z, and the lower left corner at (x, 300, 0).
        window->SetProperty("matrix",
                            std::to_string(width) + " 0 0 0 100 0 0 0 1 " + std::to_string(x) + " 300 0");
        // Hit tests use world matrices and come before Frame's own matrix update, so without this
        // call the first frame would test the window at its old place.
        m_user->GetParent()->UpdateWorldMatrix();
        return window;
    }

    // One frame with the cursor at GUI (x, y): the input, the GUI system, the
    // hints as the screen's update, the world matrices as the drawing does,
    // then the fake forms' own time.
    void Frame(float x, float y, float frameTime = kFrame) {
        // The system counts rows downwards from the top while the GUI's y grows upwards. On 768
        // rows, GUI y 350 becomes row 767 - 350 = 417.
        headless::SetCursorPos(static_cast<int32_t>(x), static_cast<int32_t>(767.0f - y));
        InputManager::Instance()->Update(frameTime);
        GUISystem::Instance()->Update();
        // Runs after the input, so that the hints see this frame's cursor, and before the
        // matrices, so that a form placed now can be checked as soon as the frame ends.
        hints.Update(frameTime);
        m_user->GetParent()->UpdateWorldMatrix();
        // Comes after the hints, so a countdown started by Hide in this frame already loses one
        // step in it.
        for (GUIWindow* child : m_user->GetChildren()) {
            if (auto* fake = dynamic_cast<FakeForm*>(child)) fake->Advance();
        }
    }
    void Frames(int count, float x, float y) {
        for (int i = 0; i < count; ++i)
            Frame(x, y);
    }

    HintManager hints;
    FormSource source;
    GUIWindow* left = nullptr;
    GUIWindow* right = nullptr;
    FakeForm* form = nullptr;

private:
    GUIWindow* m_user = nullptr;
};

// The boxes' union is x 0 to 100, y -30 to 40, z -4 to 2: its top centre is
// (50, 40) and its depth centre -1.
Vector3 PlacedAt(float cursorX, float cursorY) {
    // The form is moved so that the top centre of its boxes meets the cursor and its depth centre
    // comes to 0. A cursor at (150, 350) gives (100, 310, 1): the centre is then at 100 + 50 = 150
    // and the top at 310 + 40 = 350.
    return {cursorX - 50.0f, cursorY - 40.0f, 1.0f};
}

void ExpectAt(const FakeForm& form, const Vector3& expected) {
    const Vector3 position = form.Position();
    EXPECT_FLOAT_EQ(position.x, expected.x);
    EXPECT_FLOAT_EQ(position.y, expected.y);
    EXPECT_FLOAT_EQ(position.z, expected.z);
}

// The two stays make ten frames together, more than the wait needs, so the hover time has to start
// afresh after the window was left.
TEST_F(HintManagerTest, LeavingBeforeTheDelayShowsNothing) {
    hints.Add(left, source.Entry("left text"));
    Frames(kFramesToShow, 150.0f, 350.0f);
    Frames(20, 500.0f, 600.0f);
    Frames(kFramesToShow, 150.0f, 350.0f);
    Frame(500.0f, 600.0f);
    EXPECT_TRUE(source.texts.empty()) << "the callback is not even asked";
    EXPECT_EQ(form->shows, 0);
    EXPECT_EQ(form->hides, 0) << "nothing was handed out, so nothing is hidden";
    EXPECT_FALSE(form->IsVisible());
}

TEST_F(HintManagerTest, RestingShowsTheFormOnceBelowTheCursorFollowingItUntilItLeaves) {
    hints.Add(left, source.Entry("left text"));
    Frames(kFramesToShow, 150.0f, 350.0f);
    EXPECT_EQ(form->shows, 0) << "half a second has not yet passed";
    Frame(150.0f, 350.0f);
    EXPECT_EQ(form->shows, 1);
    EXPECT_TRUE(form->IsVisible());
    EXPECT_EQ(source.texts, std::vector<std::string>{"left text"});
    ExpectAt(*form, PlacedAt(150.0f, 350.0f));
    // Taken after the frame that showed the form, so the difference below covers exactly one
    // ordinary frame.
    const int updates = form->updates;

    Frame(120.0f, 310.0f);
    ExpectAt(*form, PlacedAt(120.0f, 310.0f));
    EXPECT_EQ(form->updates, updates + 2) << "once by the GUI tree, once after the placing";
    // Brings the requests to five: one on the showing frame, one on the move to (120, 310) and
    // three here.
    Frames(3, 180.0f, 390.0f);
    ExpectAt(*form, PlacedAt(180.0f, 390.0f));
    EXPECT_EQ(form->shows, 1) << "a visible form is not shown again";
    EXPECT_EQ(source.texts.size(), 5u) << "the callback is asked every frame";

    Frame(500.0f, 600.0f);
    EXPECT_EQ(form->hides, 1);
    EXPECT_FALSE(form->IsVisible());
    Frames(10, 500.0f, 600.0f);
    EXPECT_EQ(form->hides, 1);
    EXPECT_EQ(source.texts.size(), 5u);
}

// The box is 200 wide, so a centred form has its left edge 100 before the cursor: 500 gives 400.
// The last edge that fits is 1024 - 200 = 824, which a cursor at 924 just reaches; further right
// the form stays there. The height still follows the cursor, 350 - 50 = 300.
TEST_F(HintManagerTest, TheHintStaysInsideTheRightEdgeOfTheScreen) {
    auto* wide = new FakeForm("wide hint", form->GetParent());
    wide->AddBox({0.0f, 0.0f, 0.0f}, {200.0f, 50.0f, 0.0f});
    source.form = wide;
    GUIWindow* bar = Button<GUIWindow>("bar", 0.0f, 1024.0f);
    hints.Add(bar, source.Entry("bar"));
    const struct {
        float cursorX;
        float left;
    } cases[] = {{500.0f, 400.0f}, {924.0f, 824.0f}, {1000.0f, 824.0f}, {1023.0f, 824.0f}};
    // The cursor stays on the same bar throughout, so only the first case has to wait; in the
    // others the form is already visible and is simply placed again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursorX);
        Frames(kFramesToShow + 1, c.cursorX, 350.0f);
        EXPECT_FLOAT_EQ(wide->Position().x, c.left) << "the right edge at " << c.left + 200.0f;
        EXPECT_FLOAT_EQ(wide->Position().y, 300.0f);
    }
}

// Moving straight from "left" to "right", with "right" registered before or after "left".
struct MoveCase {
    const char* order;
    bool rightFirst;
    // Whether the form vanishes on the first frame over the new window or stays until that
    // window's hint is due.
    bool hiddenAtOnce;
};

class HintManagerMoveTest : public HintManagerTest, public ::testing::WithParamInterface<MoveCase> {};

// Both windows hand out the same form. After the move, one frame and then four more leave the
// right window a frame short of its hint, and the sixth shows it. If the form was hidden at once
// it is shown a second time; if not, it is only given its new place, so shows stays at 1 and hides
// at 0.
TEST_P(HintManagerMoveTest, MovingStraightToAnotherWindowWaitsAgainAndHidesAtOnceInOneOrderOnly) {
    const MoveCase& c = GetParam();
    if (c.rightFirst) hints.Add(right, source.Entry("right text"));
    hints.Add(left, source.Entry("left text"));
    if (!c.rightFirst) hints.Add(right, source.Entry("right text"));
    Frames(kFramesToShow + 1, 150.0f, 350.0f);
    ASSERT_EQ(form->shows, 1);

    Frame(250.0f, 350.0f);
    EXPECT_EQ(form->hides, c.hiddenAtOnce ? 1 : 0);
    EXPECT_EQ(form->IsVisible(), !c.hiddenAtOnce);
    Frames(kFramesToShow - 1, 260.0f, 350.0f);
    EXPECT_EQ(source.texts.back(), "left text") << "the second window waits its own half second";
    ExpectAt(*form, PlacedAt(150.0f, 350.0f));

    Frame(270.0f, 350.0f);
    EXPECT_EQ(source.texts.back(), "right text");
    ExpectAt(*form, PlacedAt(270.0f, 350.0f));
    EXPECT_TRUE(form->IsVisible());
    EXPECT_EQ(form->shows, c.hiddenAtOnce ? 2 : 1);
    EXPECT_EQ(form->hides, c.hiddenAtOnce ? 1 : 0);
}

// The names become the suffixes of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(BothOrders, HintManagerMoveTest,
                         ::testing::Values(MoveCase{"NewWindowFirst", true, true},
                                           MoveCase{"NewWindowLast", false, false}),
                         [](const ::testing::TestParamInfo<MoveCase>& test) { return test.param.order; });

TEST_F(HintManagerTest, AWindowAddedTwiceIsTestedTwiceAndKeepsTheLaterEntry) {
    auto* twice = Button<CountingWindow>("twice", 400.0f);
    hints.Add(twice, source.Entry("first"));
    hints.Add(left, source.Entry("left text"));
    hints.Add(twice, source.Entry("second"));
    // The cursor is away from every window, which leaves hit testing as the only thing counted:
    // two registrations give two tests in one frame.
    Frame(700.0f, 700.0f);
    EXPECT_EQ(twice->tests, 2);
    Frames(kFramesToShow + 1, 450.0f, 350.0f);
    // A single request after six frames also shows that being tested twice does not shorten the
    // wait, as an earlier start would have left more texts.
    EXPECT_EQ(source.texts, std::vector<std::string>{"second"});
    EXPECT_EQ(form->shows, 1);
}

TEST_F(HintManagerTest, InvisibleOrDisabledWindowsGetNoHint) {
    hints.Add(left, source.Entry("left text"));
    const struct {
        const char* why;
        bool visible;
        bool enabled;
    } cases[] = {{"invisible", false, true}, {"disabled", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        left->SetVisible(c.visible);
        left->SetEnabled(c.enabled);
        // Three times the usual wait, so that a hint that was merely late would still be noticed.
        Frames(3 * kFramesToShow, 150.0f, 350.0f);
        EXPECT_TRUE(source.texts.empty());
        EXPECT_EQ(form->shows, 0);
        // Leaves the window between the cases, so that neither starts with the cursor already on
        // it.
        Frame(500.0f, 600.0f);
    }

    left->SetVisible(true);
    left->SetEnabled(true);
    Frames(kFramesToShow + 1, 150.0f, 350.0f);
    ASSERT_EQ(form->shows, 1);
    // The cursor does not move, so the flag alone must end the hint, and on the very next frame.
    left->SetEnabled(false);
    Frame(150.0f, 350.0f);
    EXPECT_EQ(form->hides, 1) << "a window disabled under the cursor loses its hint";
    EXPECT_FALSE(form->IsVisible());
}

// Of the ten frames on the left window, the first five pass in waiting and the other five each ask
// the callback. The right window's entry has an empty delegate, so its wait must end without a
// call. The fixture's form is never handed out and must stay untouched.
TEST_F(HintManagerTest, ACallbackWithoutAFormOrWithoutADelegateShowsNothing) {
    FormSource formless;
    hints.Add(left, formless.Entry("no form"));
    hints.Add(right, HintEntry{DelegatePtr<sHintCallback&>(), "no callback"});
    Frames(2 * kFramesToShow, 150.0f, 350.0f);
    EXPECT_EQ(formless.texts.size(), static_cast<size_t>(kFramesToShow)) << "asked every frame once due";
    Frames(2 * kFramesToShow, 250.0f, 350.0f);
    Frame(500.0f, 600.0f);
    EXPECT_EQ(form->shows, 0);
    EXPECT_EQ(form->hides, 0);
}

// One child has no model and the other an empty box, so there is no size to centre by and the
// form's origin lands exactly on the cursor, with z at 0.
TEST_F(HintManagerTest, AFormWithoutChildBoxesHangsByItsOriginAtTheCursor) {
    auto* bare = new FakeForm("bare", form->GetParent());
    new GUIWindow("no model", bare);
    bare->AddEmptyBox();
    source.form = bare;
    hints.Add(right, source.Entry("right text"));
    Frames(kFramesToShow + 1, 250.0f, 350.0f);
    EXPECT_EQ(bare->shows, 1);
    ExpectAt(*bare, {250.0f, 350.0f, 0.0f});
    Frame(299.0f, 301.0f);
    ExpectAt(*bare, {299.0f, 301.0f, 0.0f});
}

// Hide starts a countdown of 10. The frame that leaves the window takes it to 9, six frames back
// on the window to 3, and three more to 0, when the form turns invisible. Only the following frame
// may call Show again.
TEST_F(HintManagerTest, AFormStillDisappearingIsShownAgainOnlyOnceItHasGone) {
    auto* slow = new FakeForm("slow", form->GetParent(), 10);
    slow->AddBox({0.0f, -30.0f, 0.0f}, {100.0f, 40.0f, -2.0f});
    source.form = slow;
    hints.Add(left, source.Entry("left text"));
    Frames(kFramesToShow + 1, 150.0f, 350.0f);
    Frame(500.0f, 600.0f);
    ASSERT_EQ(slow->hides, 1);
    ASSERT_TRUE(slow->IsVisible()) << "still disappearing";

    Frames(kFramesToShow + 1, 150.0f, 350.0f);
    EXPECT_FLOAT_EQ(slow->Position().x, 100.0f) << "placed while it disappears";
    EXPECT_EQ(slow->shows, 1);
    Frames(3, 150.0f, 350.0f);
    EXPECT_FALSE(slow->IsVisible());
    EXPECT_EQ(slow->shows, 1) << "not shown before it has gone";
    Frame(150.0f, 350.0f);
    EXPECT_EQ(slow->shows, 2);
    EXPECT_TRUE(slow->IsVisible());
}

// The first form handed out stays the one that the manager shows and places, even when a callback
// later offers a different one. The right window's request is therefore made, but its form is
// neither shown nor moved from the origin.
TEST_F(HintManagerTest, AnotherFormWhileTheFirstIsListedIsNeverPlacedAndTheFirstComesBack) {
    auto* other = new FakeForm("other", form->GetParent());
    other->AddBox({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.0f});
    FormSource otherSource;
    otherSource.form = other;
    hints.Add(left, source.Entry("left text"));
    hints.Add(right, otherSource.Entry("right text"));
    Frames(kFramesToShow + 1, 150.0f, 350.0f);
    Frames(kFramesToShow + 1, 250.0f, 350.0f);
    EXPECT_EQ(otherSource.texts.size(), 1u);
    EXPECT_EQ(other->shows, 0);
    ExpectAt(*other, {0.0f, 0.0f, 0.0f});
    ExpectAt(*form, PlacedAt(150.0f, 350.0f));

    Frame(500.0f, 600.0f);
    EXPECT_EQ(form->hides, 1) << "the listed form goes";
    // The same wait on the right window brings back the first form, still at the place it had over
    // the left window, since it is not placed for this hint.
    Frames(kFramesToShow + 1, 250.0f, 350.0f);
    EXPECT_EQ(other->shows, 0);
    EXPECT_EQ(form->shows, 2) << "the listed form is shown again, where it was";
    ExpectAt(*form, PlacedAt(150.0f, 350.0f));
}

} // namespace
} // namespace gui_test
