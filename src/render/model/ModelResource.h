#pragma once
#include "render/model/Mesh.h"
#include "resources/cResource.h"
#include <memory>
#include <string>

// Type "model" (extension "mlf"): one model file loaded into a Mesh.
class ModelResource : public cResource {
public:
    ModelResource(std::string name, ResourceDataSource source);
    ~ModelResource() override;
    static cResource* Create(const std::string& name, const ResourceDataSource& source);
    // The type "model" with its creator and the extension "mlf".
    static void RegisterType();

    // False when there are no data; a file the loaders refuse still loads,
    // as a model without geometry.
    bool Load() override;
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    [[nodiscard]] const char* GetTypeName() const override { return "model"; }

    // Null while not loaded.
    [[nodiscard]] Mesh* GetModel() const { return m_model.get(); }

private:
    std::unique_ptr<Mesh> m_model;
};
