/*
 * Keeps vertices and 16-bit indices in plain memory and publishes them through the shared device
 * values. MakeCurrent stores the buffer's own address there, so a buffer must stay alive for as
 * long as draws read through it. Lock hands out a pointer straight into the vector, which is why
 * Unlock has nothing to write back.
 */
#pragma once
#include "platform/GpuStates.h"
#include "platform/GpuTypes.h"
#include "render/buffer/IndexBufferBase.h"
#include "render/buffer/VertexBufferBase.h"
#include "render/device/DeviceValues.h"
#include <cstdint>
#include <utility>
#include <vector>

namespace render_test {

namespace gpu = platform::gpu;

// Buffers over plain vectors, for the draw calls to read.
class FakeVertexBuffer final : public VertexBufferBase {
public:
    explicit FakeVertexBuffer(std::vector<gpu::Vertex> vertices)
        : VertexBufferBase(1, gpu::fvf::kStride), m_vertices(std::move(vertices)) {
        // Counts the member, because the parameter has already been moved from.
        SetCount(static_cast<uint32_t>(m_vertices.size()));
    }
    [[nodiscard]] uint32_t GetFormat() const override { return gpu::fvf::kVertex; }
    void* Lock(uint32_t* start, uint32_t*) override { return m_vertices.data() + *start; }
    void Unlock() override {}
    void MakeCurrent() override { GetDeviceValues().vertexBuffer = this; }

private:
    std::vector<gpu::Vertex> m_vertices;
};

class FakeIndexBuffer final : public IndexBufferBase {
public:
    explicit FakeIndexBuffer(std::vector<uint16_t> indices)
        : IndexBufferBase(1), m_indices(std::move(indices)) {
        SetCount(static_cast<uint32_t>(m_indices.size()));
    }
    void* Lock(uint32_t* start, uint32_t* count) override {
        if (*start >= GetCount()) return nullptr;
        const uint32_t rest = GetCount() - *start;
        // A count of 0 means up to the end: with 6 indices, start 4 and count 0 give count 2.
        if (*count == 0 || *count > rest) *count = rest;
        return m_indices.data() + *start;
    }
    void Unlock() override {}
    void MakeCurrent() override { GetDeviceValues().indexBuffer = this; }

private:
    std::vector<uint16_t> m_indices;
};

} // namespace render_test
