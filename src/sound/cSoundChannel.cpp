/*
 * Streams one decoder's PCM through a looping DirectSound buffer used as a ring. Play resets the
 * decoder and the byte counts and starts the buffer; after that, Update advances the fades and has
 * Refill replace what the play cursor has passed with new data, or with silence once the data
 * ends. Update must run more often than the ring takes to play once, since a full lap looks like
 * no movement. Finish stops the buffer, and ReleaseBuffer hands it back to the device's pool.
 */
#include "sound/cSoundChannel.h"
#include "resources/cResource.h"
#include "sound/cDirectSound.h"
#include <algorithm>
#include <cstring>

// Maps the volume linearly to DirectSound's hundredths of a decibel: 0.5 gives 0.5 * -5000 =
// -2500, or -25 dB. Volumes below about 0.03 go straight to the minimum.
int32_t ToDirectSoundVolume(float volume) {
    const float attenuation = 1.0f - volume;
    if (!(attenuation <= 0.97f)) return platform::kVolumeMin; // a volume that is not a number too
    if (attenuation <= 0.0f) return platform::kVolumeMax;     // above 1 plays at full volume
    return static_cast<int32_t>(attenuation * -5000.0f);
}

cSoundChannel::cSoundChannel(cDirectSound& device, const void* id, cSoundDecoder* decoder)
    : m_device(device), m_decoder(decoder), m_id(id) {
    if (m_decoder == nullptr) return;
    m_buffer = m_device.TakeBuffer(m_decoder->GetFormat());
    if (m_buffer == nullptr) return;
    platform::SoundBufferCaps caps;
    m_buffer->GetCaps(caps);
    m_bufferSize = caps.bufferBytes;
}

cSoundChannel::~cSoundChannel() {
    if (m_resource != nullptr) cResource::ReleaseViaManager(m_resource);
}

// Afterwards the null buffer makes Play, Rewind, Pause and Update return at once.
void cSoundChannel::ReleaseBuffer() {
    platform::ScopedLock lock(m_device.GetLock());
    m_device.ReturnBuffer(m_buffer);
    m_buffer = nullptr;
}

void cSoundChannel::KeepResource(cResource* resource) {
    if (resource == m_resource) return;
    if (resource != nullptr) resource->AddRef();
    if (m_resource != nullptr) cResource::ReleaseViaManager(m_resource);
    m_resource = resource;
}

void cSoundChannel::Play(bool fade) {
    if (m_buffer == nullptr) return;
    platform::ScopedLock lock(m_device.GetLock());
    m_decoder->ResetState(m_decodeState);
    m_buffer->Stop();
    m_buffer->SetCurrentPosition(0);
    m_bytesAhead = 0;
    m_writePosition = 0;
    m_bytesPlayed = 0;
    // With m_bytesAhead at 0, a channel in Created or Playing fills its whole ring here, before
    // the buffer starts. The zero step leaves the fade timer alone.
    Update(0.0f);
    if (fade && m_decodeState.looping) {
        ApplyVolume(0.0f);
        m_fadeTimer = kFadeSeconds;
        m_state.store(FadingIn);
    } else {
        ApplyVolume(m_volume.load());
        m_state.store(Playing);
    }
    m_buffer->Play(platform::dsbplay::Looping);
    m_paused = false;
}

void cSoundChannel::Rewind() {
    if (m_buffer == nullptr) return;
    platform::ScopedLock lock(m_device.GetLock());
    m_decoder->ResetState(m_decodeState);
    m_buffer->Stop();
    // m_bytesPlayed can stay as it is: Refill clears it on finding this at 0.
    m_bytesAhead = 0;
    m_writePosition = 0;
}

void cSoundChannel::SetLooping(bool looping) {
    platform::ScopedLock lock(m_device.GetLock());
    m_decodeState.looping = looping;
}

void cSoundChannel::SetVolume(float volume) {
    m_volume.store(volume);
    ApplyVolume(volume);
}

void cSoundChannel::FadeOut() {
    platform::ScopedLock lock(m_device.GetLock());
    m_state.store(FadingOut);
    m_fadeTimer = kFadeSeconds;
}

void cSoundChannel::Pause() {
    if (m_paused || m_buffer == nullptr) return;
    m_buffer->Stop();
    m_paused = true;
}

void cSoundChannel::Resume() {
    if (!m_paused) return;
    m_paused = false;
    // A finished channel played again would loop its ring of silence for ever.
    if (IsFinished() || m_buffer == nullptr) return;
    m_buffer->Play(platform::dsbplay::Looping);
}

