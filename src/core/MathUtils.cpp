/*
 * Limits floats to a range and finds or tests powers of two, without shared state.
 */
#include "core/MathUtils.h"

float Clamp(float value, float bound1, float bound2) {
    const float low = bound2 >= bound1 ? bound1 : bound2;
    const float high = bound2 >= bound1 ? bound2 : bound1;
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

uint32_t NearestPowerOfTwo(uint32_t n) {
    if (n <= 1) return n;
    // 64 bits, so that the power above 2^31 can be formed and compared.
    uint64_t upper = 1;
    while (upper < n)
        upper <<= 1;
    // For n = 6 the powers 8 and 4 are both 2 away, and the strict comparison keeps 8; for 5 the
    // distances are 3 and 1, giving 4.
    const uint64_t lower = upper / 2;
    const uint64_t result = (upper - n > n - lower) ? lower : upper;
    return result > 0x80000000u ? 0x80000000u : static_cast<uint32_t>(result);
}

bool IsPowerOfTwo(uint32_t n) {
    if (n == 0) return true;
    return n <= 0x10000u && (n & (n - 1)) == 0;
}
