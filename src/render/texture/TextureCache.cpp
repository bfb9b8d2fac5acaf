/*
 * Hands out textures by key, so that requests with the same names and mip-map flag share one
 * TextureRef: Get looks the key up and, on a miss, makes the texture and stores it before
 * returning it.
 */
#include "render/texture/TextureCache.h"
#include "render/texture/TextureRef.h"

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

std::string TextureCache::MakeKey(const std::string& diffuseName, const std::string& opacityName,
                                  bool mipMap) {
    // Without an opacity name the second underscore stays: "wall" without mip-maps gives
    // "0_wall_".
    return (mipMap ? "mm_" : "0_") + diffuseName + "_" + opacityName;
}

cSharedPtr<TextureRef> TextureCache::Get(const std::string& diffuseName, const std::string& opacityName,
                                         bool mipMap) {
    const std::string key = MakeKey(diffuseName, opacityName, mipMap);
    if (const auto found = m_textures.find(key); found != m_textures.end()) return found->second;
    if (diffuseName.empty() && opacityName.empty()) return {};
    cSharedPtr<TextureRef> texture(
        new TextureRef(diffuseName + opacityName, diffuseName, opacityName, mipMap));
    m_textures.emplace(key, texture);
    return texture;
}
