#pragma once
#include "core/Singletone.h"
#include "core/Vector2.h"
#include "platform/InputDevice.h"
#include "platform/Thread.h"
#include <array>
#include <cstdint>
#include <memory>

// Key codes: (slot << 8) | index. Slot 0 is the keyboard, indexed by the
// standard keyboard codes (platform::dik, so a keyboard key's code is its dik
// value); slot 1 a summary of both keys of a kind; slot 2 the mouse buttons;
// slot 15 whether anything changed at the last read, whatever the index.
namespace key {
constexpr uint32_t Code(uint32_t slot, uint32_t index) {
    return (slot << 8) | index;
}

constexpr uint32_t Escape = platform::dik::Escape;
constexpr uint32_t Enter = Code(1, 0); // either Enter key
constexpr uint32_t Alt = Code(1, 1);
constexpr uint32_t Ctrl = Code(1, 2);
constexpr uint32_t Shift = Code(1, 3);
constexpr uint32_t AnyKey = Code(1, 255);
constexpr uint32_t MouseLeft = Code(2, 0);
constexpr uint32_t MouseRight = Code(2, 1);
constexpr uint32_t MouseMiddle = Code(2, 2);
constexpr uint32_t MouseFourth = Code(2, 3);
constexpr uint32_t AnythingChanged = Code(15, 0);
} // namespace key

// The keyboard and mouse states of this frame and the last, read once per
// frame, and the cursor in the application window's client area.
class InputManager : public Singletone<InputManager> {
public:
    InputManager() = default;
    ~InputManager() override;

    // Opens the keyboard and the mouse for the application window; joysticks
    // are not used by the game. False at the first step that fails; the
    // devices set up completely before it stay in use.
    bool Init(bool withJoysticks);
    // Reads the keyboard, the mouse and the cursor. False when a device could
    // not be read even after re-acquiring it; the reading stops there, and the
    // states not read this frame hold still: nothing in them goes down or up.
    bool Update(float frameTime);

    // Slot 15: whether anything changed. Otherwise whether the key is down.
    [[nodiscard]] bool IsKeyDown(uint32_t code) const;
    // The key went down at the last read.
    [[nodiscard]] bool IsKeyPressed(uint32_t code) const;
    // The key came up at the last read.
    [[nodiscard]] bool IsKeyReleased(uint32_t code) const;

    // The cursor in client coordinates, also outside the client area.
    [[nodiscard]] const Vector2& GetMousePosition() const { return m_mouse; }

private:
    static constexpr size_t kSlotCount = 7;

    struct Slot {
        std::shared_ptr<platform::IInputDevice> device; // shared by the keyboard's two slots
        std::array<uint8_t, 256> current{};
        std::array<uint8_t, 256> previous{};
        bool changed = false;
    };

    // Null for a code whose slot holds no states.
    [[nodiscard]] const Slot* SlotOf(uint32_t code) const;
    bool OpenKeyboard(platform::WindowHandle window);
    bool OpenMouse(platform::WindowHandle window);
    bool ReadKeyboard();
    bool ReadMouse();
    void ReadCursor();
    // A frame without a new reading: nothing went down or up.
    static void Hold(Slot& slot);
    void UpdateAnythingChanged();

    platform::Event m_notification{false, false}; // set by the mouse; outlives it
    std::unique_ptr<platform::IDirectInput> m_input;
    std::array<Slot, kSlotCount> m_slots;
    Vector2 m_mouse;
    bool m_anythingChanged = false;
};
