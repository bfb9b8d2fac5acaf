/*
 * Gives names to the Direct3D 7 state types and to the values those states take, plus the vertex
 * format and capability bits. Most groups are enumerations from which one value is chosen, while
 * clear, fvf, devcaps and rastercaps hold bits to be joined with |. A number has meaning only
 * within its group, and as the constants share one integer type, nothing stops a value from being
 * paired with the wrong state.
 */
#pragma once
#include <cstdint>

// Direct3D 7 state names and values, with Direct3D's numbers.
namespace platform::gpu {

// D3DRENDERSTATETYPE.
namespace rs {
constexpr uint32_t ZEnable = 7;
constexpr uint32_t ZWriteEnable = 14;
constexpr uint32_t SrcBlend = 19;
constexpr uint32_t DestBlend = 20;
constexpr uint32_t CullMode = 22;
constexpr uint32_t ZFunc = 23;
constexpr uint32_t AlphaBlendEnable = 27;
constexpr uint32_t FogEnable = 28;
constexpr uint32_t TextureFactor = 60;
constexpr uint32_t Lighting = 137;
constexpr uint32_t Ambient = 139;
constexpr uint32_t ColorVertex = 141;
constexpr uint32_t NormalizeNormals = 143;
constexpr uint32_t DiffuseMaterialSource = 145;
constexpr uint32_t SpecularMaterialSource = 146;
constexpr uint32_t AmbientMaterialSource = 147;
constexpr uint32_t EmissiveMaterialSource = 148;
// An exclusive bound, not a state: a table indexed by type needs this many entries, although the
// largest type named here is 148.
constexpr uint32_t Count = 256; // every type is below this
} // namespace rs

// D3DTEXTURESTAGESTATETYPE.
namespace tss {
constexpr uint32_t ColorOp = 1;
constexpr uint32_t ColorArg1 = 2;
constexpr uint32_t ColorArg2 = 3;
constexpr uint32_t AlphaOp = 4;
constexpr uint32_t AlphaArg1 = 5;
constexpr uint32_t AlphaArg2 = 6;
constexpr uint32_t TexCoordIndex = 11;
constexpr uint32_t AddressU = 13;
constexpr uint32_t AddressV = 14;
constexpr uint32_t MagFilter = 16;
constexpr uint32_t MinFilter = 17;
constexpr uint32_t MipFilter = 18;
constexpr uint32_t MaxAnisotropy = 21;
constexpr uint32_t TextureTransformFlags = 24;
constexpr uint32_t Count = 32;
} // namespace tss

// Stages are numbered from 0, so the last is 7.
constexpr uint32_t kMaxTextureStages = 8;

// D3DTEXTUREOP.
namespace top {
constexpr uint32_t Disable = 1;
constexpr uint32_t SelectArg1 = 2;
constexpr uint32_t SelectArg2 = 3;
constexpr uint32_t Modulate = 4;
constexpr uint32_t Modulate2x = 5;
constexpr uint32_t Modulate4x = 6;
constexpr uint32_t Add = 7;
constexpr uint32_t AddSigned = 8;
constexpr uint32_t AddSigned2x = 9;
constexpr uint32_t Subtract = 10;
// The numbering skips 11 here and 15 below, so the operations do not form a dense index.
constexpr uint32_t BlendDiffuseAlpha = 12;
constexpr uint32_t BlendTextureAlpha = 13;
constexpr uint32_t BlendFactorAlpha = 14;
constexpr uint32_t BlendCurrentAlpha = 16;
} // namespace top

// D3DTA: texture-stage arguments and their modifiers.
namespace ta {
constexpr uint32_t Diffuse = 0;
constexpr uint32_t Current = 1;
constexpr uint32_t Texture = 2;
constexpr uint32_t TFactor = 3;
constexpr uint32_t Specular = 4;
// Separates the source from its modifiers: Texture | Complement is 0x12, and 0x12 & 0xF gives 2,
// Texture again.
constexpr uint32_t SelectMask = 0xF;
constexpr uint32_t Complement = 0x10;
constexpr uint32_t AlphaReplicate = 0x20;
} // namespace ta

namespace tfg { // magnification filters
// Anisotropic is 5 here but 3 for minification, so a value cannot be carried over from one filter
// state to the other.
constexpr uint32_t Point = 1, Linear = 2, Anisotropic = 5;
}
namespace tfn { // minification filters
constexpr uint32_t Point = 1, Linear = 2, Anisotropic = 3;
}
namespace tfp { // mip filters
constexpr uint32_t None = 1, Point = 2, Linear = 3;
}

namespace taddress {
constexpr uint32_t Wrap = 1, Mirror = 2, Clamp = 3, Border = 4;
}

// D3DBLEND.
namespace blend {
constexpr uint32_t Zero = 1, One = 2, SrcColor = 3, InvSrcColor = 4, SrcAlpha = 5, InvSrcAlpha = 6,
                   DestAlpha = 7, InvDestAlpha = 8, DestColor = 9, InvDestColor = 10, SrcAlphaSat = 11;
}

namespace cull {
constexpr uint32_t None = 1, Cw = 2, Ccw = 3;
}

// D3DCMPFUNC.
namespace cmp {
constexpr uint32_t Never = 1, Less = 2, Equal = 3, LessEqual = 4, Greater = 5, NotEqual = 6, GreaterEqual = 7,
                   Always = 8;
}

// D3DMATERIALCOLORSOURCE.
namespace mcs {
constexpr uint32_t Material = 0, Color1 = 1, Color2 = 2;
}

// D3DTEXTURETRANSFORMFLAGS.
namespace ttff {
// Projected is a flag added to a count, not a further choice: Count3 | Projected is 259.
constexpr uint32_t Disable = 0, Count1 = 1, Count2 = 2, Count3 = 3, Count4 = 4, Projected = 256;
}

// D3DTRANSFORMSTATETYPE.
namespace ts {
constexpr uint32_t World = 1;
constexpr uint32_t View = 2;
constexpr uint32_t Projection = 3;
constexpr uint32_t Texture0 = 16; // Texture0 + stage, up to stage 7
// Texture0 + 7 is 23, which makes 24 the exclusive bound.
constexpr uint32_t Count = 24;
} // namespace ts

// D3DPRIMITIVETYPE.
namespace pt {
constexpr uint32_t TriangleList = 4;
constexpr uint32_t TriangleStrip = 5;
} // namespace pt

// D3DCLEAR.
namespace clear {
constexpr uint32_t Target = 0x1, ZBuffer = 0x2, Stencil = 0x4;
}

// Flexible vertex format bits.
namespace fvf {
constexpr uint32_t Xyz = 0x002;
constexpr uint32_t Normal = 0x010;
constexpr uint32_t Diffuse = 0x040;
constexpr uint32_t Tex1 = 0x100;
constexpr uint32_t kVertex = Xyz | Normal | Diffuse | Tex1; // 0x152, the only format drawn
// Position takes 12 bytes, normal 12, packed diffuse colour 4 and one pair of texture coordinates
// 8, together 36. It has to change along with kVertex.
constexpr uint32_t kStride = 36;
} // namespace fvf

namespace devcaps {
constexpr uint32_t HwTransformAndLight = 0x10000;
constexpr uint32_t HwRasterization = 0x80000;
} // namespace devcaps

namespace rastercaps {
constexpr uint32_t ZBufferLessHsr = 0x8000;
constexpr uint32_t Anisotropy = 0x20000;
} // namespace rastercaps

} // namespace platform::gpu
