#pragma once
#include <vector>

// An object that holds DirectDraw or Direct3D objects of its own: told to give
// them up before the render system rebuilds the device and to make them again
// afterwards. Each listener enters one process-wide list when it is made.
class DeviceListener {
public:
    // Enters the end of the list.
    DeviceListener();
    // Removes its first entry from the list.
    virtual ~DeviceListener();
    DeviceListener(const DeviceListener&) = delete;
    DeviceListener& operator=(const DeviceListener&) = delete;

    // Release everything that belongs to the device.
    virtual void OnDeviceLost() {}
    // Create it again on the new device.
    virtual void OnDeviceRestore() {}

    // Every listener, in list order.
    static void NotifyLost();
    static void NotifyRestore();
    [[nodiscard]] static const std::vector<DeviceListener*>& Listeners();
};
