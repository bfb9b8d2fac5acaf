/*
 * Joins the making of a device texture with the building of its surface, since the Texture2D_D3D7
 * constructor alone leaves it without one.
 */
#include "render/texture/TextureRef.h"
#include "render/texture/Texture2D_D3D7.h"

TextureRef::TextureRef(const std::string& name, const std::string& diffuseName,
                       const std::string& opacityName, bool mipMap)
    : m_texture(new Texture2D_D3D7(name, diffuseName, opacityName, mipMap)) {
    m_texture->CreateSurface(nullptr);
}

TextureRef::~TextureRef() = default;
