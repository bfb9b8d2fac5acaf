/*
 * Turns images into named texture resources and reads the resulting surfaces back as plain pixel
 * values. An image is stored as a file in memory and registered, a texture is built from it, and
 * MipChain with ReadSurface fetches what the device holds. TextureTest adds a render system that
 * can be remade on changed driver data. Such a change destroys the current system, so tests make
 * it before creating textures.
 */
#pragma once
#include "RenderTestSupport.h"
#include "core/cMemoryStream.h"
#include "platform/GpuPixels.h"
#include "render/texture/Image.h"
#include "render/texture/ImageCodecRegistry.h"
#include "render/texture/Texture2D_D3D7.h"
#include "render/texture/TextureCache.h"
#include "render/texture/TextureRef.h"
#include "render/texture/TextureResource.h"
#include <memory>
#include <string>
#include <vector>

namespace render_test {

// An image of that size and depth whose every pixel holds these bytes.
inline Image UniformImage(uint32_t width, uint32_t height, uint32_t bits, std::vector<uint8_t> pixel) {
    Image image;
    image.SetSize(width, height, bits);
    uint8_t* data = image.GetData();
    // The buffer is filled byte by byte, so pixel must hold bits / 8 bytes and may not be empty.
    // With {1, 2, 3} at 24 bits, byte 4 takes pixel[4 % 3], which is 2.
    for (size_t i = 0; i < image.GetPixels().size(); ++i)
        data[i] = pixel[i % pixel.size()];
    return image;
}

// The pixels of one surface as values of its format, row after row from the top.
struct SurfacePixels {
    uint32_t width = 0, height = 0;
    gpu::PixelFormat format;
    std::vector<uint32_t> values;

    // Widening y first keeps the product from wrapping at 32 bits. An x past the width reads from
    // the next row; at() throws only when the index passes the end of the values.
    [[nodiscard]] uint32_t At(uint32_t x, uint32_t y) const { return values.at(size_t{y} * width + x); }
};

inline SurfacePixels ReadSurface(gpu::ISurface& surface) {
    SurfacePixels out;
    gpu::SurfaceDesc desc;
    EXPECT_EQ(surface.Lock(nullptr, desc, 0), gpu::Ok);
    // Without memory the result stays 0 by 0 with no values, so a later At throws instead of
    // reading through a null pointer.
    if (desc.surface == nullptr) return out;
    out.width = desc.width;
    out.height = desc.height;
    out.format = desc.pixelFormat;
    const uint32_t bytes = desc.pixelFormat.rgbBitCount / 8;
    const auto* data = static_cast<const uint8_t*>(desc.surface);
    // Rows are pitch bytes apart, which can be more than width * bytes when the surface pads them.
    for (uint32_t y = 0; y < desc.height; ++y)
        for (uint32_t x = 0; x < desc.width; ++x)
            out.values.push_back(
                gpu::ReadPixelValue(data + static_cast<ptrdiff_t>(y) * desc.pitch + x * bytes, bytes));
    EXPECT_EQ(surface.Unlock(nullptr), gpu::Ok);
    return out;
}

// Level 0 and every mip-map level attached below it, in order.
inline std::vector<gpu::ISurface*> MipChain(gpu::ISurface* top) {
    std::vector<gpu::ISurface*> levels;
    for (gpu::ISurface* level = top; level != nullptr;) {
        levels.push_back(level);
        gpu::ISurface* next = nullptr;
        if (gpu::Failed(level->GetAttachedSurface(gpu::ddscaps::Texture | gpu::ddscaps::MipMap, &next)))
            break;
        // GetAttachedSurface adds a reference. It is dropped at once because the chain keeps its
        // levels alive, so the returned pointers are borrowed and end with the top surface.
        next->Release();
        level = next;
    }
    return levels;
}

// "texture" resources that a test makes from images (stored as TGA files in
// memory) and registers by name; unregistered by Forget.
class TextureFiles {
protected:
    // The image passes through the TGA codec, so it needs a depth that Save accepts: 8, 24 or 32
    // bits.
    TextureResource& AddTexture(const std::string& name, const Image& image) {
        auto* file = new cMemoryStream;
        EXPECT_TRUE(ImageCodecRegistry::Instance()->Find("tga")->Save(image, *file)) << name;
        return AddTextureFile(name, cSharedPtr<cStream>(file));
    }
    TextureResource& AddTextureFile(const std::string& name, cSharedPtr<cStream> file) {
        // Held by pointer, a resource keeps its address when the vector grows, so references
        // returned earlier stay good until ForgetTextures.
        m_textures.push_back(
            std::make_unique<TextureResource>(name, ResourceDataSource(std::move(file), "")));
        m_textures.back()->Register();
        return *m_textures.back();
    }
    void ForgetTextures() {
        for (const auto& resource : m_textures)
            resource->Unregister();
        m_textures.clear();
    }

