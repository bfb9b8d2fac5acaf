/*
 * Drives polled keyboard and mouse devices with scripted headless input and checks the result code
 * of each step. A device is made from the fixture's input object, given a data format and a
 * cooperative level, and then acquired; reads succeed while it stays acquired. The headless calls
 * play the user's part: they press keys, move the mouse and take the foreground away. Those
 * changes reach a case through GetDeviceState and, for the mouse, through the notification event
 * as well.
 */
#include "platform/InputDevice.h"
#include "platform/Thread.h"
#include "platform/Window.h"
#include "platform/headless/HeadlessInput.h"
#include "support/HeadlessTest.h"
#include <memory>
#include <string>

using namespace platform;

namespace {

// The DirectInput rules, on the headless devices; the SDL devices share them.
class InputDeviceTest : public HeadlessTest {
protected:
    // A fatal assertion in SetUp keeps gtest from running the case's body, so the cases can use
    // window and input without checking them again.
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_TRUE(Windows().RegisterClass({"input", 0, nullptr, nullptr}));
        window = Windows().CreateWindow("input", "Input", style::Popup, style::ExAppWindow, nullptr);
        ASSERT_NE(window, nullptr);
        ASSERT_EQ(DirectInputCreate(kDirectInputVersion, input), di::Ok);
    }

    // Returns a configured device that is not yet acquired, so each case picks the moment from
    // which input counts. The checks are EXPECT because gtest's ASSERT macros return without a
    // value and do not compile in a function that returns one.
    std::shared_ptr<IInputDevice> Make(InputDeviceType type,
                                       uint32_t level = discl::NonExclusive | discl::Foreground) {
        std::shared_ptr<IInputDevice> device;
        EXPECT_EQ(input->CreateDevice(type, device), di::Ok);
        EXPECT_EQ(device->SetDataFormat(type == InputDeviceType::Keyboard ? DataFormat::Keyboard
                                                                          : DataFormat::Mouse),
                  di::Ok);
        EXPECT_EQ(device->SetCooperativeLevel(window, level), di::Ok);
        return device;
    }

    // Each cooperative level set by Make names this window.
    WindowHandle window = nullptr;
    std::unique_ptr<IDirectInput> input;
};

} // namespace

TEST_F(InputDeviceTest, OnlyTheOneVersionIsServed) {
    std::unique_ptr<IDirectInput> other;
    // The refused version must also leave the out pointer empty, so a caller cannot go on with a
    // half-made object.
    EXPECT_EQ(DirectInputCreate(0x0800, other), dierr::InvalidParam);
    EXPECT_EQ(other, nullptr);
}

TEST_F(InputDeviceTest, ADeviceTakesOnlyItsOwnFormatAndAValidCooperativeLevel) {
    std::shared_ptr<IInputDevice> keyboard;
    ASSERT_EQ(input->CreateDevice(InputDeviceType::Keyboard, keyboard), di::Ok);
    // The order matters: a device without a data format cannot be acquired.
    EXPECT_EQ(keyboard->Acquire(), dierr::InvalidParam) << "no data format yet";
    EXPECT_EQ(keyboard->SetDataFormat(DataFormat::Mouse), dierr::InvalidParam);

    // A level needs a window, exactly one sharing flag, exactly one time flag and no unknown bits.
    // Exclusive with Foreground is well formed but not offered, so it gives Unsupported where the
    // malformed rows give InvalidParam.
    const struct {
        const char* what;
        WindowHandle window;
        uint32_t flags;
        HResult result;
    } levels[] = {
        {"non-exclusive foreground", window, discl::NonExclusive | discl::Foreground, di::Ok},
        {"non-exclusive background", window, discl::NonExclusive | discl::Background, di::Ok},
        {"exclusive", window, discl::Exclusive | discl::Foreground, dierr::Unsupported},
        {"no sharing flag", window, discl::Foreground, dierr::InvalidParam},
        {"no time flag", window, discl::NonExclusive, dierr::InvalidParam},
        {"both sharing flags", window, discl::Exclusive | discl::NonExclusive | discl::Foreground,
         dierr::InvalidParam},
        {"both time flags", window, discl::NonExclusive | discl::Foreground | discl::Background,
         dierr::InvalidParam},
        {"an unknown flag", window, discl::NonExclusive | discl::Foreground | 0x100, dierr::InvalidParam},
        {"no window", nullptr, discl::NonExclusive | discl::Foreground, dierr::InvalidParam},
    };
    // One device goes through all the rows. This works because it is not acquired yet, and a level
    // may be set again until then.
    for (const auto& level : levels) {
        SCOPED_TRACE(level.what);
        EXPECT_EQ(keyboard->SetCooperativeLevel(level.window, level.flags), level.result);
    }

    // The refused rows came after the accepted ones, yet the device can still be acquired with the
    // level it has.
    ASSERT_EQ(keyboard->SetDataFormat(DataFormat::Keyboard), di::Ok);
    ASSERT_EQ(keyboard->Acquire(), di::Ok);
    // Acquiring twice is no error, but NoEffect tells it apart from a real acquisition.
    EXPECT_EQ(keyboard->Acquire(), di::NoEffect);
    // Settings are frozen while the device is acquired, even when the new value equals the old
    // one.
    EXPECT_EQ(keyboard->SetDataFormat(DataFormat::Keyboard), dierr::Acquired);
    EXPECT_EQ(keyboard->SetCooperativeLevel(window, discl::NonExclusive | discl::Foreground),
              dierr::Acquired);
}

