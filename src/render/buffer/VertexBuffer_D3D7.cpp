/*
 * Keeps vertices of one fixed layout in a vector sized to the count. MakeCurrent publishes the
 * buffer in the device values, and destruction withdraws it if it is still the current one.
 */
#include "render/buffer/VertexBuffer_D3D7.h"
#include "platform/GpuStates.h"
#include "render/device/DeviceValues.h"
#include <cassert>

VertexBuffer_D3D7::VertexBuffer_D3D7(uint32_t systemMemory)
    : VertexBufferBase(systemMemory, platform::gpu::fvf::kStride) {}

VertexBuffer_D3D7::~VertexBuffer_D3D7() {
    DeviceValues& values = GetDeviceValues();
    if (values.vertexBuffer == this) values.vertexBuffer = nullptr;
}

uint32_t VertexBuffer_D3D7::GetFormat() const {
    return platform::gpu::fvf::kVertex;
}

void VertexBuffer_D3D7::SetCapacity(uint32_t vertices) {
    VertexBufferBase::SetCapacity(vertices);
    if (m_vertices.size() > vertices) m_vertices.resize(vertices);
    m_vertices.reserve(vertices);
}

void VertexBuffer_D3D7::SetCount(uint32_t vertices) {
    VertexBufferBase::SetCount(vertices);
    m_vertices.resize(vertices);
    // Growing from 4 to 8 vertices repaints the first 4 too, so colours have to be written after
    // the last SetCount.
    for (platform::gpu::Vertex& vertex : m_vertices)
        vertex.diffuse = kUnfilledColor;
}

void* VertexBuffer_D3D7::Lock(uint32_t* start, uint32_t* /*count*/) {
    assert(start != nullptr && *start <= m_count);
    // A start equal to the count passes, unlike in the index buffer; no vertex lies at that
    // address.
    if (start == nullptr || *start > m_count) return nullptr;
    return m_vertices.data() + *start;
}

void VertexBuffer_D3D7::MakeCurrent() {
    GetDeviceValues().vertexBuffer = this;
}
