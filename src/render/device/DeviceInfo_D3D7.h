#pragma once
#include "platform/Gpu.h"
#include "platform/Window.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The device list: every DirectDraw driver, the Direct3D devices of each that
// qualified, and the display modes each device can render into.

// A display mode a device can render into; bitDepth is 16 or 32 (24-bit modes count as 32).
struct DisplayMode_D3D7 {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t bitDepth = 0;
    const platform::gpu::SurfaceDesc* desc = nullptr; // the driver's description of the mode
};

struct DeviceInfo_D3D7 {
    std::vector<std::unique_ptr<DisplayMode_D3D7>> modes;
    DisplayMode_D3D7* selectedMode = nullptr; // null: a window of the configured size
    bool fullscreen = false;                  // video_fullscreen at the last mode selection
    platform::gpu::Guid guid;
    std::string name;        // at most 63 characters
    std::string description; // at most 63 characters
    platform::gpu::DeviceDesc capabilities;
    bool hardware = false;
};

struct DriverInfo_D3D7 {
    DriverInfo_D3D7() = default;
    DriverInfo_D3D7(const DriverInfo_D3D7&) = delete; // guidPointer points into the record
    DriverInfo_D3D7& operator=(const DriverInfo_D3D7&) = delete;

    std::vector<std::unique_ptr<DeviceInfo_D3D7>> devices;
    DeviceInfo_D3D7* selectedDevice = nullptr;
    platform::gpu::Guid guid;
    const platform::gpu::Guid* guidPointer = nullptr; // null: the primary display driver
    std::string description;                          // at most 63 characters
    platform::gpu::DriverCaps hardwareCaps;
    platform::gpu::DriverCaps emulationCaps;
    bool canRenderWindowed = false;
    platform::DisplayMode desktopMode;
    // Sorted: widest first, then highest, then deepest. Never changed once
    // the devices are listed, since their modes point into it.
    std::vector<platform::gpu::SurfaceDesc> displayModes;
};
