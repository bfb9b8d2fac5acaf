/*
 * Draws what a Direct3D-style DeviceState describes with OpenGL's fixed-function pipeline. Create
 * makes a context for the window, and the constructor reads its limits and sets up what draws
 * leave alone. After that Clear, Draw, Present, ReadBack and Forget each begin with MakeCurrent,
 * because the window may be gone or another context may be current. Draw loads viewport,
 * transforms, render states, texture stages and vertex arrays from its arguments each time, so it
 * does not build on the previous draw's settings. The GlTranslate functions turn Direct3D values
 * into OpenGL ones, and m_textures supplies the texture object for a surface.
 */
#include "platform/sdl/GlRenderer.h"
#include "platform/GpuDeviceState.h"
#include "platform/GpuPixels.h"
#include "platform/GpuSurface.h"
#include "platform/System.h"
#include "platform/sdl/GlCheck.h"
#include "platform/sdl/GlTranslate.h"
#include "platform/sdl/SdlWindowSystem.h"
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <string>

namespace platform::sdl {

using namespace gpu;

// OpenGL can hold several error flags and glGetError clears one at a time, so the loop runs until
// none is left; otherwise the next check would report an old error. An error raised by an earlier
// unchecked call is still reported under this expression. Codes print in decimal: 0x0501 appears
// as 1281.
void CheckGlError(const char* expression, const char* file, int line) {
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
        OutputDebugString(std::string(file) + "(" + std::to_string(line) + "): OpenGL error " +
                          std::to_string(error) + " in " + expression);
}

namespace {

// Byte offsets into one vertex. The position's three floats fill bytes 0 to 11, so the normal
// starts at 12 and ends before 24; the texture coordinates start at 28, after four more bytes.
// Both must match the layout that fvf::kStride measures.
constexpr size_t kNormalOffset = 12;
constexpr size_t kTexCoordOffset = 28;

// The unit names are consecutive, so stage 2 gives GL_TEXTURE2. Callers keep stage below m_units.
GLenum Unit(uint32_t stage) {
    return GL_TEXTURE0 + stage;
}

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

// Writes the colour or the alpha half of the texture environment for whichever unit is active, so
// the caller selects the unit first.
void ApplyCombine(const GlCombine& combine, bool alpha) {
    static constexpr GLenum kSources[2][3] = {{GL_SRC0_RGB, GL_SRC1_RGB, GL_SRC2_RGB},
                                              {GL_SRC0_ALPHA, GL_SRC1_ALPHA, GL_SRC2_ALPHA}};
    static constexpr GLenum kOperands[2][3] = {{GL_OPERAND0_RGB, GL_OPERAND1_RGB, GL_OPERAND2_RGB},
                                               {GL_OPERAND0_ALPHA, GL_OPERAND1_ALPHA, GL_OPERAND2_ALPHA}};
    const int half = alpha ? 1 : 0;
    glTexEnvi(GL_TEXTURE_ENV, alpha ? GL_COMBINE_ALPHA : GL_COMBINE_RGB, static_cast<GLint>(combine.mode));
    // All three arguments are written even for a mode that reads fewer, so none is left over from
    // an earlier draw.
    for (int i = 0; i < 3; ++i) {
        glTexEnvi(GL_TEXTURE_ENV, kSources[half][i], static_cast<GLint>(combine.sources[i]));
        glTexEnvi(GL_TEXTURE_ENV, kOperands[half][i], static_cast<GLint>(combine.operands[i]));
    }
    // OpenGL accepts only 1, 2 or 4 as a scale here.
    glTexEnvf(GL_TEXTURE_ENV, alpha ? GL_ALPHA_SCALE : GL_RGB_SCALE, combine.scale);
}

void SetMaterialColor(GLenum which, const ColorValue& color) {
    const GLfloat values[4] = {color.r, color.g, color.b, color.a};
    glMaterialfv(GL_FRONT_AND_BACK, which, values);
}

} // namespace

// Returns null, after a line in the debugger output, when the window has no native counterpart or
// the context cannot be made.
std::unique_ptr<GlRenderer> GlRenderer::Create(WindowHandle window) {
    SDL_Window* native = NativeWindow(window);
    if (native == nullptr) {
        OutputDebugString("OpenGL: the device has no window to draw into");
        return nullptr;
    }
    // SDL reads these attributes while it creates a context, so they have to be set before
    // SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GLContext context = SDL_GL_CreateContext(native);
    if (context == nullptr) {
        OutputDebugString(std::string("OpenGL context could not be created: ") + SDL_GetError());
        return nullptr;
    }
    // From here the renderer owns the context, and its destructor deletes it.
    return std::unique_ptr<GlRenderer>(new GlRenderer(window, context));
}

GlRenderer::GlRenderer(WindowHandle window, void* context) : m_window(window), m_context(context) {
    // The queries and the texture setup below act on the current context, so this has to come
    // first.
    MakeCurrent();
    // A failed glGetIntegerv leaves its variable alone, so these start values serve as the
    // fallback.
    GLint units = 1, size = 64;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    // A driver with more units than kMaxTextureStages is cut down to that number, so loops up to
    // m_units never ask DeviceState for a stage beyond it. At least one unit is assumed.
    m_units = static_cast<uint32_t>(std::clamp<GLint>(units, 1, static_cast<GLint>(kMaxTextureStages)));
    m_maxTexture = static_cast<uint32_t>(std::max<GLint>(size, 64));
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Querying the maximum without the extension is an OpenGL error, so the name is looked for
    // first; glGetString may return null, which strstr must not be given.
    if (extensions != nullptr && std::strstr(extensions, "GL_EXT_texture_filter_anisotropic") != nullptr) {
        GLfloat maximum = 1.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maximum);
        m_maxAnisotropy = std::max(1.0f, maximum);
    }

