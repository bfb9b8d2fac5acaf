/*
 * Drives the application singleton on the headless platform: a test posts window messages or calls
 * WindowProc, and reads the outcome from Run's return value, the recorded window and two logs.
 * RecordingUpdate both logs and steers a run, since it moves the clock between frames and calls
 * Quit after the chosen one. Run returns only when its loop ends, so messages, clock steps and the
 * frame limit must be in place before the call. ApplicationTest starts with a created window,
 * while ApplicationCreateTest leaves Create to the test because its outcome is what is checked
 * there.
 */
#include "app/cApplication.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessControl.h"
#include "support/HeadlessTest.h"
#include <cstdlib>
#include <string>
#include <vector>

using namespace platform;

namespace {

// What the frame callbacks saw; plain functions, as the loop takes them.
struct FrameLog {
    // The size doubles as the count of finished updates, which picks the clock step and is
    // compared with quitAfter.
    std::vector<float>    frameTimes;
    std::vector<uint32_t> advanceAfterFrame; // clock step after frame i
    size_t                quitAfter = 0;     // frames before Quit; 0: never
    int                   renders   = 0;
};
// At file scope because the loop takes plain functions, which cannot capture a fixture. SetUp must
// clear it, or a frame limit set by one test would end the runs of the next.
FrameLog s_frames;

// The clock moves inside the update, so step i shows up as the frame time of frame i + 1.
bool RecordingUpdate(float frameTime) {
    s_frames.frameTimes.push_back(frameTime);
    const size_t done = s_frames.frameTimes.size();
    // The push came first, so done is 1 in the first frame and entry 0 is used. Frames past the
    // end of the list leave the clock alone.
    if (done <= s_frames.advanceAfterFrame.size()) headless::AdvanceClock(s_frames.advanceAfterFrame[done - 1]);
    if (done == s_frames.quitAfter) cApplication::Instance()->Quit();
    return true;
}
bool UpdateThatStops(float) { return false; }
void CountingRender() { ++s_frames.renders; }

struct Handlers {
    void OnClose(bool quitting) { closeRequests.push_back(quitting); }
    void OnActivate(bool active) { activations.push_back(active); }
    std::vector<bool> closeRequests;
    std::vector<bool> activations;
};

class ApplicationTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        s_frames = {};
        app      = cApplication::Instance();
        ASSERT_TRUE(app->Create({}, "Test Window", "Test Window"));
        app->SetCloseHandler(MakeDelegate(&handlers, &Handlers::OnClose));
        app->AddActivationHandler(MakeDelegate(&handlers, &Handlers::OnActivate));
    }
    cApplication* app = nullptr;
    Handlers      handlers;
};

} // namespace

// The 7 is the Quit message's own parameter handed back by Run. No frame between the 1000 moves
// shows that the queue is emptied before a frame may run.
TEST_F(ApplicationTest, AFloodOfMessagesRunsNoFrame) {
    for (int i = 0; i < 1000; ++i) headless::PostMessage(msg::MouseMove, 0, i);
    headless::PostMessage(msg::Quit, 7);
    EXPECT_EQ(app->Run(&RecordingUpdate, &CountingRender), 7);
    EXPECT_TRUE(s_frames.frameTimes.empty());
    EXPECT_EQ(s_frames.renders, 0);
}

TEST_F(ApplicationTest, FrameTimeStartsAtZeroAndIsCappedAtATenth) {
    // Five steps need six frames, as the first has nothing to measure and reports 0. 16 and 99 ms
    // pass unchanged, 100 ms is exactly the cap and 5000 ms is cut to 0.1 s. The final 1 ms gives
    // 0.001, so the time cut off is not carried into the next frame.
    s_frames.advanceAfterFrame = {16, 99, 100, 5000, 1};
    s_frames.quitAfter         = 6;
    app->Run(&RecordingUpdate, &CountingRender);
    EXPECT_EQ(s_frames.frameTimes, (std::vector<float>{0.0f, 0.016f, 0.099f, 0.1f, 0.1f, 0.001f}));
    EXPECT_EQ(s_frames.renders, 6);
}

// One render after a false update means the loop looks at the quit flag only once the frame is
// complete.
TEST_F(ApplicationTest, AnUpdateThatReturnsFalseStillRendersItsFrame) {
    app->Run(&UpdateThatStops, &CountingRender);
    EXPECT_EQ(s_frames.renders, 1);
    EXPECT_TRUE(app->IsQuitting());
}

TEST_F(ApplicationTest, QuitBeforeRunReturnsAtOnce) {
    app->Quit();
    EXPECT_EQ(app->Run(&RecordingUpdate, &CountingRender), 0);
    EXPECT_EQ(s_frames.renders, 0);
}

