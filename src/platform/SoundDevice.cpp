/*
 * Empties the caller's pointer, destroying any device it held, before the SDL or headless backend
 * makes a new one.
 */
#include "platform/SoundDevice.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessSound.h"
#include "platform/sdl/SdlSound.h"

namespace platform {

HResult DirectSoundCreate(std::unique_ptr<IDirectSound>& sound) {
    sound.reset();
    if (CurrentBackend() == Backend::Sdl) return sdl::CreateDirectSound(sound);
    return headless::CreateDirectSound(sound);
}

} // namespace platform
