#include "resources/cZlibArchiver.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include <zlib.h>

namespace {

constexpr uint32_t kPrefixSize = 4;
constexpr uint32_t kSlack = 1000; // room beyond the source size for data that grows
// Deflate gives at most 258 bytes for a match coded in about two bits: no
// stream decodes to more than 1032 times its own size. A size prefix beyond
// that is damage, and is refused before its bytes are allocated and cleared.
constexpr uint64_t kMostExpansion = 1032;

// zlib writes straight into the target's buffer, which the stream owns and
// which stays put until its size changes again: no piece buffer, no copy.
uint8_t* WritableBytes(cMemoryStream& stream) {
    return const_cast<uint8_t*>(stream.GetData());
}

void LogCompressionFailed() {
    LOG_AT(cLog::Error, ".\\source\\Archiver\\cZlibArchiver", 15, "zlib compression failed");
}

void LogUncompressionFailed() {
    LOG_AT(cLog::Error, ".\\source\\Archiver\\cZlibArchiver", 31, "zlib uncompression failed");
}

} // namespace

bool cZlibArchiver::Compress(cStream& source, cMemoryStream& target) {
    const cMemoryStream input(source);
    const uint32_t size = input.GetSize();
    const uint64_t room = uint64_t{size} + kSlack;
    if (room + kPrefixSize > 0xFFFFFFFFu) {
        LogCompressionFailed();
        return false;
    }
    target.SetSize(static_cast<uint32_t>(room + kPrefixSize));
    target.Seek(0, cStream::SeekBegin);
    WriteU32(target, size);
    uint8_t* out = WritableBytes(target);
    uLongf encoded = static_cast<uLongf>(room);
    // compress never reads its source on an empty input, but it wants a pointer.
    static const Bytef kNothing = 0;
    const Bytef* in = size == 0 ? &kNothing : input.GetData();
    if (compress(out + kPrefixSize, &encoded, in, size) != Z_OK) {
        LogCompressionFailed();
        return false;
    }
    target.SetSize(static_cast<uint32_t>(encoded) + kPrefixSize);
    target.Seek(0, cStream::SeekEnd);
    return true;
}

bool cZlibArchiver::Decompress(cStream& source, cMemoryStream& target) {
    cMemoryStream input(source);
    uint32_t expected = 0;
    if (!ReadU32(input, expected) || expected > kMaxDecodedSize ||
        expected > uint64_t{input.GetSize() - kPrefixSize} * kMostExpansion) {
        LogUncompressionFailed();
        return false;
    }
    target.SetSize(expected);
    uLongf decoded = expected;
    static Bytef sink = 0; // uncompress wants a buffer even for no bytes; it writes none
    Bytef* out = expected == 0 ? &sink : WritableBytes(target);
    const int result =
        uncompress(out, &decoded, input.GetData() + kPrefixSize, input.GetSize() - kPrefixSize);
    if (result != Z_OK) {
        LogUncompressionFailed();
        return false;
    }
    target.SetSize(static_cast<uint32_t>(decoded));
    target.Seek(0, cStream::SeekEnd);
    return true;
}
