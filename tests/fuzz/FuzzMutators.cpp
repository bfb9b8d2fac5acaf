/*
 * Mutates an input through libFuzzer, then repairs the field its format checks: a leading length,
 * or the checksum of each whole Ogg page found. Both mutators pass through Mutate, which leaves
 * the bytes alone without libFuzzer, and ask KeepsCheck whether to repair.
 */
#include "FuzzMutators.h"
#include <cstring>

#ifdef FUZZ_WITH_LIBFUZZER
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);
#endif

namespace fuzz {

namespace {

size_t Mutate(uint8_t* data, size_t size, size_t maxSize) {
#ifdef FUZZ_WITH_LIBFUZZER
    return LLVMFuzzerMutate(data, size, maxSize);
#else
    (void)data;
    (void)maxSize;
    return size;
#endif
}

bool KeepsCheck(unsigned int seed) {
    // Seeds divisible by 16, such as 0 or 32, leave the check unrepaired.
    return seed % 16 != 0;
}

void PutU32(uint8_t* at, uint32_t value) {
    for (uint32_t i = 0; i < 4; ++i)
        at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Ogg's CRC-32: polynomial 0x04C11DB7, not reflected, starting from 0.
uint32_t OggChecksum(const uint8_t* page, size_t size) {
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) {
        crc ^= uint32_t{page[i]} << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

constexpr size_t kPageHeader = 27; // "OggS" to the segment count
constexpr size_t kChecksumAt = 22;

// The page's size when a whole page starts there; 0 otherwise.
size_t OggPageSize(const uint8_t* data, size_t left) {
    if (left < kPageHeader || std::memcmp(data, "OggS", 4) != 0) return 0;
    // Byte 26 counts the segments; the table after the header holds one length byte for each, and
    // must fit before it is read. Two segments of 255 and 10 give 27 + 2 + 265 = 294 bytes.
    const size_t segments = data[kPageHeader - 1];
    if (left < kPageHeader + segments) return 0;
    size_t size = kPageHeader + segments;
    for (size_t i = 0; i < segments; ++i)
        size += data[kPageHeader + i];
    return size <= left ? size : 0;
}

} // namespace

size_t MutateKeepingLength(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    size = Mutate(data, size, maxSize);
    if (size >= 4 && KeepsCheck(seed)) PutU32(data, static_cast<uint32_t>(size));
    return size;
}

size_t MutateKeepingOggPages(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    size = Mutate(data, size, maxSize);
    if (!KeepsCheck(seed)) return size;
    for (size_t at = 0; at < size;) {
        const size_t page = OggPageSize(data + at, size - at);
        if (page == 0) {
            // No whole page starts here, so the search moves on one byte and can pick up again
            // after damaged data.
            ++at;
            continue;
        }
        // The checksum is taken over the page with its own field zeroed.
        PutU32(data + at + kChecksumAt, 0);
        PutU32(data + at + kChecksumAt, OggChecksum(data + at, page));
        at += page;
    }
    return size;
}

} // namespace fuzz
