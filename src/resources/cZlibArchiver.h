#pragma once
#include "resources/cArchiverMethod.h"
#include <cstdint>

// "Zlib": the uncompressed size as a little-endian u32, then one zlib stream
// of the data as zlib's compress makes it.
class cZlibArchiver final : public cArchiverMethod {
public:
    // No entry of a pack decodes to more than this, nor to more than deflate
    // can give for its bytes; a larger size prefix is taken for damage rather
    // than allocated.
    static constexpr uint32_t kMaxDecodedSize = 256u * 1024u * 1024u;

    [[nodiscard]] const char* GetName() const override { return "Zlib"; }
    bool Compress(cStream& source, cMemoryStream& target) override;
    // The target's size is what zlib decoded, which may be less than the
    // prefix promised.
    bool Decompress(cStream& source, cMemoryStream& target) override;
};
