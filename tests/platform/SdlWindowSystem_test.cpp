/*
 * Checks how the SDL window system turns SDL's keys, events and window changes into Windows-style
 * messages. A plain test covers the key table; the rest push SDL events at a real window and look
 * at what comes out. Results arrive by two ways: queued messages, which Drain fetches and returns,
 * and messages sent straight to the window procedure, which Procedure records in s_seen. The
 * fixture's static state outlives a case, so SetUp clears what the cases change.
 */
#include "platform/Backend.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlWindowSystem.h"
#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

TEST(SdlKeys, EveryKeyHasItsWindowsCode) {
    // Letters go by the keycode, so they follow the layout, and fall back to the scancode when the
    // keycode is no Latin letter: 0x0439 on the Q key gives 'Q'. Digits go by the scancode, so '&'
    // on the 1 key still gives '1'. Left and right Shift, Ctrl and Alt share one code each, keypad
    // Enter equals Return, and an unknown key gives 0.
    const struct {
        SDL_Scancode scancode;
        SDL_Keycode key;
        uint32_t expected;
    } cases[] = {
        {SDL_SCANCODE_A, SDLK_a, 'A'},
        {SDL_SCANCODE_M, SDLK_m, 'M'},
        {SDL_SCANCODE_Z, SDLK_z, 'Z'},
        {SDL_SCANCODE_Q, SDLK_a, 'A'}, // a French layout: letters follow the layout
        {SDL_SCANCODE_Q, 0x0439, 'Q'}, // a Cyrillic layout: the key's place
        {SDL_SCANCODE_0, SDLK_0, '0'},
        {SDL_SCANCODE_1, SDLK_1, '1'},
        {SDL_SCANCODE_9, SDLK_9, '9'},
        {SDL_SCANCODE_1, SDLK_AMPERSAND, '1'}, // the digit row gives digits on any layout
        {SDL_SCANCODE_F1, SDLK_F1, vk::F1},
        {SDL_SCANCODE_F4, SDLK_F4, vk::F4},
        {SDL_SCANCODE_F10, SDLK_F10, vk::F10},
        {SDL_SCANCODE_F12, SDLK_F12, vk::F12},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, vk::Left},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, vk::Right},
        {SDL_SCANCODE_UP, SDLK_UP, vk::Up},
        {SDL_SCANCODE_DOWN, SDLK_DOWN, vk::Down},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, vk::Return},
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, vk::Escape},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, vk::Back},
        {SDL_SCANCODE_TAB, SDLK_TAB, vk::Tab},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, vk::Space},
        {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, vk::Prior},
        {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, vk::Next},
        {SDL_SCANCODE_HOME, SDLK_HOME, vk::Home},
        {SDL_SCANCODE_END, SDLK_END, vk::End},
        {SDL_SCANCODE_INSERT, SDLK_INSERT, vk::Insert},
        {SDL_SCANCODE_DELETE, SDLK_DELETE, vk::Delete},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, vk::Numpad0},
        {SDL_SCANCODE_KP_5, SDLK_KP_5, vk::Numpad0 + 5},
        {SDL_SCANCODE_KP_9, SDLK_KP_9, vk::Numpad0 + 9},
        {SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, vk::Add},
        {SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, vk::Subtract},
        {SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, vk::Multiply},
        {SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, vk::Divide},
        {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, vk::Decimal},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, vk::Return},
        {SDL_SCANCODE_NUMLOCKCLEAR, SDLK_NUMLOCKCLEAR, vk::NumLock},
        {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, vk::OemSemicolon},
        {SDL_SCANCODE_EQUALS, SDLK_EQUALS, vk::OemPlus},
        {SDL_SCANCODE_COMMA, SDLK_COMMA, vk::OemComma},
        {SDL_SCANCODE_MINUS, SDLK_MINUS, vk::OemMinus},
        {SDL_SCANCODE_PERIOD, SDLK_PERIOD, vk::OemPeriod},
        {SDL_SCANCODE_SLASH, SDLK_SLASH, vk::OemSlash},
        {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, vk::OemTilde},
        {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, vk::OemOpenBracket},
        {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, vk::OemBackslash},
        {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, vk::OemCloseBracket},
        {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, vk::OemQuote},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, vk::Shift},
        {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, vk::Shift},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, vk::Control},
        {SDL_SCANCODE_RCTRL, SDLK_RCTRL, vk::Control},
        {SDL_SCANCODE_LALT, SDLK_LALT, vk::Menu},
        {SDL_SCANCODE_RALT, SDLK_RALT, vk::Menu},
        {SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, vk::Capital},
        {SDL_SCANCODE_PAUSE, SDLK_PAUSE, vk::Pause},
        {SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.scancode));
        EXPECT_EQ(sdl::VirtualKeyFromSdl(c.key, c.scancode), c.expected);
    }
}

