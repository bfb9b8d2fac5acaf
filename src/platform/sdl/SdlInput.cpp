#include "platform/sdl/SdlInput.h"
#include "platform/InputDeviceBase.h"
#include "platform/sdl/SdlInputKeys.h"
#include "platform/sdl/SdlWindowSystem.h"
#include <SDL.h>

namespace platform::sdl {
namespace {

constexpr int32_t kWheelNotch = 120;
constexpr uint8_t kDown = 0x80;

// Devices are used on the main thread only; SDL calls the watch from the
// thread that pumps the events, which is the main thread.
class SdlInputDevice final : public InputDeviceBase {
public:
    explicit SdlInputDevice(InputDeviceType type) : InputDeviceBase(type) { SDL_AddEventWatch(&Watch, this); }
    ~SdlInputDevice() override { SDL_DelEventWatch(&Watch, this); }
    SdlInputDevice(const SdlInputDevice&) = delete;
    SdlInputDevice& operator=(const SdlInputDevice&) = delete;

private:
    static int SDLCALL Watch(void* device, SDL_Event* event) {
        static_cast<SdlInputDevice*>(device)->OnEvent(*event);
        return 0;
    }

    void OnEvent(const SDL_Event& event) {
        const bool mouse = Type() == InputDeviceType::Mouse;
        switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && IsOwnWindow(event.window.windowID))
                OnFocusLost();
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!mouse && event.key.repeat == 0) OnStateChanged();
            break;
        case SDL_MOUSEMOTION:
            if (!mouse || !IsAcquired()) break;
            m_dx += event.motion.xrel;
            m_dy += event.motion.yrel;
            OnStateChanged();
            break;
        case SDL_MOUSEWHEEL:
            if (!mouse || !IsAcquired()) break;
            m_dz += (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y) *
                    kWheelNotch;
            OnStateChanged();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (mouse) OnStateChanged();
            break;
        default:
            break;
        }
    }

    [[nodiscard]] bool IsOwnWindow(uint32_t id) const {
        SDL_Window* native = NativeWindow(CooperativeWindow());
        return native != nullptr && SDL_GetWindowID(native) == id;
    }

    [[nodiscard]] bool IsWindow(WindowHandle window) const override {
        return NativeWindow(window) != nullptr;
    }

    [[nodiscard]] bool HasInputFocus(WindowHandle window) const override {
        SDL_Window* native = NativeWindow(window);
        return native != nullptr && (SDL_GetWindowFlags(native) & SDL_WINDOW_INPUT_FOCUS) != 0;
    }

    // Motion from before the acquisition is not the caller's.
    HResult OnAcquire() override {
        m_dx = m_dy = m_dz = 0;
        return di::Ok;
    }

    HResult ReadKeys(KeyboardState& keys) override {
        int count = 0;
        const uint8_t* state = SDL_GetKeyboardState(&count);
        for (const ScancodeKey& key : ScancodeKeys())
            if (key.scancode < count && state[key.scancode] != 0) keys[key.dik] = kDown;
        return di::Ok;
    }

    HResult ReadMouse(MouseState& mouse) override {
        mouse.x = m_dx;
        mouse.y = m_dy;
        mouse.z = m_dz;
        m_dx = m_dy = m_dz = 0;
        mouse.buttons = MouseButtonsFromSdl(SDL_GetMouseState(nullptr, nullptr));
        return di::Ok;
    }

    int32_t m_dx = 0, m_dy = 0, m_dz = 0; // accumulated since the last read
};

class SdlDirectInput final : public IDirectInput {
public:
    HResult CreateDevice(InputDeviceType type, std::shared_ptr<IInputDevice>& device) override {
        device = std::make_shared<SdlInputDevice>(type);
        return di::Ok;
    }
};

} // namespace

HResult CreateDirectInput(std::unique_ptr<IDirectInput>& input) {
    // The keyboard and mouse states are kept by the video subsystem, which the
    // window system starts with the first window.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return dierr::NotInitialized;
    input = std::make_unique<SdlDirectInput>();
    return di::Ok;
}

bool CursorClientPos(WindowHandle window, int32_t& x, int32_t& y) {
    SDL_Window* native = NativeWindow(window);
    if (native == nullptr) return false;
    int cursorX = 0, cursorY = 0;
    if (SDL_GetMouseFocus() == native) {
        // Over the window its own motion events give the place exactly. The
        // global position is refreshed on X11 only by raw device events, which
        // synthetic input (XTest) does not always make.
        SDL_GetMouseState(&cursorX, &cursorY);
    } else {
        int windowX = 0, windowY = 0;
        SDL_GetGlobalMouseState(&cursorX, &cursorY);
        SDL_GetWindowPosition(native, &windowX, &windowY);
        cursorX -= windowX;
        cursorY -= windowY;
    }
    ToModePixels(window, cursorX, cursorY);
    x = cursorX;
    y = cursorY;
    return true;
}

} // namespace platform::sdl
