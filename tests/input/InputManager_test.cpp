/*
 * Feeds simulated keys, mouse buttons and cursor positions to the input manager and checks what it
 * reports after an update. A case first sets the simulated devices, then runs one update, then
 * asks by code whether something is down, was just pressed or was just released. Those answers
 * compare two updates in a row, so cases let go of what they pressed and run another update before
 * the next round. The window has to exist before the manager's Init, which fails without it. Cases
 * about Init itself use a fixture that stops short of making the window.
 */
#include "app/cApplication.h"
#include "input/InputManager.h"
#include "platform/System.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessInput.h"
#include "support/HeadlessTest.h"
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

namespace fs = std::filesystem;

constexpr const char* kTitle = "Input Test";

// A fresh start inside a case: no singleton, a clean backend, the window made.
void StartWithWindow() {
    SingletoneBase::DestroyAll();
    headless::Reset();
    headless::ResetInput();
    // A fatal assertion in a helper returns from the helper alone: the calling case is marked as
    // failed but still runs on.
    ASSERT_TRUE(cApplication::Instance()->Create({}, kTitle, kTitle));
}

// The window's single-instance lock is system-wide; a runtime folder of the
// process's own keeps cases that CTest runs side by side apart.
class WindowTest : public HeadlessTest {
protected:
    void SetUp() override {
        // The process id in the name is what keeps two test processes apart; cases within one
        // process share the path in turn.
        runtime = fs::temp_directory_path() / ("input_test_" + std::to_string(GetCurrentProcessId()));
        fs::create_directories(runtime);
        // Set before the base set-up and before a window is made, so that the lock is looked for
        // in this folder from the start.
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        HeadlessTest::SetUp();
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the case.
        std::error_code ignored;
        fs::remove_all(runtime, ignored);
    }
    fs::path runtime;
};

// Adds a created window and an initialised manager, in that order. A fatal failure here keeps the
// test body from running.
class InputManagerTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(cApplication::Instance()->Create({}, kTitle, kTitle));
        input = InputManager::Instance();
        ASSERT_TRUE(input->Init(false));
    }

    // One update of 16 ms. The result is false when a device that was opened could not be read,
    // and true when no device is open at all.
    bool Frame() { return input->Update(0.016f); }

    // Borrowed from the singleton. It must not be used after SingletoneBase::DestroyAll().
    InputManager* input = nullptr;
};

// Ties a code the manager understands to the call that moves the matching simulated control, so
// one loop can cover keyboard and mouse.
struct Control {
    const char* name;
    uint32_t code;
    std::function<void(bool)> set;
};

// The key's code is written as a number on purpose of the check: slot 0 in the upper digit, index
// 0x2C below it, which is the same value as dik::Z.
const Control kControls[] = {
    {"key Z", 0x02C, [](bool down) { headless::SetKey(dik::Z, down); }},
    {"left mouse button", key::MouseLeft, [](bool down) { headless::SetMouseButton(0, down); }},
    {"right mouse button", key::MouseRight, [](bool down) { headless::SetMouseButton(1, down); }},
};

} // namespace

TEST_F(InputManagerTest, AKeyOrButtonIsPressedOnceDownWhileHeldAndReleasedOnce) {
    // The down column is the input and the rest is expected. Pressed needs down now and up in the
    // row before, as in rows 1 and 6; released is the reverse, as in row 4. Rows 2 and 3 are held
    // without a new press.
    const struct {
        bool down, pressed, held, released;
    } frames[] = {
        {false, false, false, false}, {true, true, true, false},   {true, false, true, false},
        {true, false, true, false},   {false, false, false, true}, {false, false, false, false},
        {true, true, true, false},
    };
    for (const Control& control : kControls) {
        SCOPED_TRACE(control.name);
        for (size_t i = 0; i < std::size(frames); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            control.set(frames[i].down);
            ASSERT_TRUE(Frame());
            EXPECT_EQ(input->IsKeyDown(control.code), frames[i].held);
            EXPECT_EQ(input->IsKeyPressed(control.code), frames[i].pressed);
            EXPECT_EQ(input->IsKeyReleased(control.code), frames[i].released);
        }
        // The last row leaves the control down. Letting go and updating once more starts the next
        // control from a clean state.
        control.set(false);
        ASSERT_TRUE(Frame());
    }
}