// A real SDL window on a video driver without a display. The dummy driver
// cannot make the OpenGL windows this backend asks for; the offscreen one can.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL picks its video driver when the video part starts, so the variable has to be there
        // before the backend is used.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SelectBackend(Backend::Sdl);
        // Procedure writes to statics that survive from one case to the next. They are reset
        // before the window is made, so s_seen also holds whatever is sent during creation.
        s_seen.clear();
        s_keptWidth = s_keptHeight = 0;
        // Registered once per process; the class keeps pointing at the static Procedure, which is
        // why the procedure's state is static as well.
        if (!s_registered) s_registered = Windows().RegisterClass({"sdl-test", 0, &Procedure, nullptr});
        ASSERT_TRUE(s_registered);
        m_window = Windows().CreateWindow("sdl-test", "SDL test", style::Popup, 0, nullptr);
        // A missing driver skips the case instead of failing it, and TearDown then finds a null
        // window.
        if (m_window == nullptr) GTEST_SKIP() << "no SDL video driver without a display here";
        // Made-up events carry this id, which ties them to the window under test.
        m_id = SDL_GetWindowID(sdl::NativeWindow(m_window));
        // Whatever SDL reported about making the window is not what the case looks at.
        Drain();
    }
    void TearDown() override {
        // Null after a skip, or when the case has already destroyed the window itself.
        if (m_window != nullptr) Windows().DestroyWindow(m_window);
        Drain();
        SelectBackend(Backend::Headless);
    }

    // Records each message and can play an application that insists on its size. For
    // WindowPosChanging the lParam is a pointer to the proposed placement; writing to it in place
    // is how the procedure answers, and the sender reads the changed size back.
    static LResult Procedure(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
        s_seen.push_back({window, message, wParam, lParam});
        // A kept width of 0 leaves the proposal alone, so cases that do not set one see the
        // placement they asked for.
        if (message == msg::WindowPosChanging && s_keptWidth != 0) {
            auto* position = reinterpret_cast<WindowPos*>(lParam);
            position->cx = s_keptWidth;
            position->cy = s_keptHeight;
        }
        return 0;
    }

    // Every message waiting, fetched as the application's loop does.
    static std::vector<Message> Drain() {
        // The messages are returned and not dispatched, so none of them reaches Procedure from
        // here. What stands in s_seen was sent by the window system directly.
        std::vector<Message> messages;
        Message message;
        while (Windows().PeekMessage(message)) {
            // Takes out the message that PeekMessage only showed; otherwise the loop would see the
            // same one again and again.
            Windows().GetMessage(message);
            messages.push_back(message);
        }
        return messages;
    }

    // The messages one event becomes.
    static std::vector<Message> Deliver(SDL_Event event) {
        // The event is a copy because SDL_PushEvent wants a pointer it may write through, while
        // the tables hold const events. EXPECT is used since ASSERT cannot return from a function
        // with a result.
        EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        return Drain();
    }

    [[nodiscard]] SDL_Event KeyEvent(Uint32 type, SDL_Scancode scancode, SDL_Keycode key, Uint16 mod) const {
        SDL_Event event{};
        event.key.type = type;
        event.key.windowID = m_id;
        // The state has to agree with the type, as it does in events that SDL makes itself.
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = key;
        event.key.keysym.mod = mod;
        return event;
    }

    // Static, because the registration outlasts the fixture object that made it.
    static inline bool s_registered = false;
    // Messages sent to the procedure, oldest first. Queued messages that Drain fetches do not
    // appear here.
    static inline std::vector<Message> s_seen;
    static inline int32_t s_keptWidth = 0, s_keptHeight = 0; // 0: no size kept
    WindowHandle m_window = nullptr;
    Uint32 m_id = 0;
};

TEST_F(SdlWindowTest, AltTurnsKeysIntoSystemKeysWithTheContextBit) {
    // Either Alt key turns a key into a system key and sets the context bit. F10 is a system key
    // even without Alt, but then the bit stays clear. Ctrl and Shift change neither: Ctrl+F4 is a
    // plain KeyDown.
    const struct {
        const char* why;
        SDL_Event event;
        uint32_t message;
        WParam key;
        bool altBit;
    } cases[] = {
        {"Alt+F4 reaches the program", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT),
         msg::SysKeyDown, vk::F4, true},
        {"right Alt too", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_X, SDLK_x, KMOD_RALT), msg::SysKeyDown, 'X',
         true},
        {"Alt+F4 released", KeyEvent(SDL_KEYUP, SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT), msg::SysKeyUp, vk::F4,
         true},
        {"F10 alone is a system key", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE),
         msg::SysKeyDown, vk::F10, false},
        {"a plain key", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT), msg::KeyDown, 'A', false},
        {"a plain key released", KeyEvent(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a, KMOD_NONE), msg::KeyUp, 'A',
         false},
        {"F4 without Alt", KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F4, SDLK_F4, KMOD_CTRL), msg::KeyDown, vk::F4,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SDL_Event event = c.event;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        const std::vector<Message> messages = Drain();
        // Exactly one message: a key press brings no Char along, since characters come from SDL's
        // text events.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].window, m_window);
        EXPECT_EQ(messages[0].message, c.message);
        EXPECT_EQ(messages[0].wParam, c.key);
        // Other bits of lParam may be set, so the context bit is picked out on its own.
        EXPECT_EQ((messages[0].lParam & kAltHeldBit) != 0, c.altBit);
    }
}

