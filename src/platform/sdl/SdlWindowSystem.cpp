#include "platform/sdl/SdlWindowSystem.h"
#include "platform/CursorResources.h"
#include "platform/System.h"
#include "platform/WindowObjects.h"
#include "platform/sdl/SdlKeys.h"
#include <SDL.h>
#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::sdl {
namespace {

constexpr int kDefaultWidth = 640; // until the program places the window
constexpr int kDefaultHeight = 480;
constexpr int kWheelDelta = 120;  // one notch, as Windows counts it
constexpr int kWaitSliceMs = 250; // WaitMessage re-checks the queue at least this often

// Mouse message wParam flags.
constexpr WParam kMouseLeft = 0x0001, kMouseRight = 0x0002, kMouseShift = 0x0004, kMouseControl = 0x0008,
                 kMouseMiddle = 0x0010;

// Key message lParam: repeat count 1, previous key state, transition.
constexpr LParam kRepeatOnce = 1, kWasDown = LParam{1} << 30, kReleased = LParam{1} << 31;

struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct SdlWindow final : WindowObject {
    SDL_Window* native = nullptr; // null once destroyed
    uint32_t id = 0;
    WindowProcedure procedure = nullptr;
    uint32_t style = 0;
    bool destroying = false;
    // The frame measured when the window was last placed. Outer sizes reported
    // later use the same values, so that a frame that appears afterwards (the
    // window manager decorates asynchronously) does not read as a size change.
    Borders borders;
    // The display mode a full-screen window stands for; none (0) when windowed.
    // Its frame is stretched over the whole display, so the mouse is reported
    // in the mode's pixels, as if the mode itself were set.
    int modeWidth = 0, modeHeight = 0;
};

struct SdlIcon final : IconObject {};

struct SdlCursor final : CursorObject {
    SDL_Cursor* native = nullptr;
};

LParam PackPoint(int x, int y) {
    return static_cast<LParam>((static_cast<uint32_t>(x) & 0xFFFFu) |
                               ((static_cast<uint32_t>(y) & 0xFFFFu) << 16));
}

WParam MouseFlags(uint32_t buttons) {
    WParam flags = 0;
    if ((buttons & SDL_BUTTON_LMASK) != 0) flags |= kMouseLeft;
    if ((buttons & SDL_BUTTON_RMASK) != 0) flags |= kMouseRight;
    if ((buttons & SDL_BUTTON_MMASK) != 0) flags |= kMouseMiddle;
    const SDL_Keymod mod = SDL_GetModState();
    if ((mod & KMOD_SHIFT) != 0) flags |= kMouseShift;
    if ((mod & KMOD_CTRL) != 0) flags |= kMouseControl;
    return flags;
}

// A UTF-8 lead byte: the length of its sequence and the least code it may carry.
struct Utf8Lead {
    unsigned mask, value;
    size_t length;
    uint32_t minimum;
};
constexpr Utf8Lead kUtf8Leads[] = {
    {0x80, 0x00, 1, 0}, {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

// UTF-8 to UTF-16 units; a malformed byte becomes U+FFFD.
std::u16string Utf8ToUtf16(const char* text) {
    std::u16string result;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    size_t i = 0;
    while (bytes[i] != 0) {
        const unsigned lead = bytes[i];
        size_t length = 0;
        uint32_t code = 0;
        uint32_t minimum = 0;
        for (const Utf8Lead& form : kUtf8Leads) {
            if ((lead & form.mask) != form.value) continue;
            length = form.length;
            code = lead & ~form.mask & 0xFFu;
            minimum = form.minimum;
            break;
        }
        bool valid = length != 0;
        for (size_t k = 1; valid && k < length; ++k) {
            const unsigned next = bytes[i + k];
            if ((next & 0xC0) != 0x80)
                valid = false;
            else
                code = (code << 6) | (next & 0x3Fu);
        }
        if (valid && (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) valid = false;
        if (!valid) {
            result.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            result.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            result.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            result.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return result;
}

// The frame around a window's client area; none where the video driver cannot tell.
Borders ReadBorders(SDL_Window* native) {
    Borders borders;
    if (SDL_GetWindowBordersSize(native, &borders.top, &borders.left, &borders.bottom, &borders.right) != 0)
        return {};
    borders.top = std::max(borders.top, 0);
    borders.left = std::max(borders.left, 0);
    borders.bottom = std::max(borders.bottom, 0);
    borders.right = std::max(borders.right, 0);
    return borders;
}

// Places a windowed window over its whole display. SDL's full-screen request
// is only a request to the window manager: with none running, the X window
// keeps its place and size while SDL reports the display's size, and the frame
// is drawn past the window's edges. Covering the display first makes the two
// agree; a window manager that answers the request then changes nothing.
void CoverDisplay(SDL_Window* native) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(native), 0), &bounds) != 0) {
        OutputDebugString(std::string("SDL display bounds unknown: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowPosition(native, bounds.x, bounds.y);
    SDL_SetWindowSize(native, bounds.w, bounds.h);
}

// A point in the window's own pixels, in the pixels of the mode it stands for.
void ScaleToMode(const SdlWindow& window, int& x, int& y) {
    if (window.native == nullptr || window.modeWidth <= 0 || window.modeHeight <= 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window.native, &width, &height);
    if (width <= 0 || height <= 0) return;
    x = static_cast<int>(int64_t{x} * window.modeWidth / width);
    y = static_cast<int>(int64_t{y} * window.modeHeight / height);
}

// A mouse message's point: the window's pixels, in the mode's where it is full screen.
LParam PackMousePoint(const SdlWindow* window, int x, int y) {
    if (window != nullptr) ScaleToMode(*window, x, y);
    return PackPoint(x, y);
}

class SdlWindowSystem final : public IWindowSystem {
public:
    bool RegisterClass(const WindowClass& windowClass) override;
    WindowHandle CreateWindow(const std::string& className, const std::string& title, uint32_t style,
                              uint32_t exStyle, WindowHandle parent) override;
    void DestroyWindow(WindowHandle window) override;
    void ShowWindow(WindowHandle window, int showCommand) override;
    void UpdateWindow(WindowHandle) override {}
    void SetWindowStyle(WindowHandle window, uint32_t style) override;
    bool SetWindowPos(WindowHandle window, ZOrder order, int32_t x, int32_t y, int32_t width, int32_t height,
                      uint32_t flags) override;
    [[nodiscard]] Rect AdjustWindowRect(Rect client, uint32_t style, uint32_t exStyle) override;
    [[nodiscard]] Rect GetClientRect(WindowHandle window) override;
    void SetFocus(WindowHandle window) override;
    void ValidateWindow(WindowHandle) override {}

    bool PeekMessage(Message& message) override;
    bool GetMessage(Message& message) override;
    void WaitMessage() override;
    void TranslateMessage(const Message&) override {} // SDL makes the text events itself
    LResult DispatchMessage(const Message& message) override;
    void PostQuitMessage(int exitCode) override;
    LResult DefWindowProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) override;

    [[nodiscard]] IconHandle ExtractAssociatedIcon(const std::string& executablePath) override;
    void DestroyIcon(IconHandle icon) override;
    [[nodiscard]] CursorHandle LoadCursor(int resourceId) override;
    void SetCursor(CursorHandle cursor) override;
    void DestroyCursor(CursorHandle cursor) override;

    [[nodiscard]] DisplayMode GetDesktopMode() override;

    [[nodiscard]] SDL_Window* Native(WindowHandle window) const;
    void ToModePixels(WindowHandle window, int& x, int& y) const;
    [[nodiscard]] SDL_Cursor* NativeCursor(CursorHandle cursor) const;

private:
    bool EnsureVideo();
    [[nodiscard]] SdlWindow* Find(WindowHandle window) const;
    [[nodiscard]] SdlWindow* FindLive(WindowHandle window) const; // sets the last error when null
    [[nodiscard]] SdlWindow* FindById(uint32_t id) const;
    // The window an input event is for; the first live window when SDL names none.
    [[nodiscard]] SdlWindow* EventWindow(uint32_t id) const;
    [[nodiscard]] SdlWindow* FirstLive() const;
    LResult Send(SdlWindow& window, uint32_t message, WParam wParam, LParam lParam);
    void Post(SdlWindow* window, uint32_t message, WParam wParam, LParam lParam);
    void ApplyBordered(const SdlWindow& window);

    void PumpEvents();
    void Translate(const SDL_Event& event);
    void TranslateWindowEvent(const SDL_WindowEvent& event);
    void TranslateKey(const SDL_KeyboardEvent& event);
    void TranslateButton(const SDL_MouseButtonEvent& event);
    void OnSizeChanged(SdlWindow& window, int clientWidth, int clientHeight);

    bool m_videoReady = false;
    bool m_videoFailed = false;
    std::map<std::string, WindowClass, std::less<>> m_classes;
    std::vector<std::unique_ptr<SdlWindow>> m_windows; // destroyed ones kept: handles stay safe
    std::deque<Message> m_queue;
    std::vector<std::unique_ptr<SdlIcon>> m_icons;
    std::vector<std::unique_ptr<SdlCursor>> m_cursors; // the live ones
};

bool SdlWindowSystem::EnsureVideo() {
    if (m_videoReady) return true;
    if (m_videoFailed) return false;
    // A close request goes to the program's own handler; without this hint SDL
    // would turn the closing of the last window into a quit event.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        OutputDebugString(std::string("SDL video could not start: ") + SDL_GetError());
        m_videoFailed = true;
        return false;
    }
    // Held for the whole run: SDL would otherwise unload the OpenGL driver with
    // the last OpenGL window and load it again with the next one, and the leak
    // checker would take the unloaded driver's memory for lost. Drivers without
    // OpenGL refuse; their windows then fail to be made, which is reported there.
    SDL_GL_LoadLibrary(nullptr);
    SDL_StartTextInput();
    m_videoReady = true;
    return true;
}

SdlWindow* SdlWindowSystem::Find(WindowHandle window) const {
    if (window == nullptr) return nullptr;
    for (const auto& candidate : m_windows)
        if (candidate.get() == window) return candidate.get();
    return nullptr;
}

SdlWindow* SdlWindowSystem::FindLive(WindowHandle window) const {
    SdlWindow* found = Find(window);
    if (found == nullptr || found->native == nullptr) {
        SetLastError(error::InvalidWindowHandle);
        return nullptr;
    }
    return found;
}

SdlWindow* SdlWindowSystem::FindById(uint32_t id) const {
    for (const auto& candidate : m_windows)
        if (candidate->native != nullptr && candidate->id == id) return candidate.get();
    return nullptr;
}

SdlWindow* SdlWindowSystem::EventWindow(uint32_t id) const {
    if (SdlWindow* window = FindById(id)) return window;
    return id == 0 ? FirstLive() : nullptr;
}

SdlWindow* SdlWindowSystem::FirstLive() const {
    for (const auto& candidate : m_windows)
        if (candidate->native != nullptr) return candidate.get();
    return nullptr;
}

LResult SdlWindowSystem::Send(SdlWindow& window, uint32_t message, WParam wParam, LParam lParam) {
    if (window.procedure == nullptr) return 0;
    return window.procedure(&window, message, wParam, lParam);
}

void SdlWindowSystem::Post(SdlWindow* window, uint32_t message, WParam wParam, LParam lParam) {
    if (window == nullptr) return;
    m_queue.push_back({window, message, wParam, lParam});
}

void SdlWindowSystem::ApplyBordered(const SdlWindow& window) {
    SDL_SetWindowBordered(window.native, (window.style & style::Caption) != 0 ? SDL_TRUE : SDL_FALSE);
}

bool SdlWindowSystem::RegisterClass(const WindowClass& windowClass) {
    if (m_classes.count(windowClass.className) != 0) {
        SetLastError(error::ClassAlreadyExists);
        return false;
    }
    m_classes.emplace(windowClass.className, windowClass);
    return true;
}

WindowHandle SdlWindowSystem::CreateWindow(const std::string& className, const std::string& title,
                                           uint32_t style, uint32_t, WindowHandle) {
    const auto windowClass = m_classes.find(className);
    if (windowClass == m_classes.end()) {
        SetLastError(error::CannotFindWindowClass);
        return nullptr;
    }
    if (!EnsureVideo()) {
        SetLastError(error::GenFailure);
        return nullptr;
    }
    // SDL windows are all top-level: a parent, where one is given, is not embedded into.
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if ((style & style::Caption) == 0) flags |= SDL_WINDOW_BORDERLESS;
    const int undefined = static_cast<int>(SDL_WINDOWPOS_UNDEFINED);
    SDL_Window* native =
        SDL_CreateWindow(title.c_str(), undefined, undefined, kDefaultWidth, kDefaultHeight, flags);
    if (native == nullptr) {
        OutputDebugString(std::string("SDL window could not be created: ") + SDL_GetError());
        SetLastError(error::GenFailure);
        return nullptr;
    }
    auto window = std::make_unique<SdlWindow>();
    window->native = native;
    window->id = SDL_GetWindowID(native);
    window->procedure = windowClass->second.procedure;
    window->style = style;
    m_windows.push_back(std::move(window));
    return m_windows.back().get();
}

void SdlWindowSystem::DestroyWindow(WindowHandle handle) {
    SdlWindow* window = FindLive(handle);
    if (window == nullptr || window->destroying) return;
    // The handle stays valid while the procedure handles Destroy, as on Windows.
    window->destroying = true;
    Send(*window, msg::Destroy, 0, 0);
    SDL_DestroyWindow(window->native);
    window->native = nullptr;
}

void SdlWindowSystem::ShowWindow(WindowHandle handle, int showCommand) {
    SdlWindow* window = FindLive(handle);
    if (window == nullptr) return;
    constexpr int kHide = 0, kShowMinimized = 2, kMinimize = 6, kShowMinNoActive = 7, kForceMinimize = 11;
    switch (showCommand) {
    case kHide:
        SDL_HideWindow(window->native);
        break;
    case kShowMinimized:
    case kMinimize:
    case kShowMinNoActive:
    case kForceMinimize:
        SDL_ShowWindow(window->native);
        SDL_MinimizeWindow(window->native);
        break;
    default:
        SDL_ShowWindow(window->native);
        break;
    }
}

void SdlWindowSystem::SetWindowStyle(WindowHandle handle, uint32_t style) {
    SdlWindow* window = FindLive(handle);
    if (window == nullptr) return;
    window->style = style;
    ApplyBordered(*window); // SDL ignores it while full screen; leaving full screen applies it again
}

bool SdlWindowSystem::SetWindowPos(WindowHandle handle, ZOrder order, int32_t x, int32_t y, int32_t width,
                                   int32_t height, uint32_t flags) {
    SdlWindow* window = FindLive(handle);
    if (window == nullptr) return false;
    SDL_Window* native = window->native;
    if (order == ZOrder::Topmost && x == 0 && y == 0) {
        if ((SDL_GetWindowFlags(native) & SDL_WINDOW_FULLSCREEN) == 0) CoverDisplay(native);
        if (SDL_SetWindowFullscreen(native, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            OutputDebugString(std::string("SDL full screen failed: ") + SDL_GetError());
        window->modeWidth = std::max(0, width);
        window->modeHeight = std::max(0, height);
    } else {
        window->modeWidth = window->modeHeight = 0;
        if ((SDL_GetWindowFlags(native) & SDL_WINDOW_FULLSCREEN) != 0) {
            SDL_SetWindowFullscreen(native, 0);
            ApplyBordered(*window);
        }
        window->borders = (window->style & style::Caption) != 0 ? ReadBorders(native) : Borders{};
        const Borders& borders = window->borders;
        // SDL places and sizes the client area; the caller gave the outer window.
        if ((flags & swp::NoMove) == 0) SDL_SetWindowPosition(native, x + borders.left, y + borders.top);
        if ((flags & swp::NoSize) == 0)
            SDL_SetWindowSize(native, std::max(1, width - borders.left - borders.right),
                              std::max(1, height - borders.top - borders.bottom));
        if ((flags & swp::NoZOrder) == 0 && (order == ZOrder::Topmost || order == ZOrder::NoTopmost))
            SDL_SetWindowAlwaysOnTop(native, order == ZOrder::Topmost ? SDL_TRUE : SDL_FALSE);
    }
    if ((flags & swp::ShowWindow) != 0) SDL_ShowWindow(native);
    return true;
}

Rect SdlWindowSystem::AdjustWindowRect(Rect client, uint32_t style, uint32_t) {
    if ((style & style::Caption) == 0) return client;
    // The frame is the window manager's: measured on a framed window where one exists.
    for (const auto& window : m_windows) {
        if (window->native == nullptr || (SDL_GetWindowFlags(window->native) & SDL_WINDOW_BORDERLESS) != 0)
            continue;
        const Borders frame = ReadBorders(window->native);
        return {client.left - frame.left, client.top - frame.top, client.right + frame.right,
                client.bottom + frame.bottom};
    }
    return client;
}

Rect SdlWindowSystem::GetClientRect(WindowHandle handle) {
    const SdlWindow* window = FindLive(handle);
    if (window == nullptr) return {};
    int width = 0, height = 0;
    SDL_GetWindowSize(window->native, &width, &height);
    return {0, 0, width, height};
}

void SdlWindowSystem::SetFocus(WindowHandle handle) {
    if (const SdlWindow* window = FindLive(handle)) SDL_RaiseWindow(window->native);
}

void SdlWindowSystem::PumpEvents() {
    if (!EnsureVideo()) return;
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
        Translate(event);
}

bool SdlWindowSystem::PeekMessage(Message& message) {
    PumpEvents();
    if (m_queue.empty()) return false;
    message = m_queue.front();
    return true;
}

bool SdlWindowSystem::GetMessage(Message& message) {
    PumpEvents();
    while (m_queue.empty()) {
        SDL_Event event;
        if (!m_videoReady || SDL_WaitEvent(&event) == 0) {
            // Nothing can arrive any more: end the loop rather than wait for ever.
            OutputDebugString(std::string("SDL event wait failed: ") + SDL_GetError());
            m_queue.push_back({nullptr, msg::Quit, 0, 0});
            break;
        }
        Translate(event);
    }
    message = m_queue.front();
    m_queue.pop_front();
    return message.message != msg::Quit;
}

void SdlWindowSystem::WaitMessage() {
    PumpEvents();
    while (m_queue.empty() && m_videoReady) {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, kWaitSliceMs) != 0) Translate(event);
    }
}

LResult SdlWindowSystem::DispatchMessage(const Message& message) {
    SdlWindow* window = Find(message.window);
    if (window == nullptr || window->native == nullptr) return 0;
    return Send(*window, message.message, message.wParam, message.lParam);
}

void SdlWindowSystem::PostQuitMessage(int exitCode) {
    m_queue.push_back({nullptr, msg::Quit, static_cast<WParam>(exitCode), 0});
}

LResult SdlWindowSystem::DefWindowProc(WindowHandle handle, uint32_t message, WParam wParam, LParam) {
    SdlWindow* window = FindLive(handle);
    if (window == nullptr) return 0;
    switch (message) {
    case msg::Close:
        DestroyWindow(window);
        return 0;
    case msg::SysCommand:
        // The low four bits of a system command are the system's own.
        switch (wParam & 0xFFF0) {
        case syscmd::Close:
            Send(*window, msg::Close, 0, 0);
            break;
        case syscmd::Minimize:
            SDL_MinimizeWindow(window->native);
            break;
        case syscmd::Restore:
            SDL_RestoreWindow(window->native);
            break;
        default:
            break;
        }
        return 0;
    default:
        return 0;
    }
}

void SdlWindowSystem::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        // With the quit-on-last-window hint off this is another program asking
        // us to end (SIGTERM, SIGINT): a plain close, which destroys the window.
        Post(FirstLive(), msg::Close, 0, 0);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(event.key);
        break;
    case SDL_TEXTINPUT: {
        SdlWindow* window = EventWindow(event.text.windowID);
        for (const char16_t unit : Utf8ToUtf16(event.text.text))
            Post(window, msg::Char, unit, kRepeatOnce);
        break;
    }
    case SDL_MOUSEMOTION: {
        SdlWindow* window = EventWindow(event.motion.windowID);
        Post(window, msg::MouseMove, MouseFlags(event.motion.state),
             PackMousePoint(window, event.motion.x, event.motion.y));
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateButton(event.button);
        break;
    case SDL_MOUSEWHEEL: {
        int delta = event.wheel.y * kWheelDelta;
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
        int x = 0, y = 0;
        const int buttons = static_cast<int>(SDL_GetMouseState(&x, &y));
        const auto high = static_cast<WParam>(static_cast<uint16_t>(static_cast<int16_t>(delta)));
        SdlWindow* window = EventWindow(event.wheel.windowID);
        Post(window, msg::MouseWheel, (high << 16) | MouseFlags(static_cast<uint32_t>(buttons)),
             PackMousePoint(window, x, y));
        break;
    }
    default:
        break;
    }
}

void SdlWindowSystem::TranslateWindowEvent(const SDL_WindowEvent& event) {
    SdlWindow* window = FindById(event.windowID);
    if (window == nullptr) return;
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        Post(window, msg::ActivateApp, 1, 0);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        Post(window, msg::ActivateApp, 0, 0);
        break;
    // The user's close request (the close button, the window menu): the program decides.
    case SDL_WINDOWEVENT_CLOSE:
        Post(window, msg::SysCommand, syscmd::Close, 0);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        OnSizeChanged(*window, event.data1, event.data2);
        break;
    default:
        break;
    }
}

void SdlWindowSystem::TranslateKey(const SDL_KeyboardEvent& event) {
    const uint32_t key = VirtualKeyFromSdl(event.keysym.sym, event.keysym.scancode);
    if (key == 0) return;
    const bool down = event.type == SDL_KEYDOWN;
    // SDL's modifier state already counts an Alt key going down and no longer
    // one coming up, as Windows' context bit does.
    const bool altHeld = (event.keysym.mod & KMOD_ALT) != 0;
    const bool altKeyUp = !down && key == vk::Menu;
    const bool system = altHeld || altKeyUp || key == vk::F10;

    LParam lParam = kRepeatOnce;
    if (altHeld) lParam |= kAltHeldBit;
    if (!down || event.repeat != 0) lParam |= kWasDown;
    if (!down) lParam |= kReleased;
    const uint32_t message =
        system ? (down ? msg::SysKeyDown : msg::SysKeyUp) : (down ? msg::KeyDown : msg::KeyUp);
    Post(EventWindow(event.windowID), message, key, lParam);
}

void SdlWindowSystem::TranslateButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    uint32_t message = 0;
    switch (event.button) {
    case SDL_BUTTON_LEFT:
        message = down ? msg::LButtonDown : msg::LButtonUp;
        break;
    case SDL_BUTTON_RIGHT:
        message = down ? msg::RButtonDown : msg::RButtonUp;
        break;
    case SDL_BUTTON_MIDDLE:
        message = down ? msg::MButtonDown : msg::MButtonUp;
        break;
    default:
        return;
    }
    SdlWindow* window = EventWindow(event.windowID);
    Post(window, message, MouseFlags(SDL_GetMouseState(nullptr, nullptr)),
         PackMousePoint(window, event.x, event.y));
}