TEST_F(InputManagerTest, EitherKeyOfAPairSetsItsSummary) {
    const struct {
        uint8_t dik;
        uint32_t summary;
    } cases[] = {
        {dik::Return, key::Enter}, {dik::NumpadEnter, key::Enter}, {dik::LMenu, key::Alt},
        {dik::RMenu, key::Alt},    {dik::LControl, key::Ctrl},     {dik::RControl, key::Ctrl},
        {dik::LShift, key::Shift}, {dik::RShift, key::Shift},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("key 0x" + std::to_string(c.dik));
        headless::SetKey(c.dik, true);
        ASSERT_TRUE(Frame());
        EXPECT_TRUE(input->IsKeyDown(c.summary));
        EXPECT_TRUE(input->IsKeyPressed(c.summary));
        EXPECT_TRUE(input->IsKeyDown(key::AnyKey));
        // Neighbouring rows share a summary code. Were this key still down, the next one would
        // find the summary already held and give no press.
        headless::SetKey(c.dik, false);
        ASSERT_TRUE(Frame());
        EXPECT_FALSE(input->IsKeyDown(c.summary));
        EXPECT_TRUE(input->IsKeyReleased(c.summary));
        EXPECT_FALSE(input->IsKeyDown(key::AnyKey));
    }
}

// A summary code is down while at least one key of its pair is. Its press and release come from
// changes of that combined state, not from the single keys.
TEST_F(InputManagerTest, TheSecondCtrlKeyDoesNotPressCtrlAgainNorDoesLettingGoOfOneReleaseIt) {
    headless::SetKey(dik::LControl, true);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(input->IsKeyPressed(key::Ctrl));

    headless::SetKey(dik::RControl, true);
    ASSERT_TRUE(Frame());
    // The right key has an edge of its own in the same frame in which the summary has none.
    EXPECT_TRUE(input->IsKeyPressed(dik::RControl));
    EXPECT_FALSE(input->IsKeyPressed(key::Ctrl));

    headless::SetKey(dik::LControl, false);
    ASSERT_TRUE(Frame());
    // The right key alone still holds the summary down, so its release waits for the last key.
    EXPECT_TRUE(input->IsKeyDown(key::Ctrl));
    EXPECT_FALSE(input->IsKeyReleased(key::Ctrl));

    headless::SetKey(dik::RControl, false);
    ASSERT_TRUE(Frame());
    EXPECT_TRUE(input->IsKeyReleased(key::Ctrl));
}

TEST_F(InputManagerTest, AnyKeySetsTheAnyKeyCode) {
    for (const uint8_t code : {dik::A, dik::Escape, dik::F9, dik::Next, dik::Pause, dik::Numpad5}) {
        SCOPED_TRACE("key 0x" + std::to_string(code));
        headless::SetKey(code, true);
        ASSERT_TRUE(Frame());
        EXPECT_TRUE(input->IsKeyDown(key::AnyKey));
        EXPECT_TRUE(input->IsKeyPressed(key::AnyKey));
        // Without this release the any-key code would stay down and the next key would not count
        // as a press.
        headless::SetKey(code, false);
        ASSERT_TRUE(Frame());
        EXPECT_TRUE(input->IsKeyReleased(key::AnyKey));
    }
}

// A failed read keeps the last known held state and clears the edges, so nothing seems to be let
// go and the later good read is compared with the state before the failure.
TEST_F(InputManagerTest, AFailedReadShowsNoChangeAndTheNextReadNoPhantomPress) {
    for (const Control& control : kControls) {
        SCOPED_TRACE(control.name);
        // Clears the release edge left by the previous control.
        ASSERT_TRUE(Frame());
        control.set(true);
        ASSERT_TRUE(Frame());
        ASSERT_TRUE(input->IsKeyPressed(control.code));

        // In the background the devices cannot be read, and the update reports that by returning
        // false.
        headless::SetForeground(false);
        EXPECT_FALSE(Frame());
        EXPECT_TRUE(input->IsKeyDown(control.code));
        EXPECT_FALSE(input->IsKeyPressed(control.code));
        EXPECT_FALSE(input->IsKeyReleased(control.code));
        EXPECT_FALSE(input->IsKeyDown(key::AnythingChanged));

        // Back in front with the key still down: the devices are acquired
        // again and the key has not gone down a second time.
        headless::SetForeground(true);
        EXPECT_TRUE(Frame());
        EXPECT_TRUE(input->IsKeyDown(control.code));
        EXPECT_FALSE(input->IsKeyPressed(control.code));
        EXPECT_FALSE(input->IsKeyReleased(control.code));

        control.set(false);
        ASSERT_TRUE(Frame());
        EXPECT_TRUE(input->IsKeyReleased(control.code));
    }
}

