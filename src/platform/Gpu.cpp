/*
 * Entry points that list the current backend's drivers and make a DirectDraw object on one. Both
 * announce the call through Enter first and pass its failure straight back.
 */
#include "platform/Gpu.h"
#include "platform/GpuBackend.h"
#include "platform/GpuDirectDraw.h"

namespace platform::gpu {

HResult DirectDrawEnumerateEx(const DriverCallback& callback, uint32_t flags) {
    GpuBackend& backend = CurrentGpuBackend();
    if (const HResult r = backend.Enter({"DirectDrawEnumerateEx", {flags}}); Failed(r)) return r;
    for (const DriverRecord& driver : backend.Drivers()) {
        const Guid* guid = driver.guid ? &*driver.guid : nullptr;
        // Stopping early is the callback's choice, so the result is still Ok.
        if (!callback(guid, driver.description, driver.name)) break;
    }
    return Ok;
}

HResult DirectDrawCreateEx(const Guid* guid, IDirectDraw** directDraw) {
    if (directDraw == nullptr) return dderr::InvalidParams;
    *directDraw = nullptr;
    GpuBackend& backend = CurrentGpuBackend();
    if (const HResult r = backend.Enter({"DirectDrawCreateEx", {guid != nullptr}}); Failed(r)) return r;
    for (DriverRecord& driver : backend.Drivers()) {
        // A null guid picks the driver that has none; otherwise the guids must be equal.
        const bool match = guid == nullptr ? !driver.guid.has_value() : driver.guid == *guid;
        if (!match) continue;
        *directDraw = new GpuDirectDraw(backend, std::move(driver));
        return Ok;
    }
    return dderr::InvalidDirectDrawGuid;
}

} // namespace platform::gpu