TEST_F(InputDeviceTest, AReadNeedsTheDeviceAcquiredAndItsOwnState) {
    auto keyboard = Make(InputDeviceType::Keyboard);
    KeyboardState keys{};
    MouseState mouse;
    // The key goes down before the acquisition, and the read after it still shows the key as down:
    // the keyboard reports what is held now, not changes since Acquire.
    headless::SetKey(dik::Z, true);
    EXPECT_EQ(keyboard->GetDeviceState(keys), dierr::NotAcquired);
    EXPECT_EQ(keys[dik::Z], 0) << "a failed read leaves the state untouched";
    ASSERT_EQ(keyboard->Acquire(), di::Ok);
    // A keyboard does not fill a mouse state, even while it is acquired.
    EXPECT_EQ(keyboard->GetDeviceState(mouse), dierr::InvalidParam);
    ASSERT_EQ(keyboard->GetDeviceState(keys), di::Ok);
    // A key that is down reads as 0x80, one that is up as 0.
    EXPECT_EQ(keys[dik::Z], 0x80);
    EXPECT_EQ(keys[dik::X], 0);
    EXPECT_EQ(keyboard->Unacquire(), di::Ok);
    EXPECT_EQ(keyboard->Unacquire(), di::NoEffect);
    EXPECT_EQ(keyboard->GetDeviceState(keys), dierr::NotAcquired);
}

TEST_F(InputDeviceTest, LeavingTheForegroundLosesAForegroundDeviceOnly) {
    // Both keyboards share one window and differ in the time flag alone, so any difference below
    // comes from that flag.
    auto front = Make(InputDeviceType::Keyboard);
    auto back = Make(InputDeviceType::Keyboard, discl::NonExclusive | discl::Background);
    ASSERT_EQ(front->Acquire(), di::Ok);
    ASSERT_EQ(back->Acquire(), di::Ok);
    KeyboardState keys{};

    headless::SetForeground(false);
    // The loss is reported once. That read also drops the acquisition, so the next one finds a
    // device that is merely not acquired.
    EXPECT_EQ(front->GetDeviceState(keys), dierr::InputLost);
    EXPECT_EQ(front->GetDeviceState(keys), dierr::NotAcquired);
    EXPECT_EQ(front->Acquire(), dierr::OtherAppHasPrio);
    EXPECT_EQ(back->GetDeviceState(keys), di::Ok);

    headless::SetForeground(true);
    // Coming back to the foreground does not restore the device; the caller has to acquire it
    // again.
    EXPECT_EQ(front->Acquire(), di::Ok);
    EXPECT_EQ(front->GetDeviceState(keys), di::Ok);
}

TEST_F(InputDeviceTest, FocusLostAndRegainedBetweenReadsStillReadsAsLost) {
    auto keyboard = Make(InputDeviceType::Keyboard);
    ASSERT_EQ(keyboard->Acquire(), di::Ok);
    // By the time of the read the focus is back, so a device that looked at the foreground just
    // then would miss the loss. It has to remember it.
    headless::SetForeground(false);
    headless::SetForeground(true);
    KeyboardState keys{};
    EXPECT_EQ(keyboard->GetDeviceState(keys), dierr::InputLost);
    EXPECT_EQ(keyboard->Acquire(), di::Ok);
    EXPECT_EQ(keyboard->GetDeviceState(keys), di::Ok);
}

TEST_F(InputDeviceTest, TheMouseReportsMotionSinceTheLastReadAndSignalsChanges) {
    auto mouse = Make(InputDeviceType::Mouse);
    // Neither manual-reset nor signalled at the start: one successful wait uses the signal up.
    Event changed(false, false);
    ASSERT_EQ(mouse->SetEventNotification(&changed), di::Ok);

    headless::MoveMouse(50, 50, 120); // before the acquisition: not the caller's
    EXPECT_FALSE(changed.WaitFor(0));
    ASSERT_EQ(mouse->Acquire(), di::Ok);
    // The event is a setting like the format, so it cannot be taken away while the device is
    // acquired.
    EXPECT_EQ(mouse->SetEventNotification(nullptr), dierr::Acquired);

    headless::MoveMouse(3, -4);
    headless::MoveMouse(2, 1, -240);
    headless::SetMouseButton(1, true);
    // Three changes came in, but they leave one signal: the first wait takes it and the second
    // finds nothing.
    EXPECT_TRUE(changed.WaitFor(0));
    EXPECT_FALSE(changed.WaitFor(0)) << "the event resets itself";

    MouseState state;
    ASSERT_EQ(mouse->GetDeviceState(state), di::Ok);
    // Motion adds up over the calls since Acquire: x is 3 + 2 = 5, y is -4 + 1 = -3, and the wheel
    // has the single -240. The 50, 50, 120 from before does not show.
    EXPECT_EQ(state.x, 5);
    EXPECT_EQ(state.y, -3);
    EXPECT_EQ(state.z, -240);
    EXPECT_EQ(state.buttons, (std::array<uint8_t, 4>{0, 0x80, 0, 0}));

    // The first read used the motion up, so with no new movement the axes are back at zero.
    ASSERT_EQ(mouse->GetDeviceState(state), di::Ok);
    EXPECT_EQ(state.x, 0);
    EXPECT_EQ(state.y, 0);
    EXPECT_EQ(state.z, 0);
    EXPECT_FALSE(changed.WaitFor(0));
}

TEST_F(InputDeviceTest, TheCursorIsReadForAWindowOnly) {
    // Both values may lie outside the window; they must come through without being clamped.
    headless::SetCursorPos(-7, 1200);
    int32_t x = 1, y = 2;
    // Without a window the call fails and leaves x and y as they were, which their different start
    // values make visible.
    EXPECT_FALSE(GetCursorClientPos(nullptr, x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    ASSERT_TRUE(GetCursorClientPos(window, x, y));
    EXPECT_EQ(x, -7);
    EXPECT_EQ(y, 1200);
}
