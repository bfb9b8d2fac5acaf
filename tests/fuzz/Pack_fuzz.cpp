// An archive pack as the program mounts it from its folder, every entry
// loaded and unloaded with every resource type registered, so that entries
// reach the image, shader, model, particle and sound readers, the GUI's
// readers (fonts, texts, forms, scenes) and the level reader.
#include "FuzzEnvironment.h"
#include "FuzzResources.h"
#include "core/Directory.h"
#include "resources/cResourcePack.h"
#include <cstdlib>
#include <string>

namespace {

void MountAndLoad() {
    const cResourcePack pack("pack");
    fuzz::LoadAndUnload(pack.GetResources());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::RegisterGameTypes();
    fuzz::WriteFile(fuzz::ScratchFolder() + "/pack", data, size);
    // Only while the pack is in use: libFuzzer reads its inputs by the paths it was given.
    if (!PushDirectory(fuzz::ScratchFolder())) std::abort();
    MountAndLoad();
    PopDirectory();
    return 0;
}
