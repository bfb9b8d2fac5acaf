/*
 * Connects model files to the resource manager: RegisterType names the creator and the extension,
 * Load builds a Mesh from the data, and Register enters the resource in a typed registry as well
 * as the base class's.
 */
#include "render/model/ModelResource.h"
#include "core/cMemoryStream.h"
#include "resources/cResourceManager.h"

ModelResource::ModelResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

ModelResource::~ModelResource() = default;

cResource* ModelResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new ModelResource(name, source);
}

void ModelResource::RegisterType() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType("model", &ModelResource::Create);
    manager->RegisterExtension("mlf", "model");
}

bool ModelResource::Load() {
    cMemoryStream data;
    if (!GetDataSource().ReadInto(data)) return false;
    // Reached only once the data have been read, so a failed read leaves an earlier mesh in place.
    m_model = std::make_unique<Mesh>(GetName(), data);
    return true;
}

bool ModelResource::Unload() {
    m_model.reset();
    return true;
}

void ModelResource::Register() {
    cResource::Register();
    ResourceRegistry<ModelResource>::Enter(GetName(), this);
}

void ModelResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<ModelResource>::Remove(GetName());
}