TEST_F(SdlWindowTest, TextInputArrivesAsOneCharPerUtf16Unit) {
    SDL_Event event{};
    event.text.type = SDL_TEXTINPUT;
    event.text.windowID = m_id;
    // Written as bytes to fix the UTF-8 whatever the encoding of the source. The characters take
    // one, two, three and four bytes, and 0xFF cannot occur in UTF-8 at all.
    std::strcpy(event.text.text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xFF"); // a é € 😀, then a stray byte
    ASSERT_EQ(SDL_PushEvent(&event), 1);

    std::vector<WParam> units;
    for (const Message& message : Drain()) {
        EXPECT_EQ(message.message, msg::Char);
        units.push_back(message.wParam);
    }
    // The four-byte character is U+1F600, too large for one unit. Less 0x10000 it is 0xF600; its
    // upper ten bits, 0x3D, give 0xD83D and its lower ten, 0x200, give 0xDE00. The stray byte
    // becomes the replacement character 0xFFFD and is not dropped.
    EXPECT_EQ(units, (std::vector<WParam>{'a', 0xE9, 0x20AC, 0xD83D, 0xDE00, 0xFFFD}));
}

TEST_F(SdlWindowTest, CloseRequestsAndMouseBecomeTheirMessages) {
    SDL_Event close{};
    close.window.type = SDL_WINDOWEVENT;
    close.window.windowID = m_id;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    SDL_Event quit{};
    // A quit event names no window, yet the message must still arrive at m_window.
    quit.quit.type = SDL_QUIT;
    // Copied from close to keep the type and the window id; only the kind of window event differs.
    SDL_Event focusLost = close;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_Event motion{};
    motion.motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = m_id;
    motion.motion.x = 10;
    motion.motion.y = 300;
    SDL_Event button{};
    button.button.type = SDL_MOUSEBUTTONDOWN;
    button.button.windowID = m_id;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 7;
    button.button.y = 8;

    // The two ways to close stay apart: the window's own close button gives SysCommand, which a
    // program can treat as the user's wish, and a quit gives Close. Mouse positions are packed
    // with x in the low 16 bits and y above them, so 10 and 300 give 10 + 300 * 65536 = 19660810.
    const struct {
        const char* why;
        SDL_Event event;
        uint32_t message;
        WParam wParam;
        LParam lParam;
    } cases[] = {
        {"the user's close is a system command", close, msg::SysCommand, syscmd::Close, 0},
        {"another program's quit is a plain close", quit, msg::Close, 0, 0},
        {"losing the focus deactivates", focusLost, msg::ActivateApp, 0, 0},
        {"motion in client coordinates", motion, msg::MouseMove, 0, 10 | (300 << 16)},
        {"a button", button, msg::RButtonDown, 0, 7 | (8 << 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<Message> messages = Deliver(c.event);
        // One event must give one message, with nothing extra queued beside it.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].window, m_window);
        EXPECT_EQ(messages[0].message, c.message);
        if (c.message != msg::RButtonDown) { // a button's wParam is SDL's button state
            EXPECT_EQ(messages[0].wParam, c.wParam);
        }
        EXPECT_EQ(messages[0].lParam, c.lParam);
    }
}

TEST_F(SdlWindowTest, DefaultCloseDestroysTheWindow) {
    EXPECT_EQ(Windows().DefWindowProc(m_window, msg::Close, 0, 0), 0);
    // s_seen was emptied before the window was made, so a count of one also shows that neither its
    // creation nor the Drain in SetUp sent anything to the procedure.
    ASSERT_EQ(s_seen.size(), 1u);
    EXPECT_EQ(s_seen[0].message, msg::Destroy);
    // The handle is dead now, but asking about it still gives plain answers: no native window and
    // an empty client area.
    EXPECT_EQ(sdl::NativeWindow(m_window), nullptr);
    EXPECT_EQ(Windows().GetClientRect(m_window).Width(), 0);
    // Keeps TearDown from destroying the window a second time.
    m_window = nullptr;
}

TEST_F(SdlWindowTest, PlacementSetsTheClientSizeOfAFramelessWindow) {
    // A popup window has no frame, so the size passed in is the client size itself, with no border
    // to take off.
    ASSERT_TRUE(Windows().SetWindowPos(m_window, ZOrder::Keep, 20, 30, 800, 600, swp::NoZOrder));
    const Rect client = Windows().GetClientRect(m_window);
    EXPECT_EQ(client.Width(), 800);
    EXPECT_EQ(client.Height(), 600);
    const DisplayMode mode = Windows().GetDesktopMode();
    // The desktop depends on the driver, so the mode is only checked for being usable.
    EXPECT_GT(mode.width, 0);
    EXPECT_GT(mode.bitsPerPixel, 0);
}

// A full-screen window stands for a display mode, whose frame is stretched
// over the whole display: the mouse arrives in the mode's pixels.
TEST_F(SdlWindowTest, TheMouseOfAFullScreenWindowIsInTheModesPixels) {
    // Small on purpose: the display should be larger than the mode, so that the scaling shows.
    constexpr int kModeWidth = 320, kModeHeight = 240;
    ASSERT_TRUE(
        Windows().SetWindowPos(m_window, ZOrder::Topmost, 0, 0, kModeWidth, kModeHeight, swp::ShowWindow));
    // Removes what the change of placement queued, so that each Deliver below returns the messages
    // of its own event.
    Drain();
    const Rect client = Windows().GetClientRect(m_window);
    // With equal sizes the scaling changes nothing, and the case would pass even if it were
    // missing.
    if (client.Width() == kModeWidth && client.Height() == kModeHeight)
        GTEST_SKIP() << "the display is as small as the mode";
    // The last pixel inside the client area, one less than its size.
    const int right = client.Width() - 1, bottom = client.Height() - 1;

    const auto motionAt = [this](int x, int y) {
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.windowID = m_id;
        event.motion.x = x;
        event.motion.y = y;
        return event;
    };
    SDL_Event button{};
    button.button.type = SDL_MOUSEBUTTONUP;
    button.button.windowID = m_id;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.x = right;
    button.button.y = bottom;
    // Packs a position as the messages do: x in the low half, y in the high half.
    const auto point = [](int x, int y) { return static_cast<LParam>(x | (y << 16)); };
    // Scaled with the multiplication first, as integers. On a client area 1024 wide, right is 1023
    // and 1023 * 320 / 1024 gives 319, the mode's last column. Dividing first would give 0 for
    // every position.
    const int lastX = right * kModeWidth / client.Width(), lastY = bottom * kModeHeight / client.Height();
    const struct {
        const char* why;
        SDL_Event event;
        LParam lParam;
    } cases[] = {
        {"the corner", motionAt(0, 0), point(0, 0)},
        {"the middle", motionAt(client.Width() / 2, client.Height() / 2),
         point(kModeWidth / 2, kModeHeight / 2)},
        {"a button at the far corner", button, point(lastX, lastY)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const std::vector<Message> messages = Deliver(c.event);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].lParam, c.lParam);
    }
    // Rounding down must keep the far corner inside the mode; a position of 320 would lie beyond
    // its last column.
    EXPECT_LT(lastX, kModeWidth);
    EXPECT_LT(lastY, kModeHeight);

    // Windowed again: the window's own pixels.
    ASSERT_TRUE(Windows().SetWindowPos(m_window, ZOrder::Keep, 0, 0, 800, 600, swp::NoZOrder));
    Drain();
    // 700 and 500 lie outside the 320 by 240 mode, so they can come through unchanged only if the
    // scaling has really ended.
    const std::vector<Message> messages = Deliver(motionAt(700, 500));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].lParam, point(700, 500));
}

TEST_F(SdlWindowTest, ASizeChangeFromOutsideCanBeUndoneByTheProcedure) {
    // Placed while no size is kept, so the procedure does not interfere with the starting size.
    ASSERT_TRUE(Windows().SetWindowPos(m_window, ZOrder::Keep, 0, 10, 800, 600, swp::NoZOrder));
    Drain();
    s_keptWidth = 800;
    s_keptHeight = 600;
    // Cleared after the placement, so the first entry checked below comes from the change from
    // outside.
    s_seen.clear();

    SDL_SetWindowSize(sdl::NativeWindow(m_window), 1000, 700); // as a window manager would
    // Fetching messages lets the window system notice the new size and ask the procedure, which
    // writes 800 by 600 over the proposed 1000 by 700.
    Drain();
    ASSERT_FALSE(s_seen.empty());
    EXPECT_EQ(s_seen[0].message, msg::WindowPosChanging);
    // Changing the proposal is not enough: the window itself must have been set back to the size
    // that the procedure asked for.
    const Rect client = Windows().GetClientRect(m_window);
    EXPECT_EQ(client.Width(), 800);
    EXPECT_EQ(client.Height(), 600);
}

} // namespace
