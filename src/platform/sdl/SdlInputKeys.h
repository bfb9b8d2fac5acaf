#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace platform::sdl {

// One key of the keyboard table: the SDL scancode (a USB HID usage, as an int
// so that this header needs no SDL) and its standard keyboard code.
struct ScancodeKey {
    int scancode = 0;
    uint8_t dik = 0;
};

// Every key a player can press that has a standard keyboard code. A code can
// come from more than one scancode (the ISO hash key reads as backslash).
[[nodiscard]] std::span<const ScancodeKey> ScancodeKeys();

// 0 for a scancode without a keyboard code.
[[nodiscard]] uint8_t DikFromScancode(int scancode);
// The first scancode giving the code; 0 (SDL's unknown scancode) for none.
[[nodiscard]] int ScancodeFromDik(uint8_t dik);

// The mouse's button bytes (left, right, middle, fourth; 0x80 while down) from
// SDL's button mask, whose bits count left, middle, right, X1, X2.
[[nodiscard]] std::array<uint8_t, 4> MouseButtonsFromSdl(uint32_t buttonMask);

} // namespace platform::sdl