TEST_F(ApplicationTest, CloseRequestsGoToTheHandlerAndLeaveTheWindow) {
    const struct {
        const char* why;
        uint32_t    message;
        WParam      wParam;
        LParam      lParam;
    } requests[] = {
        {"Alt+F4", msg::SysKeyDown, vk::F4, kAltHeldBit},
        {"the window menu's close", msg::SysCommand, syscmd::Close, 0},
    };
    for (const auto& r : requests) {
        SCOPED_TRACE(r.why);
        handlers.closeRequests.clear();
        headless::PostMessage(r.message, r.wParam, r.lParam);
        // The log is not cleared between the cases, so the limit is relative: 0 + 1 in the first,
        // 1 + 1 in the second. Each Run thus lasts one frame.
        s_frames.quitAfter = s_frames.frameTimes.size() + 1;
        app->Run(&RecordingUpdate, &CountingRender);
        EXPECT_EQ(handlers.closeRequests, std::vector<bool>{false});
        ASSERT_FALSE(headless::Windows().empty());
        EXPECT_FALSE(headless::Windows().front().destroyed);
        app->SetCloseHandler(MakeDelegate(&handlers, &Handlers::OnClose));
        // Run again: the quit flag stays set, so clear it through a fresh loop.
        SingletoneBase::DestroyAll();
        headless::Reset();
        // DestroyAll ended the old instance, so the pointer must be fetched again and the close
        // handler set anew.
        app = cApplication::Instance();
        ASSERT_TRUE(app->Create({}, "Test Window", "Test Window"));
        app->SetCloseHandler(MakeDelegate(&handlers, &Handlers::OnClose));
    }
}

// Unlike the requests above, this message bypasses the handler. The frame limit stays 0, so only
// the window's destruction can end the loop.
TEST_F(ApplicationTest, ACloseMessageFromOutsideDestroysTheWindowAndEndsTheLoop) {
    headless::PostMessage(msg::Close);
    EXPECT_EQ(app->Run(&RecordingUpdate, &CountingRender), 0);
    EXPECT_TRUE(handlers.closeRequests.empty());
    EXPECT_TRUE(headless::Windows().front().destroyed);
}

TEST_F(ApplicationTest, ActivationHandlersRunOncePerRealChange) {
    app->AddActivationHandler(MakeDelegate(&handlers, &Handlers::OnActivate)); // equal: not added twice
    headless::PostMessage(msg::ActivateApp, 1); // already active after Run starts
    headless::PostMessage(msg::ActivateApp, 0);
    headless::PostMessage(msg::ActivateApp, 0);
    headless::PostMessage(msg::ActivateApp, 1);
    headless::PostMessage(msg::ActivateApp, 1);
    // One frame is enough, because the whole queue is handled before it. Of the five messages only
    // the second and the fourth change the state, giving false, then true; a handler stored twice
    // would have logged four entries.
    s_frames.quitAfter = 1;
    app->Run(&RecordingUpdate, &CountingRender);
    EXPECT_EQ(handlers.activations, (std::vector<bool>{false, true}));
}

TEST_F(ApplicationTest, NoFrameRunsWhileInactive) {
    headless::PostMessage(msg::ActivateApp, 0);
    int waits = 0;
    headless::SetIdleHook([&] {
        // The loop waits only while inactive; wake it twice, then activate.
        ++waits;
        // A harmless message ends the wait without activating, so the loop must go back to
        // waiting. The third wait also posts the activation, after which a single frame runs and
        // quits.
        headless::PostMessage(msg::MouseMove);
        if (waits == 3) headless::PostMessage(msg::ActivateApp, 1);
    });
    s_frames.quitAfter = 1;
    app->Run(&RecordingUpdate, &CountingRender);
    EXPECT_EQ(waits, 3);
    EXPECT_EQ(s_frames.frameTimes.size(), 1u);
}

