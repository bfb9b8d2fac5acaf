/*
 * Creates the sound device, keeps its primary buffer playing and lends out secondary buffers from
 * a pool filled once at the start. m_buffers owns them until destruction, while m_pool holds plain
 * pointers that TakeBuffer takes out and ReturnBuffer puts back. Sleep tells the worker's body
 * when StopWorker wants it to end.
 */
#include "sound/cDirectSound.h"
#include "core/cLog.h"

namespace {

constexpr platform::WaveFormat kBufferFormat{}; // 44100 Hz, 16 bits, stereo

} // namespace

cDirectSound::cDirectSound(platform::WindowHandle window) {
    using namespace platform;
    const HResult created = DirectSoundCreate(m_sound);
    if (SoundFailed(created) || !m_sound) {
        LOG_ERROR("DirectSound could not be created (0x%08x); the game runs without sound",
                  static_cast<uint32_t>(created));
        m_sound.reset();
        return;
    }
    m_sound->SetCooperativeLevel(window, dsscl::Priority);

    SoundBufferDesc primary;
    primary.flags = dsbcaps::PrimaryBuffer;
    // A primary buffer is created without size or format; playing it looped keeps the mixer
    // running between sounds.
    if (!SoundFailed(m_sound->CreateSoundBuffer(primary, m_primary)) && m_primary)
        m_primary->Play(dsbplay::Looping);

    SoundBufferDesc secondary;
    secondary.flags = dsbcaps::CtrlVolume | dsbcaps::GlobalFocus | dsbcaps::GetCurrentPosition2;
    secondary.bufferBytes = kBufferBytes;
    secondary.format = &kBufferFormat;
    HResult failure = ds::Ok;
    for (uint32_t i = 0; i < kBufferCount; ++i) {
        std::shared_ptr<ISoundBuffer> buffer;
        const HResult result = m_sound->CreateSoundBuffer(secondary, buffer);
        // One failure does not end the loop: the pool holds whatever buffers could be made.
        if (SoundFailed(result) || !buffer) {
            failure = result;
            continue;
        }
        m_buffers.push_back(buffer);
        m_pool.push_back(buffer.get());
    }
    if (SoundFailed(failure)) {
        LOG_ERROR("Only %u of %u sound buffers could be created (0x%08x)",
                  static_cast<unsigned>(m_buffers.size()), kBufferCount, static_cast<uint32_t>(failure));
    }
}

cDirectSound::~cDirectSound() {
    // The worker must be gone before the buffers and the device its body may use.
    StopWorker();
    m_pool.clear();
    m_buffers.clear();
    m_primary.reset();
    m_sound.reset();
    m_body.Release();
}

void cDirectSound::StopWorker() {
    m_quit.store(true);
    m_wake.Set();
    Stop();
}

bool cDirectSound::Sleep(uint32_t milliseconds) {
    if (m_quit.load() || IsStopRequested()) return false;
    (void)m_wake.WaitFor(milliseconds);
    // The flags alone tell a wake-up to quit from a time-out.
    return !m_quit.load() && !IsStopRequested();
}

void cDirectSound::Run() {
    if (m_body) m_body->Invoke(this);
}

platform::ISoundBuffer* cDirectSound::TakeBuffer(const platform::WaveFormat& format) {
    const auto count = static_cast<uint32_t>(m_pool.size());
    for (uint32_t step = 1; step <= count; ++step) {
        // From entry 49 of 50 the first step wraps to 0 and the last tries entry 49 itself. An
        // empty pool never reaches this division.
        const uint32_t index = (m_index + step) % count;
        platform::ISoundBuffer* buffer = m_pool[index];
        if (buffer == nullptr) continue;
        buffer->SetCurrentPosition(0);
        buffer->SetFormat(format); // refused: a secondary buffer keeps its own format
        m_pool[index] = nullptr;
        m_index = index;
        return buffer;
    }
    return nullptr;
}

void cDirectSound::ReturnBuffer(platform::ISoundBuffer* buffer) {
    if (buffer == nullptr) return;
    buffer->Stop();
    // Entries are not tied to buffers, so the first gap will do. With no gap, nothing is out on
    // loan.
    for (platform::ISoundBuffer*& entry : m_pool) {
        if (entry == nullptr) {
            entry = buffer;
            return;
        }
    }
    LOG_AT(cLog::Error, "source\\dsound\\cDirectSound", 129, "Sound buffer free error!!!");
}
