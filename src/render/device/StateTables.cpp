/*
 * Translates the render interface's small number codes into Direct3D constants for blending,
 * culling, texture addressing, filtering, clearing and colours. Each function is a pure lookup or
 * conversion: no device is called and no state is kept, so they can be called in any order. Codes
 * outside a table fall back to a fixed value, except filter modes, where an empty result tells the
 * caller that there is nothing to set.
 */
#include "render/device/StateTables.h"
#include "platform/GpuStates.h"
#include <algorithm>

using namespace platform::gpu;

uint32_t GetBlendD3D(uint32_t code) {
    // The code is the index into this table, so the order of entries is fixed by the stored codes;
    // inserting one in the middle would shift the meaning of those after it.
    static constexpr uint32_t kBlends[] = {blend::One,          blend::One,          blend::DestColor,
                                           blend::InvDestColor, blend::SrcAlpha,     blend::InvSrcAlpha,
                                           blend::DestAlpha,    blend::InvDestAlpha, blend::SrcAlphaSat,
                                           blend::SrcColor,     blend::InvSrcColor};
    // The code is unsigned, so this one comparison covers every value outside the table: 10 is the
    // last entry, 11 already gives Zero.
    return code < std::size(kBlends) ? kBlends[code] : blend::Zero;
}

uint32_t GetCullModeD3D(uint32_t mode) {
    switch (mode) {
    case 1:
        return cull::Cw;
    case 2:
        return cull::Ccw;
    default:
        return cull::None;
    }
}

uint32_t GetTextureAdressD3D(bool wrap) {
    return wrap ? taddress::Wrap : taddress::Clamp;
}

std::optional<std::array<StageSetting, 3>> GetFilterD3D(uint32_t mode, int32_t anisotropySetting) {
    // The texts are string literals, so the pointers stay valid in the copies handed back.
    static constexpr StageSetting kMagPoint{
        tss::MagFilter, tfg::Point, "m_device->SetTextureStageState(_index, D3DTSS_MAGFILTER, D3DTFG_POINT)"};
    static constexpr StageSetting kMinPoint{
        tss::MinFilter, tfn::Point, "m_device->SetTextureStageState(_index, D3DTSS_MINFILTER, D3DTFN_POINT)"};
    static constexpr StageSetting kMipNone{
        tss::MipFilter, tfp::None, "m_device->SetTextureStageState(_index, D3DTSS_MIPFILTER, D3DTFP_NONE)"};
    static constexpr StageSetting kMagLinear{
        tss::MagFilter, tfg::Linear,
        "m_device->SetTextureStageState(_index, D3DTSS_MAGFILTER, D3DTFG_LINEAR)"};
    static constexpr StageSetting kMinLinear{
        tss::MinFilter, tfn::Linear,
        "m_device->SetTextureStageState(_index, D3DTSS_MINFILTER, D3DTFN_LINEAR)"};
    static constexpr StageSetting kMagAnisotropic{
        tss::MagFilter, tfg::Anisotropic,
        "m_device->SetTextureStageState(_index, D3DTSS_MAGFILTER, D3DTFG_ANISOTROPIC)"};
    static constexpr StageSetting kMinAnisotropic{
        tss::MinFilter, tfn::Anisotropic,
        "m_device->SetTextureStageState(_index, D3DTSS_MINFILTER, D3DTFN_ANISOTROPIC)"};
    static constexpr StageSetting kMipLinear{
        tss::MipFilter, tfp::Linear,
        "m_device->SetTextureStageState(_index, D3DTSS_MIPFILTER, D3DTFP_LINEAR)"};
    switch (mode) {
    case 0:
        return std::array{kMagPoint, kMinPoint, kMipNone};
    case 1:
        return std::array{kMagLinear, kMinLinear, kMipNone};
    case 2:
        // A setting of 1 or less falls through to plain linear filters; the mip filter is linear
        // either way.
        if (anisotropySetting >= 2) return std::array{kMagAnisotropic, kMinAnisotropic, kMipLinear};
        return std::array{kMagLinear, kMinLinear, kMipLinear};
    default:
        return std::nullopt;
    }
}

uint32_t GetClearFlagsD3D(uint32_t flags) {
    // Bits combine and unknown ones are dropped: 3 gives target and depth buffer, 8 gives 0.
    uint32_t d3d = 0;
    if ((flags & 1u) != 0) d3d |= clear::Target;
    if ((flags & 2u) != 0) d3d |= clear::ZBuffer;
    if ((flags & 4u) != 0) d3d |= clear::Stencil;
    return d3d;
}

uint32_t ToD3DColor(const Color& color) {
    const auto channel = [](float value) {
        const float held = value > 0.0f ? std::min(value, 1.0f) : 0.0f; // NaN too
        // The cast truncates: 0.5 becomes 127.5 and then 127. With alpha 1, red 0.5, green 0 and
        // blue 2 the packed result is 0xFF7F00FF.
        return static_cast<uint32_t>(held * 255.0f);
    };
    return channel(color.a) << 24 | channel(color.r) << 16 | channel(color.g) << 8 | channel(color.b);
}
