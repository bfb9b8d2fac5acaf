#pragma once
#include "render/texture/ImageCodec.h"

// JPEG (JFIF) files through libjpeg. Only data that begin with the
// start-of-image marker followed by an APP0 marker are taken; anything else
// is refused without a log entry, for the next codec to try.
class JpegCodec final : public ImageCodec {
public:
    // A greyscale file gives an 8-bit image, a colour one a 24-bit image, row
    // 0 at the bottom. A file that ends early decodes as far as its data go;
    // a fatal libjpeg error, or a picture of more than 4096 x 4096 pixels,
    // ends the decoding with an error entry and false.
    [[nodiscard]] bool Load(Image& image, cStream& stream) const override;
    // The engine has no JPEG writer: logs an error and returns false.
    [[nodiscard]] bool Save(const Image& image, cStream& stream) const override;
};
