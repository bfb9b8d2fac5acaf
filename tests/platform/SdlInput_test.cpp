/*
 * Checks the SDL keyboard and mouse devices by pushing made-up SDL events at a real window and
 * reading the devices afterwards. SetUp selects the SDL backend, makes the window and creates the
 * input object; TearDown undoes this and returns to the headless backend. Each push is followed by
 * a pump of the message queue, so the event has been handled before the case goes on.
 */
#include "platform/Backend.h"
#include "platform/InputDevice.h"
#include "platform/Thread.h"
#include "platform/Window.h"
#include "platform/sdl/SdlWindowSystem.h"
#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

// The SDL devices on a real SDL window of the offscreen video driver. SDL's
// keyboard and button states cannot be set from outside, but the events that
// the devices follow can be pushed. That driver gives no window the input
// focus, so the devices here cooperate in the background; the foreground rules
// are the headless devices' too and are tested there.
class SdlInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the backend is selected, because SDL reads this variable when its video part
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        SelectBackend(Backend::Sdl);
        // The class stays registered from case to case, so the static flag keeps a later SetUp
        // from registering the name twice.
        if (!s_registered) s_registered = Windows().RegisterClass({"sdl-input-test", 0, nullptr, nullptr});
        ASSERT_TRUE(s_registered);
        m_window = Windows().CreateWindow("sdl-input-test", "SDL input test", style::Popup, 0, nullptr);
        // No window means that the machine lacks the driver, not that the code is wrong, so the
        // case is skipped. TearDown still runs after a skip, which is why it checks m_window.
        if (m_window == nullptr) GTEST_SKIP() << "no SDL video driver without a display here";
        Windows().ShowWindow(m_window, kShowNormal);
        m_native = sdl::NativeWindow(m_window);
        // Clears what the making and showing of the window put in the queue before any case
        // starts.
        Pump();
        ASSERT_EQ(DirectInputCreate(kDirectInputVersion, m_input), di::Ok);
    }
    void TearDown() override {
        // The input object goes before the window that its devices were tied to.
        m_input.reset();
        if (m_window != nullptr) Windows().DestroyWindow(m_window);
        // Fetches what is left from destroying the window while the SDL backend is still the
        // selected one.
        Pump();
        SelectBackend(Backend::Headless);
    }

    static void Pump() {
        Message message;
        // PeekMessage reports a waiting message but leaves it there; GetMessage takes it out, and
        // without it the loop would not end. As one is known to wait, GetMessage does not block.
        while (Windows().PeekMessage(message))
            Windows().GetMessage(message);
    }

    std::shared_ptr<IInputDevice> Make(InputDeviceType type) {
        std::shared_ptr<IInputDevice> device;
        EXPECT_EQ(m_input->CreateDevice(type, device), di::Ok);
        EXPECT_EQ(device->SetDataFormat(type == InputDeviceType::Keyboard ? DataFormat::Keyboard
                                                                          : DataFormat::Mouse),
                  di::Ok);
        EXPECT_EQ(device->SetCooperativeLevel(m_window, discl::NonExclusive | discl::Background), di::Ok);
        return device;
    }

    void Push(SDL_Event event) const {
        // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a
        // negative value on an error.
        ASSERT_EQ(SDL_PushEvent(&event), 1);
        Pump();
    }

    void PushMotion(int dx, int dy) const {
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(m_native);
        // The relative fields alone carry the motion; the absolute position stays 0, so a device
        // that used it would report no movement.
        event.motion.xrel = dx;
        event.motion.yrel = dy;
        Push(event);
    }

    void PushWheel(int notches, bool flipped) const {
        SDL_Event event{};
        event.wheel.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = SDL_GetWindowID(m_native);
        event.wheel.y = notches;
        // Flipped means that SDL's value has the opposite sign of the usual direction, so the
        // device has to turn it round.
        event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
        Push(event);
    }

    static inline bool s_registered = false;
    WindowHandle m_window = nullptr;
    SDL_Window* m_native = nullptr;
    std::unique_ptr<IDirectInput> m_input;
};

} // namespace

TEST_F(SdlInputTest, TheMouseAddsUpMotionAndWheelBetweenReads) {
    auto mouse = Make(InputDeviceType::Mouse);
    Event changed(false, false);
    ASSERT_EQ(mouse->SetEventNotification(&changed), di::Ok);
    PushMotion(40, 40); // before the acquisition
    ASSERT_EQ(mouse->Acquire(), di::Ok);
    // Neither the early motion nor the acquisition itself may signal the event.
    EXPECT_FALSE(changed.WaitFor(0));

    PushMotion(3, -4);
    PushMotion(2, 1);
    PushWheel(1, false);
    PushWheel(3, true);
    EXPECT_TRUE(changed.WaitFor(0));

    MouseState state;
    ASSERT_EQ(mouse->GetDeviceState(state), di::Ok);
    EXPECT_EQ(state.x, 5);
    EXPECT_EQ(state.y, -3);
    // A notch is worth 120: one normal notch gives 120 and three flipped ones give -360, so -240
    // together.
    EXPECT_EQ(state.z, 120 - 360);
    ASSERT_EQ(mouse->GetDeviceState(state), di::Ok);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.z, 0);
}

TEST_F(SdlInputTest, AForegroundDeviceIsNotAcquiredWithoutTheFocus) {
    // Set up by hand because Make asks for background cooperation, which does not depend on the
    // focus.
    std::shared_ptr<IInputDevice> keyboard;
    ASSERT_EQ(m_input->CreateDevice(InputDeviceType::Keyboard, keyboard), di::Ok);
    ASSERT_EQ(keyboard->SetDataFormat(DataFormat::Keyboard), di::Ok);
    ASSERT_EQ(keyboard->SetCooperativeLevel(m_window, discl::NonExclusive | discl::Foreground), di::Ok);
    // Should the driver give the window the focus after all, Acquire would have no reason to
    // refuse.
    if ((SDL_GetWindowFlags(m_native) & SDL_WINDOW_INPUT_FOCUS) != 0)
        GTEST_SKIP() << "the window has the focus";
    EXPECT_EQ(keyboard->Acquire(), dierr::OtherAppHasPrio);
}

TEST_F(SdlInputTest, TheKeyboardReadsAllKeysUpWhenNoneIsDown) {
    auto keyboard = Make(InputDeviceType::Keyboard);
    ASSERT_EQ(keyboard->Acquire(), di::Ok);
    KeyboardState keys;
    // Filled with 0xFF so that a byte the read leaves out shows up as a key that is down.
    keys.fill(0xFF);
    ASSERT_EQ(keyboard->GetDeviceState(keys), di::Ok);
    EXPECT_EQ(keys, KeyboardState{});
}

TEST_F(SdlInputTest, TheCursorIsReadForAWindowOfThisBackendOnly) {
    int32_t x = 0, y = 0;
    // The position itself depends on the driver, so only success and failure are checked.
    EXPECT_TRUE(GetCursorClientPos(m_window, x, y));
    EXPECT_FALSE(GetCursorClientPos(nullptr, x, y));
}