// The two devices fail separately: a key that was read in this update still shows its press
// although the update as a whole returns false.
TEST_F(InputManagerTest, AFailedMouseReadKeepsTheKeyboardFrame) {
    headless::SetMouseButton(0, true);
    ASSERT_TRUE(Frame());
    headless::SetKey(dik::X, true);
    // A hundred failures outlast the retries of one update, so the mouse read surely fails.
    headless::FailNextReads(InputDeviceType::Mouse, dierr::InputLost, 100);
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(input->IsKeyPressed(dik::X));
    EXPECT_TRUE(input->IsKeyDown(key::AnythingChanged));
    // The button was already down at the last good read. It stays held, but the press edge of that
    // earlier frame is gone.
    EXPECT_TRUE(input->IsKeyDown(key::MouseLeft));
    EXPECT_FALSE(input->IsKeyPressed(key::MouseLeft));
}

// One update makes up to six attempts: the first and five retries. Five failures leave the sixth
// attempt to succeed, while six use them up.
TEST_F(InputManagerTest, AReadIsRetriedFiveTimesAndNoMore) {
    // Each failed read loses the acquisition; acquiring again always succeeds.
    const struct {
        int failures;
        bool read;
    } cases[] = {{1, true}, {5, true}, {6, false}, {1000, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.failures) + " failed reads");
        headless::SetKey(dik::C, true);
        headless::FailNextReads(InputDeviceType::Keyboard, dierr::InputLost, c.failures);
        EXPECT_EQ(Frame(), c.read);
        EXPECT_EQ(input->IsKeyPressed(dik::C), c.read);
        // Takes back the failures not yet used. After the case of 1000, six are spent and 994
        // would still spoil the next update.
        headless::FailNextReads(InputDeviceType::Keyboard, di::Ok, 0);
        headless::SetKey(dik::C, false);
        ASSERT_TRUE(Frame());
    }
}

TEST_F(InputManagerTest, CodesOfSlotsWithoutStatesAreNeverDown) {
    // Counted in an int because a uint8_t would wrap to 0 before reaching 256. With the keys and
    // buttons down, a code that wrongly fell back to a real state would show as down.
    for (int code = 1; code < 256; ++code)
        headless::SetKey(static_cast<uint8_t>(code), true);
    for (size_t button = 0; button < 4; ++button)
        headless::SetMouseButton(button, true);
    ASSERT_TRUE(Frame());
    for (uint32_t slot = 3; slot < 15; ++slot) {
        // Both ends of the index range and two values between them, tried in slots 3 to 14.
        for (const uint32_t index : {0u, 1u, 0x2Cu, 0xFFu}) {
            const uint32_t code = key::Code(slot, index);
            SCOPED_TRACE("code 0x" + std::to_string(code));
            EXPECT_FALSE(input->IsKeyDown(code));
            EXPECT_FALSE(input->IsKeyPressed(code));
            EXPECT_FALSE(input->IsKeyReleased(code));
        }
    }
}

// The rows run in order and build on one another: the key held in the third row is the one put
// down in the second.
TEST_F(InputManagerTest, SlotFifteenTellsWhetherAnythingChangedWhateverTheIndex) {
    const struct {
        const char* what;
        // Runs just before the update. An empty action stands for a frame in which the devices
        // have nothing new.
        std::function<void()> act;
        bool changed;
    } frames[] = {
        {"nothing", [] {}, false},
        {"a key goes down", [] { headless::SetKey(dik::Key1, true); }, true},
        {"the key is held", [] {}, false},
        {"the key comes up", [] { headless::SetKey(dik::Key1, false); }, true},
        {"the mouse moves", [] { headless::MoveMouse(3, -2); }, true},
        {"the wheel turns", [] { headless::MoveMouse(0, 0, 120); }, true},
        {"only the cursor moves", [] { headless::SetCursorPos(10, 10); }, false},
        {"a click between two reads",
         [] { headless::SetMouseButton(0, true), headless::SetMouseButton(0, false); }, true},
    };
    for (const auto& frame : frames) {
        SCOPED_TRACE(frame.what);
        frame.act();
        ASSERT_TRUE(Frame());
        // The click between two reads ends with the button up, as before, yet counts as a change.
        // Moving just the cursor does not, since the mouse itself reported no motion.
        EXPECT_EQ(input->IsKeyDown(key::AnythingChanged), frame.changed);
        // Slot 15 with index 0x2C. The index plays no part in the answer.
        EXPECT_EQ(input->IsKeyDown(0xF2C), frame.changed);
    }
}

