/*
 * Serves reads from a fixed range of a borrowed stream, keeping its own position, which moves by
 * the bytes actually got.
 */
#include "core/cSubStream.h"
#include <algorithm>

cSubStream::cSubStream(cStream* stream, uint32_t offset, uint32_t size)
    : m_stream(stream), m_offset(offset), m_size(size) {}

bool cSubStream::SetSize(uint32_t /*size*/) {
    return false;
}

uint32_t cSubStream::Read(void* destination, uint32_t count) {
    // Seek clamps the position to m_size, so the subtraction cannot wrap: with size 10 and
    // position 8, a request for 5 becomes 2.
    const uint32_t amount = std::min(count, m_size - m_position);
    if (amount == 0 || m_stream == nullptr) return 0;
    // Added in 64 bits, so the sum cannot wrap below the limit tested next.
    const uint64_t start = uint64_t{m_offset} + m_position;
    // Seek takes a signed offset: a window beyond 2 GiB cannot be reached.
    if (start > 0x7FFFFFFFu) return 0;
    if (m_stream->Seek(static_cast<int32_t>(start), SeekBegin) != start) return 0;
    const uint32_t got = m_stream->Read(destination, amount);
    m_position += got;
    return got;
}

uint32_t cSubStream::Write(const void* /*source*/, uint32_t /*count*/) {
    return 0;
}

uint32_t cSubStream::Seek(int32_t offset, uint32_t origin) {
    m_position = ClampedSeek(m_position, m_size, offset, origin);
    return m_position;
}
