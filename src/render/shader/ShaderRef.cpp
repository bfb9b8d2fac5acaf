/*
 * Switches a shader reference to another resource or to nothing, clearing the cached m_shader
 * before releasing what it may point to.
 */
#include "render/shader/ShaderRef.h"

void ShaderRef::Assign(const ResourceHandle<ShaderResource>& resource) {
    m_shader = nullptr;
    m_owned.Release();
    m_resource = resource;
    m_shader = m_resource ? m_resource->GetInstance() : nullptr;
}

void ShaderRef::Clear() {
    m_shader = nullptr;
    m_owned.Release();
    m_resource.Release();
}
