/*
 * Fills 16-bit index storage that a counted pointer owns. Writes go through SetIndices, which
 * grows the count, locks the range, copies or narrows the source and unlocks. The copy constructor
 * and SetQuadListIndices both feed it, so its checks cover them too.
 */
#include "render/buffer/IndexBuffer.h"
#include "core/cLog.h"
#include "render/buffer/IndexBuffer_D3D7.h"
#include <cstring>
#include <limits>
#include <vector>

IndexBuffer::IndexBuffer(uint32_t indices, uint32_t /*indexKind*/, uint32_t systemMemory)
    : m_storage(new IndexBuffer_D3D7(systemMemory)) {
    m_storage->SetCapacity(indices);
}

IndexBuffer::IndexBuffer(const IndexBuffer& source)
    : m_storage(new IndexBuffer_D3D7(source.GetStorage().GetSystemMemory())) {
    IndexBufferBase& from = source.GetStorage();
    m_storage->SetCapacity(from.GetCapacity());
    m_storage->SetCount(from.GetCount());
    uint32_t start = 0, count = 0;
    const void* indices = from.Lock(&start, &count);
    // The lock starts at 0 with a count of 0, so it covers the whole source, and is null only when
    // that is empty.
    if (indices != nullptr) SetIndices(0, count, 2, indices);
    from.Unlock();
}

IndexBuffer::~IndexBuffer() = default;

void* IndexBuffer::Lock(uint32_t* start, uint32_t* count) {
    m_locked = m_storage->Lock(start, count);
    // Read after the storage's Lock, which may have changed *count.
    m_lockStart = start != nullptr ? *start : 0;
    m_lockCount = count != nullptr ? *count : 0;
    return m_locked;
}

void IndexBuffer::Unlock() {
    m_locked = nullptr;
    m_storage->Unlock();
}

void IndexBuffer::SetIndices(uint32_t start, uint32_t count, uint32_t sourceSize, const void* source) {
    if (sourceSize != 2 && sourceSize != 4) {
        LOG_ERROR("Index buffer: source indices of %u bytes are not copied", sourceSize);
        return;
    }
    // With 10 indices stored, a start of 4 and a count of 0 copy 6.
    if (count == 0) {
        if (start >= m_storage->GetCount()) return;
        count = m_storage->GetCount() - start;
    }
    if (source == nullptr) return;
    // Summed in 64 bits, since 0xFFFFFFFF + 2 would wrap to 1 in 32 bits and pass the check.
    const uint64_t end = uint64_t{start} + count;
    if (end > std::numeric_limits<uint32_t>::max()) {
        LOG_ERROR("Index buffer: %u indices from %u do not fit a buffer", count, start);
        return;
    }
    // Must come before the lock, which refuses a start at or past the count and shortens a range
    // that overruns it, while the loop writes the full count.
    if (end > m_storage->GetCount()) m_storage->SetCount(static_cast<uint32_t>(end));

    uint32_t lockStart = start, lockCount = count;
    auto* target = static_cast<uint16_t*>(Lock(&lockStart, &lockCount));
    if (target != nullptr) {
        const auto* bytes = static_cast<const uint8_t*>(source);
        for (uint32_t i = 0; i < count; ++i) {
            if (sourceSize == 2) {
                std::memcpy(&target[i], bytes + size_t{i} * 2, 2);
            } else {
                uint32_t wide = 0;
                std::memcpy(&wide, bytes + size_t{i} * 4, 4);
                target[i] = static_cast<uint16_t>(wide & 0xFFFFu);
            }
        }
    }
    Unlock();
}

void SetQuadListIndices(IndexBuffer& buffer, uint32_t quads) {
    if (quads == 0) return;
    std::vector<uint32_t> indices;
    indices.reserve(size_t{quads} * 6);
    // Quad 1 gives 4, 5, 6, 6, 5, 7. Vertex numbers fit 16 bits up to 16384 quads, whose last
    // corner is 4 * 16383 + 3 = 65535.
    for (uint32_t q = 0; q < quads; ++q)
        for (const uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u})
            indices.push_back(4 * q + corner);
    buffer.SetIndices(0, quads * 6, 4, indices.data());
}
