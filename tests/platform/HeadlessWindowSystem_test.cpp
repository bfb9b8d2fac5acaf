/*
 * Checks the simulated window system: its message queue, window procedures, placement, cursors and
 * error codes. Posted messages wait in a queue until the loop fetches and dispatches them, while
 * calls such as closing or moving a window reach the procedure directly, before they return. The
 * fixture registers a class and makes one window whose procedure logs what it gets and then
 * follows the behaviour chosen by the test. Results are read back from the records the backend
 * keeps, which outlive a destroyed window but not a reset.
 */
#include "platform/CursorResources.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessControl.h"
#include "support/HeadlessTest.h"
#include <cstring>
#include <functional>
#include <vector>

using namespace platform;

namespace {

// A window whose procedure records every message and then does what the test
// says (by default what Windows' default processing does).
class HeadlessWindowTest : public HeadlessTest {
protected:
    using Behaviour = std::function<LResult(WindowHandle, uint32_t, WParam, LParam)>;

    void SetUp() override {
        HeadlessTest::SetUp();
        // Set before the window is made, since the procedure reaches the fixture through this
        // pointer and needs it for any message.
        s_test = this;
        ASSERT_TRUE(Windows().RegisterClass({"test", 0, &Procedure, nullptr}));
        m_window = Windows().CreateWindow("test", "Title", style::Popup, style::ExAppWindow, nullptr);
        ASSERT_NE(m_window, nullptr);
    }
    void TearDown() override {
        // From here on the procedure must not run, as it uses the pointer without a check.
        s_test = nullptr;
        HeadlessTest::TearDown();
    }

    // Static because the class takes a plain function pointer, which carries no object. The
    // message is logged before it is handled, so one that is sent during the handling comes later
    // in the log: Close, then Destroy.
    static LResult Procedure(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
        s_test->m_seen.push_back({window, message, wParam, lParam});
        if (s_test->m_behaviour) return s_test->m_behaviour(window, message, wParam, lParam);
        return Windows().DefWindowProc(window, message, wParam, lParam);
    }

    // Just the message numbers, in order of arrival, for comparing with a list.
    [[nodiscard]] std::vector<uint32_t> SeenMessages() const {
        std::vector<uint32_t> seen;
        for (const Message& m : m_seen)
            seen.push_back(m.message);
        return seen;
    }

    // Runs the queue as the application's loop does; the quit message's exit code.
    WParam RunLoop() {
        Message message;
        // GetMessage returns false for the quit message but still fills it in, so its wParam is
        // there to return. An empty queue ends the loop too, once the idle hook posts nothing.
        while (Windows().GetMessage(message)) {
            Windows().TranslateMessage(message);
            Windows().DispatchMessage(message);
        }
        return message.wParam;
    }