// Buttons are judged by their state at the read. Down and up both happened before it, so the
// button is up in this frame as in the last, and there is no edge.
TEST_F(InputManagerTest, AClickShorterThanAFrameIsNotSeen) {
    headless::SetMouseButton(0, true);
    headless::SetMouseButton(0, false);
    ASSERT_TRUE(Frame());
    EXPECT_FALSE(input->IsKeyPressed(key::MouseLeft));
    EXPECT_FALSE(input->IsKeyDown(key::MouseLeft));
}

TEST_F(InputManagerTest, TheCursorFollowsTheClientCoordinatesAlsoOutsideTheWindow) {
    // The negative and the very large place show that positions are not clamped to the window.
    // Whole numbers of this size are exact as floats, so they can be compared for equality.
    const struct { int32_t x, y; } places[] = {{100, 200}, {-15, -40}, {5000, 3000}};
    for (const auto& place : places) {
        headless::SetCursorPos(place.x, place.y);
        ASSERT_TRUE(Frame());
        EXPECT_EQ(input->GetMousePosition().x, static_cast<float>(place.x));
        EXPECT_EQ(input->GetMousePosition().y, static_cast<float>(place.y));
    }
}

TEST_F(InputManagerTest, InitReadsTheCursor) {
    // Destroys the singletons, so the fixture's pointer is stale from here and the case asks for
    // the instance again.
    StartWithWindow();
    headless::SetCursorPos(321, 123);
    ASSERT_TRUE(InputManager::Instance()->Init(false));
    // No update has run since Init, so the position can only come from Init.
    EXPECT_EQ(InputManager::Instance()->GetMousePosition().x, 321.0f);
    EXPECT_EQ(InputManager::Instance()->GetMousePosition().y, 123.0f);
}

// Neither makes a window nor calls Init, which leaves both to the case.
class InputManagerInitTest : public WindowTest {};

TEST_F(InputManagerInitTest, AFailedInitLeavesUpdateWithTheDevicesThatWereOpened) {
    const struct {
        const char* why;
        std::function<void()> arrange;
        // Which devices still deliver after the failure. The keyboard is opened first, so without
        // it the mouse is not opened either, while a missing mouse leaves the keyboard working.
        bool keyboard, mouse;
    } cases[] = {
        {"no keyboard", [] { headless::FailNextCreateDevice(InputDeviceType::Keyboard, dierr::Generic); },
         false, false},
        {"no mouse", [] { headless::FailNextCreateDevice(InputDeviceType::Mouse, dierr::Generic); }, true,
         false},
        {"no application window", [] { SingletoneBase::DestroyAll(); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        StartWithWindow();
        // Comes after the fresh start, which would otherwise make the window again that the last
        // case takes away.
        c.arrange();
        // Taken after the arrangement, because the last case destroys the singletons and an
        // earlier reference would dangle.
        InputManager& input = *InputManager::Instance();
        EXPECT_FALSE(input.Init(false));

        headless::SetKey(dik::Escape, true);
        headless::SetMouseButton(0, true);
        // A device that was never opened is passed over and does not count as a failed read.
        EXPECT_TRUE(input.Update(0.016f));
        EXPECT_EQ(input.IsKeyPressed(dik::Escape), c.keyboard);
        EXPECT_EQ(input.IsKeyDown(key::AnyKey), c.keyboard);
        EXPECT_EQ(input.IsKeyPressed(key::MouseLeft), c.mouse);
    }
}

// With no device open, an update succeeds and leaves the state empty even though the simulated key
// is down.
TEST_F(InputManagerInitTest, UpdateWithoutInitReadsNothing) {
    headless::SetKey(dik::Escape, true);
    EXPECT_TRUE(InputManager::Instance()->Update(0.016f));
    EXPECT_FALSE(InputManager::Instance()->IsKeyDown(dik::Escape));
}