void SdlWindowSystem::OnSizeChanged(SdlWindow& window, int clientWidth, int clientHeight) {
    // Full screen fills the desktop whatever size was asked for; nothing to restore.
    if ((SDL_GetWindowFlags(window.native) & SDL_WINDOW_FULLSCREEN) != 0) return;
    const Borders& borders = window.borders;
    int clientX = 0, clientY = 0;
    SDL_GetWindowPosition(window.native, &clientX, &clientY);
    const WindowPos before{clientX - borders.left, clientY - borders.top,
                           clientWidth + borders.left + borders.right,
                           clientHeight + borders.top + borders.bottom, 0};
    // Sent, not posted, as Windows sends it: the procedure may put back the size it keeps.
    WindowPos after = before;
    Send(window, msg::WindowPosChanging, 0, reinterpret_cast<LParam>(&after));
    if (window.native == nullptr) return;
    if ((after.flags & swp::NoSize) == 0 && (after.cx != before.cx || after.cy != before.cy))
        SDL_SetWindowSize(window.native, std::max(1, after.cx - borders.left - borders.right),
                          std::max(1, after.cy - borders.top - borders.bottom));
    if ((after.flags & swp::NoMove) == 0 && (after.x != before.x || after.y != before.y))
        SDL_SetWindowPosition(window.native, after.x + borders.left, after.y + borders.top);
}

