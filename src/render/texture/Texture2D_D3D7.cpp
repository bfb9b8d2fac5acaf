/*
 * Turns images into Direct3D 7 texture surfaces and binds them to stages. CreateSurface takes the
 * caller's image or lets BuildTextureImage combine the diffuse and opacity resources, chooses a
 * size and pixel format the device offers, and hands each mip level to UploadLevel, which packs it
 * into a temporary system-memory surface and blits that across. A null m_surface means nothing is
 * built: OnDeviceLost returns to that state and OnDeviceRestore builds again. The device, its
 * limits and the stage table are shared through GetDeviceValues.
 */
#include "render/texture/Texture2D_D3D7.h"
#include "core/MathUtils.h"
#include "core/cLog.h"
#include "platform/GpuPixels.h"
#include "render/VideoSettings.h"
#include "render/device/CheckResult.h"
#include "render/device/DeviceValues.h"
#include "render/texture/Image.h"
#include "render/texture/TextureResource.h"
#include "resources/ResourceHandle.h"
#include <algorithm>
#include <bit>
#include <optional>

using namespace platform::gpu;

namespace {

constexpr const char* kFile = Texture2D_D3D7::kSourceFile;

// Locks answer "still drawing" while the device works on the surface; a lock
// that never stops answering so is taken for a failure rather than waited on for ever.
constexpr int kLockAttempts = 100000;

// The first texture format of that depth, with an alpha channel exactly when
// one is wanted, that is plain RGB (no luminance, bump map or FourCC) and not
// 4 bits of alpha.
std::optional<PixelFormat> FindTextureFormat(IDevice& device, uint32_t bits, bool alpha) {
    // The callback answers true to go on to the next format and false to stop, so found stays
    // empty when no format passes every test.
    std::optional<PixelFormat> found;
    device.EnumTextureFormats([&](const PixelFormat& format) {
        if ((format.flags & (ddpf::Luminance | ddpf::BumpLuminance | ddpf::BumpDuDv)) != 0) return true;
        if (format.alphaBitMask == 0xF000) return true;
        if (((format.flags & ddpf::AlphaPixels) != 0) != alpha) return true;
        if (format.rgbBitCount != bits || format.fourCC != 0) return true;
        found = format;
        return false;
    });
    return found;
}

bool IsHardwareDevice(const Guid& guid) {
    return guid == kHalDevice || guid == kTnLHalDevice;
}

// Where an 8-bit channel goes in a pixel of the format: shifted right by
// reduction to the mask's width, then left by shift to the mask's place.
struct Channel {
    uint32_t mask = 0;
    uint32_t shift = 0;
    uint32_t reduction = 8;

    // The red mask 0xF800 of a 5-6-5 format gives shift 11 and reduction 3, so 200 packs to 25 <<
    // 11 = 0xC800. A channel the format lacks has mask 0, keeps the defaults and packs to 0. The
    // bits of a mask must be adjacent.
    explicit Channel(uint32_t channelMask) : mask(channelMask) {
        if (mask == 0) return;
        shift = static_cast<uint32_t>(std::countr_zero(mask));
        const auto bits = static_cast<uint32_t>(std::popcount(mask));
        reduction = bits >= 8 ? 0 : 8 - bits;
    }
    [[nodiscard]] uint32_t Pack(uint8_t value) const {
        return ((uint32_t{value} >> reduction) << shift) & mask;
    }
};

} // namespace

// The longer side decides: 256 x 64 halves eight times before reaching 1, which gives 9 levels.
uint32_t MipLevelCount(uint32_t width, uint32_t height) {
    uint32_t levels = 1;
    for (uint32_t side = std::max(width, height); side > 1; side /= 2)
        ++levels;
    return levels;
}