    std::vector<std::unique_ptr<TextureResource>> m_textures;
};

// A render system on the null device, and texture files.
class TextureTest : public RenderTest, public TextureFiles {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MakeSystem();
    }
    void TearDown() override {
        ForgetTextures();
        RenderTest::TearDown();
    }

    // The cast is unchecked: ref must be set and its texture must be a Texture2D_D3D7.
    [[nodiscard]] static Texture2D_D3D7& TextureOf(const cSharedPtr<TextureRef>& ref) {
        return *static_cast<Texture2D_D3D7*>(ref->GetTexture());
    }

    // The device's texture formats, given before the render system is made again.
    void UseTextureFormats(std::vector<gpu::PixelFormat> formats) {
        // Work starts from the default drivers, so a later UseMaxTextureSize brings the default
        // formats back; the two settings do not add up.
        std::vector<gpu::DriverRecord> drivers = headless::DefaultGpuDrivers();
        drivers.front().devices.front().textureFormats = std::move(formats);
        RemakeSystem(std::move(drivers));
    }
    void UseMaxTextureSize(uint32_t width, uint32_t height) {
        std::vector<gpu::DriverRecord> drivers = headless::DefaultGpuDrivers();
        drivers.front().devices.front().desc.maxTextureWidth = width;
        drivers.front().devices.front().desc.maxTextureHeight = height;
        RemakeSystem(std::move(drivers));
    }

private:
    void RemakeSystem(std::vector<gpu::DriverRecord> drivers) {
        m_system.reset();
        headless::SetGpuDrivers(std::move(drivers));
        MakeSystem();
    }
};

inline gpu::PixelFormat RgbFormat(uint32_t bits, uint32_t alpha, uint32_t red, uint32_t green,
                                  uint32_t blue) {
    gpu::PixelFormat format;
    // A zero alpha mask means no alpha: kXrgb8888 still takes 32 bits a pixel, but 8 of them
    // belong to no channel.
    format.flags = gpu::ddpf::Rgb | (alpha != 0 ? gpu::ddpf::AlphaPixels : 0u);
    format.rgbBitCount = bits;
    format.alphaBitMask = alpha;
    format.rBitMask = red;
    format.gBitMask = green;
    format.bBitMask = blue;
    return format;
}

inline const gpu::PixelFormat kArgb8888 = RgbFormat(32, 0xFF000000u, 0xFF0000, 0xFF00, 0xFF);
inline const gpu::PixelFormat kXrgb8888 = RgbFormat(32, 0, 0xFF0000, 0xFF00, 0xFF);
inline const gpu::PixelFormat kRgb565 = RgbFormat(16, 0, 0xF800, 0x07E0, 0x1F);
inline const gpu::PixelFormat kArgb1555 = RgbFormat(16, 0x8000, 0x7C00, 0x03E0, 0x1F);
inline const gpu::PixelFormat kArgb4444 = RgbFormat(16, 0xF000, 0x0F00, 0x00F0, 0x0F);

} // namespace render_test
