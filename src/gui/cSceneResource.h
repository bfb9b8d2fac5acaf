#pragma once
#include "core/cSharedPtr.h"
#include "render/model/ModelResource.h"
#include "render/shader/ShaderDescriptor.h"
#include "resources/ResourceHandle.h"
#include "resources/cResource.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CheckedReader;
class ModelInstance;

// A named frame range of a scene model, added to its instance's animation.
struct SceneState {
    std::string name;
    uint32_t first = 0;
    uint32_t last = 0;
    bool loop = false;
    float speed = 1.0f; // taken by the sequence as its duration value

    bool operator==(const SceneState&) const = default;
};

// One model of a scene. Copies share the shader and add a reference to the
// model resource.
struct cSceneModel {
    std::string restName;   // the name after its first "_", the whole name without one
    std::string prefixName; // the name before its first "_", empty without one
    std::string name;
    std::vector<SceneState> states;
    float speed = 1.0f; // the states' default speed
    int32_t order = 0;  // models are instanced in ascending order
    // The scene shader of the model's own name; empty when there is none.
    cSharedPtr<ShaderDescriptor> shader;
    // The "model" resource scene name + "\" + name, held from the first load on.
    ResourceHandle<ModelResource> model;
};

// Type "scene" (no file extension): a set of models with their animation
// states and shaders. Loading makes one model instance per model and lends
// each to the GUI system's model map under the scene name, a backslash and
// the model name. A folder pack defines a scene by its description element
// (children "models" and "shaders"); an archive holds it in the packed form
// that Save writes:
//   u32 model count, the model records in order, u32 shader count, the
//   shader records in name order. A model record: name, u32 state count and
//   per state name, u32 first, u32 last, u8 loop, f32 speed; f32 speed, i32
//   order, rest name, prefix name, u32 shader size and that many bytes of a
//   QVSRF file (0: no shader). A shader record: name, the name again, u32
//   size and the QVSRF file. Strings are a u32 byte count and the bytes.
class cSceneResource : public cResource {
public:
    using ShaderMap = std::map<std::string, cSharedPtr<ShaderDescriptor>>;

    cSceneResource(std::string name, ResourceDataSource source);
    ~cSceneResource() override;
    static cResource* Create(const std::string& name, const ResourceDataSource& source);

    // Reads the packed form when there are no models yet and there are data,
    // then instances and lends every model. A damaged packed form is refused
    // with an error entry: nothing is built. Always true.
    bool Load() override;
    // Takes the instances back from the model map and deletes them. A scene
    // read from data drops its models and shaders too (the next load reads
    // them again); a described one keeps both.
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    // The packed form; a scene read from data writes those data as they are.
    void Save(cStream& out) override;
    // The children "models" and "shaders" of the element; others are left alone.
    void ReadDescription(cXmlNode& element) override;
    [[nodiscard]] const char* GetTypeName() const override { return "scene"; }

    // In instancing order: ascending order value, equal values as read.
    [[nodiscard]] const std::vector<cSceneModel>& GetModels() const { return m_models; }
    [[nodiscard]] const ShaderMap& GetShaders() const { return m_shaders; }
    // While loaded, one per model, in the models' order; owned by the scene.
    [[nodiscard]] const std::vector<std::unique_ptr<ModelInstance>>& GetInstances() const {
        return m_instances;
    }

protected:
    // Reads what a derived resource stores after the scene part of the packed
    // form. False refuses the whole resource. The scene has no part of its own.
    virtual bool ReadPackedPart(CheckedReader& in);

private:
    void ReadPacked();
    void ReadModelElements(const cXmlNode& models);
    void ReadShaderElements(const cXmlNode& shaders);
    // Each model takes the map's shader of its own name, or none.
    void BindShaders();
    void MakeInstances();

    std::vector<cSceneModel> m_models;
    ShaderMap m_shaders;
    std::vector<std::unique_ptr<ModelInstance>> m_instances;
};

// Registers the type "scene" with the resource manager, without an extension.
void RegisterSceneResourceType();
