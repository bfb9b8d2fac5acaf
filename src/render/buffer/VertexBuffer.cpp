/*
 * Creates vertex storage and deep-copies it, locking source and target together to move the
 * vertices as one block of bytes.
 */
#include "render/buffer/VertexBuffer.h"
#include "render/buffer/VertexBuffer_D3D7.h"
#include <cstring>

VertexBuffer::VertexBuffer(uint32_t vertices, uint32_t systemMemory)
    : m_storage(new VertexBuffer_D3D7(systemMemory)) {
    m_storage->SetCapacity(vertices);
}

VertexBuffer::VertexBuffer(const VertexBuffer& source)
    : m_storage(new VertexBuffer_D3D7(source.GetStorage().GetSystemMemory())) {
    VertexBufferBase& from = source.GetStorage();
    m_storage->SetCapacity(from.GetCapacity());
    const uint32_t count = from.GetCount();
    // Done before the copy, because SetCount repaints the diffuse colour of all vertices and would
    // overwrite the copied ones.
    if (count > m_storage->GetCount()) m_storage->SetCount(count);
    if (count == 0) return;
    uint32_t start = 0, locked = count;
    const void* vertices = from.Lock(&start, &locked);
    // Set again because the first Lock received both by pointer.
    start = 0;
    locked = count;
    void* target = m_storage->Lock(&start, &locked);
    if (vertices != nullptr && target != nullptr)
        std::memcpy(target, vertices, static_cast<size_t>(count) * from.GetStride());
    m_storage->Unlock();
    from.Unlock();
}

VertexBuffer::~VertexBuffer() = default;
