#pragma once
#include "platform/Window.h"
#include "platform/WindowObjects.h"
#include "platform/headless/HeadlessControl.h"
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::headless {

struct HeadlessWindow final : WindowObject {
    WindowRecord record;
    WindowProcedure procedure = nullptr; // the class procedure, bound at creation as Windows does
    WindowHandle parent = nullptr;
    bool destroying = false; // Destroy is being sent
};

struct HeadlessIcon final : IconObject {};

struct HeadlessCursor final : CursorObject {
    int resourceId = 0;
    bool destroyed = false;
};

// A window system without windows: the queue is what the test posts, the
// windows are records the test reads back. Destroyed windows keep their
// record (and their handle stays safe to pass) until Reset.
class HeadlessWindowSystem final : public IWindowSystem {
public:
    bool RegisterClass(const WindowClass& windowClass) override;
    WindowHandle CreateWindow(const std::string& className, const std::string& title, uint32_t style,
                              uint32_t exStyle, WindowHandle parent) override;
    void DestroyWindow(WindowHandle window) override;
    void ShowWindow(WindowHandle window, int showCommand) override;
    void UpdateWindow(WindowHandle window) override;
    void SetWindowStyle(WindowHandle window, uint32_t style) override;
    bool SetWindowPos(WindowHandle window, ZOrder order, int32_t x, int32_t y, int32_t width, int32_t height,
                      uint32_t flags) override;
    [[nodiscard]] Rect AdjustWindowRect(Rect client, uint32_t style, uint32_t exStyle) override;
    [[nodiscard]] Rect GetClientRect(WindowHandle window) override;
    void SetFocus(WindowHandle window) override;
    void ValidateWindow(WindowHandle window) override;

    bool PeekMessage(Message& message) override;
    bool GetMessage(Message& message) override;
    void WaitMessage() override;
    void TranslateMessage(const Message& message) override;
    LResult DispatchMessage(const Message& message) override;
    void PostQuitMessage(int exitCode) override;
    LResult DefWindowProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) override;

    [[nodiscard]] IconHandle ExtractAssociatedIcon(const std::string& executablePath) override;
    void DestroyIcon(IconHandle icon) override;
    [[nodiscard]] CursorHandle LoadCursor(int resourceId) override;
    void SetCursor(CursorHandle cursor) override;
    void DestroyCursor(CursorHandle cursor) override;

    [[nodiscard]] DisplayMode GetDesktopMode() override;

    // What HeadlessControl.h offers the test.
    void Post(uint32_t message, WParam wParam, LParam lParam);
    [[nodiscard]] size_t Pending() const;
    void SetIdleHook(std::function<void()> hook);
    void FailNextRegisterClass(uint32_t error) { m_failRegisterClass = error; }
    void FailNextCreateWindow(uint32_t error) { m_failCreateWindow = error; }
    [[nodiscard]] std::vector<WindowRecord> Records() const;
    [[nodiscard]] CursorHandle CurrentCursor() const { return m_cursor; }
    [[nodiscard]] std::vector<CursorRecord> CursorRecords() const;
    void SetDesktopMode(const DisplayMode& mode) { m_desktop = mode; }
    void Reset();

private:
    // Null for a handle this system did not make.
    [[nodiscard]] HeadlessWindow* Find(WindowHandle window) const;
    // Null, with the last error set, for an unknown or destroyed window.
    [[nodiscard]] HeadlessWindow* FindLive(WindowHandle window) const;
    // Calls the window's procedure at once, as SendMessage does.
    LResult Send(HeadlessWindow& window, uint32_t message, WParam wParam, LParam lParam);
    void Enqueue(const Message& message);
    // Gives the idle hook its chance; a queue still empty gets a quit message.
    void FillEmptyQueue();

    std::map<std::string, WindowClass, std::less<>> m_classes;
    std::vector<std::unique_ptr<HeadlessWindow>> m_windows; // creation order
    mutable std::mutex m_queueMutex;                        // a test may post from a worker thread
    std::deque<Message> m_queue;
    std::function<void()> m_idleHook;
    std::optional<uint32_t> m_failRegisterClass;
    std::optional<uint32_t> m_failCreateWindow;
    std::vector<std::unique_ptr<HeadlessIcon>> m_icons;
    std::vector<std::unique_ptr<HeadlessCursor>> m_cursors; // load order; destroyed ones stay until Reset
    CursorHandle m_cursor = nullptr;
    DisplayMode m_desktop{1024, 768, 32, 60};
};

// The one headless window system, created on first use and never destroyed,
// so that singletons deleted at process exit can still call it.
[[nodiscard]] HeadlessWindowSystem& WindowSystem();

} // namespace platform::headless
