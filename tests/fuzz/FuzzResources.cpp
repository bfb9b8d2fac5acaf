#include "FuzzResources.h"
#include "resources/cResource.h"

namespace fuzz {

void LoadAndUnload(const std::vector<cResource*>& resources) {
    for (cResource* resource : resources)
        (void)resource->AddRef();
    for (cResource* resource : resources)
        (void)resource->Release();
}

void LoadAndUnload(const std::vector<std::unique_ptr<cResource>>& resources) {
    std::vector<cResource*> borrowed;
    borrowed.reserve(resources.size());
    for (const std::unique_ptr<cResource>& resource : resources)
        borrowed.push_back(resource.get());
    LoadAndUnload(borrowed);
}

} // namespace fuzz
