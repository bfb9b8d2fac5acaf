// An archive pack as the program mounts it from its folder, every entry
// loaded and unloaded with every resource type registered, so that entries
// reach the image, shader, model, particle and sound readers.
#include "FuzzEnvironment.h"
#include "FuzzResources.h"
#include "core/Directory.h"
#include "resources/cResourcePack.h"
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool entered = [] {
        fuzz::StartEngine();
        return SetWorkingDirectory(fuzz::ScratchFolder());
    }();
    if (!entered) std::abort();
    fuzz::WriteFile(fuzz::ScratchFolder() + "/pack", data, size);
    const cResourcePack pack("pack");
    fuzz::LoadAndUnload(pack.GetResources());
    return 0;
}
