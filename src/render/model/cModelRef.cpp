/*
 * Points a model reference at a resource's loaded model or empties it, dropping any owned mesh.
 */
#include "render/model/cModelRef.h"

void cModelRef::Assign(const ResourceHandle<ModelResource>& resource) {
    m_owned.Release();
    m_resource = resource;
    m_model = m_resource ? m_resource->GetModel() : nullptr;
}

void cModelRef::Clear() {
    m_model = nullptr;
    m_resource.Release();
    m_owned.Release();
}
