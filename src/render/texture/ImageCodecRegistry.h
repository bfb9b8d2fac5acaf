#pragma once
#include "core/Singletone.h"
#include "render/texture/ImageCodec.h"
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The image codecs by name, in registration order: "tga", then "jpg".
class ImageCodecRegistry : public Singletone<ImageCodecRegistry> {
public:
    ImageCodecRegistry();
    ~ImageCodecRegistry() override;

    // Takes the codec. A name already registered keeps its first codec and
    // the new one is deleted; the result says whether it was added.
    bool Register(const std::string& name, std::unique_ptr<ImageCodec> codec);
    // The codec of that name; null when there is none.
    [[nodiscard]] ImageCodec* Find(std::string_view name) const;

    // Tries the codecs from the last registered to the first, each from the
    // stream's position at the call; a codec that refuses leaves the stream
    // back at that position for the next. False when none took the data.
    [[nodiscard]] bool Load(Image& image, cStream& stream) const;

private:
    std::map<std::string, ImageCodec*, std::less<>> m_byName; // borrowed from m_codecs
    std::vector<std::unique_ptr<ImageCodec>> m_codecs;        // owned, registration order
};
