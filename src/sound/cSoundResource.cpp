/*
 * Turns a resource's stored bytes into the one decoder that its channels share. RegisterType makes
 * the type and the decoder factories known, and has to run before a sound can load. Load picks a
 * stream over the data, lets the factories recognise the content and keeps the decoder that
 * results; Unload deletes it.
 */
#include "sound/cSoundResource.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "core/cSubStream.h"
#include "resources/cResourceManager.h"
#include "sound/cOggDecoder.h"
#include "sound/cWavDecoder.h"

namespace {

// A decoder's PCM goes unconverted into buffers of the output's format.
bool PlaysAsItIs(const platform::WaveFormat& format) {
    const platform::WaveFormat& output = platform::kOutputFormat;
    return format.formatTag == output.formatTag && format.channels == output.channels &&
           format.samplesPerSec == output.samplesPerSec && format.bitsPerSample == output.bitsPerSample;
}

} // namespace

cSoundResource::cSoundResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

cSoundResource::~cSoundResource() = default;

cResource* cSoundResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new cSoundResource(name, source);
}

void cSoundResource::RegisterType() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType("sound", &cSoundResource::Create);
    manager->RegisterExtension("wav", "sound");
    manager->RegisterExtension("ogg", "sound");
    // The order here is the order of trial. Registering again adds no second entry, since the list
    // drops duplicates.
    AddDecoderFactory(&cOggDecoder::Create);
    AddDecoderFactory(&cWavDecoder::Create);
}

bool cSoundResource::Load() {
    ResourceDataSource& source = GetDataSource();
    std::unique_ptr<cStream> stream;
    if (!source.method.empty()) {
        // Compressed in the pack: decoded from memory.
        auto memory = std::make_unique<cMemoryStream>();
        source.ReadInto(*memory);
        stream = std::move(memory);
    } else {
        // Read in place through a window of its own on the entry or the file.
        cStream* data = source.GetStream();
        if (data == nullptr) {
            // A failed load also drops the decoder of an earlier one, so GetDecoder gives null and
            // not the old sound.
            m_decoder.reset();
            return false;
        }
        stream = std::make_unique<cSubStream>(data, 0, data->GetSize());
    }
    std::unique_ptr<cSoundDecoder> decoder = CreateDecoder(std::move(stream));
    if (!decoder) {
        m_decoder.reset();
        return false;
    }
    // A mismatch only warns and the load still succeeds. For example, 16-bit stereo at 22050 Hz
    // runs through a 44100 Hz buffer in half its time, an octave higher.
    if (!PlaysAsItIs(decoder->GetFormat())) {
        const platform::WaveFormat& format = decoder->GetFormat();
        LOG_WARNING("Sound \"%s\" is %u Hz, %u bits, %u channels; it plays as 44100 Hz 16-bit stereo",
                    GetName().c_str(), format.samplesPerSec, unsigned{format.bitsPerSample},
                    unsigned{format.channels});
    }
    m_decoder = std::move(decoder);
    return true;
}

bool cSoundResource::Unload() {
    // Channels hold the decoder as a plain pointer, so none may still be reading it here.
    m_decoder.reset();
    return true;
}

void cSoundResource::Register() {
    cResource::Register();
    ResourceRegistry<cSoundResource>::Enter(GetName(), this);
}

void cSoundResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<cSoundResource>::Remove(GetName());
}

// The limit itself is not small: 499999 bytes are, 500000 are not.
bool cSoundResource::IsSmall() const {
    // GetDataSource has no const form; the size is only read.
    return const_cast<cSoundResource*>(this)->GetDataSource().GetSize() < kSmallLimit;
}
