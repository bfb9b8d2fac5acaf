/*
 * Joins a shader definition to its textures and puts the result into the render system. Both
 * constructors end in BindStages, which fetches a texture for each stage that wants one and fills
 * m_slots with raw pointers to it, while the descriptor's stages hold the references. Apply takes
 * its settings from the descriptor it is passed but its textures from m_slots, so that descriptor
 * is expected to have the same stages as the instance's own.
 */
#include "render/shader/ShaderInstance.h"
#include "core/Matrix4.h"
#include "render/RenderManager.h"
#include "render/shader/ShaderDescriptor.h"
#include "render/texture/Texture.h"
#include "render/texture/TextureCache.h"
#include "render/texture/TextureRef.h"
#include <algorithm>

namespace {

constexpr uint32_t kLastStage = 7;

struct FontGrid {
    uint32_t width, height;
};

// Three frames take the 2 x 2 grid and leave one cell unused; five to eight frames share the 4 x 2
// grid.
FontGrid FontGridFor(uint32_t frames) {
    if (frames == 2) return {2, 1};
    if (frames == 3 || frames == 4) return {2, 2};
    if (frames >= 5) return {4, 2};
    return {1, 1};
}

bool HasSlotsPerFrame(uint32_t kind) {
    return kind == SSAT_ROTATORY_DIFFUSE_MAP || kind == SSAT_ROTATORY_OPACITY_MAP ||
           kind == SSAT_ROTATORY_DIFFUSE_AND_OPACITY_MAPS;
}

} // namespace

ShaderInstance::ShaderInstance(std::unique_ptr<ShaderDescriptor> descriptor)
    : m_descriptor(std::move(descriptor)) {
    // BindStages and GetDescriptor dereference the pointer, so a null argument becomes an empty
    // default definition.
    if (!m_descriptor) m_descriptor = std::make_unique<ShaderDescriptor>();
    BindStages();
}

ShaderInstance::ShaderInstance(uint32_t frameCount, const std::string& diffuseName,
                               const std::string& opacityName, bool clamp)
    : m_descriptor(std::make_unique<ShaderDescriptor>()) {
    if (!opacityName.empty()) {
        m_descriptor->AddFlags(ShaderDescriptor::kAlphaBlend);
        // Factors 4 and 5 match kBlendSourceAlpha and kBlendInverseSourceAlpha, which are local to
        // ShaderDescriptor.cpp; change them together.
        m_descriptor->SetBlendFactor(0, 4);
        m_descriptor->SetBlendFactor(1, 5);
    }
    if (!diffuseName.empty()) {
        const FontGrid grid = FontGridFor(frameCount);
        // One frame or none makes a still stage, for which AddStage stores a frame count of 0.
        m_descriptor->AddStage(0, frameCount > 1 ? SSAT_NET : SSAT_NONE, grid.width, grid.height, frameCount,
                               0.0f, diffuseName, opacityName, clamp ? 0u : 1u);
    }
    BindStages();
}

// Defined here because destroying the unique_ptr needs the complete ShaderDescriptor, which the
// header only declares.
ShaderInstance::~ShaderInstance() = default;

void ShaderInstance::BindStages() {
    m_slots.assign(m_descriptor->GetStageCount(), {});
    for (uint32_t i = 0; i < m_descriptor->GetStageCount(); ++i)
        BindStage(i);
}

void ShaderInstance::BindStage(uint32_t index) {
    ShaderStage& stage = m_descriptor->GetStage(index);
    std::vector<TextureRef*>& slots = m_slots[index];
    // The readers refuse larger counts; a stage made in code is held to the same bound.
    slots.assign(HasSlotsPerFrame(stage.kind) ? std::min(stage.frameCount, ShaderStage::kMaxFrameCount) : 1u,
                 nullptr);
    // With kNoTexture the slots stay null, and Apply then unbinds that stage.
    if ((stage.flags & ShaderStage::kNoTexture) == 0) {
        stage.texture = TextureCache::Instance()->Get(stage.diffuseName, stage.opacityName,
                                                      (stage.flags & ShaderStage::kMipMap) != 0);
        // Every frame of a rotating stage shows the stage's one texture.
        for (TextureRef*& slot : slots)
            slot = stage.texture.Get();
    }
}

void ShaderInstance::Apply(const ShaderDescriptor& descriptor) const {
    RenderSystem& render = RenderManager::Instance()->GetRenderSystem();
    if ((descriptor.GetFlags() & ShaderDescriptor::kAlphaBlend) == 0) {
        render.EnableAlphaBlend(false);
    } else {
        render.EnableAlphaBlend(true);
        render.SetBlend(static_cast<uint32_t>(descriptor.GetBlendSource()),
                        static_cast<uint32_t>(descriptor.GetBlendDestination()));
    }
    const uint32_t stages = descriptor.GetStageCount();
    for (uint32_t i = 0; i < stages; ++i) {
        const ShaderStage& stage = descriptor.GetStage(i);
        const TextureRef* slot = nullptr;
        // A rotating stage with a frame count of 0 has no slots at all; this check sends it, like
        // a frame past the end, to the unbinding below.
        if (i < m_slots.size() && stage.currentFrame < m_slots[i].size())
            slot = m_slots[i][stage.currentFrame];
        // Unbound rather than left alone: the stage would otherwise show
        // whatever texture the previous draw left there.
        if (slot != nullptr && slot->GetTexture() != nullptr)
            slot->GetTexture()->SetTexture(i);
        else
            render.ResetTexture(static_cast<int32_t>(i));
        render.SetFilter(i, (stage.flags & ShaderStage::kMipMap) != 0 ? 2u : 1u);
        render.SetAddressU(i, stage.wrapU != 0);
        render.SetAddressV(i, stage.wrapV != 0);
        Matrix4 transform;
        transform.m[0] = stage.scale.x;
        transform.m[5] = stage.scale.y;
        // The offset goes into the third group of four elements because a 2D coordinate is
        // transformed as (u, v, 1): with scale 2 and offset 0.5, u = 0.25 becomes 1.0.
        transform.m[8] = stage.offset.x;
        transform.m[9] = stage.offset.y;
        render.SetTransform(i, &transform);
    }
    // With two stages this unbinds 2 to 7, with none 0 to 7, so textures of an earlier shader with
    // more stages do not linger.
    for (uint32_t i = stages; i <= kLastStage; ++i)
        render.ResetTexture(static_cast<int32_t>(i));
}
