#pragma once
#include "platform/InputDevice.h"

// Only the input backends include this header.
namespace platform {

// The DirectInput rules both backends keep alike: which data format and
// cooperative level a device accepts, when it may be acquired, and how a lost
// foreground acquisition reads. A backend says whether its window has the
// input focus and supplies the raw states.
class InputDeviceBase : public IInputDevice {
public:
    explicit InputDeviceBase(InputDeviceType type) : m_type(type) {}

    HResult SetDataFormat(DataFormat format) final;
    HResult SetCooperativeLevel(WindowHandle window, uint32_t flags) final;
    HResult SetEventNotification(Event* event) final;
    HResult Acquire() final;
    HResult Unacquire() final;
    HResult GetDeviceState(KeyboardState& keys) final;
    HResult GetDeviceState(MouseState& mouse) final;

protected:
    [[nodiscard]] InputDeviceType Type() const { return m_type; }
    [[nodiscard]] WindowHandle CooperativeWindow() const { return m_window; }
    [[nodiscard]] bool IsAcquired() const { return m_acquired; }

    // The backend tells the device that its window lost the input focus: a
    // foreground device loses its acquisition and its next read says so.
    void OnFocusLost();
    // The backend tells the device that its state changed: the notification
    // event is set while the device is acquired.
    void OnStateChanged();

    [[nodiscard]] virtual bool IsWindow(WindowHandle window) const = 0;
    [[nodiscard]] virtual bool HasInputFocus(WindowHandle window) const = 0;
    // Called when the device becomes acquired; a failure keeps it unacquired.
    virtual HResult OnAcquire() { return di::Ok; }
    // The current state of an acquired device; called only for the device's own type.
    virtual HResult ReadKeys(KeyboardState& keys) = 0;
    virtual HResult ReadMouse(MouseState& mouse) = 0;

private:
    // The checks every read makes before the backend is asked.
    HResult BeginRead(InputDeviceType wanted);
    // A read the backend failed with InputLost leaves the device unacquired.
    HResult EndRead(HResult result);

    InputDeviceType m_type;
    DataFormat m_format = DataFormat::None;
    WindowHandle m_window = nullptr;
    bool m_foreground = false;
    Event* m_event = nullptr; // borrowed
    bool m_acquired = false;
    bool m_lost = false; // acquisition lost since the last read
};

} // namespace platform
