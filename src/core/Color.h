#pragma once

// A colour as four floats, alpha last; 1 is full intensity and fully opaque.
// Defaults to opaque white, the colour that leaves what it tints unchanged.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
};
