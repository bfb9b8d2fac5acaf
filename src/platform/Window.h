#pragma once
#include <cstdint>
#include <string>

// The window and its message queue, in the shape of the Win32 calls the
// application makes: messages carry the Win32 numbers and parameters, so the
// application's window procedure reads as it would on Windows.
namespace platform {

struct WindowObject;
struct IconObject;
struct CursorObject;
using WindowHandle = WindowObject*;
using IconHandle   = IconObject*;
using CursorHandle = CursorObject*;

using WParam  = uintptr_t;
using LParam  = intptr_t;
using LResult = intptr_t;
using WindowProcedure = LResult (*)(WindowHandle, uint32_t message, WParam, LParam);

namespace msg {
constexpr uint32_t Destroy           = 0x0002;
constexpr uint32_t Size              = 0x0005;
constexpr uint32_t Paint             = 0x000F;
constexpr uint32_t Close             = 0x0010;
constexpr uint32_t Quit              = 0x0012;
constexpr uint32_t ActivateApp       = 0x001C; // wParam 1 active, 0 inactive
constexpr uint32_t SetCursor         = 0x0020;
constexpr uint32_t WindowPosChanging = 0x0046; // lParam: WindowPos*
constexpr uint32_t KeyDown           = 0x0100; // wParam: virtual-key code
constexpr uint32_t KeyUp             = 0x0101;
constexpr uint32_t Char              = 0x0102; // wParam: one UTF-16 unit
constexpr uint32_t SysKeyDown        = 0x0104; // lParam bit 29: Alt held
constexpr uint32_t SysKeyUp          = 0x0105;
constexpr uint32_t SysCommand        = 0x0112; // wParam: syscmd value
constexpr uint32_t MouseMove         = 0x0200; // lParam: x | y << 16, client
constexpr uint32_t LButtonDown       = 0x0201;
constexpr uint32_t LButtonUp         = 0x0202;
constexpr uint32_t RButtonDown       = 0x0204;
constexpr uint32_t RButtonUp         = 0x0205;
constexpr uint32_t MButtonDown       = 0x0207;
constexpr uint32_t MButtonUp         = 0x0208;
constexpr uint32_t MouseWheel        = 0x020A; // high word of wParam: delta
} // namespace msg

namespace syscmd {
constexpr WParam Minimize   = 0xF020;
constexpr WParam Close      = 0xF060;
constexpr WParam Restore    = 0xF120;
constexpr WParam ScreenSave = 0xF140;
} // namespace syscmd

// Last-error values the window functions set.
namespace error {
constexpr uint32_t GenFailure            = 31;
constexpr uint32_t ResourceNameNotFound  = 1814;
constexpr uint32_t InvalidWindowHandle   = 1400;
constexpr uint32_t CannotFindWindowClass = 1407;
constexpr uint32_t ClassAlreadyExists    = 1410;
} // namespace error

// Bit 29 of a key message's lParam: the Alt key was held.
constexpr LParam kAltHeldBit = LParam{1} << 29;

// Windows virtual-key codes. Letters and digits are their upper-case ASCII codes.
namespace vk {
constexpr uint32_t Back = 0x08, Tab = 0x09, Return = 0x0D, Shift = 0x10, Control = 0x11, Menu = 0x12,
                   Pause = 0x13, Capital = 0x14, Escape = 0x1B, Space = 0x20, Prior = 0x21, Next = 0x22,
                   End = 0x23, Home = 0x24, Left = 0x25, Up = 0x26, Right = 0x27, Down = 0x28,
                   Snapshot = 0x2C, Insert = 0x2D, Delete = 0x2E, LWin = 0x5B, RWin = 0x5C, Apps = 0x5D,
                   Numpad0 = 0x60, Multiply = 0x6A, Add = 0x6B, Subtract = 0x6D, Decimal = 0x6E,
                   Divide = 0x6F, F1 = 0x70, F4 = 0x73, F10 = 0x79, F12 = 0x7B, NumLock = 0x90, Scroll = 0x91,
                   OemSemicolon = 0xBA, OemPlus = 0xBB, OemComma = 0xBC, OemMinus = 0xBD,
                   OemPeriod = 0xBE, OemSlash = 0xBF, OemTilde = 0xC0, OemOpenBracket = 0xDB,
                   OemBackslash = 0xDC, OemCloseBracket = 0xDD, OemQuote = 0xDE,
                   Oem102 = 0xE2; // the extra key beside left Shift on ISO keyboards
} // namespace vk

namespace style {
constexpr uint32_t Popup       = 0x80000000;
constexpr uint32_t Child       = 0x40000000;
constexpr uint32_t Caption     = 0x00C00000;
constexpr uint32_t SysMenu     = 0x00080000;
constexpr uint32_t MinimizeBox = 0x00020000;
constexpr uint32_t ExToolWindow = 0x00000080;
constexpr uint32_t ExAppWindow  = 0x00040000;
} // namespace style

namespace classstyle {
constexpr uint32_t VRedraw = 0x0001;
constexpr uint32_t HRedraw = 0x0002;
} // namespace classstyle

// SetWindowPos flags.
namespace swp {
constexpr uint32_t NoSize       = 0x0001;
constexpr uint32_t NoMove       = 0x0002;
constexpr uint32_t NoZOrder     = 0x0004;
constexpr uint32_t FrameChanged = 0x0020;
constexpr uint32_t ShowWindow   = 0x0040;
} // namespace swp

enum class ZOrder { Keep, Top, Topmost, NoTopmost };

constexpr int kShowNormal = 1;

struct Message {
    WindowHandle window  = nullptr;
    uint32_t     message = 0;
    WParam       wParam  = 0;
    LParam       lParam  = 0;
};

// The record a WindowPosChanging message points to; the procedure may edit it.
struct WindowPos {
    int32_t  x = 0, y = 0, cx = 0, cy = 0;
    uint32_t flags = 0;
};

struct Rect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] int32_t Width() const { return right - left; }
    [[nodiscard]] int32_t Height() const { return bottom - top; }
};

