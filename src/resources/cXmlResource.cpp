/*
 * Reads the resource's bytes into memory, parses them into the document it keeps, and enters the
 * resource by name in a registry for its own type besides the base one.
 */
#include "resources/cXmlResource.h"
#include "core/cMemoryStream.h"

cXmlResource::cXmlResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

cResource* cXmlResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new cXmlResource(name, source);
}

bool cXmlResource::Load() {
    cMemoryStream data;
    // When ReadInto fails, the document keeps what it held before.
    if (!GetDataSource().ReadInto(data)) return false;
    m_document.LoadElements(data);
    return true;
}

void cXmlResource::Register() {
    cResource::Register();
    ResourceRegistry<cXmlResource>::Enter(GetName(), this);
}

void cXmlResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<cXmlResource>::Remove(GetName());
}
