// A particle-system file as a "particle" resource loads it, then an effect
// that runs a copy of it, once and looping, for a few seconds of frames.
#include "FuzzEnvironment.h"
#include "FuzzMutators.h"
#include "core/cMemoryStream.h"
#include "render/particle/ParticleSystem.h"

FUZZ_CUSTOM_MUTATOR(fuzz::MutateKeepingLength)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    cMemoryStream stream;
    fuzz::Fill(stream, data, size);
    const ParticleSystem loaded("particle", stream);
    if (!loaded.IsValid()) return 0;
    for (const bool loop : {false, true}) {
        ParticleSystem effect(loaded);
        effect.loop = loop;
        effect.emitting = true;
        for (int frame = 0; frame < 90; ++frame) {
            effect.Step(frame % 30 == 29 ? 0.5f : 1.0f / 30.0f);
            effect.Render();
        }
    }
    return 0;
}
