#pragma once
#include <cstdint>

// Vertex storage in system memory, handed to the device by pointer at draw time.
class VertexBufferBase {
public:
    [[nodiscard]] virtual uint32_t GetFormat() const = 0;
    virtual ~VertexBufferBase() = default;
    // The capacity becomes vertices; a count above it is lowered to it.
    virtual void SetCapacity(uint32_t vertices) {
        m_capacity = vertices;
        if (m_count > vertices) m_count = vertices;
    }
    virtual void SetCount(uint32_t vertices) {
        if (vertices > m_capacity) SetCapacity(vertices);
        m_count = vertices;
    }
    // The address of vertex *start; callers keep start and count within the count.
    virtual void* Lock(uint32_t* start, uint32_t* count) = 0;
    virtual void Unlock() = 0;
    // Makes this the device's current vertex buffer.
    virtual void MakeCurrent() = 0;

    [[nodiscard]] uint32_t GetStride() const { return m_stride; }
    [[nodiscard]] uint32_t GetCount() const { return m_count; }
    [[nodiscard]] uint32_t GetCapacity() const { return m_capacity; }
    [[nodiscard]] uint32_t GetSystemMemory() const { return m_systemMemory; }

protected:
    VertexBufferBase(uint32_t systemMemory, uint32_t stride)
        : m_systemMemory(systemMemory), m_stride(stride) {}

    uint32_t m_systemMemory;
    uint32_t m_stride;
    uint32_t m_count = 0;
    uint32_t m_capacity = 0;
};
