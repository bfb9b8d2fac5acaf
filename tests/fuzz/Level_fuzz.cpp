// A level file as the "blf" entry of an archive: loaded as the play screen
// loads a level, with its layout looked up, then unloaded.
#include "FuzzEnvironment.h"
#include "FuzzMutators.h"
#include "FuzzResources.h"

FUZZ_CUSTOM_MUTATOR(fuzz::MutateKeepingLength)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::RegisterGameTypes();
    fuzz::WithPackedResource("blf", "levels\\fuzz", data, size, [](cResource&) {});
    return 0;
}
