/*
 * Supplies what streams have in common: seek arithmetic, copying in pieces, and the encoding of
 * numbers and strings. It works only through the virtual Read, Write, Seek and GetSize, so it
 * serves files and memory alike. The number helpers assemble bytes by shifting, which keeps the
 * format little-endian on any host, and the string and header readers build on ReadU32. Counts
 * found in a stream are checked against the bytes left before memory is allocated for them.
 */
#include "core/cStream.h"
#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kCopyPiece = 0x100000; // 1 MiB

// The bytes left between the position and the end, as the stream answers them.
uint32_t Remaining(cStream& stream) {
    // A file stream answers 0xFFFFFFFF when seeking fails; no size is larger than that, so the
    // result is then 0 bytes left.
    const uint32_t position = stream.Seek(0, cStream::SeekCurrent);
    const uint32_t size = stream.GetSize();
    return position < size ? size - position : 0;
}

// The array's own length N is the count asked for. A short read returns false, but the position
// has still moved past the bytes that were read.
template <size_t N> bool ReadBytes(cStream& stream, uint8_t (&bytes)[N]) {
    return stream.Read(bytes, N) == N;
}

template <size_t N> bool WriteBytes(cStream& stream, const uint8_t (&bytes)[N]) {
    return stream.Write(bytes, N) == N;
}

} // namespace

uint32_t cStream::GetRemaining() {
    return Remaining(*this);
}

uint32_t cStream::ClampedSeek(uint32_t position, uint32_t size, int32_t offset, uint32_t origin) {
    // Signed 64-bit arithmetic lets the target pass either end before clamping: position 10 with
    // offset -20 gives -10 and then 0, where 32-bit unsigned arithmetic would wrap to a huge
    // position.
    int64_t target = position;
    switch (origin) {
    case SeekBegin:
        target = offset;
        break;
    case SeekCurrent:
        target += offset;
        break;
    case SeekEnd:
        target = int64_t{size} + offset;
        break;
    default:
        break;
    }
    return static_cast<uint32_t>(std::clamp<int64_t>(target, 0, size));
}

uint32_t cStream::CopyAmount(cStream& source, uint32_t count) {
    // Asking for 100 bytes with 30 left gives 30; the source keeps its position in this case.
    if (count != WholeStream) return std::min(count, Remaining(source));
    source.Seek(0, SeekBegin);
    return source.GetSize();
}

void cStream::CopyFrom(cStream& source, uint32_t count) {
    if (count == 0) return;
    uint32_t amount = CopyAmount(source, count);
    if (amount == 0) return;
    // Copying 2.5 MiB uses a 1 MiB buffer and pieces of 1, 1 and 0.5 MiB; a smaller copy allocates
    // just its own size.
    std::vector<uint8_t> buffer(std::min(amount, kCopyPiece));
    uint32_t piece = static_cast<uint32_t>(buffer.size());
    while (amount != 0) {
        const uint32_t got = source.Read(buffer.data(), piece);
        // A source that delivers less than its size promised ends the copy here instead of looping
        // forever.
        if (got == 0) break;
        Write(buffer.data(), got);
        amount -= std::min(got, amount);
        piece = std::min(amount, static_cast<uint32_t>(buffer.size()));
    }
}

uint32_t ReadString(cStream& stream, std::string& text) {
    text.clear();
    uint32_t count = 0;
    // The count's own 4 bytes are already consumed when the rest is measured, so a 10-byte stream
    // read from its start accepts a count of at most 6.
    if (!ReadU32(stream, count) || count > Remaining(stream)) return 0;
    text.assign(count, '\0');
    // After a short read the text keeps its full length, with zero characters in place of the
    // bytes that did not arrive.
    return count == 0 ? 0 : stream.Read(text.data(), count);
}

uint32_t ReadWideString(cStream& stream, std::u16string& text) {
    text.clear();
    uint32_t count = 0;
    // Checked before doubling, so a huge count cannot wrap into a small one.
    if (!ReadU32(stream, count) || count > Remaining(stream) / 2) return 0;
    if (count == 0) return 0;
    std::vector<uint8_t> bytes(size_t{count} * 2);
    const uint32_t got = stream.Read(bytes.data(), count * 2);
    text.assign(count, u'\0');
    // Only whole units are decoded: 5 bytes read fill 2 units, and the rest stay zero. Bytes 41 04
    // become the unit 0x0441.
    for (uint32_t i = 0; i < got / 2; ++i) {
        text[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    }
    return got;
}

// The checks run in file order and stop at the first failure, leaving the position wherever
// reading ended. All 5 characters of magic are compared, so a four-letter literal includes its
// closing zero.
bool ReadFileHeader(cStream& stream, const char (&magic)[5], uint32_t& version) {
    uint32_t length = 0;
    char read[5] = {};
    return ReadU32(stream, length) && stream.Read(read, sizeof read) == sizeof read &&
           std::memcmp(read, magic, sizeof read) == 0 && length == stream.GetSize() &&
           ReadU32(stream, version);
}

uint32_t WriteString(cStream& stream, const std::string& text) {
    WriteU32(stream, static_cast<uint32_t>(text.size()));
    return stream.Write(text.data(), static_cast<uint32_t>(text.size()));
}

uint32_t WriteWideString(cStream& stream, const std::u16string& text) {
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    // The count is in units while the body is in bytes: 3 units write a count of 3 and then 6
    // bytes.
    WriteU32(stream, static_cast<uint32_t>(text.size()));
    return stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool ReadU8(cStream& stream, uint8_t& value) {
    uint8_t bytes[1];
    if (!ReadBytes(stream, bytes)) return false;
    value = bytes[0];
    return true;
}

bool ReadU16(cStream& stream, uint16_t& value) {
    uint8_t bytes[2];
    if (!ReadBytes(stream, bytes)) return false;
    value = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
    return true;
}

bool ReadU32(cStream& stream, uint32_t& value) {
    uint8_t bytes[4];
    if (!ReadBytes(stream, bytes)) return false;
    // Each byte is widened to unsigned before shifting, so a top byte of 0x80 or more does not
    // shift into the sign bit of an int. Bytes 78 56 34 12 give 0x12345678.
    value = uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) |
            (uint32_t{bytes[3]} << 24);
    return true;
}

bool ReadI32(cStream& stream, int32_t& value) {
    uint32_t bits = 0;
    if (!ReadU32(stream, bits)) return false;
    // The bit pattern is kept, so 0xFFFFFFFF reads as -1.
    value = static_cast<int32_t>(bits);
    return true;
}

bool ReadFloat(cStream& stream, float& value) {
    uint32_t bits = 0;
    if (!ReadU32(stream, bits)) return false;
    // Reinterprets the bits rather than converting the number: 0x3F800000 becomes 1.0f, and
    // WriteFloat does the reverse.
    value = std::bit_cast<float>(bits);
    return true;
}

bool WriteU8(cStream& stream, uint8_t value) {
    const uint8_t bytes[1] = {value};
    return WriteBytes(stream, bytes);
}

bool WriteU16(cStream& stream, uint16_t value) {
    const uint8_t bytes[2] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
    return WriteBytes(stream, bytes);
}

bool WriteU32(cStream& stream, uint32_t value) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF),
                              static_cast<uint8_t>((value >> 16) & 0xFF), static_cast<uint8_t>(value >> 24)};
    return WriteBytes(stream, bytes);
}

bool WriteI32(cStream& stream, int32_t value) {
    return WriteU32(stream, static_cast<uint32_t>(value));
}

bool WriteFloat(cStream& stream, float value) {
    return WriteU32(stream, std::bit_cast<uint32_t>(value));
}
