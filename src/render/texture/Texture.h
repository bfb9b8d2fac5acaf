#pragma once
#include <cstdint>
#include <string>

class Image;

// A texture as the engine sees it: a surface on the device, made from an
// image, that can be bound to a texture stage.
class Texture {
public:
    Texture(std::string name, bool mipMap) : m_name(std::move(name)), m_mipMap(mipMap) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    // Builds the device surface from image, or from the texture's own image
    // files when image is null. Nothing happens while a surface exists.
    virtual void CreateSurface(const Image* image) = 0;
    // Binds the texture (its surface, null when it has none) to the stage.
    virtual void SetTexture(uint32_t stage) = 0;

    // Used in messages.
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    // The size of the surface's level 0, set when a surface is built.
    [[nodiscard]] uint32_t GetWidth() const { return m_width; }
    [[nodiscard]] uint32_t GetHeight() const { return m_height; }
    // Whether the surface gets a full chain of mip-map levels.
    [[nodiscard]] bool IsMipMapped() const { return m_mipMap; }

protected:
    std::string m_name;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    bool m_mipMap = false;
};
