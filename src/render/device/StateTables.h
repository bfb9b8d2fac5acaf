#pragma once
#include "core/Color.h"
#include <array>
#include <cstdint>
#include <optional>

// The number codes of the render interface and the Direct3D values they stand for.

// Blend factor codes (also stored in shader files): 0 and 1 one, 2 destination
// colour, 3 its inverse, 4 source alpha, 5 its inverse, 6 destination alpha,
// 7 its inverse, 8 saturated source alpha, 9 source colour, 10 its inverse,
// anything above zero.
[[nodiscard]] uint32_t GetBlendD3D(uint32_t code);
// 1 clockwise, 2 counter-clockwise, anything else none.
[[nodiscard]] uint32_t GetCullModeD3D(uint32_t mode);
// Wrap, or clamp.
[[nodiscard]] uint32_t GetTextureAdressD3D(bool wrap);

// One texture-stage state a filter mode sets, with the text its failure is reported by.
struct StageSetting {
    uint32_t state;
    uint32_t value;
    const char* expression;
};
// Magnification, minification and mip filter for a mode: 0 point, 1 linear,
// 2 linear with linear mips (anisotropic when the anisotropy setting is 2 or
// more); none for any other mode, which changes nothing.
[[nodiscard]] std::optional<std::array<StageSetting, 3>> GetFilterD3D(uint32_t mode,
                                                                      int32_t anisotropySetting);

// The clear flags bit for bit: 1 target, 2 depth buffer, 4 stencil.
[[nodiscard]] uint32_t GetClearFlagsD3D(uint32_t flags);
// 0xAARRGGBB, each component times 255 and truncated. Components outside 0..1
// (and NaN) are held to it, so one cannot spill into its neighbour's byte.
[[nodiscard]] uint32_t ToD3DColor(const Color& color);
