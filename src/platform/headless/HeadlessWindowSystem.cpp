/*
 * Windows, classes, cursors and icons are plain records here, and a window's procedure is called
 * directly. Messages wait in one queue: GetMessage takes the front one, DispatchMessage hands it
 * to the window's procedure, and DefWindowProc turns a close request into the window's
 * destruction. When the queue runs dry, the idle hook may post more, and failing that a quit
 * message ends the loop. A handle is the address of its record, and destroyed windows remain
 * listed until Reset. Only the queue is guarded by a mutex; the other state belongs to a single
 * thread.
 */
#include "platform/headless/HeadlessWindowSystem.h"
#include "platform/CursorResources.h"
#include "platform/System.h"
#include "platform/headless/HeadlessClock.h"
#include <algorithm>

namespace platform::headless {

HeadlessWindowSystem& WindowSystem() {
    static auto* system = new HeadlessWindowSystem;
    return *system;
}

// The handle is compared with the known addresses and not dereferenced, so a pointer this system
// did not make is simply not found. Destroyed windows are still found; callers that need a live
// one use FindLive.
HeadlessWindow* HeadlessWindowSystem::Find(WindowHandle window) const {
    if (window == nullptr) return nullptr;
    for (const auto& candidate : m_windows)
        if (candidate.get() == window) return candidate.get();
    return nullptr;
}

// A window whose Destroy message is being handled still counts as live, because its record is
// marked destroyed only afterwards.
HeadlessWindow* HeadlessWindowSystem::FindLive(WindowHandle window) const {
    HeadlessWindow* found = Find(window);
    if (found == nullptr || found->record.destroyed) {
        SetLastError(error::InvalidWindowHandle);
        return nullptr;
    }
    return found;
}

LResult HeadlessWindowSystem::Send(HeadlessWindow& window, uint32_t message, WParam wParam, LParam lParam) {
    if (window.procedure == nullptr) return 0;
    return window.procedure(&window, message, wParam, lParam);
}

bool HeadlessWindowSystem::RegisterClass(const WindowClass& windowClass) {
    // An armed failure comes before every other check and is used up by this call. The class is
    // not registered, so a retry with the same name can succeed.
    if (m_failRegisterClass) {
        SetLastError(*m_failRegisterClass);
        m_failRegisterClass.reset();
        return false;
    }
    if (m_classes.count(windowClass.className) != 0) {
        SetLastError(error::ClassAlreadyExists);
        return false;
    }
    m_classes.emplace(windowClass.className, windowClass);
    return true;
}

// The new window starts hidden, at (0, 0) with no size, and its procedure receives no message
// during creation. The class must have been registered first.
WindowHandle HeadlessWindowSystem::CreateWindow(const std::string& className, const std::string& title,
                                                uint32_t style, uint32_t exStyle, WindowHandle parent) {
    if (m_failCreateWindow) {
        SetLastError(*m_failCreateWindow);
        m_failCreateWindow.reset();
        return nullptr;
    }
    const auto windowClass = m_classes.find(className);
    if (windowClass == m_classes.end()) {
        SetLastError(error::CannotFindWindowClass);
        return nullptr;
    }
    auto window = std::make_unique<HeadlessWindow>();
    window->record.className = className;
    window->record.title = title;
    window->record.style = style;
    window->record.exStyle = exStyle;
    window->procedure = windowClass->second.procedure;
    window->parent = parent;
    // The default placement of a pop-up or child window is all zero, as on Windows.
    m_windows.push_back(std::move(window));
    // The handle stays the same when the vector grows, since the vector moves the owning pointers
    // and not the windows.
    return m_windows.back().get();
}

void HeadlessWindowSystem::DestroyWindow(WindowHandle handle) {
    HeadlessWindow* window = FindLive(handle);
    if (window == nullptr || window->destroying) return;
    // The handle stays valid while the procedure handles Destroy, as on Windows;
    // a second DestroyWindow from inside it does nothing.
    window->destroying = true;
    window->record.visible = false;
    window->record.focused = false;
    // The procedure runs before the window is marked destroyed, so it can still query its own
    // handle. It may also create windows: the pointer held here survives growth of the list,
    // though not a Reset.
    Send(*window, msg::Destroy, 0, 0);
    window->record.destroyed = true;
}

void HeadlessWindowSystem::ShowWindow(WindowHandle handle, int showCommand) {
    // Any command other than zero counts as showing, including one that would minimize. No message
    // is sent.
    if (HeadlessWindow* window = FindLive(handle)) window->record.visible = showCommand != 0;
}

// Nothing is ever drawn, so there is no pending paint to deliver.
void HeadlessWindowSystem::UpdateWindow(WindowHandle) {}

void HeadlessWindowSystem::SetWindowStyle(WindowHandle handle, uint32_t style) {
    if (HeadlessWindow* window = FindLive(handle)) window->record.style = style;
}

bool HeadlessWindowSystem::SetWindowPos(WindowHandle handle, ZOrder order, int32_t x, int32_t y,
                                        int32_t width, int32_t height, uint32_t flags) {
    HeadlessWindow* window = FindLive(handle);
    if (window == nullptr) return false;
    // As on Windows, the procedure sees the change first and may edit it.
    WindowPos position{x, y, width, height, flags};
    // The position lives on this stack frame, so the procedure may use the pointer only during the
    // call. What it writes there, flags included, is what gets applied below; the z-order comes
    // from the caller's argument.
    Send(*window, msg::WindowPosChanging, 0, reinterpret_cast<LParam>(&position));
    // The procedure may have destroyed the window while handling the message; its last placement
    // is then left as it was.
    if (window->record.destroyed) return false;

    WindowRecord& record = window->record;
    if ((position.flags & swp::NoMove) == 0) {
        record.x = position.x;
        record.y = position.y;
    }
    if ((position.flags & swp::NoSize) == 0) {
        // A negative size becomes zero: a width of -5 is recorded as 0, so GetClientRect cannot
        // return an inverted rectangle.
        record.width = std::max(position.cx, 0);
        record.height = std::max(position.cy, 0);
    }
    // Orders other than these two leave the topmost flag unchanged.
    if ((position.flags & swp::NoZOrder) == 0) {
        if (order == ZOrder::Topmost) record.topmost = true;
        if (order == ZOrder::NoTopmost) record.topmost = false;
    }
    if ((position.flags & swp::ShowWindow) != 0) record.visible = true;
    return true;
}

// Headless windows have no frame: the outer rectangle is the client rectangle.
Rect HeadlessWindowSystem::AdjustWindowRect(Rect client, uint32_t, uint32_t) {
    return client;
}

Rect HeadlessWindowSystem::GetClientRect(WindowHandle handle) {
    const HeadlessWindow* window = FindLive(handle);
    if (window == nullptr) return {};
    // The origin is zero because client coordinates start at the window's own corner: a 640 x 480
    // window placed at (100, 50) gives {0, 0, 640, 480}.
    return {0, 0, window->record.width, window->record.height};
}

void HeadlessWindowSystem::SetFocus(WindowHandle handle) {
    HeadlessWindow* window = FindLive(handle);
    if (window == nullptr) return;
    // Clearing every record first keeps at most one window focused. An invalid handle returns
    // earlier and leaves the focus where it was. No focus messages are sent.
    for (const auto& other : m_windows)
        other->record.focused = false;
    window->record.focused = true;
}

void HeadlessWindowSystem::ValidateWindow(WindowHandle) {}

void HeadlessWindowSystem::Enqueue(const Message& message) {
    const std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(message);
}

// Must be called without the queue mutex: Pending and Enqueue take it, and so does a hook that
// posts. On return the queue holds at least one message, as long as no other thread removes any.
void HeadlessWindowSystem::FillEmptyQueue() {
    if (Pending() != 0) return;
    if (m_idleHook) {
        const std::function<void()> hook = m_idleHook; // the hook may replace itself
        hook();
    }
    // Nothing will ever arrive: a quit message ends the test's loop instead of hanging it.
    if (Pending() == 0) Enqueue({nullptr, msg::Quit, 0, 0});
}

// Copies the front message without removing it, so repeated calls see the same one. It does not
// run the idle hook, and a message posted before any window existed still has a null window here.
bool HeadlessWindowSystem::PeekMessage(Message& message) {
    const std::lock_guard<std::mutex> lock(m_queueMutex);
    if (m_queue.empty()) return false;
    message = m_queue.front();
    return true;
}

bool HeadlessWindowSystem::GetMessage(Message& message) {
    // Guarantees a message for the front and pop below, which would be undefined on an empty
    // queue.
    FillEmptyQueue();
    {
        const std::lock_guard<std::mutex> lock(m_queueMutex);
        message = m_queue.front();
        m_queue.pop_front();
    }
    // A test may queue input before the program has made its window.
    if (message.window == nullptr && message.message != msg::Quit && !m_windows.empty())
        message.window = m_windows.front().get();
    // False ends the caller's loop. The quit message has still been copied out and removed, with
    // the exit code in wParam.
    return message.message != msg::Quit;
}

void HeadlessWindowSystem::WaitMessage() {
    FillEmptyQueue();
}

// No character messages are made from key messages; a test that needs them posts them itself.
void HeadlessWindowSystem::TranslateMessage(const Message&) {}

// Uses Find, not FindLive, so a message for no window or a destroyed one is dropped with result 0
// and the last error stays as it was.
LResult HeadlessWindowSystem::DispatchMessage(const Message& message) {
    HeadlessWindow* window = Find(message.window);
    if (window == nullptr || window->record.destroyed) return 0;
    return Send(*window, message.message, message.wParam, message.lParam);
}

void HeadlessWindowSystem::PostQuitMessage(int exitCode) {
    // The quit message goes to the back of the queue, so messages already waiting are handled
    // first.
    Enqueue({nullptr, msg::Quit, static_cast<WParam>(exitCode), 0});
}

LResult HeadlessWindowSystem::DefWindowProc(WindowHandle handle, uint32_t message, WParam wParam, LParam) {
    HeadlessWindow* window = FindLive(handle);
    if (window == nullptr) return 0;
    switch (message) {
    case msg::Close:
        // Sends Destroy to the procedure before returning. No quit message is posted here; ending
        // the loop is up to the procedure.
        DestroyWindow(window);
        return 0;
    // Close is sent to the procedure instead of destroying the window directly, so the program can
    // refuse it. The mask drops the low bits: 0xF063 is compared as 0xF060.
    case msg::SysCommand:
        // The low four bits of a system command are the system's own.
        if ((wParam & 0xFFF0) == syscmd::Close) Send(*window, msg::Close, 0, 0);
        return 0;
    default:
        return 0;
    }
}

// The path is ignored, and each call makes a separate icon that the caller gives back with
// DestroyIcon.
IconHandle HeadlessWindowSystem::ExtractAssociatedIcon(const std::string&) {
    m_icons.push_back(std::make_unique<HeadlessIcon>());
    return m_icons.back().get();
}

void HeadlessWindowSystem::DestroyIcon(IconHandle icon) {
    // The icon is freed at once, unlike windows and cursors, whose records are kept. An unknown or
    // null handle matches nothing.
    std::erase_if(m_icons, [icon](const auto& candidate) { return candidate.get() == icon; });
}

CursorHandle HeadlessWindowSystem::LoadCursor(int resourceId) {
    // Cursor ids are checked against the program's real resource table, so a wrong id fails here
    // too and adds no record.
    if (FindCursorResource(resourceId) == nullptr) {
        SetLastError(error::ResourceNameNotFound);
        return nullptr;
    }
    m_cursors.push_back(std::make_unique<HeadlessCursor>());
    m_cursors.back()->resourceId = resourceId;
    return m_cursors.back().get();
}

void HeadlessWindowSystem::SetCursor(CursorHandle cursor) {
    m_cursor = cursor;
}

void HeadlessWindowSystem::DestroyCursor(CursorHandle cursor) {
    for (const auto& candidate : m_cursors)
        if (candidate.get() == cursor) candidate->destroyed = true;
}

std::vector<CursorRecord> HeadlessWindowSystem::CursorRecords() const {
    std::vector<CursorRecord> records;
    for (const auto& cursor : m_cursors)
        records.push_back({cursor.get(), cursor->resourceId, cursor->destroyed});
    return records;
}

DisplayMode HeadlessWindowSystem::GetDesktopMode() {
    return m_desktop;
}

void HeadlessWindowSystem::Post(uint32_t message, WParam wParam, LParam lParam) {
    // The front entry is the first window created since the last Reset, even if it has been
    // destroyed since; its messages are then dropped on dispatch.
    WindowHandle first = m_windows.empty() ? nullptr : m_windows.front().get();
    Enqueue({first, message, wParam, lParam});
}

size_t HeadlessWindowSystem::Pending() const {
    const std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue.size();
}

void HeadlessWindowSystem::SetIdleHook(std::function<void()> hook) {
    m_idleHook = std::move(hook);
}

std::vector<WindowRecord> HeadlessWindowSystem::Records() const {
    std::vector<WindowRecord> records;
    records.reserve(m_windows.size());
    for (const auto& window : m_windows)
        records.push_back(window->record);
    return records;
}

// Windows are freed without receiving Destroy, and every window, icon and cursor handle given out
// before becomes invalid. The queue has to be emptied too, as its messages may point to those
// windows.
void HeadlessWindowSystem::Reset() {
    m_classes.clear();
    m_windows.clear();
    {
        const std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.clear();
    }
    m_idleHook = nullptr;
    m_failRegisterClass.reset();
    m_failCreateWindow.reset();
    m_icons.clear();
    m_cursors.clear();
    m_cursor = nullptr;
    m_desktop = {1024, 768, 32, 60};
}

} // namespace platform::headless
