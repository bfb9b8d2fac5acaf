#pragma once
#include "core/Singletone.h"
#include "resources/ResourceHandle.h"
#include "sound/cDirectSound.h"
#include "sound/cSoundChannel.h"
#include <cstdint>
#include <memory>
#include <vector>

class cSoundDecoder;
class cSoundResource;

// Music and sound effects. Every channel streams through a ring of three
// seconds that a worker thread refills every 200 ms under the device's lock;
// the same pass drives the fades. Music cross-fades over 1.5 s when other
// music replaces it. The two volumes are bound to the settings
// "music_volume" and "sound_volume". Every channel pauses while the
// application is inactive.
//
// Only the main thread adds or removes channels; it walks the lists without
// the lock where it changes neither.
class cSoundSystem : public Singletone<cSoundSystem> {
public:
    static constexpr uint32_t kWorkerPeriodMs = 200;

    // The device, the settings, the "sound" resource type and the worker.
    cSoundSystem();
    // Ends the worker first, then tears every channel down.
    ~cSoundSystem() override;

    // Main thread, once a frame: music whose buffer stopped is finished and
    // removed; effects whose buffer stopped are finished and left to their owner.
    void Update(float frameTime);

    // A new channel on a buffer of the pool, or null (no decoder, no free
    // buffer). An effect gets the effect volume and is left unstarted for its
    // owner; music first makes the music already there fade out, and is set
    // looping with the music volume, for the caller to start.
    [[nodiscard]] cSoundChannel* PlayChannel(const void* id, cSoundDecoder* decoder, bool music);
    // Fades the resource in as looping music while the music before fades
    // out. Music of the same resource that is playing goes on; a paused one
    // resumes. Nothing for null.
    void PlayMusic(cSoundResource* resource);
    void PlayMusic(const ResourceHandle<cSoundResource>& music) { PlayMusic(music.Get()); }
    // Fades out the current music, if any.
    void FadeOutMusic();
    // Tears an effect channel down and frees it; anything else is left alone.
    void StopChannel(cSoundChannel* channel);

    // 0 to 100: the volume of every effect (music) channel and its setting.
    void SetEffectVolume(int32_t percent);
    void SetMusicVolume(int32_t percent);
    // The volumes as the last Set gave them, 0 to 1.
    [[nodiscard]] float GetEffectVolume() const { return m_effectVolume; }
    [[nodiscard]] float GetMusicVolume() const { return m_musicVolume; }
    // The activation handler: inactive pauses every music channel, then every
    // effect channel; active resumes them in the same order.
    void PauseAll(bool active);

private:
    using Channels = std::vector<std::unique_ptr<cSoundChannel>>;

    void RunWorker(cDirectSound* device);
    static void OnActivation(bool active);
    void DestroyChannels(Channels& channels);

    Channels m_effects;
    Channels m_music; // the last one is the current music
    cDirectSound m_device;
    float m_effectVolume = 1.0f;
    float m_musicVolume = 1.0f;
    float m_musicVolumeSetting = 1.0f; // bound to "music_volume"
    float m_soundVolumeSetting = 1.0f; // bound to "sound_volume"
};
