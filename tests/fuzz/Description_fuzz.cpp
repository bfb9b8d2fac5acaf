// A resource description file as a folder pack reads it: every resource it
// defines, of every type the game registers, loaded and unloaded.
#include "FuzzEnvironment.h"
#include "FuzzResources.h"
#include "resources/cResourceManager.h"
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::StartEngine();
    fuzz::RegisterGameTypes();
    const std::string path = fuzz::ScratchFolder() + "/fuzz.resource";
    fuzz::WriteFile(path, data, size);
    std::vector<std::unique_ptr<cResource>> resources;
    cResourceManager::Instance()->ReadDescriptionFile(path, resources);
    fuzz::LoadAndUnload(resources);
    return 0;
}
