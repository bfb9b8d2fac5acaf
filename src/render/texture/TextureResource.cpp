/*
 * Turns the bytes of an image file into an Image for as long as the resource is loaded: Load reads
 * the data source into a memory stream and lets Image decode it, and Unload frees the result.
 */
#include "render/texture/TextureResource.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "render/texture/Image.h"
#include "resources/cResourceManager.h"

TextureResource::TextureResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

TextureResource::~TextureResource() = default;

cResource* TextureResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new TextureResource(name, source);
}

bool TextureResource::Load() {
    cMemoryStream data;
    if (!GetDataSource().ReadInto(data)) return false;
    m_image = std::make_unique<Image>(data);
    // The codecs say what is wrong with the bytes; this names the file.
    if (m_image->IsEmpty()) LOG_ERROR("Texture Manager: \"%s\" image cannot be decoded", GetName().c_str());
    // An undecodable file still counts as loaded, so users of GetImage must check IsEmpty as well
    // as null.
    return true;
}

bool TextureResource::Unload() {
    m_image.reset();
    return true;
}

void TextureResource::Register() {
    cResource::Register();
    // The map keeps a bare pointer, so the entry must be removed under the same name before the
    // resource is deleted.
    ResourceRegistry<TextureResource>::Enter(GetName(), this);
}

void TextureResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<TextureResource>::Remove(GetName());
}

void RegisterTextureType(cResourceManager& resources) {
    resources.RegisterType("texture", &TextureResource::Create);
    resources.RegisterExtension("tga", "texture");
    resources.RegisterExtension("jpg", "texture");
}