    // Direct3D reads white from a stage that has no texture.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    // The default minification filter expects mipmaps. With only one level the texture would be
    // incomplete, and OpenGL would treat the unit as if texturing were off.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white));

    glDisable(GL_DITHER);
    glShadeModel(GL_SMOOTH);
    // GL_FRONT and GL_BACK in ApplyRenderStates are relative to this winding, so changing it would
    // swap which faces are culled.
    glFrontFace(GL_CCW);
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
}

// Texture names can only be deleted while their context is current. If the window has gone,
// DeleteAll is told so and the white texture is left to go with the context, which is deleted last
// because the steps before it may still need it.
GlRenderer::~GlRenderer() {
    const bool current = MakeCurrent() != nullptr;
    m_textures.DeleteAll(current);
    if (current) glDeleteTextures(1, &m_white);
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
}

// Looks the native window up anew each time and returns null when there is none, which callers
// take as the sign to stop. Both context and window are compared, since either may have been
// switched elsewhere, and the switch is skipped when both already match.
SDL_Window* GlRenderer::MakeCurrent() {
    SDL_Window* native = NativeWindow(m_window);
    if (native == nullptr) return nullptr;
    if (SDL_GL_GetCurrentContext() != m_context || SDL_GL_GetCurrentWindow() != native)
        SDL_GL_MakeCurrent(native, static_cast<SDL_GLContext>(m_context));
    return native;
}

// Stage counts and texture sizes take the smaller of the description and the context: a described
// 4096 becomes 2048 on a context limited to 2048, but stays 4096 on one that allows 16384.
void GlRenderer::AdjustCaps(DeviceDesc& desc) {
    desc.maxSimultaneousTextures =
        static_cast<uint16_t>(std::min<uint32_t>(desc.maxSimultaneousTextures, m_units));
    desc.maxTextureBlendStages =
        static_cast<uint16_t>(std::min<uint32_t>(desc.maxTextureBlendStages, m_units));
    desc.maxTextureWidth = std::min(desc.maxTextureWidth, m_maxTexture);
    desc.maxTextureHeight = std::min(desc.maxTextureHeight, m_maxTexture);
    desc.maxAnisotropy = static_cast<uint32_t>(m_maxAnisotropy);
    // A maximum of 1 means no anisotropic filtering, so the flag is removed to agree with the
    // number.
    if (m_maxAnisotropy <= 1.0f) desc.triCaps.rasterCaps &= ~rastercaps::Anisotropy;
}