struct WindowClass {
    std::string     className;
    uint32_t        classStyle = 0;
    WindowProcedure procedure  = nullptr;
    IconHandle      icon       = nullptr;
};

struct DisplayMode {
    int32_t width = 0, height = 0, bitsPerPixel = 0, refreshRate = 0;
};

class IWindowSystem {
public:
    virtual ~IWindowSystem() = default;

    // False, with the last error set, when the class cannot be registered.
    virtual bool RegisterClass(const WindowClass& windowClass) = 0;
    // Null, with the last error set, when the class is unknown or the window cannot be made.
    virtual WindowHandle CreateWindow(const std::string& className, const std::string& title, uint32_t style,
                                      uint32_t exStyle, WindowHandle parent) = 0;
    virtual void DestroyWindow(WindowHandle window) = 0;
    virtual void ShowWindow(WindowHandle window, int showCommand) = 0;
    virtual void UpdateWindow(WindowHandle window) = 0;
    virtual void SetWindowStyle(WindowHandle window, uint32_t style) = 0;
    // Placement of the outer window; Topmost at the desktop's size is full screen.
    virtual bool SetWindowPos(WindowHandle window, ZOrder order, int32_t x, int32_t y, int32_t width,
                              int32_t height, uint32_t flags) = 0;
    // The outer rectangle that gives the client rectangle under that style.
    [[nodiscard]] virtual Rect AdjustWindowRect(Rect client, uint32_t style, uint32_t exStyle) = 0;
    [[nodiscard]] virtual Rect GetClientRect(WindowHandle window) = 0;
    virtual void SetFocus(WindowHandle window) = 0;
    virtual void ValidateWindow(WindowHandle window) = 0;

    // True when a message is waiting; it stays in the queue.
    virtual bool PeekMessage(Message& message) = 0;
    // Waits for a message and removes it; false for the quit message.
    virtual bool GetMessage(Message& message) = 0;
    // Returns when a message is waiting.
    virtual void WaitMessage() = 0;
    virtual void TranslateMessage(const Message& message) = 0;
    // Calls the procedure of the message's window class; 0 when it has none.
    virtual LResult DispatchMessage(const Message& message) = 0;
    virtual void PostQuitMessage(int exitCode) = 0;
    // What Windows does with a message the procedure leaves to it: close
    // destroys the window, the system command close sends close.
    virtual LResult DefWindowProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) = 0;

    [[nodiscard]] virtual IconHandle ExtractAssociatedIcon(const std::string& executablePath) = 0;
    virtual void DestroyIcon(IconHandle icon) = 0;
    // A new cursor from the program's cursor resource of that id (as
    // LoadImage makes one, not shared); null, with the last error set, for an
    // id the program has no cursor of.
    [[nodiscard]] virtual CursorHandle LoadCursor(int resourceId) = 0;
    // Null hides the cursor over the window.
    virtual void SetCursor(CursorHandle cursor) = 0;
    // Frees a cursor LoadCursor made; null and unknown handles are ignored.
    virtual void DestroyCursor(CursorHandle cursor) = 0;

    [[nodiscard]] virtual DisplayMode GetDesktopMode() = 0;
};

// The window system of the selected backend.
[[nodiscard]] IWindowSystem& Windows();

} // namespace platform
