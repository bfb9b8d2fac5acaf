/*
 * Keeps the indices in a vector whose size follows the base class's count, so Lock can hand out an
 * address inside it. The device values point to the current buffer without owning it.
 */
#include "render/buffer/IndexBuffer_D3D7.h"
#include "render/device/DeviceValues.h"
#include <cassert>

IndexBuffer_D3D7::IndexBuffer_D3D7(uint32_t systemMemory) : IndexBufferBase(systemMemory) {}

IndexBuffer_D3D7::~IndexBuffer_D3D7() {
    DeviceValues& values = GetDeviceValues();
    if (values.indexBuffer == this) values.indexBuffer = nullptr;
}

void IndexBuffer_D3D7::SetCapacity(uint32_t indices) {
    IndexBufferBase::SetCapacity(indices);
    if (m_indices.size() > indices) m_indices.resize(indices);
    m_indices.reserve(indices);
}

void IndexBuffer_D3D7::SetCount(uint32_t indices) {
    IndexBufferBase::SetCount(indices);
    m_indices.resize(indices);
}

void* IndexBuffer_D3D7::Lock(uint32_t* start, uint32_t* count) {
    assert(start != nullptr && count != nullptr);
    if (start == nullptr || count == nullptr || *start >= m_count) return nullptr;
    const uint32_t rest = m_count - *start;
    // With 10 indices and a *start of 4, a *count of 0 or 8 becomes 6, while 3 stays.
    if (*count == 0 || *count > rest) *count = rest;
    return m_indices.data() + *start;
}

void IndexBuffer_D3D7::MakeCurrent() {
    GetDeviceValues().indexBuffer = this;
}
