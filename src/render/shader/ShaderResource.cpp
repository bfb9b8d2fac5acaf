/*
 * Keeps a shader's definition and the live instance made from it. The definition comes either from
 * QVSRF data in Load or from an XML element in ReadDescription, and m_described records which: it
 * decides whether Unload keeps the descriptor and whether Save writes a new file or leaves the
 * work to the base class. ReadDescription makes no instance, so Load has to follow it before
 * GetInstance returns one for the new description.
 */
#include "render/shader/ShaderResource.h"
#include "core/XmlAttributes.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "core/cXmlNode.h"
#include "render/shader/ShaderDescriptor.h"
#include "render/shader/ShaderInstance.h"
#include <string_view>

ShaderResource::ShaderResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

ShaderResource::~ShaderResource() {
    // Cleared first, so that Unload drops a described descriptor as well.
    m_described = false;
    Unload();
}

cResource* ShaderResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new ShaderResource(name, source);
}

bool ShaderResource::Load() {
    cMemoryStream data;
    if (GetDataSource().ReadInto(data)) {
        m_described = false;
        m_instance.reset();
        // A refused file still yields a descriptor with the defaults, so the instance below exists
        // but has no stages.
        m_descriptor = std::make_unique<ShaderDescriptor>(GetName(), data);
    }
    // The instance gets a copy: it binds textures into its own stages and
    // the resource's descriptor stays as it was read.
    m_instance.reset();
    // When no data were read, a descriptor kept from ReadDescription is used again; this is how a
    // described shader comes back after Unload.
    if (m_descriptor)
        m_instance = std::make_unique<ShaderInstance>(std::make_unique<ShaderDescriptor>(*m_descriptor));
    return true;
}

bool ShaderResource::Unload() {
    m_instance.reset();
    if (!m_described) m_descriptor.reset();
    return true;
}

void ShaderResource::Register() {
    cResource::Register();
    ResourceRegistry<ShaderResource>::Enter(GetName(), this);
}

void ShaderResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<ShaderResource>::Remove(GetName());
}

void ShaderResource::Save(cStream& out) {
    if (m_described && m_descriptor)
        m_descriptor->Write(out);
    else
        cResource::Save(out);
}

void ShaderResource::ReadDescription(cXmlNode& element) {
    m_described = true;
    const bool mipMap = GetXmlBool(&element, "mipmap", false);
    const std::string diffuse = GetXmlString(&element, "diffuse", "");
    const std::string opacity = GetXmlString(&element, "opacity", "");
    const bool clamp = GetXmlBool(&element, "clamp", false);
    const bool random = GetXmlBool(&element, "random", false);

    if (const cXmlNode* animation = element.FindAttribute("animation"); animation != nullptr) {
        const uint32_t frames = GetXmlCount(&element, "fcount", 0);
        if (frames > ShaderStage::kMaxFrameCount) {
            // Damaged, as a shader file with such a count is: the shader has no stages.
            LOG_ERROR("Shader \"%s\": \"fcount\" %u is more than a stage can animate (%u); it is refused",
                      GetName().c_str(), frames, ShaderStage::kMaxFrameCount);
            m_descriptor = std::make_unique<ShaderDescriptor>();
            return;
        }
        // An unknown animation name gives SSAT_NONE, yet this constructor still adds a stage, even
        // for an empty diffuse name.
        m_descriptor = std::make_unique<ShaderDescriptor>(
            mipMap, ShaderAnimationKind(animation->GetValue()), GetXmlCount(&element, "net_width", 0),
            GetXmlCount(&element, "net_height", 0), frames, GetXmlFloat(&element, "speed", 0.0f), diffuse,
            opacity, clamp);
    } else {
        m_descriptor = std::make_unique<ShaderDescriptor>(mipMap, diffuse, opacity, clamp);
    }
    if (random) m_descriptor->AddFlags(ShaderDescriptor::kRandom);

    // A description without a stage has nothing for "border" to set.
    if (element.FindAttribute("border") != nullptr && m_descriptor->GetStageCount() > 0) {
        ShaderStage& stage = m_descriptor->GetStage(0);
        // Only the presence of "border" counts here, not its value. The wrap fields are the
        // inverse of clamping, and "clamp" is the fallback for each axis: "clamp" on with
        // "clamp_u" off and no "clamp_v" gives wrapU 1 and wrapV 0.
        stage.wrapU = GetXmlBool(&element, "clamp_u", clamp) ? 0u : 1u;
        stage.wrapV = GetXmlBool(&element, "clamp_v", clamp) ? 0u : 1u;
        stage.scale = GetXmlVector2(&element, "texture_scale", Vector2{1.0f, 1.0f});
        stage.offset = GetXmlVector2(&element, "texture_offset", Vector2{0.0f, 0.0f});
    }
}