Image BuildTextureImage(const TextureResource* diffuse, const TextureResource* opacity,
                        const std::string& textureName) {
    Image image;
    if (diffuse != nullptr && diffuse->GetImage() != nullptr) {
        // A copy, because merging the opacity below would otherwise change the resource's own
        // image. A size that is no power of two only brings a warning here; CreateSurface rounds
        // it.
        image = *diffuse->GetImage();
        if (!IsPowerOfTwo(image.GetWidth()) || !IsPowerOfTwo(image.GetHeight()))
            LOG_AT(cLog::Warning, kFile, 38, "Texture Manager: \"%s\" image size should be power of two",
                   diffuse->GetName().c_str());
    }
    if (opacity == nullptr || opacity->GetImage() == nullptr) return image;
    const Image& mask = *opacity->GetImage();
    // This also catches a missing diffuse image, whose depth is 0. Whichever check fails, the
    // image is returned without the opacity.
    if (image.GetBitsPerPixel() != 24) {
        LOG_AT(cLog::Warning, kFile, 46, "Texture Manager: \"%s\" image color depth should be 24 bit",
               textureName.c_str());
    } else if (!IsPowerOfTwo(mask.GetWidth()) || !IsPowerOfTwo(mask.GetHeight())) {
        LOG_AT(cLog::Warning, kFile, 51, "Texture Manager: \"%s\" image size should be power of two",
               textureName.c_str());
    } else if (mask.GetWidth() == image.GetWidth() && mask.GetHeight() == image.GetHeight()) {
        // The image becomes 32 bits deep, which is what makes CreateSurface look for a format with
        // alpha.
        image.MergeOpacity(mask);
    } else {
        LOG_AT(cLog::Warning, kFile, 56, "Texture Manager: \"\" image size should be the same as \"\"");
    }
    return image;
}

Texture2D_D3D7::Texture2D_D3D7(std::string name, std::string diffuseName, std::string opacityName,
                               bool mipMap)
    : Texture(std::move(name), mipMap), m_diffuseName(std::move(diffuseName)),
      m_opacityName(std::move(opacityName)) {}

Texture2D_D3D7::~Texture2D_D3D7() {
    if (m_surface != nullptr) m_surface->Release();
    // A stage record must not name a texture that is gone.
    for (Texture*& bound : GetDeviceValues().stageTextures)
        if (bound == this) bound = nullptr;
}

// Clearing the pointer matters as much as the release: CreateSurface returns at once while it is
// set, so the restore would build nothing.
void Texture2D_D3D7::OnDeviceLost() {
    if (m_surface != nullptr) m_surface->Release();
    m_surface = nullptr;
}

// Null selects the named resources. An image once passed to CreateSurface is not kept, so it plays
// no part in the rebuild.
void Texture2D_D3D7::OnDeviceRestore() {
    CreateSurface(nullptr);
}

void Texture2D_D3D7::SetTexture(uint32_t stage) {
    if (stage >= kMaxTextureStages) return;
    DeviceValues& values = GetDeviceValues();
    // Recorded even without a device. The destructor relies on this table to find the stages that
    // still name the texture.
    values.stageTextures[stage] = this;
    if (values.device != nullptr) (void)values.device->SetTexture(stage, m_surface);
}