// Only the buffers named in flags are cleared, together in one glClear. Without a window nothing
// happens.
void GlRenderer::Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil, const DeviceState&,
                       const SurfaceDesc&) {
    SDL_Window* native = MakeCurrent();
    if (native == nullptr) return;
    int width = 0, height = 0;
    // The drawable size is in pixels and can exceed the window's own size on a high-density
    // display.
    SDL_GL_GetDrawableSize(native, &width, &height);
    // The whole target, whatever the viewport; and glClear obeys the write
    // masks, so they are opened for it (each draw sets them again).
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    GLbitfield bits = 0;
    if ((flags & clear::Target) != 0) {
        const auto rgba = ColorToFloats(color);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if ((flags & clear::ZBuffer) != 0) {
        glDepthMask(GL_TRUE);
        glClearDepth(static_cast<GLclampd>(z));
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if ((flags & clear::Stencil) != 0) {
        glStencilMask(~0u);
        glClearStencil(static_cast<GLint>(stencil));
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    if (bits != 0) GL_CHECK(glClear(bits));
}

void GlRenderer::ApplyTransforms(const DeviceState& state) {
    const GlMatrix projection =
        GlProjection(state.Transform(ts::Projection), static_cast<float>(state.viewport.width),
                     static_cast<float>(state.viewport.height));
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.data());
    // Row vectors: p x world x view, which OpenGL's column form writes view x world.
    glMatrixMode(GL_MODELVIEW);
    // Loaded without transposing: a row-major matrix for row vectors lies in memory exactly like a
    // column-major one for column vectors. A translation, for instance, sits in elements 12 to 14
    // in both.
    glLoadMatrixf(state.Transform(ts::View).m.data());
    glMultMatrixf(state.Transform(ts::World).m.data());
}

// Sets depth, blending, culling and lighting from the state. The lighting part comes last because
// it returns early when there is nothing more to set.
void GlRenderer::ApplyRenderStates(const DeviceState& state) {
    // A device without a depth buffer draws untested whatever ZEnable says. OpenGL also writes no
    // depth while the test is off, so ZWriteEnable has an effect only together with it.
    SetEnabled(GL_DEPTH_TEST, state.hasDepthBuffer && state.RenderState(rs::ZEnable) != 0);
    glDepthFunc(GlCompare(state.RenderState(rs::ZFunc)));
    glDepthMask(state.RenderState(rs::ZWriteEnable) != 0 ? GL_TRUE : GL_FALSE);

    SetEnabled(GL_BLEND, state.RenderState(rs::AlphaBlendEnable) != 0);
    // The flag tells GlBlendFactor whether the value is a source factor (true) or a destination
    // factor (false).
    glBlendFunc(GlBlendFactor(state.RenderState(rs::SrcBlend), true),
                GlBlendFactor(state.RenderState(rs::DestBlend), false));

    const GlCull cullFace = GlCullFace(state.RenderState(rs::CullMode));
    SetEnabled(GL_CULL_FACE, cullFace != GlCull::None);
    if (cullFace != GlCull::None) glCullFace(cullFace == GlCull::Front ? GL_FRONT : GL_BACK);

    glDisable(GL_FOG);
    glDisable(GL_ALPHA_TEST);
    SetEnabled(GL_NORMALIZE, state.RenderState(rs::NormalizeNormals) != 0);

    const bool lighting = state.RenderState(rs::Lighting) != 0;
    SetEnabled(GL_LIGHTING, lighting);
    // Without lighting OpenGL takes the vertex colour directly, so the material and the ambient
    // light need not be loaded.
    if (!lighting) {
        glDisable(GL_COLOR_MATERIAL);
        return;
    }
    const auto ambient = ColorToFloats(state.RenderState(rs::Ambient));
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient.data());
    const Material& material = state.material;
    SetMaterialColor(GL_DIFFUSE, material.diffuse);
    SetMaterialColor(GL_AMBIENT, material.ambient);
    SetMaterialColor(GL_SPECULAR, material.specular);
    SetMaterialColor(GL_EMISSION, material.emissive);
    // OpenGL rejects a shininess outside 0 to 128 and would keep the previous one; a power of 200
    // is therefore sent as 128.
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(material.power, 0.0f, 128.0f));

    // The material sources count only while vertex colours are on.
    const bool vertexColors = state.RenderState(rs::ColorVertex) != 0;
    const bool diffuse = vertexColors && state.RenderState(rs::DiffuseMaterialSource) == mcs::Color1;
    const bool ambientC = vertexColors && state.RenderState(rs::AmbientMaterialSource) == mcs::Color1;
    const bool emissive = vertexColors && state.RenderState(rs::EmissiveMaterialSource) == mcs::Color1;
    if (!diffuse && !ambientC && !emissive) {
        glDisable(GL_COLOR_MATERIAL);
        return;
    }
    // OpenGL follows the vertex colour with one material setting at a time, apart from the
    // combined ambient and diffuse one. The order here decides: diffuse with emissive tracks
    // GL_DIFFUSE, and emission is tracked only when it is alone.
    const GLenum tracked = diffuse && ambientC ? GL_AMBIENT_AND_DIFFUSE
                           : diffuse           ? GL_DIFFUSE
                           : ambientC          ? GL_AMBIENT
                                               : GL_EMISSION;
    // Set before the enable: once tracking is on, the current colour is at once written into the
    // tracked setting, which would otherwise still be the previous one.
    glColorMaterial(GL_FRONT_AND_BACK, tracked);
    glEnable(GL_COLOR_MATERIAL);
}

