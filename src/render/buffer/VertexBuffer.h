#pragma once
#include "core/cSharedPtr.h"
#include "render/buffer/VertexBufferBase.h"
#include <cstdint>

// The handle through which geometry owns its vertices: a counted pointer to
// one storage, which goes with its last reference.
class VertexBuffer {
public:
    // A storage with room for that many vertices; its count stays 0.
    VertexBuffer(uint32_t vertices, uint32_t systemMemory);
    // A storage of its own with the source's flag, capacity, count and vertices.
    VertexBuffer(const VertexBuffer& source);
    VertexBuffer& operator=(const VertexBuffer&) = delete;
    virtual ~VertexBuffer();

    // The storage's Lock: the address of vertex *start.
    [[nodiscard]] void* Lock(uint32_t* start, uint32_t* count) { return m_storage->Lock(start, count); }
    void Unlock() { m_storage->Unlock(); }

    [[nodiscard]] VertexBufferBase& GetStorage() const { return *m_storage; }

private:
    cSharedPtr<VertexBufferBase> m_storage;
};