void Texture2D_D3D7::CreateSurface(const Image* image) {
    if (m_surface != nullptr) return;
    DeviceValues& values = GetDeviceValues();
    if (values.directDraw == nullptr || values.device == nullptr) {
        LOG_AT(cLog::Error, kFile, __LINE__, "Texture Manager: \"%s\" cannot be created without a device",
               m_name.c_str());
        return;
    }

    // Declared outside the block because image points at it for the rest of the function, after
    // the resource handles are gone.
    Image built;
    if (image == nullptr) {
        // Held only while the image is built, so the files unload again
        // unless something else holds them.
        ResourceHandle<TextureResource> opacity(m_opacityName);
        ResourceHandle<TextureResource> diffuse(m_diffuseName);
        built = BuildTextureImage(diffuse.Get(), opacity.Get(), m_name);
        image = &built;
    }

    const DeviceDesc& caps = values.caps;
    // The device's limit applies after the rounding, so a side of 2048 on a device that takes 1024
    // ends as 1024. Each side is treated alone, so the proportions can change.
    const uint32_t width = std::min(NearestPowerOfTwo(image->GetWidth()), caps.maxTextureWidth);
    const uint32_t height = std::min(NearestPowerOfTwo(image->GetHeight()), caps.maxTextureHeight);
    m_width = width;
    m_height = height;
    // An 8-bit image is uploaded as 24-bit grey, so only a 32-bit image asks for alpha.
    const uint32_t depth = image->GetBitsPerPixel() == 8 ? 24 : image->GetBitsPerPixel();
    const bool alpha = depth == 32;

    SurfaceDesc desc;
    desc.flags = ddsd::Caps | ddsd::Height | ddsd::Width | ddsd::PixelFormat | ddsd::TextureStage;
    desc.caps = ddscaps::Texture;
    desc.textureStage = 0;
    desc.width = width;
    desc.height = height;
    if (m_mipMap) {
        desc.flags |= ddsd::MipMapCount;
        desc.caps |= ddscaps::Complex | ddscaps::MipMap;
        // The count must agree with the halving in the upload loop, which expects one attached
        // surface for each smaller level.
        desc.mipMapCount = MipLevelCount(width, height);
    }
    // Texture management lets Direct3D move the surface between system and video memory as needed.
    // Any other device gets a surface fixed in system memory.
    if (IsHardwareDevice(caps.deviceGuid))
        desc.caps2 = ddscaps2::TextureManage;
    else
        desc.caps |= ddscaps::SystemMemory;

    // The depth sought is the format's, not the image's: 32 bits first, then 16. The demand for
    // alpha is the same in both searches.
    std::optional<PixelFormat> format = FindTextureFormat(*values.device, 32, alpha);
    if (!format) format = FindTextureFormat(*values.device, 16, alpha);
    if (!format)
        LOG_AT(cLog::Fatal, kFile, 224,
               "Direct3D Subsystem (Texture2D_D3D7::CreateSurface): Failed to find texture format");
    desc.pixelFormat = *format;

    ISurface* surface = nullptr;
    if (const HResult result = values.directDraw->CreateSurface(desc, &surface); Failed(result)) {
        CheckResult(result, "m_directdraw->CreateSurface(&surface_description, &m_pSurface, NULL)", kFile,
                    228);
        return;
    }
    // Set only after success, so a failed creation leaves it null and a later call can try again.
    m_surface = surface;

    // Level 0 must have exactly the surface's pixels in 3 or 4 bytes each:
    // the copy walks the surface, not the image.
    Image level = *image;
    // UploadLevel reads three or four bytes per pixel, so a one-byte pixel has to be expanded
    // first.
    if (level.GetBitsPerPixel() == 8) level.ConvertTo(24);
    if (level.GetWidth() != width || level.GetHeight() != height)
        level.ResampleInPlace(width, height, Image::ResampleMode::Bilinear);

    ISurface* destination = m_surface;
    // Each pass uploads a level and then steps to the next smaller one. An 8 x 2 texture goes
    // through 8 x 2, 4 x 1, 2 x 1 and 1 x 1, the four levels MipLevelCount gives.
    for (uint32_t index = 0;; ++index) {
        UploadLevel(*destination, level);
        if (!m_mipMap || (level.GetWidth() == 1 && level.GetHeight() == 1)) break;

        ISurface* next = nullptr;
        const HResult result = destination->GetAttachedSurface(ddscaps::Texture | ddscaps::MipMap, &next);
        if (Failed(result) || next == nullptr) {
            CheckResult(result, "destination_surface->GetAttachedSurface(&caps, &destination_surface)", kFile,
                        __LINE__);
            break;
        }
        // The parent keeps the level alive.
        next->Release();
        destination = next;

        // Each level is made from the one before it, as the box filter only fits a halving. A side
        // that has reached 1 stays there.
        level.ResampleInPlace(std::max(1u, level.GetWidth() / 2), std::max(1u, level.GetHeight() / 2),
                              Image::ResampleMode::Box2x2);
        // One fill is enough: the later levels are averaged from this one and stay red, while
        // level 0 keeps its picture.
        if (index == 0 && Video().showMipMaps) level.Fill(Color{1.0f, 0.0f, 0.0f, 1.0f});
    }
}

