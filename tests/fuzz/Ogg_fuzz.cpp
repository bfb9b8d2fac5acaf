// An Ogg Vorbis file as a sound resource opens and plays it.
#include "FuzzEnvironment.h"
#include "FuzzMutators.h"
#include "FuzzRuns.h"
#include "sound/cOggDecoder.h"

FUZZ_CUSTOM_MUTATOR(fuzz::MutateKeepingOggPages)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartPlatform();
    fuzz::RunSoundFile(&cOggDecoder::Create, data, size);
    return 0;
}
