/*
 * Builds a shader definition in memory: the blending state and up to two texture stages, each
 * appended through AddStage. The two constructors that take image names derive the blend flag and
 * factors from whether an opacity name is given, then leave the stage to AddStage, which
 * normalises the names and the frame count. Copying goes through CopyFrom, which carries the
 * fields over but leaves the copied stages without textures, so a copy has to be bound again
 * before its stages hold any.
 */
#include "render/shader/ShaderDescriptor.h"
#include "core/TextUtils.h"
#include "core/cLog.h"
#include "render/texture/TextureRef.h"
#include <array>

namespace {

constexpr int32_t kBlendSourceAlpha = 4;
constexpr int32_t kBlendInverseSourceAlpha = 5;

} // namespace

// The position in kNames plus one is the enum value, so the list must keep the order of
// ShaderAnimation: "SSAT_SEQUENCE" at position 1 gives 2. The match is case-sensitive.
uint32_t ShaderAnimationKind(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kNames = {
        "SSAT_NET", "SSAT_SEQUENCE", "SSAT_ROTATORY_DIFFUSE_MAP", "SSAT_ROTATORY_OPACITY_MAP",
        "SSAT_ROTATORY_DIFFUSE_AND_OPACITY_MAPS"};
    for (uint32_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return i + 1;
    return SSAT_NONE;
}

ShaderDescriptor::ShaderDescriptor(uint32_t flags) : m_flags(flags) {}

ShaderDescriptor::ShaderDescriptor(const ShaderDescriptor& other) {
    CopyFrom(other);
}

ShaderDescriptor& ShaderDescriptor::operator=(const ShaderDescriptor& other) {
    // Self-assignment must be skipped: CopyFrom clears m_stages before it copies them, which would
    // wipe the source.
    if (this != &other) CopyFrom(other);
    return *this;
}

ShaderDescriptor::~ShaderDescriptor() = default;

void ShaderDescriptor::CopyFrom(const ShaderDescriptor& other) {
    m_flags = other.m_flags;
    m_colors = other.m_colors;
    m_values = other.m_values;
    m_blendSource = other.m_blendSource;
    m_blendDestination = other.m_blendDestination;
    m_stageCount = other.m_stageCount;
    // Slots past the count go back to their defaults too, so nothing of a longer earlier
    // definition stays behind, its texture references included.
    m_stages = {};
    for (uint32_t i = 0; i < m_stageCount; ++i) {
        m_stages[i] = other.m_stages[i];
        m_stages[i].texture.Release(); // textures belong to the instance that bound them
    }
}

ShaderDescriptor::ShaderDescriptor(bool mipMap, const std::string& diffuseName,
                                   const std::string& opacityName, bool clamp)
    : m_flags(opacityName.empty() ? 0u : kAlphaBlend) {
    if (!opacityName.empty()) {
        m_blendSource = kBlendSourceAlpha;
        m_blendDestination = kBlendInverseSourceAlpha;
    }
    // An opacity name alone turns blending on but adds no stage.
    if (!diffuseName.empty())
        AddStage(mipMap ? ShaderStage::kMipMap : 0u, SSAT_NONE, 1, 1, 0, 0.0f, diffuseName, opacityName,
                 clamp ? 0u : 1u);
}

ShaderDescriptor::ShaderDescriptor(bool mipMap, uint32_t kind, uint32_t netWidth, uint32_t netHeight,
                                   uint32_t frameCount, float speed, const std::string& diffuseName,
                                   const std::string& opacityName, bool clamp)
    : m_flags(opacityName.empty() ? 0u : kAlphaBlend) {
    if (!opacityName.empty()) {
        m_blendSource = kBlendSourceAlpha;
        m_blendDestination = kBlendInverseSourceAlpha;
    }
    AddStage(mipMap ? ShaderStage::kMipMap : 0u, kind, netWidth, netHeight, frameCount, speed, diffuseName,
             opacityName, clamp ? 0u : 1u);
}

uint32_t ShaderDescriptor::AddStage(uint32_t stageFlags, uint32_t kind, uint32_t netWidth, uint32_t netHeight,
                                    uint32_t frameCount, float speed, const std::string& diffuseName,
                                    const std::string& opacityName, uint32_t wrap) {
    if (m_stageCount >= kMaxStages)
        LOG_AT(cLog::Fatal, kSourceFile, 417, "Shader Stages: buffer is overflowed");
    ShaderStage& stage = m_stages[m_stageCount];
    stage = ShaderStage{};
    stage.flags = stageFlags;
    stage.kind = kind;
    stage.netWidth = netWidth;
    stage.netHeight = netHeight;
    // A still stage stores 0 whatever count was passed; ReadBody, for one, passes 1 for kind 0.
    stage.frameCount = kind != SSAT_NONE ? frameCount : 0;
    stage.speed = speed;
    stage.diffuseName = LowerCased(diffuseName);
    stage.opacityName = LowerCased(opacityName);
    stage.wrapU = wrap;
    stage.wrapV = wrap;
    return m_stageCount++;
}

void ShaderDescriptor::SetBlendFactor(uint32_t index, int32_t value) {
    if (index == 0)
        m_blendSource = value;
    else if (index == 1)
        m_blendDestination = value;
}
