#pragma once
#include "resources/cResource.h"
#include <memory>
#include <string>

class ShaderDescriptor;
class ShaderInstance;

// Type "shader" (no file extension): a QVSRF file in an archive, or a
// description element of a folder pack's description file. While loaded it
// holds a shader instance on its own copy of the descriptor.
class ShaderResource : public cResource {
public:
    ShaderResource(std::string name, ResourceDataSource source);
    ~ShaderResource() override;
    static cResource* Create(const std::string& name, const ResourceDataSource& source);

    // Reads the QVSRF data when there are data (a described descriptor is
    // replaced by them), then makes the instance. Always true.
    bool Load() override;
    // Drops the instance, and the descriptor unless a description made it.
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    // A described shader as a QVSRF file, so an archive can hold it; otherwise the raw data.
    void Save(cStream& out) override;
    // Builds the descriptor from the element's keys: "mipmap", "diffuse",
    // "opacity", "clamp", "random", "animation" (with "net_width",
    // "net_height", "fcount", "speed") and "border" (with "clamp_u",
    // "clamp_v", "texture_scale", "texture_offset").
    void ReadDescription(cXmlNode& element) override;
    [[nodiscard]] const char* GetTypeName() const override { return "shader"; }

    // Null while not loaded, and when there is no descriptor.
    [[nodiscard]] ShaderInstance* GetInstance() const { return m_instance.get(); }
    [[nodiscard]] const ShaderDescriptor* GetDescriptor() const { return m_descriptor.get(); }
    [[nodiscard]] bool IsDescribed() const { return m_described; }

private:
    std::unique_ptr<ShaderInstance> m_instance;
    std::unique_ptr<ShaderDescriptor> m_descriptor;
    bool m_described = false; // the descriptor came from a description and cannot be read again
};
