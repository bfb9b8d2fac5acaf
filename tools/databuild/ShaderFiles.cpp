#include "ShaderFiles.h"
#include "DescriptionFile.h"
#include "ImageFiles.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Attributes = std::vector<std::pair<std::string, std::string>>;

// An orange glow, brightest in the middle: 24 bits, the size of the round
// mask, so that the mask becomes its alpha.
Picture Glow(uint32_t size) {
    Picture picture(size, size, 3);
    const double centre = (size - 1) / 2.0;
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            const double light = std::clamp(1.0 - std::hypot(x - centre, y - centre) / centre, 0.0, 1.0);
            uint8_t* p = picture.At(x, y);
            p[0] = static_cast<uint8_t>(std::lround(180.0 + 75.0 * light));
            p[1] = static_cast<uint8_t>(std::lround(60.0 + 160.0 * light));
            p[2] = static_cast<uint8_t>(std::lround(20.0 + 100.0 * light * light));
        }
    }
    return picture;
}

// Sand: warm yellow, a shade darker towards the bottom, with fixed grains of
// lighter and darker specks; 24 bits, opaque.
Picture SandGrains(uint32_t size) {
    Picture picture(size, size, 3);
    uint32_t seed = 12345u;
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const double grain = static_cast<double>(seed >> 24) / 255.0 - 0.5;
            const double shade = 0.75 + 0.25 * y / (size - 1) + 0.18 * grain;
            uint8_t* p = picture.At(x, y);
            p[0] = static_cast<uint8_t>(std::lround(std::clamp(230.0 * shade, 0.0, 255.0)));
            p[1] = static_cast<uint8_t>(std::lround(std::clamp(190.0 * shade, 0.0, 255.0)));
            p[2] = static_cast<uint8_t>(std::lround(std::clamp(110.0 * shade, 0.0, 255.0)));
        }
    }
    return picture;
}

void AddShader(DescriptionFile& file, const std::string& name, const Attributes& attributes) {
    DescriptionFile::Element& element = file.AddResource(name, "shader");
    element.attributes.insert(element.attributes.end(), attributes.begin(), attributes.end());
}

} // namespace

int WriteSampleShaders(const fs::path& pack) {
    // Shaders look their textures up in lower case, so their folder is spelled so on disk.
    const fs::path textures = pack / "textures";
    fs::create_directories(textures);
    WriteTga(textures / "glow.tga", Glow(64), TgaOrigin::BottomLeft, false);
    WriteTga(textures / "sand.tga", SandGrains(64), TgaOrigin::BottomLeft, false);

    DescriptionFile file;
    AddShader(file, "shaders\\gradient", {{"diffuse", "textures\\gradient"}, {"mipmap", "true"}});
    AddShader(file, "shaders\\backdrop", {{"diffuse", "textures\\backdrop"}, {"clamp", "true"}});
    AddShader(file, "shaders\\gem", {{"diffuse", "textures\\gem"}, {"mipmap", "1"}});
    // The round mask becomes the glow's alpha, and blending is on.
    AddShader(file, "shaders\\glow", {{"diffuse", "textures\\glow"}, {"opacity", "textures\\gem_mask"}});
    // Four frames of a 2 x 2 grid, repeated across and clamped up and down.
    AddShader(file, "shaders\\rings",
              {{"diffuse", "textures\\rings"},
               {"animation", "SSAT_NET"},
               {"net_width", "2"},
               {"net_height", "2"},
               {"fcount", "4"},
               {"speed", "4"},
               {"random", "true"},
               {"border", ""},
               {"clamp_v", "true"},
               {"texture_scale", "2 1"},
               {"texture_offset", "0 0"}});
    // A window panel: untextured to the eye, tinted by the window's colour,
    // and blended, so that a window's alpha shows.
    AddShader(file, "shaders\\panel", {{"diffuse", "textures\\white"}, {"opacity", "textures\\white_mask"}});
    // The panel's sand gauge, its texture stretched over the strip's heights.
    AddShader(file, "sand\\sand", {{"diffuse", "textures\\sand"}, {"clamp", "true"}});
    const fs::path folder = pack / "shaders";
    fs::create_directories(folder);
    file.Write(folder / "samples.resource");
    return 7;
}
