#pragma once
#include "core/cSharedPtr.h"
#include "render/buffer/IndexBufferBase.h"
#include <cstdint>

// The handle through which geometry owns its indices: a counted pointer to
// one storage, which goes with its last reference, and the range it has locked.
class IndexBuffer {
public:
    // Index kinds: 1 for 16-bit, 2 for 32-bit, 0 for 16-bit up to 0xFFFF
    // indices and 32-bit above. Whatever is asked, the indices are 16-bit.
    static constexpr uint32_t kAutomatic = 0, k16Bit = 1, k32Bit = 2;

    // A storage with room for that many indices; its count stays 0.
    IndexBuffer(uint32_t indices, uint32_t indexKind, uint32_t systemMemory);
    // A storage of its own with the source's flag, capacity, count and indices.
    IndexBuffer(const IndexBuffer& source);
    IndexBuffer& operator=(const IndexBuffer&) = delete;
    virtual ~IndexBuffer();

    // The storage's Lock, remembered: null when *start is not below the
    // count; *count as the storage sets it.
    [[nodiscard]] void* Lock(uint32_t* start, uint32_t* count);
    void Unlock();
    // Copies count indices of sourceSize bytes (2, or 4 of which the low 16
    // bits are kept) to the indices from start on, growing the count to
    // start + count when that is above it. A count of 0 means from start to
    // the end; then start must lie within the count, or nothing is copied.
    void SetIndices(uint32_t start, uint32_t count, uint32_t sourceSize, const void* source);

    [[nodiscard]] IndexBufferBase& GetStorage() const { return *m_storage; }
    // The last Lock's address and range; null while not locked.
    [[nodiscard]] void* GetLocked() const { return m_locked; }
    [[nodiscard]] uint32_t GetLockStart() const { return m_lockStart; }
    [[nodiscard]] uint32_t GetLockCount() const { return m_lockCount; }

private:
    cSharedPtr<IndexBufferBase> m_storage;
    void* m_locked = nullptr;
    uint32_t m_lockStart = 0;
    uint32_t m_lockCount = 0;
};

// Fills the first 6 x quads indices so that quad q draws the vertices 4q to
// 4q + 3 as the triangles (4q, 4q+1, 4q+2) and (4q+2, 4q+1, 4q+3).
void SetQuadListIndices(IndexBuffer& buffer, uint32_t quads);