// Filter, wrap and anisotropy belong to the texture object bound at the moment, so this has to
// follow Bind. levels tells GlMinFilter whether there are mipmaps to choose from.
void GlRenderer::ApplySampler(const DeviceState& state, uint32_t stage, uint32_t levels) {
    const uint32_t magnification = state.StageState(stage, tss::MagFilter);
    const uint32_t minification = state.StageState(stage, tss::MinFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(GlMagFilter(magnification)));
    glTexParameteri(
        GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
        static_cast<GLint>(GlMinFilter(minification, state.StageState(stage, tss::MipFilter), levels > 1)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S,
                    static_cast<GLint>(GlWrap(state.StageState(stage, tss::AddressU))));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T,
                    static_cast<GLint>(GlWrap(state.StageState(stage, tss::AddressV))));
    // The parameter exists only with the extension, and a maximum of 1 leaves nothing to set.
    if (m_maxAnisotropy > 1.0f) {
        const bool anisotropic = magnification == tfg::Anisotropic || minification == tfn::Anisotropic;
        // With a maximum of 8, a request for 16 gives 8 and a request for 0 gives 1. Other filters
        // write 1 explicitly, because the texture object remembers the amount from its last use.
        const float amount = anisotropic
                                 ? std::clamp(static_cast<float>(state.StageState(stage, tss::MaxAnisotropy)),
                                              1.0f, m_maxAnisotropy)
                                 : 1.0f;
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, amount);
    }
}

// Sets up each unit and returns how many are in use, counted from 0 without gaps; Draw gives that
// many a coordinate array. With four units and the colour operations Modulate, Modulate, Disable,
// Modulate the result is 2, and the last unit stays off despite its operation.
uint32_t GlRenderer::ApplyStages(const DeviceState& state) {
    uint32_t active = 0;
    bool ended = false; // a disabled stage ends the cascade
    for (uint32_t stage = 0; stage < m_units; ++stage) {
        glActiveTexture(Unit(stage));
        const uint32_t colorOp = state.StageState(stage, tss::ColorOp);
        ended = ended || colorOp == top::Disable;
        // Goes on through the remaining units instead of leaving the loop, so that units enabled
        // by an earlier draw are switched off.
        if (ended) {
            glDisable(GL_TEXTURE_2D);
            continue;
        }
        glEnable(GL_TEXTURE_2D);
        if (GpuSurface* texture = state.textures[stage]) {
            const GlTextures::Bound bound = m_textures.Bind(*texture);
            ApplySampler(state, stage, bound.levels);
        } else {
            // No sampler is applied: the constructor has already given the white texture its
            // filters, and one texel looks the same at every coordinate.
            glBindTexture(GL_TEXTURE_2D, m_white);
        }

        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        ApplyCombine(GlStageCombine(colorOp, state.StageState(stage, tss::ColorArg1),
                                    state.StageState(stage, tss::ColorArg2), false),
                     false);
        const uint32_t alphaOp = state.StageState(stage, tss::AlphaOp);
        // An alpha half switched off passes the alpha on unchanged.
        ApplyCombine(alphaOp == top::Disable
                         ? GlStageCombine(top::SelectArg1, ta::Current, ta::Current, true)
                         : GlStageCombine(alphaOp, state.StageState(stage, tss::AlphaArg1),
                                          state.StageState(stage, tss::AlphaArg2), true),
                     true);
        // Direct3D has one texture factor for the device, OpenGL one constant colour per unit, so
        // each active unit gets its own copy.
        const auto factor = ColorToFloats(state.RenderState(rs::TextureFactor));
        glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, factor.data());

        const GlMatrix matrix = GlTextureMatrix(state.Transform(ts::Texture0 + stage),
                                                state.StageState(stage, tss::TextureTransformFlags));
        glMatrixMode(GL_TEXTURE);
        glLoadMatrixf(matrix.data());
        active = stage + 1;
    }
    // Leaves a known matrix mode and unit behind, since later matrix and texture calls act on
    // whatever is selected.
    glMatrixMode(GL_MODELVIEW);
    glActiveTexture(GL_TEXTURE0);
    return active;
}

