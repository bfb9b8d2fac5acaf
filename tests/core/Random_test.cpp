/*
 * Pins the exact output of a generator whose state is shared by all callers, so that a change to
 * its arithmetic or to the number of draws per call is noticed. The constants are the first raw
 * draws after a reset, and later tests work out from them what the helpers have to return. The
 * fixture resets the generator around each test, and loops reset it again for each row. The draw
 * count and the next raw value together show how far a call has moved the sequence.
 */
#include "core/Random.h"
#include <functional>
#include <gtest/gtest.h>

namespace {

// The raw values of the first draws of a fresh generator.
constexpr uint32_t kFirst = 15470;  // state 0x3C6EF35F
// A raw value is bits 16 to 30 of the state. The upper half here is 0x4750, which is 18256.
constexpr uint32_t kSecond = 18256; // state 0x47502932
// The upper half 0xD1CC loses its top bit and leaves 0x51CC, which is 20940.
constexpr uint32_t kThird = 20940;  // state 0xD1CCF6E9
constexpr uint32_t kFourth = 11001; // state 0xAAF95334: bit 31 is masked off

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Reset(); }
    // Tests outside this fixture also get a generator that starts from the beginning.
    void TearDown() override { Random::Reset(); }
};

} // namespace

TEST_F(RandomTest, AFreshGeneratorDrawsTheSameSequence) {
    EXPECT_EQ(Random::Next(), kFirst);
    EXPECT_EQ(Random::Next(), kSecond);
    EXPECT_EQ(Random::Next(), kThird);
    EXPECT_EQ(Random::Next(), kFourth);
}

// One draw per call keeps a sequence repeatable. A helper that skipped its draw when the result is
// already certain, as for RangeInt(4, 4), would shift every value after it.
TEST_F(RandomTest, EveryOperationDrawsExactlyOnce) {
    const struct {
        const char* name;
        std::function<void()> draw;
    } cases[] = {
        {"Next", [] { (void)Random::Next(); }},
        {"NextBool", [] { (void)Random::NextBool(); }},
        {"NextFloat", [] { (void)Random::NextFloat(); }},
        {"NextSigned", [] { (void)Random::NextSigned(); }},
        {"Range", [] { (void)Random::Range(1.0f, 2.0f); }},
        {"Spread", [] { (void)Random::Spread(1.0f, 2.0f); }},
        {"RangeInt", [] { (void)Random::RangeInt(3, 9); }},
        {"RangeInt low == high", [] { (void)Random::RangeInt(4, 4); }},
        {"Chance 50", [] { (void)Random::Chance(50); }},
        {"Chance 150", [] { (void)Random::Chance(150); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Random::Reset();
        c.draw();
        EXPECT_EQ(Random::GetDrawCount(), 1u);
        // The count alone could be right while the state is not. The second raw value proves that
        // the state moved by one step.
        EXPECT_EQ(Random::Next(), kSecond);
    }
}

// The percentage is taken modulo 100 first, so 100 and 200 count as 0. A caller that wants
// certainty cannot get it with 100.
TEST_F(RandomTest, ChanceOfAMultipleOfOneHundredIsFalseWithoutADraw) {
    for (uint32_t percentage : {0u, 100u, 200u}) {
        SCOPED_TRACE(percentage);
        Random::Reset();
        EXPECT_FALSE(Random::Chance(percentage));
        EXPECT_EQ(Random::GetDrawCount(), 0u);
        EXPECT_EQ(Random::Next(), kFirst);
    }
}

// The result is true when the draw's remainder is below that of the percentage: 70 < 70 fails and
// 70 < 71 holds. 171 is treated as 71.
TEST_F(RandomTest, ChanceComparesTheDrawModulo100WithThePercentageModulo100) {
    // The first draw, 15470, is 70 modulo 100.
    const struct {
        uint32_t percentage;
        bool expected;
    } cases[] = {{70, false}, {71, true}, {170, false}, {171, true}, {99, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percentage);
        Random::Reset();
        EXPECT_EQ(Random::Chance(c.percentage), c.expected);
    }
}

// With that fraction, NextSigned gives about -0.0558, Range(10, 20) about 14.721 and Spread(5, 2)
// about 4.888.
TEST_F(RandomTest, DerivedValuesFollowTheRawDraw) {
    // 15470 / 32768 = 0.47210693359375, exact in a float.
    const float first = 15470.0f / 32768.0f;
    const struct {
        const char* name;
        std::function<float()> draw;
        float expected;
    } cases[] = {
        {"NextFloat", [] { return Random::NextFloat(); }, first},
        {"NextSigned", [] { return Random::NextSigned(); }, first * 2.0f - 1.0f},
        {"Range", [] { return Random::Range(10.0f, 20.0f); }, 10.0f + 10.0f * first},
        {"Range low == high", [] { return Random::Range(2.5f, 2.5f); }, 2.5f},
        {"Spread", [] { return Random::Spread(5.0f, 2.0f); }, 5.0f + (first * 2.0f - 1.0f) * 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Random::Reset();
        EXPECT_FLOAT_EQ(c.draw(), c.expected);
    }
}

TEST_F(RandomTest, NextBoolIsTrueForAnEvenDraw) {
    EXPECT_TRUE(Random::NextBool());  // 15470
    EXPECT_TRUE(Random::NextBool());  // 18256
    EXPECT_TRUE(Random::NextBool());  // 20940
    EXPECT_FALSE(Random::NextBool()); // 11001
}

// The result is the lower bound plus the draw modulo the span, where the span is high - low + 1.
// For 1 to 6 that is 1 + 15470 % 6 = 3. A span that wraps to 0 must not be used as a divisor, so
// the whole draw is returned.
TEST_F(RandomTest, RangeIntIncludesBothBounds) {
    const struct {
        uint32_t low, high, expected;
    } cases[] = {
        {1, 6, 1 + kFirst % 6},           {4, 4, 4}, {0, 15470, 15470}, // the upper bound itself
        {100, 0xFFFFFFFFu, 100 + kFirst},                               // span wider than any draw
        {0, 0xFFFFFFFFu, kFirst},                                       // the span wraps to 0
        {6, 1, 1 + kFirst % 6},                                         // bounds the wrong way round
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "RangeInt(" << c.low << ", " << c.high << ")");
        Random::Reset();
        EXPECT_EQ(Random::RangeInt(c.low, c.high), c.expected);
    }
}

// Dividing by 32768 gives 0.99997 for the largest draw, whereas dividing by 32767 would give 1.
TEST_F(RandomTest, NextFloatStaysBelowOneAtTheLargestDraw) {
    // Find the first draw of 32767, then take NextFloat at the same place.
    uint32_t drawsBefore = 0;
    while (Random::Next() != 32767) {
        ++drawsBefore;
        // A generator that never produces 32767 fails here instead of looping for ever.
        ASSERT_LT(drawsBefore, 1u << 22);
    }
    // Starting again and repeating the same number of draws puts NextFloat exactly on the draw of
    // 32767.
    Random::Reset();
    for (uint32_t i = 0; i < drawsBefore; ++i)
        (void)Random::Next();
    const float largest = Random::NextFloat();
    EXPECT_LT(largest, 1.0f);
    EXPECT_FLOAT_EQ(largest, 32767.0f / 32768.0f);
}
