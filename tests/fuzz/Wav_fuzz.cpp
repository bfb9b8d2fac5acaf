// A WAV file as a sound resource opens and plays it.
#include "FuzzEnvironment.h"
#include "FuzzRuns.h"
#include "sound/cWavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartPlatform();
    fuzz::RunSoundFile(&cWavDecoder::Create, data, size);
    return 0;
}
