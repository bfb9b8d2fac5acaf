#pragma once
#include "resources/cResource.h"
#include <memory>
#include <string>

class Image;
class cResourceManager;

// Type "texture" (files "tga" and "jpg"): an image file decoded into an Image
// while the resource is referenced. Textures on the device are built from
// these by the texture cache; the resource itself holds no device object.
class TextureResource : public cResource {
public:
    TextureResource(std::string name, ResourceDataSource source);
    ~TextureResource() override;
    static cResource* Create(const std::string& name, const ResourceDataSource& source);

    // Decodes the data. A file no codec takes gives an empty image (logged),
    // not a null one; false only when there is no data source at all.
    bool Load() override;
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    [[nodiscard]] const char* GetTypeName() const override { return "texture"; }

    // The decoded image while loaded; null otherwise.
    [[nodiscard]] const Image* GetImage() const { return m_image.get(); }

private:
    std::unique_ptr<Image> m_image;
};

// Registers the type "texture" with its creator and the extensions "tga"
// and "jpg", in that order.
void RegisterTextureType(cResourceManager& resources);