void Texture2D_D3D7::UploadLevel(ISurface& destination, const Image& level) {
    IDirectDraw& directDraw = *GetDeviceValues().directDraw;
    SurfaceDesc target;
    // Size and format come from the destination itself, so the final blit neither scales nor
    // converts.
    if (const HResult result = destination.GetSurfaceDesc(target); Failed(result)) {
        CheckResult(result, "destination_surface->GetSurfaceDesc(&surface_description)", kFile, __LINE__);
        return;
    }

    SurfaceDesc desc;
    desc.flags = ddsd::Caps | ddsd::Height | ddsd::Width | ddsd::PixelFormat | ddsd::TextureStage;
    desc.caps = ddscaps::SystemMemory | ddscaps::Texture;
    desc.caps2 = 0;
    desc.width = target.width;
    desc.height = target.height;
    desc.pixelFormat = target.pixelFormat;
    ISurface* temp = nullptr;
    if (const HResult result = directDraw.CreateSurface(desc, &temp); Failed(result) || temp == nullptr) {
        CheckResult(result, "m_directdraw->CreateSurface(&surface_description, &temp_surface, NULL)", kFile,
                    267);
        return;
    }

    SurfaceDesc locked;
    // Starting from this value gets the loop to its first attempt. If the last attempt still
    // answers so, the value counts as a failure below.
    HResult result = dderr::WasStillDrawing;
    for (int attempt = 0; attempt < kLockAttempts && result == dderr::WasStillDrawing; ++attempt)
        result = temp->Lock(nullptr, locked, 0);
    if (Failed(result) || locked.surface == nullptr) {
        CheckResult(result, "temp_surface->Lock(NULL, &surface_description, 0, NULL)", kFile, __LINE__);
        temp->Release();
        return;
    }

    const PixelFormat& format = locked.pixelFormat;
    const Channel red(format.rBitMask), green(format.gBitMask), blue(format.bBitMask),
        alpha(format.alphaBitMask);
    // Two sizes suffice because CreateSurface searches only for formats of 32 and 16 bits.
    const uint32_t pixelBytes = format.rgbBitCount == 32 ? 4 : 2;
    const uint32_t imageBytes = level.GetBytesPerPixel();
    // The smaller of both sizes keeps the copy inside the image and the locked surface alike.
    const uint32_t rows = std::min(level.GetHeight(), locked.height);
    const uint32_t columns = std::min(level.GetWidth(), locked.width);
    auto* out = static_cast<uint8_t*>(locked.surface);
    for (uint32_t y = 0; y < rows; ++y) {
        const uint8_t* in = level.GetRow(y);
        // Surface rows lie pitch bytes apart, which can be more than their pixels fill, whereas
        // image rows are packed. Row 0, the bottom of the picture, goes to the first surface row
        // without a flip.
        uint8_t* row = out + static_cast<std::ptrdiff_t>(y) * locked.pitch;
        for (uint32_t x = 0; x < columns; ++x, in += imageBytes) {
            const uint8_t a = imageBytes == 4 ? in[3] : uint8_t{255};
            // The masks do not overlap, so adding works like a bitwise or. In 5-6-5, the pixel
            // 255, 128, 0 gives 0xF800 + 0x0400 = 0xFC00.
            const uint32_t value = red.Pack(in[0]) + green.Pack(in[1]) + blue.Pack(in[2]) + alpha.Pack(a);
            WritePixelValue(row + static_cast<std::size_t>(x) * pixelBytes, pixelBytes, value);
        }
    }

    // The unlock has to come before the blit, since DirectDraw does not blit from a locked
    // surface.
    CheckResult(temp->Unlock(nullptr), "temp_surface->Unlock(0)", kFile, 331);
    CheckResult(destination.Blt(nullptr, temp, nullptr, ddblt::Wait),
                "destination_surface->Blt(NULL, temp_surface, NULL, DDBLT_WAIT, NULL)", kFile, 333);
    temp->Release();
}
