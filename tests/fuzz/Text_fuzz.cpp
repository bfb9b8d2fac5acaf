// The compiled texts of a language as an archive holds them: loaded as the
// "text" resource the framework looks up, then unloaded.
#include "FuzzEnvironment.h"
#include "FuzzResources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::RegisterGameTypes();
    fuzz::WithPackedResource("text", "localization\\fuzz", data, size, [](cResource&) {});
    return 0;
}
