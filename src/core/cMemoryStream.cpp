/*
 * Keeps a stream's bytes in a vector whose length is the stream size, with one position shared by
 * reading and writing. Every method leaves m_position at or below the size, so the subtraction
 * GetSize() - m_position cannot wrap below zero.
 */
#include "core/cMemoryStream.h"
#include <algorithm>
#include <cstring>
#include <utility>

cMemoryStream::cMemoryStream(cStream& source) {
    LoadFrom(source);
}

cMemoryStream::cMemoryStream(cMemoryStream&& other) noexcept
    : cStream(other), m_buffer(std::move(other.m_buffer)), m_position(std::exchange(other.m_position, 0)) {
    other.m_buffer.clear();
}

cMemoryStream& cMemoryStream::operator=(cMemoryStream&& other) noexcept {
    if (this != &other) {
        m_buffer = std::move(other.m_buffer);
        m_position = std::exchange(other.m_position, 0);
        // Assignment from a vector need not empty it; clearing makes the size match the position
        // of 0.
        other.m_buffer.clear();
    }
    return *this;
}

void cMemoryStream::LoadFrom(cStream& source) {
    const uint32_t size = source.GetSize();
    SetSize(size);
    source.Seek(0, SeekBegin);
    const uint32_t got = size == 0 ? 0 : source.Read(m_buffer.data(), size);
    // A short read leaves no undefined tail behind.
    if (got < size) SetSize(got);
    // SetSize only clamps the position, so one left from the earlier content has to be put back to
    // 0.
    Seek(0, SeekBegin);
}

bool cMemoryStream::SetSize(uint32_t size) {
    m_buffer.resize(size);
    m_position = std::min(m_position, size);
    return true;
}

uint32_t cMemoryStream::Read(void* destination, uint32_t count) {
    const uint32_t amount = std::min(count, GetSize() - m_position);
    if (amount == 0) return 0;
    std::memcpy(destination, m_buffer.data() + m_position, amount);
    m_position += amount;
    return amount;
}

uint32_t cMemoryStream::Write(const void* source, uint32_t count) {
    if (count == 0) return 0;
    // Sizes are 32-bit: a write that would pass 4 GiB is refused whole.
    if (count > 0xFFFFFFFFu - m_position) return 0;
    // With size 8 and position 6, writing 5 bytes exceeds the 2 left and grows the stream to 11; a
    // write that fits keeps the size.
    if (count > GetSize() - m_position) SetSize(m_position + count);
    std::memcpy(m_buffer.data() + m_position, source, count);
    m_position += count;
    return count;
}

uint32_t cMemoryStream::Seek(int32_t offset, uint32_t origin) {
    m_position = ClampedSeek(m_position, GetSize(), offset, origin);
    return m_position;
}

void cMemoryStream::CopyFrom(cStream& source, uint32_t count) {
    if (count == 0) return;
    // The second limit keeps position plus amount within 32 bits.
    const uint32_t amount = std::min(CopyAmount(source, count), 0xFFFFFFFFu - m_position);
    if (amount == 0) return;
    const uint32_t oldSize = GetSize();
    SetSize(std::max(oldSize, m_position + amount));
    const uint32_t got = source.Read(m_buffer.data() + m_position, amount);
    // Bytes the source did not deliver are not left as content.
    if (got < amount) SetSize(std::max(oldSize, m_position + got));
    m_position += got;
}
