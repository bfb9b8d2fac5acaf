#pragma once
#include "platform/SoundDevice.h"
#include <memory>

namespace platform::sdl {

// DirectSound over SDL's default audio device, opened for 44100 Hz, 16-bit
// stereo: SDL's audio callback pulls the mix of the playing buffers. NoDriver
// when SDL has no audio output.
HResult CreateDirectSound(std::unique_ptr<IDirectSound>& sound);

} // namespace platform::sdl
