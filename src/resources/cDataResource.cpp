/*
 * Loading copies the bytes of the resource's source into memory and rewinds them; unloading
 * empties that memory. The name is entered in, and removed from, both the general registry and the
 * one for this type.
 */
#include "resources/cDataResource.h"

cDataResource::cDataResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

cResource* cDataResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new cDataResource(name, source);
}

bool cDataResource::Load() {
    if (!GetDataSource().ReadInto(m_data)) return false;
    m_data.Seek(0, cStream::SeekBegin);
    return true;
}

bool cDataResource::Unload() {
    m_data.SetSize(0);
    return true;
}

void cDataResource::Register() {
    cResource::Register();
    ResourceRegistry<cDataResource>::Enter(GetName(), this);
}

void cDataResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<cDataResource>::Remove(GetName());
}
