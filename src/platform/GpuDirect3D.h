/*
 * Gives access to the devices of one DirectDraw object, which it keeps alive for as long as it
 * exists itself.
 */
#pragma once
#include "platform/Gpu.h"
#include "platform/GpuRefCounted.h"

namespace platform::gpu {

class GpuDirectDraw;
struct DeviceRecord;

// The Direct3D 7 interface of a DirectDraw object; holds a reference to it.
class GpuDirect3D final : public RefCounted<IDirect3D> {
public:
    explicit GpuDirect3D(GpuDirectDraw& owner);

    HResult EnumDevices(const DeviceCallback& callback) override;
    HResult CreateDevice(const Guid& device, ISurface* target, IDevice** created) override;
    HResult EnumZBufferFormats(const Guid& device, const PixelFormatCallback& callback) override;

    [[nodiscard]] GpuDirectDraw& Owner() const { return m_owner; }

private:
    ~GpuDirect3D() override;
    // Null when no device of the driver has this guid; callers must check.
    [[nodiscard]] const DeviceRecord* Find(const Guid& device) const;

    // Backed by a reference taken in the constructor and released in the destructor.
    GpuDirectDraw& m_owner;
};

} // namespace platform::gpu
