#pragma once
#include <cstdint>

// The one process-wide pseudo-random generator. It is never seeded: every run
// draws the same sequence, so the order of the draws decides every outcome, and
// a draw skipped or added shifts all later ones. Each operation draws exactly
// once, except Chance with a multiple of 100, which does not draw. Main thread
// only; no lock.
class Random {
public:
    Random() = delete;

    // 0 to 32767.
    [[nodiscard]] static uint32_t Next();
    // True when the lowest bit of the draw is 0.
    [[nodiscard]] static bool NextBool();
    // 0 <= result < 1, in steps of 1/32768.
    [[nodiscard]] static float NextFloat();
    // -1 <= result < 1.
    [[nodiscard]] static float NextSigned();
    // low + (high - low) x NextFloat.
    [[nodiscard]] static float Range(float low, float high);
    // centre + NextSigned x radius.
    [[nodiscard]] static float Spread(float centre, float radius);
    // low to high, both included. Bounds given the wrong way round are swapped.
    [[nodiscard]] static uint32_t RangeInt(uint32_t low, uint32_t high);
    // True with the percentage modulo 100; a multiple of 100 is false without a draw.
    [[nodiscard]] static bool Chance(uint32_t percentage);

    // Back to state 0, where every run starts, with the draw count at 0; for
    // tests, which need that fresh start.
    static void Reset();
    // Draws since the start or the last Reset: lets tests see that an
    // operation drew exactly as often as its rules say.
    [[nodiscard]] static uint64_t GetDrawCount() { return s_draws; }

private:
    static inline uint32_t s_state = 0;
    static inline uint64_t s_draws = 0;
};
