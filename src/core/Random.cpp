/*
 * Advances one shared linear congruential state and shapes its 15-bit draws into floats, ranges
 * and yes-or-no results. All the other drawing functions go through Next, which keeps the state
 * and the draw count in step.
 */
#include "core/Random.h"
#include <utility>

uint32_t Random::Next() {
    s_state = s_state * 1664525u + 1013904223u;
    ++s_draws;
    // Takes bits 16 to 30, since the low bits of such a state repeat quickly. The first draw from
    // state 0 is 15470.
    return (s_state >> 16) & 0x7FFFu;
}

bool Random::NextBool() {
    return (Next() & 1u) == 0;
}

float Random::NextFloat() {
    return static_cast<float>(Next()) * (1.0f / 32768.0f);
}

float Random::NextSigned() {
    return NextFloat() * 2.0f - 1.0f;
}

float Random::Range(float low, float high) {
    return low + (high - low) * NextFloat();
}

float Random::Spread(float centre, float radius) {
    return centre + NextSigned() * radius;
}

uint32_t Random::RangeInt(uint32_t low, uint32_t high) {
    if (high < low) std::swap(low, high);
    const uint32_t raw = Next();
    const uint32_t span = high - low + 1u;
    // The full 32-bit range wraps the span to 0; every draw fits in it.
    if (span == 0) return low + raw;
    return low + raw % span;
}

bool Random::Chance(uint32_t percentage) {
    const uint32_t threshold = percentage % 100u;
    if (threshold == 0) return false;
    return Next() % 100u < threshold;
}

void Random::Reset() {
    s_state = 0;
    s_draws = 0;
}
