#pragma once
#include "core/cSharedPtr.h"
#include "render/model/Mesh.h"
#include "render/model/ModelResource.h"
#include "resources/ResourceHandle.h"

// The reference to a model that instances, windows and game objects hold:
// the loaded model of a "model" resource, kept referenced, or a mesh built in
// code that the reference owns and its copies share.
class cModelRef {
public:
    cModelRef() = default;
    explicit cModelRef(const ResourceHandle<ModelResource>& resource) { Assign(resource); }
    // Takes the mesh over.
    explicit cModelRef(Mesh* owned) : m_model(owned), m_owned(owned) {}
    cModelRef(const cModelRef&) = default;
    cModelRef& operator=(const cModelRef&) = default;
    // The owned model goes first, then the resource.
    ~cModelRef() = default;

    // Drops the owned model, references the new resource before the old one
    // is released, and takes its loaded model (null while it has none).
    void Assign(const ResourceHandle<ModelResource>& resource);
    void Clear();

    [[nodiscard]] Mesh* Get() const { return m_model; }
    [[nodiscard]] Mesh* operator->() const { return m_model; }
    [[nodiscard]] explicit operator bool() const { return m_model != nullptr; }
    [[nodiscard]] const ResourceHandle<ModelResource>& GetResource() const { return m_resource; }

private:
    Mesh* m_model = nullptr;
    ResourceHandle<ModelResource> m_resource;
    cSharedPtr<Mesh> m_owned;
};
