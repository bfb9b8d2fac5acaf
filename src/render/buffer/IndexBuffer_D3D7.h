#pragma once
#include "render/buffer/IndexBufferBase.h"
#include "render/device/DeviceListener.h"
#include <cstdint>
#include <vector>

// 16-bit indices in system memory. It holds nothing of the device's, so a
// device reset leaves its data as it was.
class IndexBuffer_D3D7 final : public IndexBufferBase, public DeviceListener {
public:
    explicit IndexBuffer_D3D7(uint32_t systemMemory);
    // Stops being the current index buffer, so no draw reads it afterwards.
    ~IndexBuffer_D3D7() override;

    // Reserves room for that many indices; the reservation never shrinks.
    void SetCapacity(uint32_t indices) override;
    // New indices are zero.
    void SetCount(uint32_t indices) override;
    // Null when *start is not below the count. Otherwise *count becomes the
    // indices from start to the end, unless it is not 0 and not larger.
    void* Lock(uint32_t* start, uint32_t* count) override;
    void Unlock() override {}
    void MakeCurrent() override;

private:
    std::vector<uint16_t> m_indices;
};
