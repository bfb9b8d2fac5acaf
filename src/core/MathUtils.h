#pragma once
#include <bit>
#include <cstdint>

// Hot loops over many elements get a second build for processors with AVX2,
// chosen once when the program loads. The two give the same results bit for
// bit: AVX2 alone brings no fused multiply-add, and the build forbids the
// compiler to fuse anyway (-ffp-contract=off). Clang cannot clone the member
// functions this is used on, so it gets the one build.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VECTOR_LOOP_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VECTOR_LOOP_CLONES
#endif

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

// Sine and cosine of one angle in radians, by polynomial: straight-line code
// that a loop over many angles turns into vector code, where the library's
// sincosf is a call per angle. Within 1e-7 of the true values up to 8192
// radians, worsening beyond as the reduction loses exactness (about 1e-6 at
// 65536). Angles beyond 4e6 radians are held at 4e6, so that the results
// stay the sine and cosine of some angle.
inline void SinCos(float angle, float& sine, float& cosine) {
    constexpr float kLimit = 4.0e6f;
    const float held = angle > kLimit ? kLimit : (angle < -kLimit ? -kLimit : angle);
    // Quarter turns rounded to the nearest whole by the adder itself: adding
    // 1.5 x 2^23 leaves the whole number in the low bits of the mantissa.
    constexpr float kRound = 12582912.0f;
    const float shifted = held * 0.636619772f + kRound;
    const uint32_t quadrant = std::bit_cast<uint32_t>(shifted);
    const float n = shifted - kRound;
    // The rest, with pi/2 in three parts so that the subtraction stays exact.
    const float r = ((held - n * 1.5703125f) - n * 4.837512969970703125e-4f) - n * 7.54978995489188216e-8f;
    const float r2 = r * r;
    const float s = r + r * r2 * (-1.6666654611e-1f + r2 * (8.3321608736e-3f + r2 * -1.9515295891e-4f));
    const float c =
        1.0f - 0.5f * r2 +
        r2 * r2 * (4.166664568298827e-2f + r2 * (-1.388731625493765e-3f + r2 * 2.443315711809948e-5f));
    // Odd quarters swap the two; the signs come from the quarter's bits.
    // Bit operations rather than selects: they stay short in vector code.
    const uint32_t odd = 0u - (quadrant & 1u);
    const uint32_t sineBits = std::bit_cast<uint32_t>(s);
    const uint32_t cosineBits = std::bit_cast<uint32_t>(c);
    const uint32_t swappedSine = (cosineBits & odd) | (sineBits & ~odd);
    const uint32_t swappedCosine = (sineBits & odd) | (cosineBits & ~odd);
    sine = std::bit_cast<float>(swappedSine ^ ((quadrant & 2u) << 30));
    cosine = std::bit_cast<float>(swappedCosine ^ (((quadrant + 1u) & 2u) << 30));
}
