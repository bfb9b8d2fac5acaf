#pragma once
#include "platform/Window.h"
#include <array>
#include <cstdint>
#include <memory>

// The keyboard and the mouse in the shape of DirectInput 7 as the input manager
// uses it: devices made for the system keyboard and mouse, given a data format
// and a cooperative level with the application window, acquired, and read as
// whole states once per frame. Results are the DirectInput values.
namespace platform {

class Event;

using HResult = int32_t;

namespace di {
constexpr HResult Ok = 0;
constexpr HResult NoEffect = 1; // already in the state asked for
} // namespace di

namespace dierr {
constexpr HResult Generic = static_cast<HResult>(0x80004005);
constexpr HResult Unsupported = static_cast<HResult>(0x80004001);
constexpr HResult OtherAppHasPrio =
    static_cast<HResult>(0x80070005); // foreground device, window not in front
constexpr HResult NotAcquired = static_cast<HResult>(0x8007000C);
constexpr HResult NotInitialized = static_cast<HResult>(0x80070015);
constexpr HResult InputLost = static_cast<HResult>(0x8007001E); // unacquired since the last read
constexpr HResult InvalidParam = static_cast<HResult>(0x80070057);
constexpr HResult Acquired = static_cast<HResult>(0x800700AA); // not allowed while acquired
} // namespace dierr

constexpr uint32_t kDirectInputVersion = 0x0700;

// Cooperative-level flags.
namespace discl {
constexpr uint32_t Exclusive = 0x1;
constexpr uint32_t NonExclusive = 0x2;
constexpr uint32_t Foreground = 0x4;
constexpr uint32_t Background = 0x8;
} // namespace discl

// The standard keyboard codes: the index of a key in the keyboard state. They
// are the PC keyboard's scan codes, the extended keys (those sent with an E0
// prefix) at scan code + 0x80.
namespace dik {
constexpr uint8_t Escape = 0x01, Key1 = 0x02, Key2 = 0x03, Key3 = 0x04, Key4 = 0x05, Key5 = 0x06, Key6 = 0x07,
                  Key7 = 0x08, Key8 = 0x09, Key9 = 0x0A, Key0 = 0x0B, Minus = 0x0C, Equals = 0x0D,
                  Back = 0x0E, Tab = 0x0F, Q = 0x10, W = 0x11, E = 0x12, R = 0x13, T = 0x14, Y = 0x15,
                  U = 0x16, I = 0x17, O = 0x18, P = 0x19, LBracket = 0x1A, RBracket = 0x1B, Return = 0x1C,
                  LControl = 0x1D, A = 0x1E, S = 0x1F, D = 0x20, F = 0x21, G = 0x22, H = 0x23, J = 0x24,
                  K = 0x25, L = 0x26, Semicolon = 0x27, Apostrophe = 0x28, Grave = 0x29, LShift = 0x2A,
                  Backslash = 0x2B, Z = 0x2C, X = 0x2D, C = 0x2E, V = 0x2F, B = 0x30, N = 0x31, M = 0x32,
                  Comma = 0x33, Period = 0x34, Slash = 0x35, RShift = 0x36, Multiply = 0x37, LMenu = 0x38,
                  Space = 0x39, Capital = 0x3A, F1 = 0x3B, F2 = 0x3C, F3 = 0x3D, F4 = 0x3E, F5 = 0x3F,
                  F6 = 0x40, F7 = 0x41, F8 = 0x42, F9 = 0x43, F10 = 0x44, NumLock = 0x45, Scroll = 0x46,
                  Numpad7 = 0x47, Numpad8 = 0x48, Numpad9 = 0x49, Subtract = 0x4A, Numpad4 = 0x4B,
                  Numpad5 = 0x4C, Numpad6 = 0x4D, Add = 0x4E, Numpad1 = 0x4F, Numpad2 = 0x50, Numpad3 = 0x51,
                  Numpad0 = 0x52, Decimal = 0x53, Oem102 = 0x56, F11 = 0x57, F12 = 0x58, F13 = 0x64,
                  F14 = 0x65, F15 = 0x66, Kana = 0x70, AbntC1 = 0x73, Convert = 0x79, NoConvert = 0x7B,
                  Yen = 0x7D, NumpadEquals = 0x8D, PrevTrack = 0x90, NextTrack = 0x99, NumpadEnter = 0x9C,
                  RControl = 0x9D, Mute = 0xA0, PlayPause = 0xA2, MediaStop = 0xA4, VolumeDown = 0xAE,
                  VolumeUp = 0xB0, NumpadComma = 0xB3, Divide = 0xB5, SysRq = 0xB7, RMenu = 0xB8,
                  Pause = 0xC5, Home = 0xC7, Up = 0xC8, Prior = 0xC9, Left = 0xCB, Right = 0xCD, End = 0xCF,
                  Down = 0xD0, Next = 0xD1, Insert = 0xD2, Delete = 0xD3, LWin = 0xDB, RWin = 0xDC,
                  Apps = 0xDD, Power = 0xDE, Sleep = 0xDF;
} // namespace dik

// GUID_SysKeyboard and GUID_SysMouse.
enum class InputDeviceType { Keyboard, Mouse };
// c_dfDIKeyboard and c_dfDIMouse; each fits only its own device.
enum class DataFormat { None, Keyboard, Mouse };

// The keyboard format: one byte per key code, 0x80 while the key is down.
using KeyboardState = std::array<uint8_t, 256>;

// The mouse format (16 bytes in DirectInput).
struct MouseState {
    int32_t x = 0, y = 0;             // motion since the last read
    int32_t z = 0;                    // wheel since the last read, 120 per notch, positive away from the user
    std::array<uint8_t, 4> buttons{}; // left, right, middle, fourth: 0x80 while down
};

class IInputDevice {
public:
    virtual ~IInputDevice() = default;

