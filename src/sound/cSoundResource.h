#pragma once
#include "resources/cResource.h"
#include "sound/cSoundDecoder.h"
#include <memory>
#include <string>

// Type "sound" (extensions "wav" and "ogg"): a sound or a piece of music.
// What the data holds is decided by its content, Ogg Vorbis tried first, so
// the extension does not matter. A loaded sound owns one decoder, which every
// channel that plays it reads through a state of its own; its address is the
// sound's identity for the sound system and the game's sound table.
class cSoundResource : public cResource {
public:
    // Stored data below this size is small: the pack writer compresses it, so
    // it is decoded from memory; anything larger is stored and read in place.
    static constexpr uint32_t kSmallLimit = 500000;

    cSoundResource(std::string name, ResourceDataSource source);
    ~cSoundResource() override;
    static cResource* Create(const std::string& name, const ResourceDataSource& source);
    // The type "sound" with its creator and extensions ("wav", then "ogg"),
    // and the decoder factories (Ogg Vorbis, then WAV).
    static void RegisterType();

    // A decoder for the data; false, without one, when no decoder accepts it
    // or there is no data.
    bool Load() override;
    // Deletes the decoder.
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    [[nodiscard]] bool IsSmall() const override;
    [[nodiscard]] const char* GetTypeName() const override { return "sound"; }

    // Null while not loaded, or when the data was not a sound.
    [[nodiscard]] cSoundDecoder* GetDecoder() const { return m_decoder.get(); }

private:
    std::unique_ptr<cSoundDecoder> m_decoder;
};
