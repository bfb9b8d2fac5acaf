/*
 * Keeps the image codecs behind a name index and decodes a stream by offering it to one codec
 * after another until one takes it. The vector owns the codecs and the map only points at them, so
 * entries go into both together and last until destruction.
 */
#include "render/texture/ImageCodecRegistry.h"
#include "core/cStream.h"
#include "render/texture/JpegCodec.h"
#include "render/texture/TgaCodec.h"
#include <cassert>

ImageCodecRegistry::ImageCodecRegistry() {
    Register("tga", std::make_unique<TgaCodec>());
    Register("jpg", std::make_unique<JpegCodec>());
}

ImageCodecRegistry::~ImageCodecRegistry() {
    // The index goes first, so it never holds pointers to deleted codecs.
    m_byName.clear();
    m_codecs.clear();
}

bool ImageCodecRegistry::Register(const std::string& name, std::unique_ptr<ImageCodec> codec) {
    assert(codec != nullptr);
    if (m_byName.contains(name)) return false;
    // The raw pointer must be read before the move below empties codec. It stays valid when the
    // vector grows, since only the owning pointers move.
    m_byName.emplace(name, codec.get());
    m_codecs.push_back(std::move(codec));
    return true;
}

ImageCodec* ImageCodecRegistry::Find(std::string_view name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}

bool ImageCodecRegistry::Load(Image& image, cStream& stream) const {
    for (auto codec = m_codecs.rbegin(); codec != m_codecs.rend(); ++codec) {
        const uint32_t start = stream.GetPosition();
        if ((*codec)->Load(image, stream)) return true;
        // A codec may have read ahead before it refused.
        stream.Seek(static_cast<int32_t>(start), cStream::SeekBegin);
    }
    return false;
}