TEST_F(ApplicationTest, KeyAndCharacterMessagesAreRecordedForTheEditBox) {
    const struct {
        const char* why;
        uint32_t    message;
        WParam      wParam;
        LParam      lParam;
        bool        keyEvent;
        bool        isChar;
        char16_t    lastChar;
    } cases[] = {
        {"key down gives the upper-case letter", msg::KeyDown, 'A', 0, true, false, u'A'},
        {"a character", msg::Char, u'e', 0, true, true, u'e'},
        {"a character beyond Latin-1 stays whole", msg::Char, 0x20AC, 0, true, true, u'\u20AC'},
        {"a character below 32 changes nothing", msg::Char, 8, 0, false, false, 0},
        {"Alt with another key is a key event", msg::SysKeyDown, 'X', kAltHeldBit, true, false, u'X'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new instance for each case, since the recorded key state would otherwise survive: the
        // case that changes nothing expects a last character of 0, not the one left by the case
        // before.
        SingletoneBase::DestroyAll();
        headless::Reset();
        app = cApplication::Instance();
        ASSERT_TRUE(app->Create({}, "Test Window", "Test Window"));
        app->WindowProc(app->GetHandle(), c.message, c.wParam, c.lParam);
        EXPECT_EQ(app->HasKeyEvent(), c.keyEvent);
        EXPECT_EQ(app->IsCharInput(), c.isChar);
        EXPECT_EQ(app->GetLastChar(), c.lastChar);
    }
}

// 0x180 is cut to 0x80, where Windows-1252 has the euro sign but Latin-1 a control code, so a
// plain cast would fail here. 0xE9 is the same letter in both.
TEST_F(ApplicationTest, KeyToCharReadsTheWindowsCodePage) {
    EXPECT_EQ(KeyToChar('7'), u'7');
    EXPECT_EQ(KeyToChar(0x180), u'\u20AC'); // only the low byte counts
    EXPECT_EQ(KeyToChar(0xE9), u'\u00E9');
    EXPECT_EQ(KeyToChar(0), 0);
}

TEST_F(ApplicationTest, TheWindowKeepsItsSizeButCanBeMoved) {
    app->SetWindowMode(10, 20, 640, 480, false);
    // A copy of the recorded window, whose outer size need not equal the 640 by 480 client area.
    // The checks below compare with this size.
    const headless::WindowRecord placed = headless::Windows().front();
    EXPECT_EQ(app->GetClientWidth(), 640);
    EXPECT_EQ(app->GetClientHeight(), 480);
    EXPECT_FALSE(app->IsFullscreen());

    // A changed size is refused as a whole: the handler writes the old size and position back into
    // the struct and adds FrameChanged.
    WindowPos resize{0, 0, 800, 600, 0};
    app->WindowProc(app->GetHandle(), msg::WindowPosChanging, 0, reinterpret_cast<LParam>(&resize));
    EXPECT_EQ(resize.cx, placed.width);
    EXPECT_EQ(resize.cy, placed.height);
    EXPECT_EQ(resize.x, 10);
    EXPECT_EQ(resize.flags, swp::FrameChanged);

    // With the size unchanged the new position passes and no flag is added.
    WindowPos move{300, 200, placed.width, placed.height, 0};
    app->WindowProc(app->GetHandle(), msg::WindowPosChanging, 0, reinterpret_cast<LParam>(&move));
    EXPECT_EQ(move.x, 300);
    EXPECT_EQ(move.flags, 0u);

    // NoSize means cx and cy carry no request, so the handler must leave them as they are.
    WindowPos noSize{0, 0, 1, 1, swp::NoSize};
    app->WindowProc(app->GetHandle(), msg::WindowPosChanging, 0, reinterpret_cast<LParam>(&noSize));
    EXPECT_EQ(noSize.cx, 1);
}

TEST_F(ApplicationTest, FullScreenCoversTheScreenTopmost) {
    // The position 50, 50 is there to be ignored: full screen starts at 0.
    app->SetWindowMode(50, 50, 1024, 768, true);
    const headless::WindowRecord window = headless::Windows().front();
    EXPECT_TRUE(window.topmost);
    EXPECT_EQ(window.x, 0);
    EXPECT_EQ(window.width, 1024);
    EXPECT_EQ(window.style, style::Popup);
    EXPECT_TRUE(app->IsFullscreen());
}

class ApplicationCreateTest : public HeadlessTest {};

TEST_F(ApplicationCreateTest, ASecondInstanceIsRefused) {
    InstanceLock running;
    // The lock's name is the title with a suffix joined on directly. The local holds the lock
    // until the test ends, so Create finds it taken and must stop before making a window.
    ASSERT_TRUE(running.Acquire("Lone Windowmy_project"));
    EXPECT_FALSE(cApplication::Instance()->Create({}, "Lone Window", "Lone Window"));
    EXPECT_TRUE(headless::Windows().empty());
}

TEST_F(ApplicationCreateTest, ALockThatCannotBeMadeDoesNotStopTheStart) {
    // Copied before setenv, which may invalidate the text getenv returned. The variable must be
    // set, as a string cannot be built from null.
    const std::string runtime = std::getenv("XDG_RUNTIME_DIR");
    setenv("XDG_RUNTIME_DIR", (runtime + "/missing").c_str(), 1);
    testing::internal::CaptureStderr();
    const bool created = cApplication::Instance()->Create({}, "No Lock", "No Lock");
    const std::string debugger = testing::internal::GetCapturedStderr();
    // Put back before the checks, so that later tests find the real directory whatever the
    // outcome.
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    EXPECT_TRUE(created);
    EXPECT_EQ(headless::Windows().size(), 1u);
    EXPECT_NE(debugger.find("Warning: The single-instance lock \"No Lockmy_project\" could not be made"),
              std::string::npos)
        << debugger;
}

TEST_F(ApplicationCreateTest, FailedClassOrWindowCreationIsRefused) {
    headless::FailNextRegisterClass(5);
    EXPECT_FALSE(cApplication::Instance()->Create({}, "Class Fails", "Class Fails"));
    // The second failure needs an instance that has not been through a failed Create.
    SingletoneBase::DestroyAll();
    headless::FailNextCreateWindow(8);
    EXPECT_FALSE(cApplication::Instance()->Create({}, "Window Fails", "Window Fails"));
    EXPECT_EQ(cApplication::Instance()->GetHandle(), nullptr);
}
