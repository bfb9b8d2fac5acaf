#pragma once
#include "core/Singletone.h"
#include "core/cDelegate.h"
#include "platform/InstanceLock.h"
#include "platform/Window.h"
#include <cstdint>
#include <string>
#include <vector>

// The program's one top-level window: refuses a second instance, runs the
// message loop that drives the frames, tells handlers about activation and
// routes the user's close requests to a close handler instead of closing.
class cApplication : public Singletone<cApplication> {
public:
    struct CreateInfo {
        int                    showCommand = platform::kShowNormal;
        platform::WindowHandle parent      = nullptr;
    };
    using UpdateCallback = bool (*)(float frameTime);
    using RenderCallback = void (*)();

    cApplication();
    ~cApplication() override;

    // True when the window exists. False for a second instance (no log entry)
    // or when the class or the window cannot be made (logged).
    bool Create(const CreateInfo& info, const std::string& className, const std::string& title);
    // Runs until the quit message or the quit flag; the last message's parameter.
    intptr_t Run(UpdateCallback update, RenderCallback render);
    void     Quit() { m_quit = true; }

    // Places the window for full-screen or windowed play; always true.
    bool SetWindowMode(int32_t x, int32_t y, int32_t width, int32_t height, bool fullscreen);
    void SetCursor(platform::CursorHandle cursor);
    void SetCloseHandler(const DelegatePtr<bool>& handler) { m_closeHandler = handler; }
    // Appends the handler unless an equal one is registered.
    void AddActivationHandler(const DelegatePtr<bool>& handler);

    [[nodiscard]] platform::WindowHandle GetHandle() const { return m_window; }
    [[nodiscard]] int32_t GetClientWidth() const { return m_clientRect.Width(); }
    [[nodiscard]] int32_t GetClientHeight() const { return m_clientRect.Height(); }
    [[nodiscard]] bool    IsFullscreen() const { return m_fullscreen; }
    [[nodiscard]] bool    IsActive() const { return m_active; }
    [[nodiscard]] bool    IsQuitting() const { return m_quit; }
    [[nodiscard]] bool    HasKeyEvent() const { return m_keyEvent; }
    [[nodiscard]] bool    IsCharInput() const { return m_lastInputIsChar; }
    [[nodiscard]] char16_t GetLastChar() const { return m_lastChar; }

    platform::LResult WindowProc(platform::WindowHandle window, uint32_t message, platform::WParam wParam,
                                 platform::LParam lParam);

private:
    void RunFrame(UpdateCallback update, RenderCallback render);
    void OnActivate(bool active);
    void OnWindowPosChanging(platform::WindowPos& position) const;
    void RecordKey(platform::WParam wParam, bool isChar);
    void RequestClose();
    platform::LResult OnSysCommand(platform::WindowHandle window, platform::WParam command,
                                   platform::LParam lParam);

    bool                   m_quit    = false;
    bool                   m_running = false;
    bool                   m_active  = false;
    platform::WindowHandle m_window  = nullptr;
    platform::WindowHandle m_parent  = nullptr;
    platform::InstanceLock m_instanceLock;
    platform::IconHandle   m_icon   = nullptr;
    platform::CursorHandle m_cursor = nullptr;
    platform::Rect         m_clientRect;
    bool                   m_lastInputIsChar = false;
    bool                   m_keyEvent        = false;
    char16_t               m_lastChar        = 0;
    bool                   m_fullscreen      = false;
    platform::WindowPos    m_placement; // the size the window keeps
    std::vector<DelegatePtr<bool>> m_activationHandlers;
    DelegatePtr<bool>              m_closeHandler;
    bool                           m_frameClockStarted = false;
    uint32_t                       m_referenceTick     = 0;
};

// The UTF-16 unit of a key or character message's low byte, read as one
// Windows-1252 character; 0 when it has none.
[[nodiscard]] char16_t KeyToChar(platform::WParam wParam);
