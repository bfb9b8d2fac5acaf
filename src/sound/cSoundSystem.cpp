/*
 * Owns the channels and shares them between two threads. The main thread creates, starts and
 * removes them, while the worker takes the device's lock and updates each one, music first.
 * Changes to the lists happen under that lock, because the worker may be walking them. Finished
 * music is removed by Update, whereas an effect stays until its owner calls StopChannel or the
 * system is destroyed.
 */
#include "sound/cSoundSystem.h"
#include "app/cApplication.h"
#include "core/cConfig.h"
#include "platform/Clock.h"
#include "resources/cResourceManager.h"
#include "sound/cSoundResource.h"
#include <algorithm>

namespace {

// A setting read from the file may hold anything; volumes are percentages.
int32_t SettingToPercent(float setting) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0. Above that,
    // 1.7 is capped to 100 and 0.755 is truncated to 75.
    if (!(setting > 0.0f)) return 0;
    return static_cast<int32_t>(std::min(setting, 1.0f) * 100.0f);
}

} // namespace

cSoundSystem::cSoundSystem() : m_device(cApplication::Instance()->GetHandle()) {
    cConfig* config = cConfig::Instance();
    config->Bind("music_volume", &m_musicVolumeSetting);
    config->Bind("sound_volume", &m_soundVolumeSetting);
    m_effectVolume = 1.0f;
    m_musicVolume = 1.0f;

    cSoundResource::RegisterType();
    // Channels point into the decoders of sound resources, so the resource
    // manager, made just now if it was not there, must outlive the system.
    SingletoneBase::AddDependency(cResourceManager::Instance(), this);

    m_device.SetThreadBody(MakeDelegate(this, &cSoundSystem::RunWorker));
    m_device.Resume();

    // These calls also write the cleaned value back to the bound setting: 1.7 in the file becomes
    // 1.0.
    SetEffectVolume(SettingToPercent(m_soundVolumeSetting));
    SetMusicVolume(SettingToPercent(m_musicVolumeSetting));
    cApplication::Instance()->AddActivationHandler(MakeDelegate(&cSoundSystem::OnActivation));
}

cSoundSystem::~cSoundSystem() {
    // Stopped and joined, never cut off: a worker suspended while it holds
    // the lock would hang the teardown below.
    m_device.StopWorker();
    // m_device is declared after the lists and so destroyed before them. The channels refer to it,
    // so they have to go here, while it still exists.
    DestroyChannels(m_music);
    DestroyChannels(m_effects);
}

void cSoundSystem::DestroyChannels(Channels& channels) {
    platform::ScopedLock lock(m_device.GetLock());
    for (auto& channel : channels)
        channel->ReleaseBuffer();
    channels.clear();
}

void cSoundSystem::RunWorker(cDirectSound* device) {
    uint32_t last = platform::GetTickCount();
    do {
        const uint32_t now = platform::GetTickCount();
        const float dt = static_cast<float>(now - last) / 1000.0f; // unsigned: the tick's wrap is harmless
        last = now;
        // The lock belongs to the loop body, so it is released before the condition sleeps; held
        // any longer, it would block the main thread for the whole period.
        platform::ScopedLock lock(device->GetLock());
        for (auto& channel : m_music)
            channel->Update(dt);
        for (auto& channel : m_effects)
            channel->Update(dt);
    } while (device->Sleep(kWorkerPeriodMs));
}