IconHandle SdlWindowSystem::ExtractAssociatedIcon(const std::string&) {
    // The window's icon is the desktop's business on Linux; the handle only has to exist.
    m_icons.push_back(std::make_unique<SdlIcon>());
    return m_icons.back().get();
}

void SdlWindowSystem::DestroyIcon(IconHandle icon) {
    std::erase_if(m_icons, [icon](const auto& candidate) { return candidate.get() == icon; });
}

CursorHandle SdlWindowSystem::LoadCursor(int resourceId) {
    const CursorPicture* picture = FindCursorResource(resourceId);
    if (picture == nullptr) {
        SetLastError(error::ResourceNameNotFound);
        return nullptr;
    }
    if (!EnsureVideo()) {
        SetLastError(error::GenFailure);
        return nullptr;
    }
    std::vector<uint8_t> pixels = CursorPixels(*picture);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kCursorSize, kCursorSize, 32,
                                                              kCursorSize * 4, SDL_PIXELFORMAT_RGBA32);
    // The cursor takes a copy of the pixels, so the surface goes at once.
    SDL_Cursor* native =
        surface != nullptr ? SDL_CreateColorCursor(surface, picture->hotX, picture->hotY) : nullptr;
    if (surface != nullptr) SDL_FreeSurface(surface);
    if (native == nullptr) {
        OutputDebugString(std::string("SDL cursor could not be created: ") + SDL_GetError());
        SetLastError(error::GenFailure);
        return nullptr;
    }
    m_cursors.push_back(std::make_unique<SdlCursor>());
    m_cursors.back()->native = native;
    return m_cursors.back().get();
}

