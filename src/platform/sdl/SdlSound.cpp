#include "platform/sdl/SdlSound.h"
#include "platform/SoundDeviceMixer.h"
#include "platform/System.h"
#include <SDL.h>
#include <string>

namespace platform::sdl {
namespace {

// About 23 ms a period: short enough that a play cursor read by the sound
// worker is never far behind what was heard.
constexpr Uint16 kCallbackFrames = 1024;

void SDLCALL PullMix(void* userdata, Uint8* stream, int length) {
    auto* mixer = static_cast<SoundMixer*>(userdata);
    const auto frames = static_cast<uint32_t>(length) / kOutputFormat.blockAlign;
    // The device was opened for signed 16-bit samples in the host's order,
    // and SDL hands over a buffer aligned for them.
    mixer->Mix(reinterpret_cast<int16_t*>(stream), frames);
}

class SdlDirectSound final : public MixedDirectSound {
public:
    SdlDirectSound(std::shared_ptr<SoundMixer> mixer, SDL_AudioDeviceID device)
        : MixedDirectSound(std::move(mixer)), m_device(device) {}
    ~SdlDirectSound() override {
        // Waits for a callback that is running, so the mix never outlives the device.
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SdlDirectSound(const SdlDirectSound&) = delete;
    SdlDirectSound& operator=(const SdlDirectSound&) = delete;

private:
    SDL_AudioDeviceID m_device;
};

} // namespace

HResult CreateDirectSound(std::unique_ptr<IDirectSound>& sound) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        OutputDebugString(std::string("SDL audio could not be started: ") + SDL_GetError());
        return dserr::NoDriver;
    }
    auto mixer = std::make_shared<SoundMixer>();
    SDL_AudioSpec wanted{};
    wanted.freq = static_cast<int>(kOutputFormat.samplesPerSec);
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(kOutputFormat.channels);
    wanted.samples = kCallbackFrames;
    wanted.callback = &PullMix;
    wanted.userdata = mixer.get();
    SDL_AudioSpec obtained{};
    // No change allowed: SDL converts to whatever the hardware takes.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        OutputDebugString(std::string("SDL audio device could not be opened: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return dserr::NoDriver;
    }
    sound = std::make_unique<SdlDirectSound>(std::move(mixer), device);
    SDL_PauseAudioDevice(device, 0);
    return ds::Ok;
}

} // namespace platform::sdl
