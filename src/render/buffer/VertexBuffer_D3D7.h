#pragma once
#include "platform/GpuTypes.h"
#include "render/buffer/VertexBufferBase.h"
#include "render/device/DeviceListener.h"
#include <cstdint>
#include <vector>

// Vertices of the one layout (format 0x152, 36 bytes) in system memory. It
// holds nothing of the device's, so a device reset leaves its data as it was.
class VertexBuffer_D3D7 final : public VertexBufferBase, public DeviceListener {
public:
    explicit VertexBuffer_D3D7(uint32_t systemMemory);
    // Stops being the current vertex buffer, so no draw reads it afterwards.
    ~VertexBuffer_D3D7() override;

    [[nodiscard]] uint32_t GetFormat() const override;
    // Reserves room for that many vertices; the reservation never shrinks.
    void SetCapacity(uint32_t vertices) override;
    // Every vertex, old and new, gets the diffuse colour 0xFFFF00FF (opaque
    // magenta), so geometry whose colours are never filled in shows up; new
    // vertices are otherwise zero.
    void SetCount(uint32_t vertices) override;
    // The address of vertex *start, *count unchanged. Null for a start past the count.
    void* Lock(uint32_t* start, uint32_t* count) override;
    void Unlock() override {}
    void MakeCurrent() override;

    static constexpr uint32_t kUnfilledColor = 0xFFFF00FFu;

private:
    std::vector<platform::gpu::Vertex> m_vertices;
};