void SdlWindowSystem::SetCursor(CursorHandle cursor) {
    if (!EnsureVideo()) return;
    if (cursor == nullptr) {
        SDL_ShowCursor(SDL_DISABLE); // no cursor, as on Windows
        return;
    }
    for (const auto& candidate : m_cursors) {
        if (candidate.get() != cursor) continue;
        SDL_SetCursor(candidate->native);
        SDL_ShowCursor(SDL_ENABLE);
        return;
    }
}

void SdlWindowSystem::DestroyCursor(CursorHandle cursor) {
    const auto found = std::find_if(m_cursors.begin(), m_cursors.end(),
                                    [cursor](const auto& candidate) { return candidate.get() == cursor; });
    if (found == m_cursors.end()) return;
    // SDL puts its default cursor back when the current one is freed.
    SDL_FreeCursor((*found)->native);
    m_cursors.erase(found);
}

SDL_Cursor* SdlWindowSystem::NativeCursor(CursorHandle cursor) const {
    for (const auto& candidate : m_cursors)
        if (candidate.get() == cursor) return candidate->native;
    return nullptr;
}

DisplayMode SdlWindowSystem::GetDesktopMode() {
    SDL_DisplayMode mode{};
    // Drivers without a display (dummy, offscreen) answer with a zero size.
    if (!EnsureVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) {
        OutputDebugString(std::string("Desktop display mode unknown (") + SDL_GetError() +
                          "); taking 1024x768x32");
        return {1024, 768, 32, 60};
    }
    // Bytes, not bits, per pixel: SDL counts a 32-bit desktop's padding byte out.
    const auto bytesPerPixel = static_cast<int32_t>(SDL_BYTESPERPIXEL(mode.format));
    return {mode.w, mode.h, bytesPerPixel * 8, mode.refresh_rate};
}

SDL_Window* SdlWindowSystem::Native(WindowHandle handle) const {
    const SdlWindow* window = Find(handle);
    return window != nullptr ? window->native : nullptr;
}

void SdlWindowSystem::ToModePixels(WindowHandle handle, int& x, int& y) const {
    if (const SdlWindow* window = Find(handle)) ScaleToMode(*window, x, y);
}

SdlWindowSystem& System() {
    static auto* system = new SdlWindowSystem;
    return *system;
}

} // namespace

IWindowSystem& WindowSystem() {
    return System();
}

SDL_Window* NativeWindow(WindowHandle window) {
    return System().Native(window);
}

SDL_Cursor* NativeCursor(CursorHandle cursor) {
    return System().NativeCursor(cursor);
}

void ToModePixels(WindowHandle window, int& x, int& y) {
    System().ToModePixels(window, x, y);
}

} // namespace platform::sdl
