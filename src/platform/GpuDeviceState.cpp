/*
 * Builds the state a new device starts with; render and stage states not assigned here stay 0 from
 * their initializers.
 */
#include "platform/GpuDeviceState.h"

namespace platform::gpu {

DeviceState DeviceState::Defaults() {
    DeviceState state;
    auto& r = state.renderStates;
    // Only a starting value: the GpuDevice constructor overwrites it once it knows whether the
    // target has a depth buffer.
    r[rs::ZEnable] = 0;
    r[rs::ZWriteEnable] = 1;
    r[rs::SrcBlend] = blend::One;
    r[rs::DestBlend] = blend::Zero;
    r[rs::CullMode] = cull::Ccw;
    r[rs::ZFunc] = cmp::LessEqual;
    r[rs::AlphaBlendEnable] = 0;
    r[rs::FogEnable] = 0;
    r[rs::TextureFactor] = 0xFFFFFFFFu;
    r[rs::Lighting] = 1;
    r[rs::Ambient] = 0;
    r[rs::ColorVertex] = 1;
    r[rs::NormalizeNormals] = 0;
    r[rs::DiffuseMaterialSource] = mcs::Color1;
    r[rs::SpecularMaterialSource] = mcs::Color2;
    r[rs::AmbientMaterialSource] = mcs::Material;
    r[rs::EmissiveMaterialSource] = mcs::Material;

    for (uint32_t stage = 0; stage < kMaxTextureStages; ++stage) {
        auto& s = state.stageStates[stage];
        // Stage 0 alone is active, multiplying the texture with the incoming colour. The other
        // stages start disabled, so binding a texture there is not enough to make it show.
        s[tss::ColorOp] = stage == 0 ? top::Modulate : top::Disable;
        s[tss::ColorArg1] = ta::Texture;
        s[tss::ColorArg2] = ta::Current;
        s[tss::AlphaOp] = stage == 0 ? top::SelectArg1 : top::Disable;
        s[tss::AlphaArg1] = ta::Texture;
        s[tss::AlphaArg2] = ta::Current;
        // Each stage reads the coordinate set of its own number.
        s[tss::TexCoordIndex] = stage;
        s[tss::AddressU] = taddress::Wrap;
        s[tss::AddressV] = taddress::Wrap;
        s[tss::MagFilter] = tfg::Point;
        s[tss::MinFilter] = tfn::Point;
        s[tss::MipFilter] = tfp::None;
        s[tss::MaxAnisotropy] = 1;
        s[tss::TextureTransformFlags] = ttff::Disable;
    }
    return state;
}

} // namespace platform::gpu
