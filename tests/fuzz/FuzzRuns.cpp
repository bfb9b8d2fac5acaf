/*
 * Drives what a reader produced through further work: an image is converted and flipped, a shader
 * stepped and applied, a sound read to its end and then looped. Input that the codec or the
 * decoder factory refuses ends the run early without an error.
 */
#include "FuzzRuns.h"
#include "FuzzEnvironment.h"
#include "core/cMemoryStream.h"
#include "render/model/ShaderBinding.h"
#include "render/shader/ShaderRef.h"
#include "render/texture/Image.h"
#include "render/texture/ImageCodec.h"
#include <array>
#include <memory>

namespace fuzz {

namespace {

// Enough for every sound of the sample data; a longer one is read this far.
constexpr uint32_t kMostPcmBytes = 8u << 20;

} // namespace

void RunImageCodec(const ImageCodec& codec, const uint8_t* data, size_t size) {
    cMemoryStream stream;
    Fill(stream, data, size);
    Image image;
    if (!codec.Load(image, stream)) return;
    image.ConvertTo(32);
    image.FlipVertical();
}

void RunShader(const ShaderRef& shader) {
    ShaderBinding binding;
    binding.SetShader(shader);
    // Steps of one frame, of a long stall, and backwards.
    for (const float dt : {0.0f, 1.0f / 60.0f, 0.25f, 3.5f, 1000.0f, -0.5f}) {
        binding.Step(dt);
        binding.Apply();
    }
}

void RunSoundFile(DecoderFactory factory, const uint8_t* data, size_t size) {
    auto memory = std::make_unique<cMemoryStream>();
    Fill(*memory, data, size);
    // The factory takes this pointer by reference; declared before the decoder, the stream is
    // destroyed after it if the factory leaves it here.
    std::unique_ptr<cStream> stream = std::move(memory);
    const std::unique_ptr<cSoundDecoder> opened = factory(stream);
    if (!opened) return;
    cSoundDecoder& decoder = *opened;
    (void)decoder.GetDuration();
    (void)decoder.GetLength();
    std::array<uint8_t, 16384> buffer{};
    DecodeState state;
    decoder.ResetState(state);
    for (uint32_t read = 0; !state.endReached && read < kMostPcmBytes;) {
        const uint32_t got = decoder.Read(state, buffer.data(), buffer.size());
        // A read that gives no bytes and no end could repeat forever, so it stops the loop.
        if (got == 0 && !state.endReached) break;
        read += got;
        (void)decoder.GetTime();
    }
    DecodeState looping;
    looping.looping = true;
    decoder.ResetState(looping);
    // Set again in case ResetState cleared it.
    looping.looping = true;
    // A looping sound need never reach its end, so four reads, at most 65536 bytes, are the limit.
    for (int i = 0; i < 4 && !looping.endReached; ++i)
        (void)decoder.Read(looping, buffer.data(), buffer.size());
}

} // namespace fuzz
