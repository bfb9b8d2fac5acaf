/*
 * Turns Direct3D 7 matrices, viewports, colours and state values into the numbers and enums OpenGL
 * 2.1 takes. The functions make no OpenGL calls and keep no state, so they need no context and can
 * run in any order. State values without a case of their own fall to a default instead of
 * reporting an error. For texture stages, GlStageCombine gets each argument's source and operand
 * from two helpers and then lets the operation choose the mode, scale and blend alpha.
 */
#include "platform/sdl/GlTranslate.h"
#include "platform/GpuStates.h"
#include <GL/gl.h>
#include <GL/glext.h>
#include <cmath>

namespace platform::sdl {

using namespace gpu;

GlMatrix GlProjection(const Matrix& projection, float width, float height) {
    // clip' = clip x T, T = identity but [2][2] = 2, [3][0] = 1 / width,
    // [3][1] = -1 / height, [3][2] = -1: x' = x + w / width (half a pixel of
    // the 2 / width per pixel), y' = y - w / height, z' = 2z - w.
    const float tx = width > 0.0f ? 1.0f / width : 0.0f;
    // A viewport without a size gets no shift rather than a division by zero. At 640 x 480 the
    // factors are 1/640 and -1/480.
    const float ty = height > 0.0f ? -1.0f / height : 0.0f;
    const auto& p = projection.m;
    GlMatrix out{};
    for (int row = 0; row < 4; ++row) {
        const float* r = &p[static_cast<size_t>(row) * 4];
        float* o = &out[static_cast<size_t>(row) * 4];
        // The shift is multiplied by the column that produces w, so after the divide by w it is
        // the same distance on the screen at every depth.
        o[0] = r[0] + r[3] * tx;
        o[1] = r[1] + r[3] * ty;
        // With w = 1, depth 0 becomes -1, 0.5 becomes 0 and 1 stays 1.
        o[2] = 2.0f * r[2] - r[3];
        o[3] = r[3];
    }
    return out;
}

GlMatrix GlTextureMatrix(const Matrix& matrix, uint32_t transformFlags) {
    GlMatrix out{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The coordinate count sits in the low byte. The mask drops flags above it, such as the
    // projected one, which alone does not enable a transform.
    if ((transformFlags & 0xFFu) == ttff::Disable) return out;
    const auto& m = matrix.m;
    // Rows u and v keep their first two columns; the offset row moves from the
    // third place to the fourth; q stays 1, so OpenGL's divide changes nothing.
    out[0] = m[0];
    out[1] = m[1];
    out[4] = m[4];
    out[5] = m[5];
    // OpenGL multiplies these two by the fourth coordinate, 1. With m[8] = 0.25 in an otherwise
    // identity matrix, u = 0.5 samples at 0.75.
    out[12] = m[8];
    out[13] = m[9];
    return out;
}

GlRect GlViewport(const Viewport& viewport, uint32_t targetWidth, uint32_t targetHeight, int drawableWidth,
                  int drawableHeight) {
    // An empty target has no scale, so the result is an empty rectangle and the divisions below
    // never see zero.
    if (targetWidth == 0 || targetHeight == 0) return {};
    const double sx = static_cast<double>(drawableWidth) / targetWidth;
    const double sy = static_cast<double>(drawableHeight) / targetHeight;
    // Edges are rounded, not sizes, so viewports that touch in the target also touch in the
    // drawable. Stretching 3 pixels to 4 puts the edge at 1 on lround(1.33) = 1 for the viewport
    // on either side of it.
    const auto x0 = static_cast<int>(std::lround(viewport.x * sx));
    const auto x1 = static_cast<int>(std::lround((viewport.x + viewport.width) * sx));
    const auto top = static_cast<int>(std::lround(viewport.y * sy));
    const auto bottom = static_cast<int>(std::lround((viewport.y + viewport.height) * sy));
    // The lower edge becomes the origin. A 640 x 100 viewport at the top of a 640 x 480 target,
    // shown at 1280 x 960, has top 0 and bottom 200, giving y = 760 and height 200.
    return {x0, drawableHeight - bottom, x1 - x0, bottom - top};
}

std::array<float, 4> ColorToFloats(uint32_t color) {
    // 0xFF804000 gives red 128/255, about 0.502, green 64/255, about 0.251, blue 0 and alpha 1.
    const auto channel = [color](int shift) { return static_cast<float>((color >> shift) & 0xFFu) / 255.0f; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

void VertexColorsToRgba(const uint8_t* vertices, uint32_t count, uint8_t* rgba) {
    constexpr size_t kColorOffset = 24;
    for (uint32_t i = 0; i < count; ++i) {
        // Vertices are fvf::kStride bytes apart but the output is packed, so rgba must have room
        // for count x 4 bytes.
        const uint8_t* bgra = vertices + static_cast<size_t>(i) * fvf::kStride + kColorOffset;
        uint8_t* out = rgba + static_cast<size_t>(i) * 4;
        out[0] = bgra[2];
        out[1] = bgra[1];
        out[2] = bgra[0];
        out[3] = bgra[3];
    }
}

uint32_t GlBlendFactor(uint32_t factor, bool source) {
    switch (factor) {
    case blend::Zero:
        return GL_ZERO;
    case blend::One:
        return GL_ONE;
    case blend::SrcColor:
        return GL_SRC_COLOR;
    case blend::InvSrcColor:
        return GL_ONE_MINUS_SRC_COLOR;
    case blend::SrcAlpha:
        return GL_SRC_ALPHA;
    case blend::InvSrcAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    case blend::DestAlpha:
        return GL_DST_ALPHA;
    case blend::InvDestAlpha:
        return GL_ONE_MINUS_DST_ALPHA;
    case blend::DestColor:
        return GL_DST_COLOR;
    case blend::InvDestColor:
        return GL_ONE_MINUS_DST_COLOR;
    // OpenGL 2.1 takes the saturated alpha as a source factor only.
    case blend::SrcAlphaSat:
        return source ? GL_SRC_ALPHA_SATURATE : GL_ONE;
    default:
        // An unknown factor acts as one for the source and zero for the destination, which is the
        // same as drawing without blending.
        return source ? GL_ONE : GL_ZERO;
    }
}

uint32_t GlCompare(uint32_t function) {
    switch (function) {
    case cmp::Never:
        return GL_NEVER;
    case cmp::Less:
        return GL_LESS;
    case cmp::Equal:
        return GL_EQUAL;
    case cmp::Greater:
        return GL_GREATER;
    case cmp::NotEqual:
        return GL_NOTEQUAL;
    case cmp::GreaterEqual:
        return GL_GEQUAL;
    case cmp::Always:
        return GL_ALWAYS;
    default:
        // Less-or-equal has no case of its own and shares this branch with unknown values.
        return GL_LEQUAL;
    }
}

uint32_t GlWrap(uint32_t address) {
    switch (address) {
    case taddress::Clamp:
        return GL_CLAMP_TO_EDGE;
    case taddress::Mirror:
        return GL_MIRRORED_REPEAT;
    case taddress::Border:
        return GL_CLAMP_TO_BORDER;
    default:
        return GL_REPEAT;
    }
}

uint32_t GlMagFilter(uint32_t magnification) {
    // Anything but Point becomes linear, including Direct3D's cubic and anisotropic magnification.
    return magnification == tfg::Point ? GL_NEAREST : GL_LINEAR;
}

uint32_t GlMinFilter(uint32_t minification, uint32_t mip, bool hasMipLevels) {
    const bool nearest = minification == tfn::Point;
    if (!hasMipLevels || mip == tfp::None) return nearest ? GL_NEAREST : GL_LINEAR;
    // In OpenGL's names the first word is the filter inside a level and the last the one between
    // levels. A Point mip filter picks one level; the line below blends two.
    if (mip == tfp::Point) return nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_NEAREST;
    return nearest ? GL_NEAREST_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_LINEAR;
}

GlCull GlCullFace(uint32_t mode) {
    switch (mode) {
    case cull::Cw:
        return GlCull::Back;
    case cull::Ccw:
        return GlCull::Front;
    default:
        return GlCull::None;
    }
}

namespace {

uint32_t Source(uint32_t arg) {
    // The mask removes the complement and alpha-replicate modifiers, which Operand turns into the
    // operand instead.
    switch (arg & ta::SelectMask) {
    case ta::Diffuse:
    case ta::Specular:
        // The combiner has no source for the secondary colour, so a specular argument reads the
        // primary colour, as diffuse does.
        return GL_PRIMARY_COLOR;
    case ta::Texture:
        return GL_TEXTURE;
    case ta::TFactor:
        return GL_CONSTANT;
    default:
        return GL_PREVIOUS; // current: on the first stage, the diffuse colour
    }
}

uint32_t Operand(uint32_t arg, bool alpha) {
    const bool complement = (arg & ta::Complement) != 0;
    // OpenGL accepts only alpha operands in the alpha half. In the colour half, alpha replicate
    // feeds the source's alpha to red, green and blue alike.
    if (alpha || (arg & ta::AlphaReplicate) != 0) return complement ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA;
    return complement ? GL_ONE_MINUS_SRC_COLOR : GL_SRC_COLOR;
}

} // namespace

GlCombine GlStageCombine(uint32_t operation, uint32_t arg1, uint32_t arg2, bool alpha) {
    GlCombine combine;
    combine.sources[0] = Source(arg1);
    combine.operands[0] = Operand(arg1, alpha);
    combine.sources[1] = Source(arg2);
    combine.operands[1] = Operand(arg2, alpha);
    // Only GL_INTERPOLATE reads the third source, so for the other modes this is just a valid
    // value to set. The blend operations below replace the source and keep the alpha operand.
    combine.sources[2] = GL_PREVIOUS;
    combine.operands[2] = GL_SRC_ALPHA;
    switch (operation) {
    case top::SelectArg1:
        combine.mode = GL_REPLACE;
        break;
    case top::SelectArg2:
        combine.mode = GL_REPLACE;
        // GL_REPLACE reads source 0 alone, so the second argument has to move there.
        combine.sources[0] = combine.sources[1];
        combine.operands[0] = combine.operands[1];
        break;
    case top::Modulate2x:
        // The scale applies to the combined value, which is then clamped: 0.5 x 0.75 x 2 = 0.75.
        combine.mode = GL_MODULATE, combine.scale = 2.0f;
        break;
    case top::Modulate4x:
        combine.mode = GL_MODULATE, combine.scale = 4.0f;
        break;
    case top::Add:
        combine.mode = GL_ADD;
        break;
    case top::AddSigned:
        // This mode gives arg1 + arg2 - 0.5, so an argument of 0.5 leaves the other unchanged.
        combine.mode = GL_ADD_SIGNED;
        break;
    case top::AddSigned2x:
        combine.mode = GL_ADD_SIGNED, combine.scale = 2.0f;
        break;
    case top::Subtract:
        combine.mode = GL_SUBTRACT;
        break;
    // arg1 x alpha + arg2 x (1 - alpha), the alpha taken from the named place.
    case top::BlendDiffuseAlpha:
        // With arg1 = 0.8, arg2 = 0.2 and alpha 0.25 the result is 0.8 x 0.25 + 0.2 x 0.75 = 0.35.
        combine.mode = GL_INTERPOLATE, combine.sources[2] = GL_PRIMARY_COLOR;
        break;
    case top::BlendTextureAlpha:
        combine.mode = GL_INTERPOLATE, combine.sources[2] = GL_TEXTURE;
        break;
    case top::BlendFactorAlpha:
        combine.mode = GL_INTERPOLATE, combine.sources[2] = GL_CONSTANT;
        break;
    case top::BlendCurrentAlpha:
        combine.mode = GL_INTERPOLATE, combine.sources[2] = GL_PREVIOUS;
        break;
    default:
        // Plain modulation has no case of its own; it comes here with the operations not listed,
        // at scale 1.
        combine.mode = GL_MODULATE;
        break;
    }
    return combine;
}

} // namespace platform::sdl
