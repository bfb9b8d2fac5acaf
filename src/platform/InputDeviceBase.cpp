/*
 * Keeps the acquisition state of an input device and guards its reads with it. The configuration
 * calls are refused while the device is acquired, so the format, window and foreground flag that
 * Acquire relied on cannot change under it. Each GetDeviceState runs BeginRead, then the backend's
 * ReadKeys or ReadMouse, then EndRead; m_acquired and m_lost carry the outcome from one call to
 * the next.
 */
#include "platform/InputDeviceBase.h"
#include "platform/Thread.h"

namespace platform {

HResult InputDeviceBase::SetDataFormat(DataFormat format) {
    if (m_acquired) return dierr::Acquired;
    const DataFormat own = m_type == InputDeviceType::Keyboard ? DataFormat::Keyboard : DataFormat::Mouse;
    if (format != own) return dierr::InvalidParam;
    m_format = format;
    return di::Ok;
}

HResult InputDeviceBase::SetCooperativeLevel(WindowHandle window, uint32_t flags) {
    if (m_acquired) return dierr::Acquired;
    const uint32_t sharing = flags & (discl::Exclusive | discl::NonExclusive);
    const uint32_t when = flags & (discl::Foreground | discl::Background);
    const uint32_t known = discl::Exclusive | discl::NonExclusive | discl::Foreground | discl::Background;
    // Exactly one flag of each pair is required. Exclusive with Foreground (0x5) passes here and
    // is refused below as Unsupported; NonExclusive alone (0x2) fails because when is 0.
    if ((flags & ~known) != 0 || sharing == (discl::Exclusive | discl::NonExclusive) || sharing == 0 ||
        when == (discl::Foreground | discl::Background) || when == 0)
        return dierr::InvalidParam;
    if (sharing == discl::Exclusive) return dierr::Unsupported;
    if (!IsWindow(window)) return dierr::InvalidParam;
    m_window = window;
    m_foreground = when == discl::Foreground;
    return di::Ok;
}

HResult InputDeviceBase::SetEventNotification(Event* event) {
    if (m_acquired) return dierr::Acquired;
    m_event = event;
    return di::Ok;
}

HResult InputDeviceBase::Acquire() {
    if (m_format == DataFormat::None) return dierr::InvalidParam;
    if (m_foreground && !HasInputFocus(m_window)) return dierr::OtherAppHasPrio;
    if (m_acquired) return di::NoEffect;
    const HResult result = OnAcquire();
    if (result < 0) return result;
    m_acquired = true;
    m_lost = false;
    return di::Ok;
}

HResult InputDeviceBase::Unacquire() {
    // An explicit release also drops a pending loss, so the next read answers NotAcquired and not
    // InputLost.
    m_lost = false;
    if (!m_acquired) return di::NoEffect;
    m_acquired = false;
    return di::Ok;
}

void InputDeviceBase::OnFocusLost() {
    if (!m_foreground || !m_acquired) return;
    m_acquired = false;
    m_lost = true;
}

void InputDeviceBase::OnStateChanged() {
    if (m_acquired && m_event != nullptr) m_event->Set();
}

HResult InputDeviceBase::BeginRead(InputDeviceType wanted) {
    if (wanted != m_type) return dierr::InvalidParam;
    // Clearing the flag makes the loss show once; later reads answer NotAcquired until Acquire
    // succeeds.
    if (m_lost) {
        m_lost = false;
        return dierr::InputLost;
    }
    if (!m_acquired) return dierr::NotAcquired;
    // The backend may not have told us of a focus change yet.
    if (m_foreground && !HasInputFocus(m_window)) {
        m_acquired = false;
        return dierr::InputLost;
    }
    return di::Ok;
}

HResult InputDeviceBase::EndRead(HResult result) {
    if (result == dierr::InputLost) m_acquired = false;
    return result;
}

HResult InputDeviceBase::GetDeviceState(KeyboardState& keys) {
    if (const HResult result = BeginRead(InputDeviceType::Keyboard); result < 0) return result;
    // Read into a local, so a failed backend read leaves the caller's keys as they were.
    KeyboardState read{};
    const HResult result = EndRead(ReadKeys(read));
    if (result >= 0) keys = read;
    return result;
}

HResult InputDeviceBase::GetDeviceState(MouseState& mouse) {
    if (const HResult result = BeginRead(InputDeviceType::Mouse); result < 0) return result;
    MouseState read;
    const HResult result = EndRead(ReadMouse(read));
    if (result >= 0) mouse = read;
    return result;
}

} // namespace platform
