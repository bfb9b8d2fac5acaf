/*
 * Takes resources through load and unload by counting references: the first AddRef loads, the
 * matching Release unloads. WithPackedResource also makes the resource from raw bytes and brackets
 * its use with registration.
 */
#include "FuzzResources.h"
#include "FuzzEnvironment.h"
#include "core/cMemoryStream.h"
#include "core/cSharedPtr.h"
#include "resources/cResource.h"
#include "resources/cResourceManager.h"
#include <cstdlib>

namespace fuzz {

void LoadAndUnload(const std::vector<cResource*>& resources) {
    for (cResource* resource : resources)
        (void)resource->AddRef();
    for (cResource* resource : resources)
        (void)resource->Release();
}

void LoadAndUnload(const std::vector<std::unique_ptr<cResource>>& resources) {
    // Plain pointers only; the caller's unique_ptrs keep ownership.
    std::vector<cResource*> borrowed;
    borrowed.reserve(resources.size());
    for (const std::unique_ptr<cResource>& resource : resources)
        borrowed.push_back(resource.get());
    LoadAndUnload(borrowed);
}

void WithPackedResource(const std::string& type, const std::string& name, const uint8_t* data, size_t size,
                        const std::function<void(cResource&)>& use) {
    auto* stream = new cMemoryStream;
    Fill(*stream, data, size);
    const std::unique_ptr<cResource> resource = cResourceManager::Instance()->CreateResource(
        type, name, ResourceDataSource(cSharedPtr<cStream>(stream), ""));
    if (resource == nullptr) std::abort();
    resource->Register();
    (void)resource->AddRef();
    // The callback runs under the reference just taken, so it has to leave the count as it found
    // it: the font target releases once and adds one back.
    use(*resource);
    (void)resource->Release();
    resource->Unregister();
}

} // namespace fuzz
