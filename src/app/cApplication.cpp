/*
 * Creates the window under a single-instance lock, then alternates between window messages and
 * frames. StaticWindowProc passes each message to the singleton's WindowProc, which keeps key and
 * activation state in members and sends close requests to the close handler. Create must come
 * first; Run then loops until m_quit is set or a quit message arrives. SetWindowMode and
 * OnWindowPosChanging share m_placement: the first stores the wanted placement, the second forces
 * differing sizes back to it.
 */
#include "app/cApplication.h"
#include "core/cLog.h"
#include "platform/Clock.h"
#include "platform/System.h"
#include <algorithm>
#include <array>

namespace {

constexpr const char* kSourceFile = ".\\sources\\cApplication";

platform::LResult StaticWindowProc(platform::WindowHandle window, uint32_t message, platform::WParam wParam,
                                   platform::LParam lParam) {
    return cApplication::Instance()->WindowProc(window, message, wParam, lParam);
}

} // namespace

// Only the low byte counts. 0x80 to 0x9F go through the table, so 0x80 takes entry 0 and gives
// 0x20AC, the euro sign; any other byte is its own Latin-1 code, so 0xE9 stays 0xE9.
char16_t KeyToChar(platform::WParam wParam) {
    // Windows-1252 differs from Latin-1 only in 0x80..0x9F.
    static constexpr std::array<char16_t, 32> kHighControls = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    const auto byte = static_cast<uint8_t>(wParam & 0xFF);
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80u];
    return byte;
}

cApplication::cApplication() = default;

cApplication::~cApplication() {
    platform::Windows().DestroyIcon(m_icon);
    m_instanceLock.Release();
    m_closeHandler.Release();
    m_activationHandlers.clear();
}

bool cApplication::Create(const CreateInfo& info, const std::string& className, const std::string& title) {
    // Set before the window exists, because OnWindowPosChanging answers sizing requests from it:
    // the window is held at 1 by 1 until SetWindowMode stores a real size.
    m_placement = {1, 1, 1, 1, 0};
    // Cleared so that a code logged below does not stem from an earlier call.
    platform::SetLastError(0);

    // Only another running instance refuses the start. A lock that cannot be
    // made at all (no runtime folder, a lock file of another user) leaves the
    // program unguarded rather than unable to start.
    if (!m_instanceLock.Acquire(className + "my_project")) {
        if (m_instanceLock.IsHeldElsewhere()) return false;
        LOG_WARNING("The single-instance lock \"%smy_project\" could not be made", className.c_str());
    }

    auto& windows = platform::Windows();
    m_icon        = windows.ExtractAssociatedIcon(platform::GetExecutablePath());

    platform::WindowClass windowClass;
    windowClass.className  = className;
    windowClass.classStyle = platform::classstyle::HRedraw | platform::classstyle::VRedraw;
    windowClass.procedure  = StaticWindowProc;
    windowClass.icon       = m_icon;
    m_keyEvent             = false;
    if (!windows.RegisterClass(windowClass)) {
        LOG_AT(cLog::Error, kSourceFile, 215, "Class registering failed. HR: %x", platform::GetLastError());
        return false;
    }

    m_parent              = info.parent;
    const uint32_t style   = m_parent ? platform::style::Child : platform::style::Popup;
    const uint32_t exStyle = m_parent ? platform::style::ExToolWindow : platform::style::ExAppWindow;
    m_window               = windows.CreateWindow(className, title, style, exStyle, m_parent);
    if (m_window == nullptr) {
        LOG_AT(cLog::Error, kSourceFile, 243, "Creation window failed. HR: %x", platform::GetLastError());
        return false;
    }
    windows.ShowWindow(m_window, info.showCommand);
    windows.UpdateWindow(m_window);
    return true;
}

intptr_t cApplication::Run(UpdateCallback update, RenderCallback render) {
    platform::Message message;
    m_running = true;
    // Frames run at once, without waiting for an activation message.
    m_active  = true;
    if (m_quit) return 0;

    auto& windows = platform::Windows();
    while (!m_quit) {
        // One message is handled per pass and a frame runs only when the queue is empty, so input
        // that is already waiting reaches the program before the next update.
        if (windows.PeekMessage(message)) {
            // False means the quit message; its parameter stays in message and becomes the result.
            if (!windows.GetMessage(message)) break;
            windows.TranslateMessage(message);
            windows.DispatchMessage(message);
        } else if (m_active) {
            RunFrame(update, render);
        } else {
            // An inactive program draws no frames and sleeps here until a message comes, instead
            // of spinning.
            windows.WaitMessage();
        }
    }
    return static_cast<intptr_t>(message.wParam);
}

void cApplication::RunFrame(UpdateCallback update, RenderCallback render) {
    const uint32_t now = platform::GetTickCount();
    // The first frame has no predecessor, so it measures from itself and gets a frame time of 0.
    if (!m_frameClockStarted) {
        m_frameClockStarted = true;
        m_referenceTick     = now;
    }
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 it
    // is 32 ms, or 0.032 s.
    float frameTime = static_cast<float>(now - m_referenceTick) / 1000.0f;
    // After a long stall or a spell of inactivity the game advances by 0.1 s at most, not by the
    // whole gap.
    if (frameTime >= 0.1f) frameTime = 0.1f;
    m_referenceTick = now;

    // A false result ends the loop, but this frame is still rendered.
    if (!update(frameTime)) m_quit = true;
    render();
    // Cleared only after both callbacks, so a key recorded between frames is visible to exactly
    // one update and render. Of several keys before a frame, only the last character is kept.
    m_keyEvent = false;
}

