#pragma once
#include "render/texture/ImageCodec.h"

// TGA files: 8-bit (grey or colour-mapped, read as indices), 16-bit 1-5-5-5,
// 24-bit and 32-bit pixels, plain or run-length encoded, either origin.
// Every length, skip and run is checked against the data: a file whose data
// end early or whose header cannot describe a picture is refused with an
// error entry. Data after the pixels (a TGA 2.0 footer) are ignored.
class TgaCodec final : public ImageCodec {
public:
    // 8 bits become an 8-bit image, 16 and 32 bits a 32-bit image, 24 bits a
    // 24-bit one; row 0 is the bottom of the picture.
    [[nodiscard]] bool Load(Image& image, cStream& stream) const override;
    // An 8-bit image as colour-mapped with a grey map, 24 and 32 bits as true
    // colour; top-left origin, no run-length encoding. Refuses an empty image,
    // another depth and a side above 65535.
    [[nodiscard]] bool Save(const Image& image, cStream& stream) const override;
};
