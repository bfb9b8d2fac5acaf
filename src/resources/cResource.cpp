#include "resources/cResource.h"
#include "core/cMemoryStream.h"
#include "resources/cResourceManager.h"
#include <new>

ResourceNameMap& GetResourceNameRegistry() {
    static ResourceNameMap* map = new ResourceNameMap; // never deleted: it outlives every singleton
    return *map;
}

cResource::cResource(std::string name, ResourceDataSource source)
    : m_name(std::move(name)), m_source(std::move(source)) {}

cResource::~cResource() = default;

void cResource::Register() {
    GetResourceNameRegistry()[m_name] = this;
}

void cResource::Unregister() {
    ResourceNameMap& names = GetResourceNameRegistry();
    if (names.empty()) return;
    const auto found = names.find(m_name);
    if (found != names.end()) names.erase(found);
}

void cResource::Save(cStream& out) {
    cMemoryStream data;
    if (m_source.ReadInto(data)) out.CopyFrom(data, cStream::WholeStream);
}

bool cResource::SaveStoredData(cStream& out) {
    if (!m_source.HasData()) return false;
    cResource::Save(out);
    return true;
}

void cResource::ReadDescription(cXmlNode& /*element*/) {}

int32_t cResource::AddRef() {
    if (m_refCount == 0) LoadOrRefuse();
    return ++m_refCount;
}

// Data too large for the memory left is refused like damaged data: whatever
// the load had built is dropped, and the program goes on without it.
void cResource::LoadOrRefuse() {
    try {
        Load();
    } catch (const std::bad_alloc&) {
        Unload();
        LogResourceMessage(m_name, "not loaded: not enough memory");
    }
}

int32_t cResource::Release() {
    if (m_refCount < 1) return m_refCount;
    if (--m_refCount == 0) Unload();
    return m_refCount;
}

int32_t cResource::ReleaseViaManager(cResource* resource) {
    if (resource == nullptr || s_tearingDown || GetResourceNameRegistry().empty()) return -1;
    return resource->Release();
}
