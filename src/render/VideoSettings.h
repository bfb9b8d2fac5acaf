#pragma once
#include <cstdint>

// The video and render settings: process-wide values that the render manager
// binds to the settings store (the key of each beside it). They keep their
// defaults until a value is loaded or set.
struct VideoSettings {
    int32_t xSize = 1024;          // "x_size"
    int32_t ySize = 768;           // "m_video_mode.y_size"
    int32_t bpp = 32;              // "m_video_mode.bpp"
    bool fullscreen = true;        // "video_fullscreen"
    bool vsync = true;             // "video_vsync"
    float brightness = 1.0f;       // "video_brightness"
    float contrast = 1.0f;         // "video_contrast"
    float gamma = 1.0f;            // "video_gamma"
    bool useMipMapping = true;     // "render_use_mip_mapping"
    bool showOctreeNodes = false;  // "render_show_octree_nodes"
    bool showFacesEdges = false;   // "render_show_faces_edges"
    bool showFacesNormals = false; // "render_show_faces_normals"
    bool showMipMaps = false;      // "render_show_mip_maps"
    int32_t textureAnisotropy = 1; // "render_texture_anisotropy"
    bool invertMouse = false;      // "controls_invert_mouse"
    int32_t screenshotFormat = 0;  // "screen_capture_take_screenshot_format"
};

// The desktop as the render manager read it at start-up; not saved.
struct DesktopInfo {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitDepth = 0;
    bool wide = false; // at least 1.4 times as wide as high
};

[[nodiscard]] VideoSettings& Video();
[[nodiscard]] DesktopInfo& Desktop();
