#pragma once
#include "core/cSharedPtr.h"
#include "render/shader/ShaderInstance.h"
#include "render/shader/ShaderResource.h"
#include "resources/ResourceHandle.h"

// The shader that a model instance, a window or a font draws with: either the
// instance of a "shader" resource, which it keeps referenced, or an instance
// of its own, shared between copies of the reference.
class ShaderRef {
public:
    ShaderRef() = default;
    // The resource's instance; the resource stays referenced (so loaded).
    explicit ShaderRef(const ResourceHandle<ShaderResource>& resource) { Assign(resource); }
    // Takes the instance over.
    explicit ShaderRef(ShaderInstance* owned) : m_shader(owned), m_owned(owned) {}
    // Releases the owned instance, then the resource.
    ~ShaderRef() = default;
    ShaderRef(const ShaderRef&) = default;
    ShaderRef& operator=(const ShaderRef&) = default;

    // Drops the owned instance, references the new resource (before the old
    // one is released, so the same resource is never unloaded on the way)
    // and takes its instance.
    void Assign(const ResourceHandle<ShaderResource>& resource);
    ShaderRef& operator=(const ResourceHandle<ShaderResource>& resource) {
        Assign(resource);
        return *this;
    }
    // Releases the owned instance and the resource; the reference becomes empty.
    void Clear();

    [[nodiscard]] ShaderInstance* Get() const { return m_shader; }
    [[nodiscard]] ShaderInstance* operator->() const { return m_shader; }
    [[nodiscard]] explicit operator bool() const { return m_shader != nullptr; }
    [[nodiscard]] ShaderResource* GetResource() const { return m_resource.Get(); }

private:
    ShaderInstance* m_shader = nullptr;        // the resource's or the owned one
    ResourceHandle<ShaderResource> m_resource; // may be empty
    cSharedPtr<ShaderInstance> m_owned;        // may be empty
};