void cSoundSystem::Update(float /*frameTime*/) {
    for (auto& channel : m_music) {
        if (channel->GetState() == cSoundChannel::Playing && !channel->IsBufferPlaying()) channel->Finish();
    }
    {
        platform::ScopedLock lock(m_device.GetLock());
        for (auto it = m_music.begin(); it != m_music.end();) {
            // Finished covers both the music ended just above and channels that ended themselves
            // in the worker's pass.
            if ((*it)->IsFinished()) {
                (*it)->ReleaseBuffer();
                it = m_music.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Not erased here: the owner still holds a plain pointer to the channel.
    for (auto& channel : m_effects) {
        if (channel->GetState() == cSoundChannel::Playing && !channel->IsBufferPlaying()) channel->Finish();
    }
}

cSoundChannel* cSoundSystem::PlayChannel(const void* id, cSoundDecoder* decoder, bool music) {
    if (decoder == nullptr) return nullptr;
    // PlayMusic calls this with the lock already held, so the lock must allow the same thread to
    // take it again.
    platform::ScopedLock lock(m_device.GetLock());
    auto channel = std::make_unique<cSoundChannel>(m_device, id, decoder);
    // Leaves before the fade below, so the old music plays on when no buffer is free.
    if (!channel->HasBuffer()) return nullptr;
    cSoundChannel* made = channel.get();
    if (music) {
        // Runs before the new channel joins the list, which would otherwise fade out too.
        for (auto& playing : m_music)
            playing->FadeOut();
        m_music.push_back(std::move(channel));
        made->SetLooping(true);
        made->SetVolume(m_musicVolume);
    } else {
        m_effects.push_back(std::move(channel));
        made->SetVolume(m_effectVolume);
    }
    return made;
}

void cSoundSystem::PlayMusic(cSoundResource* resource) {
    if (resource == nullptr) return;
    platform::ScopedLock lock(m_device.GetLock());
    // Held for the length of this call and given back at its end; a channel that starts keeps a
    // reference of its own.
    resource->AddRef();
    const cSoundDecoder* decoder = resource->GetDecoder();
    bool playing = false;
    for (auto& channel : m_music) {
        if (channel->GetId() != decoder) continue;
        // True only in state Playing, so music that is already fading out does not count and a new
        // channel starts from the beginning beside it.
        if (channel->IsPlaying()) {
            playing = true;
            break;
        }
        if (channel->IsPaused()) channel->Resume();
    }
    if (!playing) {
        if (cSoundChannel* channel = PlayChannel(resource->GetDecoder(), resource->GetDecoder(), true)) {
            // The screen that asked may drop its handle while this still plays or fades.
            channel->KeepResource(resource);
            channel->SetLooping(true);
            channel->Play(true);
        }
    }
    cResource::ReleaseViaManager(resource);
}

void cSoundSystem::FadeOutMusic() {
    platform::ScopedLock lock(m_device.GetLock());
    // Earlier entries were told to fade when the last one was added.
    if (!m_music.empty()) m_music.back()->FadeOut();
}

void cSoundSystem::StopChannel(cSoundChannel* channel) {
    if (!Exists() || channel == nullptr) return;
    platform::ScopedLock lock(m_device.GetLock());
    // Compares addresses without following the pointer, so a channel that is no longer in the
    // list, or a music channel, is simply not found.
    const auto found = std::find_if(m_effects.begin(), m_effects.end(),
                                    [channel](const auto& effect) { return effect.get() == channel; });
    if (found == m_effects.end()) return;
    (*found)->ReleaseBuffer();
    m_effects.erase(found);
}

void cSoundSystem::SetEffectVolume(int32_t percent) {
    // Not clamped here, so callers keep to 0 to 100; 75 is stored as 0.75 in both the volume and
    // the setting.
    const float volume = static_cast<float>(percent) / 100.0f;
    m_effectVolume = volume;
    m_soundVolumeSetting = volume;
    for (auto& channel : m_effects)
        channel->SetVolume(volume);
}

void cSoundSystem::SetMusicVolume(int32_t percent) {
    const float volume = static_cast<float>(percent) / 100.0f;
    m_musicVolume = volume;
    m_musicVolumeSetting = volume;
    for (auto& channel : m_music)
        channel->SetVolume(volume);
}

void cSoundSystem::PauseAll(bool active) {
    for (auto& channel : m_music)
        active ? channel->Resume() : channel->Pause();
    for (auto& channel : m_effects)
        active ? channel->Resume() : channel->Pause();
}

void cSoundSystem::OnActivation(bool active) {
    // The application may outlive the system, so the handler goes through the accessor.
    if (Exists()) Instance()->PauseAll(active);
}