// Returns NoHwnd without a window and Ok otherwise; OpenGL errors do not change the result. The
// arrays are read from the caller's memory during glDrawElements, so vertices and indices must
// stay valid until this returns.
HResult GlRenderer::Draw(uint32_t primitive, const uint8_t* vertices, uint32_t vertexCount,
                         const uint16_t* indices, uint32_t indexCount, const DeviceState& state,
                         const SurfaceDesc& target) {
    SDL_Window* native = MakeCurrent();
    if (native == nullptr) return dderr::NoHwnd;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(native, &width, &height);
    // The state's viewport is in pixels of the target surface, whose size can differ from the
    // drawable's, so GlViewport is given both sizes.
    const GlRect viewport = GlViewport(state.viewport, target.width, target.height, width, height);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glDepthRange(static_cast<GLclampd>(state.viewport.minZ), static_cast<GLclampd>(state.viewport.maxZ));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    ApplyTransforms(state);
    ApplyRenderStates(state);
    const uint32_t units = ApplyStages(state);

    // Four bytes per vertex, so 10 vertices need 40. The colours go through a buffer of their own
    // because OpenGL expects the bytes in RGBA order; being a member, it reuses its storage from
    // draw to draw.
    m_colors.resize(static_cast<size_t>(vertexCount) * 4);
    VertexColorsToRgba(vertices, vertexCount, m_colors.data());
    constexpr auto stride = static_cast<GLsizei>(fvf::kStride);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, stride, vertices);
    glEnableClientState(GL_NORMAL_ARRAY);
    glNormalPointer(GL_FLOAT, stride, vertices + kNormalOffset);
    glEnableClientState(GL_COLOR_ARRAY);
    // A stride of 0 means the colours are packed one after another, unlike the vertices around
    // them.
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, m_colors.data());
    // One pair of coordinates in the vertex, read by every stage.
    for (uint32_t stage = 0; stage < m_units; ++stage) {
        glClientActiveTexture(Unit(stage));
        if (stage < units) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, stride, vertices + kTexCoordOffset);
        } else {
            // An array left enabled would still point at the vertices of an earlier draw, and
            // glDrawElements would read them.
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
    }
    glClientActiveTexture(GL_TEXTURE0);
    // A primitive other than TriangleStrip is drawn as a triangle list.
    GL_CHECK(glDrawElements(primitive == pt::TriangleStrip ? GL_TRIANGLE_STRIP : GL_TRIANGLES,
                            static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, indices));
    return Ok;
}

void GlRenderer::Present(bool vsync) {
    SDL_Window* native = MakeCurrent();
    if (native == nullptr) return;
    const int interval = vsync ? 1 : 0;
    // The interval is a setting of the current context, so it is changed after MakeCurrent and
    // only when the request differs from the last one.
    if (interval != m_swapInterval) {
        SDL_GL_SetSwapInterval(interval); // a driver that cannot wait keeps presenting at once
        // Remembered whether or not the driver agreed, so a refused request is not repeated at
        // every present.
        m_swapInterval = interval;
    }
    SDL_GL_SwapWindow(native);
}

// Copies the top left area that surface and drawable have in common, without scaling; surface
// pixels outside it keep their values. It has to run before Present, because the back buffer's
// contents are undefined after a swap.
void GlRenderer::ReadBack(GpuSurface& target) {
    SDL_Window* native = MakeCurrent();
    if (native == nullptr) return;
    int drawableWidth = 0, drawableHeight = 0;
    SDL_GL_GetDrawableSize(native, &drawableWidth, &drawableHeight);
    const SurfaceDesc& desc = target.Desc();
    const int width = std::min(static_cast<int>(desc.width), drawableWidth);
    const int height = std::min(static_cast<int>(desc.height), drawableHeight);
    if (width <= 0 || height <= 0) return;
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The start row counts from the bottom: for 600 rows out of a drawable 768 high it is 168,
    // which selects the top 600.
    GL_CHECK(glReadPixels(0, drawableHeight - height, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data()));
    const uint32_t bytes = target.BytesPerPixel();
    uint8_t* pixels = target.Pixels();
    for (int y = 0; y < height; ++y) {
        // OpenGL's rows count from the bottom, the surface's from the top.
        const uint8_t* row =
            rgba.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        // Rows are stepped by the surface's pitch, which may be larger than width times bytes per
        // pixel.
        uint8_t* out = pixels + static_cast<size_t>(y) * target.Pitch();
        for (int x = 0; x < width; ++x) {
            const uint8_t* texel = row + static_cast<size_t>(x) * 4;
            WritePixelValue(out + static_cast<size_t>(x) * bytes, bytes,
                            PackRgba(desc.pixelFormat, {texel[0], texel[1], texel[2], texel[3]}));
        }
    }
}

// Passes on whether the context could be made current, because OpenGL can delete the surface's
// texture only then.
void GlRenderer::Forget(const GpuSurface& surface) {
    const bool current = MakeCurrent() != nullptr;
    m_textures.Forget(surface, current);
}

} // namespace platform::sdl
