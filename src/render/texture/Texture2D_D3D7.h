#pragma once
#include "platform/Gpu.h"
#include "render/device/DeviceListener.h"
#include "render/texture/Texture.h"
#include <cstdint>
#include <string>

class Image;
class TextureResource;

// A texture on the DirectDraw 7 device, made from a diffuse image and an
// optional opacity image (the "texture" resources of the two names), with or
// without mip-map levels. It gives its surface up while the device is rebuilt
// and makes it again, decoding its image files anew, afterwards.
class Texture2D_D3D7 final : public Texture, public DeviceListener {
public:
    // Without a surface: CreateSurface builds it.
    Texture2D_D3D7(std::string name, std::string diffuseName, std::string opacityName, bool mipMap);
    ~Texture2D_D3D7() override;

    // The surface is a power of two on each side (the nearest one, at most the
    // device's maximal texture size); an image of another size is resampled to
    // it, and an 8-bit image is uploaded as grey. With mip-maps every level
    // down to 1 x 1 is made with the 2 x 2 box filter. A failed creation is
    // logged and leaves the texture without a surface; a level whose upload
    // fails is logged and left as it is.
    void CreateSurface(const Image* image) override;
    // Records the texture as the stage's and binds its surface.
    void SetTexture(uint32_t stage) override;

    void OnDeviceLost() override;
    // Builds the surface again from the two named resources.
    void OnDeviceRestore() override;

    // Null until built and while the device is lost.
    [[nodiscard]] platform::gpu::ISurface* GetSurface() const { return m_surface; }
    [[nodiscard]] const std::string& GetDiffuseName() const { return m_diffuseName; }
    [[nodiscard]] const std::string& GetOpacityName() const { return m_opacityName; }

    // The source file that the texture's log entries name.
    static constexpr const char* kSourceFile = ".\\source\\texture\\Texture2D_D3D7";

private:
    // Copies one level into destination through a system-memory surface.
    void UploadLevel(platform::gpu::ISurface& destination, const Image& level);

    platform::gpu::ISurface* m_surface = nullptr;
    std::string m_diffuseName;
    std::string m_opacityName;
};

// The image a texture is built from: a copy of the diffuse image, with the
// opacity image merged in as its alpha when the diffuse image is 24-bit and
// both have the same size. Either resource may be null or unloaded. What does
// not fit is warned about, never refused: the texture is built all the same.
[[nodiscard]] Image BuildTextureImage(const TextureResource* diffuse, const TextureResource* opacity,
                                      const std::string& textureName);

// Levels of a full mip-map chain: 1 + how often the larger side halves before it reaches 1.
[[nodiscard]] uint32_t MipLevelCount(uint32_t width, uint32_t height);
