// A TGA file as a texture reads it.
#include "FuzzEnvironment.h"
#include "FuzzRuns.h"
#include "render/texture/TgaCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartPlatform();
    fuzz::RunImageCodec(TgaCodec(), data, size);
    return 0;
}