void cSoundChannel::Finish() {
    m_state.store(Finished);
    if (m_buffer != nullptr) m_buffer->Stop();
}

// A paused channel keeps its state but reports false here.
bool cSoundChannel::IsBufferPlaying() const {
    if (m_buffer == nullptr) return false;
    uint32_t status = 0;
    m_buffer->GetStatus(status);
    return (status & platform::dsbstatus::Playing) != 0;
}

void cSoundChannel::ApplyVolume(float volume) {
    if (m_buffer != nullptr) m_buffer->SetVolume(ToDirectSoundVolume(volume));
}

void cSoundChannel::Update(float dt) {
    if (m_buffer == nullptr) return;
    m_fadeTimer -= dt;
    switch (GetState()) {
    case Created:
    case Playing:
        Refill();
        break;
    case FadingIn:
        if (m_fadeTimer <= 0.0f) {
            m_state.store(Playing);
            // The last step of the fade was short of the full volume.
            ApplyVolume(m_volume.load());
        } else {
            // With a quarter of the fade left, this gives three quarters of the volume.
            ApplyVolume((kFadeSeconds - m_fadeTimer) * m_volume.load() / kFadeSeconds);
        }
        Refill();
        break;
    case FadingOut:
        if (m_fadeTimer <= 0.0f) {
            Finish();
            break;
        }
        ApplyVolume(m_fadeTimer * m_volume.load() / kFadeSeconds);
        Refill();
        break;
    case Finished:
        break;
    }
}

void cSoundChannel::Refill() {
    using namespace platform;
    if (m_bufferSize == 0) return;
    uint32_t playCursor = 0;
    m_buffer->GetCurrentPosition(&playCursor, nullptr);

    uint32_t room = 0;
    // No decoded data is left ahead, as after Play or Rewind, so the whole ring may be written.
    if (m_bytesAhead == 0) {
        room = m_bufferSize;
        m_bytesPlayed = 0;
    } else {
        // The bytes the cursor passed since the last refill. In a ring of 529200, with the old
        // position at 500000 and the cursor at 20000, that is 529200 - 500000 + 20000 = 49200.
        room = playCursor >= m_writePosition ? playCursor - m_writePosition
                                             : m_bufferSize - m_writePosition + playCursor;
        // Saturates: only a sound that ended compares it, a few seconds after the end.
        m_bytesPlayed = m_bytesPlayed > UINT32_MAX - room ? UINT32_MAX : m_bytesPlayed + room;
    }
    m_bytesAhead = room >= m_bytesAhead ? 0 : m_bytesAhead - room;

    uint32_t offset = m_writePosition;
    if (!m_decodeState.endReached && room > 0) {
        void* part1 = nullptr;
        void* part2 = nullptr;
        uint32_t bytes1 = 0, bytes2 = 0;
        // Lock splits a range that crosses the ring's end: those 49200 bytes come as 29200 and
        // 20000.
        if (!SoundFailed(m_buffer->Lock(offset, room, &part1, &bytes1, &part2, &bytes2, 0))) {
            const uint32_t got1 = m_decoder->Read(m_decodeState, part1, bytes1);
            uint32_t got2 = 0;
            // If the data ends in the first part, the second is left to FillSilence.
            if (!m_decodeState.endReached && part2 != nullptr && bytes2 != 0)
                got2 = m_decoder->Read(m_decodeState, part2, bytes2);
            m_buffer->Unlock(part1, got1, part2, got2);
            const uint32_t got = got1 + got2;
            m_bytesAhead += got;
            room -= got;
            offset = (offset + got) % m_bufferSize;
        }
    }
    // Without this the looping buffer would replay old sound wherever no new data was written.
    if (room > 0) FillSilence(offset, room);

    // Decoding ends before the sound has been heard. If 100000 bytes are all decoded in the first
    // pass and the cursor is then seen at 60000 and 110000, only the latter finishes the channel.
    if (m_decodeState.endReached && m_bytesPlayed >= m_decoder->GetLength()) Finish();
    // The next refill starts writing at the cursor read in this one.
    m_writePosition = playCursor;
}

void cSoundChannel::FillSilence(uint32_t offset, uint32_t room) {
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0, bytes2 = 0;
    if (platform::SoundFailed(m_buffer->Lock(offset, room, &part1, &bytes1, &part2, &bytes2, 0))) return;
    std::memset(part1, 0, bytes1);
    if (part2 != nullptr) std::memset(part2, 0, bytes2);
    m_buffer->Unlock(part1, bytes1, part2, bytes2);
}
