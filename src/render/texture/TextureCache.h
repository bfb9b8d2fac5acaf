#pragma once
#include "core/Singletone.h"
#include "core/cSharedPtr.h"
#include <cstddef>
#include <map>
#include <string>

class TextureRef;

// Every distinct texture, built once: the key names the diffuse and opacity
// images and the mip-map flag. Entries stay until the cache goes at process
// exit, so a texture the cache made stays on the device until then.
class TextureCache : public Singletone<TextureCache> {
public:
    TextureCache();
    ~TextureCache() override;

    // A share of the cached texture; the first request of a key builds it
    // (its name is the diffuse name followed by the opacity name). Two empty
    // names give an empty pointer and store nothing.
    [[nodiscard]] cSharedPtr<TextureRef> Get(const std::string& diffuseName, const std::string& opacityName,
                                             bool mipMap);

    // "mm_" with mip-maps, "0_" without, then the diffuse name, "_" and the opacity name.
    [[nodiscard]] static std::string MakeKey(const std::string& diffuseName, const std::string& opacityName,
                                             bool mipMap);
    [[nodiscard]] std::size_t GetSize() const { return m_textures.size(); }
    [[nodiscard]] bool Contains(const std::string& key) const { return m_textures.count(key) != 0; }

private:
    std::map<std::string, cSharedPtr<TextureRef>> m_textures;
};
