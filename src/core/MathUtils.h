#pragma once
#include <cstdint>

// Below this size a vector, a plane normal or a determinant counts as zero.
inline constexpr float kMathEpsilon = 0.00001f;

// The value limited to the range between the two bounds, given in either order.
[[nodiscard]] float Clamp(float value, float bound1, float bound2);

// The power of two nearest to n; a tie goes to the larger one. 0 gives 0.
// From 3 x 2^30 on, where the nearest power would not fit, the result is 2^31.
[[nodiscard]] uint32_t NearestPowerOfTwo(uint32_t n);

// True for 0 and for the powers of two up to 65536 (the texture sizes the
// device takes); false for everything else, larger powers of two included.
[[nodiscard]] bool IsPowerOfTwo(uint32_t n);