    // The fixture of the running test; null between tests.
    static inline HeadlessWindowTest* s_test = nullptr;
    WindowHandle m_window = nullptr;
    std::vector<Message> m_seen;
    // Empty means default processing.
    Behaviour m_behaviour;
};

TEST_F(HeadlessWindowTest, PeekLeavesTheMessageAndGetRemovesItInOrder) {
    headless::PostMessage(msg::KeyDown, 'A', 1);
    headless::PostMessage(msg::Char, 'a', 1);

    Message peeked;
    ASSERT_TRUE(Windows().PeekMessage(peeked));
    // Peeking twice gives the same message and leaves the count at two.
    ASSERT_TRUE(Windows().PeekMessage(peeked));
    EXPECT_EQ(headless::PendingMessages(), 2u);
    EXPECT_EQ(peeked.window, m_window) << "posted messages go to the first window";
    EXPECT_EQ(peeked.message, msg::KeyDown);

    Message got;
    ASSERT_TRUE(Windows().GetMessage(got));
    EXPECT_EQ(got.message, msg::KeyDown);
    EXPECT_EQ(got.wParam, WParam{'A'});
    ASSERT_TRUE(Windows().GetMessage(got));
    EXPECT_EQ(got.message, msg::Char);
    EXPECT_EQ(headless::PendingMessages(), 0u);
    // On an empty queue a peek returns false at once. It neither asks the idle hook nor makes a
    // quit message, unlike GetMessage.
    EXPECT_FALSE(Windows().PeekMessage(peeked));
}

// The quit message keeps its place in the queue. The Paint before it is dispatched, the one after
// it stays behind as the single pending message, and the quit itself never reaches the procedure.
TEST_F(HeadlessWindowTest, QuitMessageEndsGetMessageWithItsExitCode) {
    headless::PostMessage(msg::Paint);
    Windows().PostQuitMessage(3);
    headless::PostMessage(msg::Paint); // after the quit: never fetched by the loop

    EXPECT_EQ(RunLoop(), WParam{3});
    EXPECT_EQ(SeenMessages(), std::vector<uint32_t>{msg::Paint});
    EXPECT_EQ(headless::PendingMessages(), 1u);
}

TEST_F(HeadlessWindowTest, EmptyQueueAsksTheIdleHookAndQuitsWhenItPostsNothing) {
    int calls = 0;
    // Posts on the first call and does nothing on later ones, so both outcomes of an empty queue
    // can be seen.
    headless::SetIdleHook([&calls] {
        if (++calls == 1) headless::PostMessage(msg::ActivateApp, 1);
    });

    Message message;
    // The queue is empty, so the hook runs and the message it posts is the one returned.
    ASSERT_TRUE(Windows().GetMessage(message));
    EXPECT_EQ(message.message, msg::ActivateApp);
    EXPECT_FALSE(Windows().GetMessage(message)) << "a hook that posts nothing must not hang the test";
    EXPECT_EQ(message.message, msg::Quit);
    EXPECT_EQ(calls, 2);

    // A third hook call that posts nothing. The quit message made for it is queued rather than
    // consumed, so the peek below can find it.
    Windows().WaitMessage();
    EXPECT_EQ(calls, 3);
    ASSERT_TRUE(Windows().PeekMessage(message)) << "WaitMessage leaves the quit message waiting";
    EXPECT_EQ(message.message, msg::Quit);
}

// The hook stands for idle time, so it is left alone while there is something to fetch.
TEST_F(HeadlessWindowTest, WaitMessageDoesNotCallTheHookWhileAMessageWaits) {
    int calls = 0;
    headless::SetIdleHook([&calls] { ++calls; });
    headless::PostMessage(msg::Paint);
    Windows().WaitMessage();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(headless::PendingMessages(), 1u);
}

TEST_F(HeadlessWindowTest, DefaultCloseDestroysTheWindowWhichPostsQuit) {
    // Passes Close on to the default processing, which destroys the window. That calls this
    // procedure again with Destroy before Close has returned.
    m_behaviour = [](WindowHandle window, uint32_t message, WParam wParam, LParam lParam) -> LResult {
        if (message == msg::Destroy) {
            // The handle is still good while Destroy is handled.
            EXPECT_FALSE(headless::Windows()[0].destroyed);
            Windows().PostQuitMessage(0);
            return 0;
        }
        return Windows().DefWindowProc(window, message, wParam, lParam);
    };
    headless::PostMessage(msg::Close);

    EXPECT_EQ(RunLoop(), WParam{0});
    EXPECT_EQ(SeenMessages(), (std::vector<uint32_t>{msg::Close, msg::Destroy}));
    // A destroyed window keeps its record, marked as destroyed and hidden, so index 0 still refers
    // to it.
    EXPECT_TRUE(headless::Windows()[0].destroyed);
    EXPECT_FALSE(headless::Windows()[0].visible);
}

TEST_F(HeadlessWindowTest, SystemCloseCommandSendsCloseAndOtherCommandsDoNothing) {
    // With Close answered by 0 and not passed on, the window survives and one window serves the
    // whole table.
    m_behaviour = [](WindowHandle, uint32_t, WParam, LParam) -> LResult { return 0; }; // handles nothing
    // The second row sets low bits beside the command. Windows keeps the lowest four bits of this
    // parameter for itself, so they have to be masked off before comparing, and the command still
    // counts as Close.
    const struct {
        WParam command;
        bool sendsClose;
    } cases[] = {{syscmd::Close, true},
                 {syscmd::Close | 0x3, true},
                 {syscmd::Minimize, false},
                 {syscmd::ScreenSave, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        m_seen.clear();
        // Called directly and not through the procedure, so the system command itself is not
        // logged, just the Close that it may send.
        EXPECT_EQ(Windows().DefWindowProc(m_window, msg::SysCommand, c.command, 0), 0);
        EXPECT_EQ(SeenMessages(), c.sendsClose ? std::vector<uint32_t>{msg::Close} : std::vector<uint32_t>{});
    }
    EXPECT_FALSE(headless::Windows()[0].destroyed) << "only the procedure's own choice closes";
}

TEST_F(HeadlessWindowTest, DestroyedWindowGetsNoMoreMessagesAndItsHandleFailsSafely) {
    Windows().DestroyWindow(m_window);
    Windows().DestroyWindow(m_window); // a second destroy is harmless
    // Two calls, one Destroy: the second finds the window already gone.
    EXPECT_EQ(SeenMessages(), std::vector<uint32_t>{msg::Destroy});

    m_seen.clear();
    headless::PostMessage(msg::KeyDown, 'A');
    Message message;
    // The message can still be fetched; it is the dispatch that drops it, returning 0 without
    // calling the procedure.
    ASSERT_TRUE(Windows().GetMessage(message));
    EXPECT_EQ(Windows().DispatchMessage(message), 0);
    EXPECT_TRUE(m_seen.empty());

    // Cleared first so that the error checked below must come from the failing call.
    SetLastError(0);
    EXPECT_FALSE(Windows().SetWindowPos(m_window, ZOrder::Keep, 0, 0, 10, 10, 0));
    EXPECT_EQ(GetLastError(), error::InvalidWindowHandle);
    // A dead handle gives an empty rectangle.
    EXPECT_EQ(Windows().GetClientRect(m_window).Width(), 0);
}

TEST_F(HeadlessWindowTest, WindowPosChangingSeesTheChangeAndCanKeepTheSize) {
    // Sets the starting size while the default processing is still in force.
    ASSERT_TRUE(Windows().SetWindowPos(m_window, ZOrder::Keep, 10, 20, 800, 600, swp::NoZOrder));
    WindowPos seen;
    m_behaviour = [&seen](WindowHandle, uint32_t message, WParam, LParam lParam) -> LResult {
        if (message == msg::WindowPosChanging) {
            // The parameter carries the address of the proposed placement. What the procedure
            // writes there is what gets applied once it returns.
            auto* position = reinterpret_cast<WindowPos*>(lParam);
            // Copied before it is changed, so the test can see the 1024 x 700 that was asked for
            // as well as the 800 x 600 that came of it.
            seen = *position;
            if (position->cx != 800 || position->cy != 600) {
                position->cx = 800;
                position->cy = 600;
            }
        }
        return 0;
    };

    ASSERT_TRUE(Windows().SetWindowPos(m_window, ZOrder::Keep, 30, 40, 1024, 700, swp::NoZOrder));
    EXPECT_EQ(seen.cx, 1024);
    EXPECT_EQ(seen.cy, 700);
    EXPECT_EQ(seen.flags, swp::NoZOrder);
    // A snapshot by value, read after the move.
    const headless::WindowRecord record = headless::Windows()[0];
    EXPECT_EQ(record.x, 30) << "a move passes";
    EXPECT_EQ(record.y, 40);
    EXPECT_EQ(record.width, 800) << "the procedure kept the size";
    EXPECT_EQ(record.height, 600);
    EXPECT_EQ(Windows().GetClientRect(m_window).Width(), 800);
    EXPECT_EQ(Windows().GetClientRect(m_window).Height(), 600);
}

TEST_F(HeadlessWindowTest, SetWindowPosHonoursItsFlagsAndOrder) {
    // Answers 0 and leaves proposed placements untouched, so the outcome depends on the flags and
    // the order alone.
    m_behaviour = [](WindowHandle, uint32_t, WParam, LParam) -> LResult { return 0; };
    ASSERT_TRUE(Windows().SetWindowPos(m_window, ZOrder::Keep, 5, 6, 300, 200, swp::NoZOrder));

    // Used for both the asked and the expected place, so a row shows at a glance what was ignored.
    struct Placement {
        int32_t x, y, width, height;
    };
    // Each case starts where the one before it left the window.
    const struct {
        const char* why;
        ZOrder order;
        uint32_t flags;
        // Values under a "no" flag are deliberately different from the current ones. With no size,
        // the asked 1 x 1 must leave 300 x 200; with no move, the asked 99, 99 must leave 7, 8.
        Placement asked, expected;
        // Both carry over between rows. Top raises a window without ending its topmost state,
        // which only NoTopmost does here, and a call without the show flag does not hide a window
        // shown earlier.
        bool topmost, visible;
    } cases[] = {
        {"no size keeps the size",
         ZOrder::Keep,
         swp::NoSize | swp::NoZOrder,
         {7, 8, 1, 1},
         {7, 8, 300, 200},
         false,
         false},
        {"no move keeps the place",
         ZOrder::Keep,
         swp::NoMove | swp::NoZOrder,
         {99, 99, 640, 480},
         {7, 8, 640, 480},
         false,
         false},
        {"topmost ignored with no z-order",
         ZOrder::Topmost,
         swp::NoZOrder,
         {0, 0, 640, 480},
         {0, 0, 640, 480},
         false,
         false},
        {"topmost and shown",
         ZOrder::Topmost,
         swp::ShowWindow,
         {0, 0, 1024, 768},
         {0, 0, 1024, 768},
         true,
         true},
        {"top keeps topmost", ZOrder::Top, 0, {1, 1, 100, 100}, {1, 1, 100, 100}, true, true},
        {"no topmost", ZOrder::NoTopmost, 0, {1, 1, 100, 100}, {1, 1, 100, 100}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(Windows().SetWindowPos(m_window, c.order, c.asked.x, c.asked.y, c.asked.width,
                                           c.asked.height, c.flags));
        const headless::WindowRecord record = headless::Windows()[0];
        EXPECT_EQ(record.x, c.expected.x);
        EXPECT_EQ(record.y, c.expected.y);
        EXPECT_EQ(record.width, c.expected.width);
        EXPECT_EQ(record.height, c.expected.height);
        EXPECT_EQ(record.topmost, c.topmost);
        EXPECT_EQ(record.visible, c.visible);
    }
}

TEST_F(HeadlessWindowTest, WindowCallsAreRecorded) {
    // Replaces the style given at creation; the extended style stays as it was.
    Windows().SetWindowStyle(m_window, style::Popup | style::Caption);
    Windows().ShowWindow(m_window, kShowNormal);
    Windows().SetFocus(m_window);
    CursorHandle cursor = Windows().LoadCursor(1000);
    Windows().SetCursor(cursor);

    const headless::WindowRecord record = headless::Windows()[0];
    EXPECT_EQ(record.className, "test");
    EXPECT_EQ(record.title, "Title");
    EXPECT_EQ(record.style, style::Popup | style::Caption);
    EXPECT_EQ(record.exStyle, style::ExAppWindow);
    EXPECT_TRUE(record.visible);
    EXPECT_TRUE(record.focused);
    EXPECT_NE(cursor, nullptr);
    EXPECT_EQ(headless::CurrentCursor(), cursor);

    // A show command of 0 hides the window.
    Windows().ShowWindow(m_window, 0);
    EXPECT_FALSE(headless::Windows()[0].visible);
}

TEST_F(HeadlessWindowTest, CursorsAreMadeFromTheProgramsResourcesAndFreed) {
    CursorHandle first = Windows().LoadCursor(1000);
    CursorHandle second = Windows().LoadCursor(1000);
    EXPECT_NE(first, nullptr);
    EXPECT_NE(second, first) << "each load makes a cursor of its own";
    SetLastError(0);
    // A failed load returns null, sets the error and adds no record, so the list below holds two
    // cursors.
    EXPECT_EQ(Windows().LoadCursor(1001), nullptr) << "no such cursor resource";
    EXPECT_EQ(GetLastError(), error::ResourceNameNotFound);
    // The second cursor is made current and the first destroyed, to show that freeing one load
    // leaves the other in use.
    Windows().SetCursor(second);
    Windows().DestroyCursor(first);
    // Destroying null does nothing.
    Windows().DestroyCursor(nullptr);
    const std::vector<headless::CursorRecord> cursors = headless::Cursors();
    // Fatal, because the checks below index both entries.
    ASSERT_EQ(cursors.size(), 2u);
    EXPECT_EQ(cursors[0].handle, first);
    EXPECT_EQ(cursors[0].resourceId, 1000);
    // Like windows, destroyed cursors keep their records, in order of loading.
    EXPECT_TRUE(cursors[0].destroyed);
    EXPECT_FALSE(cursors[1].destroyed);
    EXPECT_EQ(headless::CurrentCursor(), second);
}

// Works on the resource data alone, so it needs neither the fixture nor a window.
TEST(CursorResources, ThePointerIsAThirtyTwoPixelColourPicture) {
    const CursorPicture* pointer = FindCursorResource(1000);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(FindCursorResource(0), nullptr);
    // The pixels are found by row and column, so a row of another length would not fit the square
    // picture.
    for (const char* row : pointer->rows)
        EXPECT_EQ(std::strlen(row), static_cast<size_t>(kCursorSize)) << row;
    const std::vector<uint8_t> pixels = CursorPixels(*pointer);
    // Four bytes a pixel: 32 x 32 x 4 = 4096.
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kCursorSize * kCursorSize * 4));
    // Rows run one after another and alpha is the last of a pixel's four bytes. For x = 1, y = 2
    // that is (2 x 32 + 1) x 4 + 3 = 263.
    const auto alpha = [&pixels](int x, int y) {
        return pixels[static_cast<size_t>((y * kCursorSize + x) * 4 + 3)];
    };
    // The hot spot must lie on an opaque pixel, while the two right-hand corners are fully
    // transparent.
    EXPECT_EQ(alpha(pointer->hotX, pointer->hotY), 255) << "the hot spot is the arrow's tip";
    EXPECT_EQ(alpha(kCursorSize - 1, 0), 0);
    EXPECT_EQ(alpha(kCursorSize - 1, kCursorSize - 1), 0);
}

TEST_F(HeadlessWindowTest, ClassAndWindowFailuresSetTheLastError) {
    const struct {
        const char* why;
        // Makes the failing call and returns whether it succeeded. An injected failure is set
        // inside it, so it is in place just for its own row.
        std::function<bool()> call;
        uint32_t error;
    } cases[] = {
        {"injected class failure",
         [] {
             // The injected number is the error code that the next call will report.
             headless::FailNextRegisterClass(5);
             return Windows().RegisterClass({"other", 0, &Procedure, nullptr});
         },
         5},
        {"class registered twice",
         [] {
             return Windows().RegisterClass({"test", 0, &Procedure, nullptr});
         },
         error::ClassAlreadyExists},
        {"injected window failure",
         [] {
             headless::FailNextCreateWindow(8);
             return Windows().CreateWindow("test", "", style::Popup, 0, nullptr) != nullptr;
         },
         8},
        {"unknown class",
         [] { return Windows().CreateWindow("missing", "", style::Popup, 0, nullptr) != nullptr; },
         error::CannotFindWindowClass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Without this a row could pass on the error left by the row before.
        SetLastError(0);
        EXPECT_FALSE(c.call());
        EXPECT_EQ(GetLastError(), c.error);
    }
    // The injected failures were spent on one call each.
    EXPECT_TRUE(Windows().RegisterClass({"other", 0, &Procedure, nullptr}));
    // The same call that failed when injected now works, as did registering "other", so a failed
    // registration leaves no class behind.
    EXPECT_NE(Windows().CreateWindow("test", "", style::Popup, 0, nullptr), nullptr);
}

TEST_F(HeadlessWindowTest, ResetForgetsWindowsClassesMessagesAndFailures) {
    headless::PostMessage(msg::Paint);
    headless::FailNextCreateWindow(8);
    // The fixture's window goes with the rest, so its handle is not used after this.
    headless::Reset();

    EXPECT_TRUE(headless::Windows().empty());
    EXPECT_EQ(headless::PendingMessages(), 0u);
    // One call checks two things: it fails because the class is unknown, and its error is not the
    // 8 injected before the reset.
    EXPECT_EQ(Windows().CreateWindow("test", "", style::Popup, 0, nullptr), nullptr) << "class forgotten";
    EXPECT_EQ(GetLastError(), error::CannotFindWindowClass) << "injected failure forgotten";
}

TEST_F(HeadlessWindowTest, HeadlessScreenIsFixedAndFrameless) {
    const DisplayMode mode = Windows().GetDesktopMode();
    EXPECT_EQ(mode.width, 1024);
    EXPECT_EQ(mode.height, 768);
    EXPECT_EQ(mode.bitsPerPixel, 32);
    const Rect client{10, 20, 810, 620};
    // There are no borders to add, so even a style with a caption gives back the client rectangle:
    // 810 - 10 = 800 wide and 620 - 20 = 600 high.
    const Rect outer = Windows().AdjustWindowRect(client, style::Popup | style::Caption, 0);
    EXPECT_EQ(outer.left, 10);
    EXPECT_EQ(outer.Width(), 800);
    EXPECT_EQ(outer.Height(), 600);
    EXPECT_NE(Windows().ExtractAssociatedIcon(GetExecutablePath()), nullptr);
}

using HeadlessMessages = HeadlessTest;

// This fixture makes no window, so a posted message has no target. It can still be fetched, and
// dispatching it returns 0 as no procedure is there to call.
TEST_F(HeadlessMessages, PostWithoutAWindowTargetsNone) {
    headless::PostMessage(msg::Paint);
    Message message;
    ASSERT_TRUE(Windows().PeekMessage(message));
    EXPECT_EQ(message.window, nullptr);
    EXPECT_EQ(Windows().DispatchMessage(message), 0);
}

} // namespace