    // InvalidParam for a format of the other device; Acquired while acquired.
    virtual HResult SetDataFormat(DataFormat format) = 0;
    // Flags: NonExclusive with Foreground or Background (the default is
    // non-exclusive background). Exclusive is Unsupported; another mix or no
    // window is InvalidParam.
    virtual HResult SetCooperativeLevel(WindowHandle window, uint32_t flags) = 0;
    // The event is set whenever the acquired device's state changes; borrowed,
    // null stops it. Acquired while acquired.
    virtual HResult SetEventNotification(Event* event) = 0;
    // InvalidParam before a data format; OtherAppHasPrio for a foreground
    // device while its window lacks the input focus; NoEffect when acquired.
    virtual HResult Acquire() = 0;
    virtual HResult Unacquire() = 0;
    // NotAcquired while not acquired; InputLost once after the device lost its
    // acquisition (a foreground device whose window lost the focus);
    // InvalidParam for the state of the other device. On failure the state is
    // left untouched.
    virtual HResult GetDeviceState(KeyboardState& keys) = 0;
    virtual HResult GetDeviceState(MouseState& mouse) = 0;
};

class IDirectInput {
public:
    virtual ~IDirectInput() = default;
    // Makes the system keyboard or mouse; the pointer may be shared, as
    // DirectInput interfaces are counted.
    virtual HResult CreateDevice(InputDeviceType type, std::shared_ptr<IInputDevice>& device) = 0;
};

// DirectInput of the selected backend. InvalidParam for a version other than
// kDirectInputVersion; NotInitialized when the backend cannot read input (no
// video subsystem).
HResult DirectInputCreate(uint32_t version, std::unique_ptr<IDirectInput>& input);

// The cursor in client coordinates of the window, also while it lies outside
// the client area (then negative or beyond the client size). False, with x and
// y untouched, for a window that does not exist.
[[nodiscard]] bool GetCursorClientPos(WindowHandle window, int32_t& x, int32_t& y);

} // namespace platform
