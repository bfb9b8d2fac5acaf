/*
 * Keeps the process-wide list of decoder factories and offers a sound's stream to each in turn
 * until one returns a decoder.
 */
#include "sound/cSoundDecoder.h"
#include "core/cStream.h"
#include <algorithm>
#include <vector>

namespace {

// Built at the first call, so the list exists however early a factory is added.
std::vector<DecoderFactory>& Factories() {
    static std::vector<DecoderFactory> factories;
    return factories;
}

} // namespace

void AddDecoderFactory(DecoderFactory factory) {
    auto& factories = Factories();
    if (factory != nullptr && std::find(factories.begin(), factories.end(), factory) == factories.end())
        factories.push_back(factory);
}

std::unique_ptr<cSoundDecoder> CreateDecoder(std::unique_ptr<cStream> stream) {
    if (!stream) return nullptr;
    for (DecoderFactory factory : Factories()) {
        const uint32_t start = stream->GetPosition();
        if (auto decoder = factory(stream)) return decoder;
        if (!stream) return nullptr; // a factory that took the stream and failed
        // Undoes what the declining factory read, so the next one starts at the same byte.
        stream->Seek(static_cast<int32_t>(start), cStream::SeekBegin);
    }
    return nullptr;
}
