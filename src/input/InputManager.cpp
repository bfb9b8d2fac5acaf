#include "input/InputManager.h"
#include "app/cApplication.h"
#include <algorithm>

namespace {

constexpr size_t kKeyboardSlot = 0;
constexpr size_t kSummarySlot = 1;
constexpr size_t kMouseSlot = 2;
constexpr uint32_t kChangedFlagSlot = 15;
constexpr int kMaxRetries = 5;
constexpr uint32_t kCooperativeLevel = platform::discl::NonExclusive | platform::discl::Foreground;

bool Failed(platform::HResult result) {
    return result < 0;
}

platform::WindowHandle ApplicationWindow() {
    return cApplication::Exists() ? cApplication::Instance()->GetHandle() : nullptr;
}

// A device that cannot be read is acquired and read again, five times at most.
// The count is kept whether or not acquiring succeeds, so that a device that
// acquires but still cannot be read does not hold up the frame for ever.
template <class State> bool ReadWithRetries(platform::IInputDevice& device, State& state) {
    int retries = 0;
    while (Failed(device.GetDeviceState(state))) {
        device.Acquire();
        if (retries == kMaxRetries) return false;
        ++retries;
    }
    return true;
}

} // namespace

InputManager::~InputManager() {
    for (Slot& slot : m_slots) {
        if (slot.device) slot.device->Unacquire();
        slot.device.reset();
    }
    m_input.reset();
}

bool InputManager::Init(bool /*withJoysticks*/) {
    // The application window is a top-level window (the game gives it no
    // parent), so it is the window for the cooperative level.
    const platform::WindowHandle window = ApplicationWindow();
    if (Failed(platform::DirectInputCreate(platform::kDirectInputVersion, m_input))) return false;
    if (!OpenKeyboard(window) || !OpenMouse(window)) return false;
    ReadCursor();
    return true;
}

bool InputManager::OpenKeyboard(platform::WindowHandle window) {
    std::shared_ptr<platform::IInputDevice> keyboard;
    if (Failed(m_input->CreateDevice(platform::InputDeviceType::Keyboard, keyboard))) return false;
    if (Failed(keyboard->SetDataFormat(platform::DataFormat::Keyboard))) return false;
    if (Failed(keyboard->SetCooperativeLevel(window, kCooperativeLevel))) return false;
    // A device enters its slots only once it is set up, so that a half-made
    // one is never read (each read would fail and cost the frame its retries).
    m_slots[kKeyboardSlot].device = keyboard;
    m_slots[kSummarySlot].device = keyboard;
    return true;
}

bool InputManager::OpenMouse(platform::WindowHandle window) {
    std::shared_ptr<platform::IInputDevice> mouse;
    if (Failed(m_input->CreateDevice(platform::InputDeviceType::Mouse, mouse))) return false;
    if (Failed(mouse->SetDataFormat(platform::DataFormat::Mouse))) return false;
    if (Failed(mouse->SetCooperativeLevel(window, kCooperativeLevel))) return false;
    if (Failed(mouse->SetEventNotification(&m_notification))) return false;
    m_slots[kMouseSlot].device = mouse;
    return true;
}

bool InputManager::Update(float /*frameTime*/) {
    if (!ReadKeyboard()) {
        for (Slot& slot : m_slots)
            Hold(slot);
        m_anythingChanged = false;
        return false;
    }
    if (!ReadMouse()) {
        Hold(m_slots[kMouseSlot]);
        UpdateAnythingChanged();
        return false;
    }
    ReadCursor();
    UpdateAnythingChanged();
    return true;
}

bool InputManager::ReadKeyboard() {
    Slot& keys = m_slots[kKeyboardSlot];
    Slot& summary = m_slots[kSummarySlot];
    if (!keys.device) return true;

    // Read into a buffer of its own: a failed read must leave this frame's and
    // the last frame's states as they were, or keys would seem to go down and up.
    platform::KeyboardState read{};
    if (!ReadWithRetries(*keys.device, read)) return false;
    keys.previous = keys.current;
    keys.current = read;
    keys.changed = !std::equal(keys.current.begin(), keys.current.end() - 1, keys.previous.begin());

    const auto either = [&keys](uint8_t first, uint8_t second) -> uint8_t {
        return keys.current[first] != 0 || keys.current[second] != 0 ? 1 : 0;
    };
    summary.previous = summary.current;
    summary.current[0] = either(platform::dik::Return, platform::dik::NumpadEnter);
    summary.current[1] = either(platform::dik::LMenu, platform::dik::RMenu);
    summary.current[2] = either(platform::dik::LControl, platform::dik::RControl);
    summary.current[3] = either(platform::dik::LShift, platform::dik::RShift);
    summary.changed =
        !std::equal(summary.current.begin(), summary.current.begin() + 4, summary.previous.begin());
    summary.current[255] =
        std::any_of(keys.current.begin(), keys.current.end(), [](uint8_t byte) { return byte != 0; }) ? 1 : 0;
    return true;
}

bool InputManager::ReadMouse() {
    Slot& mouse = m_slots[kMouseSlot];
    if (!mouse.device) return true;

    mouse.changed = m_notification.WaitFor(0);
    platform::MouseState state;
    if (!ReadWithRetries(*mouse.device, state)) return false;
    mouse.previous = mouse.current;
    for (size_t i = 0; i < state.buttons.size(); ++i)
        mouse.current[i] = static_cast<uint8_t>(state.buttons[i] >> 7);
    return true;
}

void InputManager::ReadCursor() {
    int32_t x = 0, y = 0;
    if (!platform::GetCursorClientPos(ApplicationWindow(), x, y)) return;
    m_mouse = {static_cast<float>(x), static_cast<float>(y)};
}

void InputManager::Hold(Slot& slot) {
    slot.previous = slot.current;
    slot.changed = false;
}

void InputManager::UpdateAnythingChanged() {
    m_anythingChanged =
        std::any_of(m_slots.begin(), m_slots.end(), [](const Slot& slot) { return slot.changed; });
}

const InputManager::Slot* InputManager::SlotOf(uint32_t code) const {
    const uint32_t slot = (code >> 8) & 0xF;
    return slot < kSlotCount ? &m_slots[slot] : nullptr;
}

bool InputManager::IsKeyDown(uint32_t code) const {
    if (((code >> 8) & 0xF) == kChangedFlagSlot) return m_anythingChanged;
    const Slot* slot = SlotOf(code);
    return slot != nullptr && slot->current[code & 0xFF] != 0;
}

bool InputManager::IsKeyPressed(uint32_t code) const {
    const Slot* slot = SlotOf(code);
    const uint32_t index = code & 0xFF;
    return slot != nullptr && slot->current[index] != slot->previous[index] && slot->current[index] != 0;
}

bool InputManager::IsKeyReleased(uint32_t code) const {
    const Slot* slot = SlotOf(code);
    const uint32_t index = code & 0xFF;
    return slot != nullptr && slot->current[index] != slot->previous[index] && slot->current[index] == 0;
}