bool cApplication::SetWindowMode(int32_t x, int32_t y, int32_t width, int32_t height, bool fullscreen) {
    auto& windows = platform::Windows();
    using namespace platform;
    if (fullscreen) {
        // Stored before SetWindowPos, which triggers the position message: with the old placement
        // still in force, OnWindowPosChanging would undo the new size.
        m_placement = {0, 0, width, height, 0};
        windows.SetWindowStyle(m_window, style::Popup);
        windows.SetWindowPos(m_window, ZOrder::Topmost, 0, 0, width, height, swp::ShowWindow);
        windows.UpdateWindow(m_window);
    } else if (m_parent != nullptr) {
        windows.SetWindowPos(m_window, ZOrder::Keep, 0, 0, width, height, swp::NoZOrder | swp::ShowWindow);
    } else {
        const uint32_t windowStyle = style::Popup | style::Caption | style::SysMenu | style::MinimizeBox;
        windows.SetWindowStyle(m_window, windowStyle);
        // The caller's width and height are the client area. The frame is added around it: if
        // borders and caption take 6 and 28 pixels, 800 by 600 becomes an 806 by 628 window.
        const Rect outer = windows.AdjustWindowRect({x, y, x + width, y + height}, windowStyle,
                                                    style::ExAppWindow);
        m_placement = {x, y, outer.Width(), outer.Height(), 0};
        windows.SetWindowPos(m_window, ZOrder::Keep, x, y, outer.Width(), outer.Height(),
                             swp::NoZOrder | swp::ShowWindow);
    }
    m_clientRect = {0, 0, width, height};
    m_fullscreen = fullscreen;
    return true;
}

// The handle is also kept, because WindowProc sets it again at each cursor message.
void cApplication::SetCursor(platform::CursorHandle cursor) {
    m_cursor = cursor;
    platform::Windows().SetCursor(cursor);
}

void cApplication::AddActivationHandler(const DelegatePtr<bool>& handler) {
    if (std::find(m_activationHandlers.begin(), m_activationHandlers.end(), handler) !=
        m_activationHandlers.end())
        return;
    m_activationHandlers.push_back(handler);
}

platform::LResult cApplication::WindowProc(platform::WindowHandle window, uint32_t message,
                                           platform::WParam wParam, platform::LParam lParam) {
    using namespace platform;
    auto& windows = Windows();
    switch (message) {
    case msg::Destroy: windows.PostQuitMessage(0); return 0;
    case msg::Paint: windows.ValidateWindow(window); return 0;
    case msg::ActivateApp: OnActivate(wParam == 1); return 0;
    case msg::SetCursor: windows.SetCursor(m_cursor); return 0;
    case msg::WindowPosChanging:
        if (lParam != 0) OnWindowPosChanging(*reinterpret_cast<WindowPos*>(lParam));
        return 0;
    case msg::KeyDown: RecordKey(wParam, false); return 0;
    case msg::Char:
        // Control characters such as Enter (13) are left out here, so the record made by their
        // key-down message stands.
        if (wParam >= 32) RecordKey(wParam, true);
        return 0;
    case msg::SysKeyDown:
        // Alt+F4 ends here: passed on, the default procedure would turn it into a close of its
        // own. Other system keys are recorded and still get their default handling.
        if ((lParam & kAltHeldBit) != 0 && wParam == vk::F4) {
            RequestClose();
            return 0;
        }
        RecordKey(wParam, false);
        return windows.DefWindowProc(window, message, wParam, lParam);
    case msg::SysCommand: return OnSysCommand(window, wParam, lParam);
    default: return windows.DefWindowProc(window, message, wParam, lParam);
    }
}

void cApplication::OnActivate(bool active) {
    // Repeated notices of the same state reach no handler. Before Run, a change is stored but not
    // announced.
    if (active == m_active) return;
    m_active = active;
    if (!m_running) return;
    // A handler may register another; iterate over a copy of the list as it stood.
    const auto handlers = m_activationHandlers;
    for (const auto& handler : handlers)
        if (handler) handler->Invoke(active);
}

void cApplication::OnWindowPosChanging(platform::WindowPos& position) const {
    if (position.cx == m_placement.cx && position.cy == m_placement.cy) return;
    // Without a size change cx and cy carry no meaning, so a plain move passes. A request with
    // another size is rewritten to the stored placement, corner included.
    if ((position.flags & platform::swp::NoSize) != 0) return;
    position.x     = m_placement.x;
    position.y     = m_placement.y;
    position.cx    = m_placement.cx;
    position.cy    = m_placement.cy;
    position.flags = platform::swp::FrameChanged;
}

void cApplication::RecordKey(platform::WParam wParam, bool isChar) {
    m_keyEvent        = true;
    m_lastInputIsChar = isChar;
    // Character messages already carry a UTF-16 unit; key messages carry a
    // virtual-key code, read as a character of the Windows code page.
    m_lastChar = isChar ? static_cast<char16_t>(wParam & 0xFFFF) : KeyToChar(wParam);
}

// Closes nothing itself: the handler gets the current quit flag and decides whether to call Quit.
// With no handler set, the request is dropped.
void cApplication::RequestClose() {
    if (m_closeHandler) m_closeHandler->Invoke(m_quit);
}

platform::LResult cApplication::OnSysCommand(platform::WindowHandle window, platform::WParam command,
                                             platform::LParam lParam) {
    using namespace platform;
    auto& windows = Windows();
    switch (command) {
    case syscmd::Close: RequestClose(); return 0;
    case syscmd::Restore: {
        const LResult result = windows.DefWindowProc(window, msg::SysCommand, command, lParam);
        // Focus is taken after the default handling, once the window is restored.
        windows.SetFocus(window);
        return result;
    }
    // Answering without the default procedure keeps the screen saver from starting.
    case syscmd::ScreenSave: return 0;
    default: return windows.DefWindowProc(window, msg::SysCommand, command, lParam);
    }
}
