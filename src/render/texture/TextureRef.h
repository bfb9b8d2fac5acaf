#pragma once
#include "core/cSharedPtr.h"
#include <string>

class Texture;

// A shared texture as shader stages hold it (through counted pointers).
class TextureRef {
public:
    // Makes the texture of the two image files and builds its surface at once.
    TextureRef(const std::string& name, const std::string& diffuseName, const std::string& opacityName,
               bool mipMap);
    virtual ~TextureRef();

    [[nodiscard]] Texture* GetTexture() const { return m_texture.Get(); }

private:
    cSharedPtr<Texture> m_texture;
};
