/*
 * Test calls write one shared state, and the keyboard and mouse devices read it through the hooks
 * they override from InputDeviceBase. Keys, buttons and the cursor are levels held in that state,
 * while motion adds up inside each acquired mouse until it is read. A device joins the shared list
 * in its constructor and leaves it in its destructor, so the setters can reach living devices to
 * report a change or a lost focus. Armed failures are kept per device type, not per device.
 */
#include "platform/headless/HeadlessInput.h"
#include "platform/InputDeviceBase.h"
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace platform::headless {
namespace {

constexpr uint8_t kDown = 0x80;

class HeadlessInputDevice;

struct ReadFailure {
    HResult result = di::Ok;
    int count = 0;
};

struct InputState {
    KeyboardState keys{};
    std::array<uint8_t, 4> buttons{};
    int32_t cursorX = 0, cursorY = 0;
    bool foreground = true;
    // Indexed by InputDeviceType.
    std::array<std::optional<HResult>, 2> failCreate;
    std::array<std::optional<HResult>, 2> failAcquire;
    std::array<ReadFailure, 2> failRead;
    std::vector<HeadlessInputDevice*> devices; // alive, borrowed
};

// Never destroyed, so that devices released at process exit can still leave it.
InputState& State() {
    static auto* state = new InputState;
    return *state;
}

size_t Index(InputDeviceType type) {
    return static_cast<size_t>(type);
}

// Swapping with an empty optional hands out the failure and disarms it in one step, so an armed
// failure hits one call and the next succeeds.
std::optional<HResult> Take(std::optional<HResult>& failure) {
    std::optional<HResult> result;
    result.swap(failure);
    return result;
}

class HeadlessInputDevice final : public InputDeviceBase {
public:
    explicit HeadlessInputDevice(InputDeviceType type) : InputDeviceBase(type) {
        State().devices.push_back(this);
    }
    ~HeadlessInputDevice() override { std::erase(State().devices, this); }
    HeadlessInputDevice(const HeadlessInputDevice&) = delete;
    HeadlessInputDevice& operator=(const HeadlessInputDevice&) = delete;

    using InputDeviceBase::OnFocusLost;
    using InputDeviceBase::Type;

    void Changed() { OnStateChanged(); }

    // Motion while the device is not acquired is dropped, not saved for later. Otherwise it
    // accumulates: moves of (3, 0) and (4, -2) are read once as (7, -2), and the following read
    // gives (0, 0).
    void Move(int32_t dx, int32_t dy, int32_t wheel) {
        if (!IsAcquired()) return;
        m_dx += dx;
        m_dy += dy;
        m_dz += wheel;
        OnStateChanged();
    }

private:
    [[nodiscard]] bool IsWindow(WindowHandle window) const override { return window != nullptr; }
    [[nodiscard]] bool HasInputFocus(WindowHandle) const override { return State().foreground; }

    // An armed failure leaves the old motion alone; a successful acquisition starts counting from
    // zero, so motion from an earlier acquisition is not reported.
    HResult OnAcquire() override {
        if (const auto failure = Take(State().failAcquire[Index(Type())])) return *failure;
        m_dx = m_dy = m_dz = 0;
        return di::Ok;
    }

    // Counts down one failure per read. With a count of 2, two reads return the result and the
    // third goes through. The count belongs to the type, so two mice would use it up between them.
    [[nodiscard]] static std::optional<HResult> ReadFault(InputDeviceType type) {
        ReadFailure& failure = State().failRead[Index(type)];
        if (failure.count <= 0) return std::nullopt;
        --failure.count;
        return failure.result;
    }

    HResult ReadKeys(KeyboardState& keys) override {
        if (const auto failure = ReadFault(Type())) return *failure;
        keys = State().keys;
        return di::Ok;
    }

    // Motion is relative and is consumed by the read, whereas buttons are copied as they stand
    // now. A failed read returns before the zeroing, so its motion is still there for the next
    // successful one.
    HResult ReadMouse(MouseState& mouse) override {
        if (const auto failure = ReadFault(Type())) return *failure;
        mouse.x = m_dx;
        mouse.y = m_dy;
        mouse.z = m_dz;
        m_dx = m_dy = m_dz = 0;
        mouse.buttons = State().buttons;
        return di::Ok;
    }

    int32_t m_dx = 0, m_dy = 0, m_dz = 0;
};

class HeadlessDirectInput final : public IDirectInput {
public:
    HResult CreateDevice(InputDeviceType type, std::shared_ptr<IInputDevice>& device) override {
        // On failure the caller's pointer is left as it was.
        if (const auto failure = Take(State().failCreate[Index(type)])) return *failure;
        device = std::make_shared<HeadlessInputDevice>(type);
        return di::Ok;
    }
};

template <class Action> void ForEachDevice(InputDeviceType type, Action action) {
    // A copy: an action must not see the list change under it.
    const std::vector<HeadlessInputDevice*> devices = State().devices;
    for (HeadlessInputDevice* device : devices)
        if (device->Type() == type) action(*device);
}

} // namespace

HResult CreateDirectInput(std::unique_ptr<IDirectInput>& input) {
    input = std::make_unique<HeadlessDirectInput>();
    return di::Ok;
}

// Every non-null window gets the same position, since the test sets it directly in client
// coordinates. For a null window x and y are not written.
bool CursorClientPos(WindowHandle window, int32_t& x, int32_t& y) {
    if (window == nullptr) return false;
    x = State().cursorX;
    y = State().cursorY;
    return true;
}

void SetKey(uint8_t dik, bool down) {
    const uint8_t value = down ? kDown : 0;
    // Setting a key to the state it already has reports no change, so holding a key down does not
    // signal the devices again.
    if (State().keys[dik] == value) return;
    State().keys[dik] = value;
    ForEachDevice(InputDeviceType::Keyboard, [](HeadlessInputDevice& device) { device.Changed(); });
}

void SetMouseButton(size_t button, bool down) {
    if (button >= State().buttons.size()) return;
    const uint8_t value = down ? kDown : 0;
    if (State().buttons[button] == value) return;
    State().buttons[button] = value;
    ForEachDevice(InputDeviceType::Mouse, [](HeadlessInputDevice& device) { device.Changed(); });
}

void MoveMouse(int32_t dx, int32_t dy, int32_t wheel) {
    ForEachDevice(InputDeviceType::Mouse, [&](HeadlessInputDevice& device) { device.Move(dx, dy, wheel); });
}

void SetCursorPos(int32_t x, int32_t y) {
    State().cursorX = x;
    State().cursorY = y;
}

void SetForeground(bool foreground) {
    // The flag has to change before the devices are told, so that HasInputFocus already answers
    // false while they handle the loss. Coming back to the foreground sets the flag and notifies
    // no device.
    State().foreground = foreground;
    if (foreground) return;
    ForEachDevice(InputDeviceType::Keyboard, [](HeadlessInputDevice& device) { device.OnFocusLost(); });
    ForEachDevice(InputDeviceType::Mouse, [](HeadlessInputDevice& device) { device.OnFocusLost(); });
}

void FailNextCreateDevice(InputDeviceType type, HResult result) {
    State().failCreate[Index(type)] = result;
}
void FailNextAcquire(InputDeviceType type, HResult result) {
    State().failAcquire[Index(type)] = result;
}
void FailNextReads(InputDeviceType type, HResult result, int count) {
    State().failRead[Index(type)] = {result, count};
}

// The device list is deliberately not cleared: it holds borrowed pointers that each device removes
// itself, and a device missing from it would no longer hear of changes. No device is notified of
// the reset.
void ResetInput() {
    InputState& state = State();
    state.keys = {};
    state.buttons = {};
    state.cursorX = state.cursorY = 0;
    state.foreground = true;
    state.failCreate = {};
    state.failAcquire = {};
    state.failRead = {};
}

} // namespace platform::headless
