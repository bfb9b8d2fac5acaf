#pragma once
#include <cstdint>

// 16-bit index storage in system memory, handed to the device by pointer at draw time.
class IndexBufferBase {
public:
    virtual ~IndexBufferBase() = default;
    virtual void SetCapacity(uint32_t indices) {
        m_capacity = indices;
        if (m_count > indices) m_count = indices;
    }
    virtual void SetCount(uint32_t indices) {
        if (indices > m_capacity) SetCapacity(indices);
        m_count = indices;
    }
    // Null when *start is not below the count; otherwise *count becomes the
    // indices from start to the end, or stays when it is not 0 and not larger.
    virtual void* Lock(uint32_t* start, uint32_t* count) = 0;
    virtual void Unlock() = 0;
    // Makes this the device's current index buffer.
    virtual void MakeCurrent() = 0;

    [[nodiscard]] uint32_t GetIndexSize() const { return m_indexSize; }
    [[nodiscard]] uint32_t GetCount() const { return m_count; }
    [[nodiscard]] uint32_t GetCapacity() const { return m_capacity; }
    [[nodiscard]] uint32_t GetSystemMemory() const { return m_systemMemory; }

protected:
    explicit IndexBufferBase(uint32_t systemMemory) : m_systemMemory(systemMemory) {}

    uint32_t m_systemMemory;
    uint32_t m_indexSize = 2;
    uint32_t m_capacity = 0;
    uint32_t m_count = 0;
};
