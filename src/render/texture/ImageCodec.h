#pragma once

class Image;
class cStream;

// One image file format. Codecs hold no state; the registry owns them.
class ImageCodec {
public:
    ImageCodec() = default;
    ImageCodec(const ImageCodec&) = delete;
    ImageCodec& operator=(const ImageCodec&) = delete;
    virtual ~ImageCodec() = default;

    // True when this codec took the data from the stream's position and
    // filled the image. On false the image is untouched; the stream's
    // position is the caller's to restore.
    [[nodiscard]] virtual bool Load(Image& image, cStream& stream) const = 0;
    // Writes the image in the codec's format at the stream's position; true
    // when all of it was written.
    [[nodiscard]] virtual bool Save(const Image& image, cStream& stream) const = 0;
};
