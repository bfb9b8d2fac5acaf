/*
 * Lists the devices of the owner's driver record and creates them by guid. A caller usually takes
 * a guid from EnumDevices and passes it to EnumZBufferFormats or CreateDevice, both of which look
 * it up with Find. Creating a device is also what brings the DirectDraw object's renderer into
 * being.
 */
#include "platform/GpuDirect3D.h"
#include "platform/GpuDevice.h"
#include "platform/GpuDirectDraw.h"
#include "platform/GpuSurface.h"

namespace platform::gpu {

GpuDirect3D::GpuDirect3D(GpuDirectDraw& owner) : m_owner(owner) {
    m_owner.AddRef();
    m_owner.Backend().CountObject(+1);
}

GpuDirect3D::~GpuDirect3D() {
    // The owner leads to the backend, so it is released last.
    m_owner.Backend().CountObject(-1);
    m_owner.Release();
}

// Returns a pointer into the driver's own list, or null for an unknown guid.
const DeviceRecord* GpuDirect3D::Find(const Guid& device) const {
    for (const DeviceRecord& record : m_owner.Driver().devices)
        if (record.guid == device) return &record;
    return nullptr;
}

HResult GpuDirect3D::EnumDevices(const DeviceCallback& callback) {
    if (const HResult r = m_owner.Backend().Enter({"EnumDevices", {}}); Failed(r)) return r;
    for (const DeviceRecord& record : m_owner.Driver().devices) {
        DeviceDesc desc = record.desc;
        // Set on a copy, so the callback sees the same guid that Find compares.
        desc.deviceGuid = record.guid;
        if (!callback(record.description, record.name, desc)) break;
    }
    return Ok;
}

HResult GpuDirect3D::CreateDevice(const Guid& device, ISurface* target, IDevice** created) {
    if (created == nullptr) return dderr::InvalidParams;
    *created = nullptr;
    if (const HResult r = m_owner.Backend().Enter({"CreateDevice", {}}); Failed(r)) return r;
    const DeviceRecord* record = Find(device);
    GpuSurface* surface = AsGpuSurface(target);
    if (record == nullptr || surface == nullptr) return dderr::InvalidParams;
    if ((surface->Desc().caps & ddscaps::ThreeDDevice) == 0) return dderr::InvalidCaps;
    if (surface->Lost()) return dderr::SurfaceLost;
    // Done last, after the cheap checks, so that a refused call makes no renderer. The new device
    // depends on this having succeeded.
    if (!m_owner.EnsureRenderer()) return dderr::Generic;
    *created = new GpuDevice(*this, *record, *surface);
    return Ok;
}

HResult GpuDirect3D::EnumZBufferFormats(const Guid& device, const PixelFormatCallback& callback) {
    if (const HResult r = m_owner.Backend().Enter({"EnumZBufferFormats", {}}); Failed(r)) return r;
    const DeviceRecord* record = Find(device);
    if (record == nullptr) return dderr::InvalidParams;
    for (const PixelFormat& format : record->zBufferFormats)
        if (!callback(format)) break;
    return Ok;
}

} // namespace platform::gpu
