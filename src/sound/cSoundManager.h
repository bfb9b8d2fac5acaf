#pragma once
#include "core/Singletone.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <map>
#include <memory>
#include <vector>

class cSoundChannel;
class cSoundDecoder;

// One playback of a sound effect: a reference to its resource and the
// effect channel it plays on.
class cSoundHandle {
public:
    explicit cSoundHandle(const ResourceHandle<cSoundResource>& sound) : m_sound(sound) {}
    // Stops the channel (which gives its buffer back), then releases the resource.
    ~cSoundHandle();
    cSoundHandle(const cSoundHandle&) = delete;
    cSoundHandle& operator=(const cSoundHandle&) = delete;

    void SetLoop(bool loop);
    // Stops what played and starts a new effect channel from the start; no
    // channel when no buffer is free.
    void Play();
    void Stop();
    // The channel exists and its buffer plays.
    [[nodiscard]] bool IsPlaying() const;

private:
    ResourceHandle<cSoundResource> m_sound;
    cSoundChannel* m_channel = nullptr; // the sound system's
    bool m_loop = false;
};

// The game's table of sound effects: each Play makes a playback that stays
// in the table until its channel has stopped, so callers never keep it;
// looping effects end through StopResource. Music does not go through here.
class cSoundManager : public Singletone<cSoundManager> {
public:
    cSoundManager() = default;
    ~cSoundManager() override;

    // A new playback of the sound from its start; nothing for an empty handle.
    void Play(const ResourceHandle<cSoundResource>& sound, bool loop);
    // Whether a playback of the sound is in the table; false for an empty handle.
    [[nodiscard]] bool IsPlaying(const ResourceHandle<cSoundResource>& sound) const;
    // Stops every playback of the sound; they leave the table at the next Update.
    void StopResource(const ResourceHandle<cSoundResource>& sound);
    // Once a frame, after the sound system's: forgets every playback whose
    // channel no longer plays.
    void Update();

private:
    std::vector<std::unique_ptr<cSoundHandle>> m_handles;        // in the order they were made
    std::map<const cSoundHandle*, const cSoundDecoder*> m_index; // the sound of each playback
};
