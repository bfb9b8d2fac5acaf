/*
 * Drives the sand gauge frame by frame: chips drop dust, the dust lands in columns after its fall,
 * and the columns are levelled, leaked and slid to the left. When the mean height reaches 1 the
 * gauge pays a bonus with a row of coins, drains, and starts to fill again. The gauge is a single
 * instance that takes its tuning and its anchor window when it is made, so a test changes the
 * host's tuning before it first asks for the sand. Results are read from the gauge's public fields
 * and from the reports and sounds that the fake host records.
 */
#include "app/cTimerManager.h"
#include "board/Sand.h"
#include "board/support/BoardTest.h"
#include "board/support/SandPanel.h"
#include "core/Random.h"
#include "gui/GUIWindow.h"
#include "platform/headless/HeadlessControl.h"
#include "render/model/ModelInstance.h"
#include "support/StderrCapture.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

namespace {

using board_test::BoardTest;
using board_test::FakeBoardHost;
using board_test::SandPanel;

// The sand's model spans 400 x 60 units around (512, 100): its left end at
// x 312, its line at y 100. The chips' coin model is 48 units wide.
constexpr Vector2 kCentre{512.0f, 100.0f};
constexpr Vector2 kSize{400.0f, 60.0f};
constexpr float kLeft = 312.0f;
// One frame is 0.02 s, the step behind the worked numbers below.
constexpr float kDt = FakeBoardHost::kFrameTime;
// Heights run from 0 to 1, so an absolute tolerance fits them; the exact comparisons below are
// meant to be exact.
constexpr float kTolerance = 1e-5f;

class SandTest : public BoardTest {
protected:
    // The frame time is taken once after the board set-up, so that emitters are timed from the
    // start of the test.
    void SetUp() override {
        BoardTest::SetUp();
        cTimerManager::Instance()->UpdateFrameTime();
    }

    // The sand made over the panel with the host's tuning as it stands.
    Sand& MakeSand() {
        // The anchor has to reach the host before the first call of Instance, which makes the sand
        // and looks for it. Later calls keep the same panel and return the same sand.
        if (!m_panel) {
            m_panel = std::make_unique<SandPanel>(kCentre, kSize);
            host.sandAnchor = m_panel->anchor;
        }
        return *Sand::Instance();
    }

    // A small gauge that only moves sand where it lands: 9 columns, 50 units
    // apart, no slope limit, no leak and no slide.
    Sand& MakeStillSand() {
        host.tuning.column_count = 9;
        host.tuning.max_diff = 1.0f;
        host.tuning.leak_speed = 0.0f;
        host.tuning.mass_speed = 0.0f;
        return MakeSand();
    }

    // Sets the three fields that belong together: the heights, the heights drawn, and the level,
    // which is the mean of the columns. The vector must not be empty and should have the gauge's
    // own column count.
    static void SetColumns(Sand& sand, const std::vector<float>& heights) {
        sand.columns = heights;
        sand.shown = heights;
        sand.level = Total(sand) / static_cast<float>(heights.size());
    }

    static float Total(const Sand& sand) {
        return std::accumulate(sand.columns.begin(), sand.columns.end(), 0.0f);
    }

    // Returns the largest height difference between neighbours. Written as i + 1 < size, the loop
    // also ends at once for an empty vector, where size - 1 would wrap round.
    static float Steepest(const Sand& sand) {
        float steepest = 0.0f;
        for (size_t i = 0; i + 1 < sand.columns.size(); ++i)
            steepest = std::max(steepest, std::fabs(sand.columns[i] - sand.columns[i + 1]));
        return steepest;
    }

    // Copies the matching reports in the order they arrived, so that callers can count them and
    // address them by index.
    [[nodiscard]] std::vector<FakeBoardHost::Report> Reports(const std::string& what) const {
        std::vector<FakeBoardHost::Report> found;
        std::copy_if(host.reports.begin(), host.reports.end(), std::back_inserter(found),
                     [&what](const FakeBoardHost::Report& report) { return report.what == what; });
        return found;
    }

    // Updates until the gauge fills and pays its bonus; how many, at most limit.
    static int UpdatesUntilDraining(Sand& sand, int limit) {
        int updates = 0;
        while (sand.state != Sand::kDraining && updates < limit) {
            sand.Update(kDt);
            ++updates;
        }
        return updates;
    }

    // Null until MakeSand is called, which lets a test run the sand without a panel.
    std::unique_ptr<SandPanel> m_panel;
};

TEST_F(SandTest, DustFallsIntoTheColumnUnderTheChipOnlyAboveTheSand) {
    // The column is a fraction, because dust may fall between two columns; time is the delay until
    // it lands.
    struct Case {
        Vector3 position;
        bool lands;
        float column;
        float time;
    };
    // The default gauge: 128 columns, dust at 300 units/s gaining 1000 units/s each second.
    const float fall300 = (std::sqrt(300.0f * 300.0f + 2.0f * 1000.0f * 300.0f) - 300.0f) / 1000.0f;
    // Columns are spread from end to end, so x maps to (x - 312) / 400 * 127 and the middle gives
    // 63.5. A drop of 300 units solves 300 = 300 t + 500 t^2, which gives t = 0.5307. One unit
    // outside either end gives nothing.
    const std::vector<Case> cases{
        {{kLeft - 1.0f, 400.0f, 0.0f}, false, 0.0f, 0.0f},           // left of the sand
        {{kLeft + kSize.x + 1.0f, 400.0f, 0.0f}, false, 0.0f, 0.0f}, // right of it
        {{kLeft, 400.0f, 0.0f}, true, 0.0f, fall300},                // its left end
        {{kLeft + kSize.x, 400.0f, 0.0f}, true, 127.0f, fall300},    // its right end
        {{kCentre.x, 400.0f, 0.0f}, true, 63.5f, fall300},
        {{kCentre.x, 40.0f, 0.0f}, true, 63.5f, 0.0f}, // below the sand line: at once
        {{kCentre.x, 100.0f, 0.0f}, true, 63.5f, 0.0f},
    };
    Sand& sand = MakeSand();
    for (const Case& c : cases) {
        // Deposits from the previous case would otherwise still be waiting and spoil the counts.
        sand.Reset();
        sand.AddDust(c.position, 0.03f);
        SCOPED_TRACE(testing::Message() << "chip at " << c.position.x << ", " << c.position.y);
        ASSERT_EQ(sand.deposits.size(), c.lands ? 1u : 0u);
        EXPECT_EQ(sand.dust.size(), c.lands ? 1u : 0u) << "a grain falls with each deposit";
        // Without a deposit there is no element 0 to look at.
        if (!c.lands) continue;
        EXPECT_NEAR(sand.deposits[0].column, c.column, 1e-4f);
        EXPECT_NEAR(sand.deposits[0].time, c.time, 1e-5f);
        EXPECT_FLOAT_EQ(sand.deposits[0].amount, 0.03f);
    }
}

// Covers each way of falling: with both speed and acceleration, with speed alone (300 / 300 = 1
// s), from rest (600 / 2 * 1^2 = 300), with neither, and from below the line. Zero acceleration
// needs its own path, since the general formula divides by it.
TEST_F(SandTest, FallTimeFollowsTheSpeedAndAccelerationAndTheGrainArrivesWithItsSand) {
    struct Case {
        float dy, speed, acceleration, expected;
    };
    const std::vector<Case> cases{
        {300.0f, 300.0f, 1000.0f, (std::sqrt(90000.0f + 600000.0f) - 300.0f) / 1000.0f},
        {300.0f, 300.0f, 0.0f, 1.0f},
        {300.0f, 0.0f, 600.0f, 1.0f},
        {300.0f, 0.0f, 0.0f, 0.0f}, // nothing to fall with: at once
        {-10.0f, 300.0f, 1000.0f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(DustFallTime(c.dy, c.speed, c.acceleration), c.expected, 1e-5f)
            << c.dy << " " << c.speed << " " << c.acceleration;

    // 300 units at 300 units/s and 1000 units/s^2: 0.5307 s, the 27th frame.
    Sand& sand = MakeSand();
    sand.AddDust({kCentre.x, 400.0f, 0.0f}, 0.03f);
    ASSERT_EQ(sand.dust.size(), 1u);
    // The reference stays good after landing, because a grain remains in the list until its last
    // particle has gone.
    const MovePath& path = *sand.dust[0]->path;
    // 26 frames make 0.52 s, short of 0.5307; the 27th reaches 0.54.
    for (int frame = 1; frame < 27; ++frame)
        sand.Update(kDt);
    EXPECT_EQ(sand.level, 0.0f) << "still falling after 26 frames";
    EXPECT_FALSE(path.arrived);
    sand.Update(kDt);
    EXPECT_GT(sand.level, 0.0f) << "landed in the 27th";
    EXPECT_TRUE(path.arrived) << "the grain reaches the line in the same frame";
    EXPECT_FLOAT_EQ(path.position.y, kCentre.y);
}

TEST_F(SandTest, SandLandsBetweenItsTwoColumnsAndNeverOverflows) {
    // Sliding, leaking and the slope limit are off, so each height below comes from the deposits
    // alone. The dust starts at y 50, under the sand line, and lands in the next update.
    Sand& sand = MakeStillSand();
    // Column 5.25: three quarters to column 5, one quarter to column 6.
    sand.AddDust({kLeft + 5.25f * 50.0f, 50.0f, 0.0f}, 0.1f);
    sand.Update(kDt);
    // The amount is a share of the whole gauge: 0.1 x 9 columns = 0.9 units of height, split into
    // 0.675 and 0.225.
    EXPECT_NEAR(sand.columns[5], 0.75f * 0.9f, kTolerance);
    EXPECT_NEAR(sand.columns[6], 0.25f * 0.9f, kTolerance);
    EXPECT_NEAR(Total(sand), 0.9f, kTolerance) << "0.1 of the full height over 9 columns";

    // At the ends everything goes to the end column.
    sand.Reset();
    sand.AddDust({kLeft, 50.0f, 0.0f}, 0.05f);
    sand.AddDust({kLeft + kSize.x, 50.0f, 0.0f}, 0.05f);
    sand.Update(kDt);
    // 0.05 x 9 = 0.45, all in the end column: there is no neighbour beyond it to share with.
    EXPECT_NEAR(sand.columns[0], 0.45f, kTolerance);
    EXPECT_NEAR(sand.columns[8], 0.45f, kTolerance);

    // A column that cannot hold it all passes the rest outward to the nearest columns not full.
    SetColumns(sand, {0.0f, 0.0f, 0.2f, 1.0f, 0.9f, 1.0f, 0.5f, 0.0f, 0.0f});
    sand.AddDust({kLeft + 4.0f * 50.0f, 50.0f, 0.0f}, 0.1f); // 0.9 into column 4
    sand.Update(kDt);
    // Column 4 has room for 0.1 of the 0.9. Its neighbours 3 and 5 are full and are passed over,
    // so columns 2 and 6 take 0.4 each: 0.2 becomes 0.6 and 0.5 becomes 0.9.
    EXPECT_NEAR(sand.columns[4], 1.0f, kTolerance);
    EXPECT_NEAR(sand.columns[2], 0.6f, kTolerance) << "the rest 0.8 shared between columns 2 and 6";
    EXPECT_NEAR(sand.columns[6], 0.9f, kTolerance);

    // Level 0.99: a deposit of 0.005 adds all of it, one of 0.5 only what fills the gauge.
    SetColumns(sand, std::vector<float>(9, 0.99f));
    sand.AddDust({kCentre.x, 50.0f, 0.0f}, 0.005f);
    // The deposit is 0.005 x 9 = 0.045, but the column under it has room for only 0.01. The other
    // 0.035 has to find places further out, or the level would end below 0.995.
    sand.Update(kDt);
    EXPECT_NEAR(sand.level, 0.995f, kTolerance);
    EXPECT_EQ(sand.state, Sand::kFilling);
    EXPECT_TRUE(Reports("sand bonus").empty());
    SetColumns(sand, std::vector<float>(9, 0.99f));
    sand.AddDust({kLeft + 5.25f * 50.0f, 50.0f, 0.0f}, 0.5f);
    // 0.5 x 9 = 4.5 units arrive while the gauge has room for only 0.09. The surplus is dropped,
    // and the level must come out as full in spite of rounding, or the bonus would not be paid.
    sand.Update(kDt);
    EXPECT_EQ(sand.state, Sand::kDraining) << "exactly full";
    EXPECT_EQ(Reports("sand bonus").size(), 1u);
}

TEST_F(SandTest, NeighboursStayWithinTheSlopeLimitAfterEveryDeposit) {
    Sand& sand = MakeSand(); // the default factors
    std::vector<float> before;
    // Three deposits of 0.03 raise the level by about 0.09 a frame, so some 12 frames fill the
    // gauge; 400 only keeps a gauge that never fills from looping on.
    for (int frame = 0; frame < 400 && sand.state == Sand::kFilling; ++frame) {
        for (int k = 0; k < 3; ++k)
            sand.AddDust({kLeft + Random::NextFloat() * kSize.x, 50.0f, 0.0f}, 0.03f);
        sand.Update(kDt);
        // The frame that fills the gauge also starts the draining, so the rules for filling are no
        // longer checked in it.
        if (sand.state != Sand::kFilling) break;
        ASSERT_LE(Steepest(sand), sand.max_diff + kTolerance) << "frame " << frame;
        ASSERT_LE(*std::max_element(sand.columns.begin(), sand.columns.end()), 1.0f + kTolerance);
        ASSERT_GE(*std::min_element(sand.columns.begin(), sand.columns.end()), -kTolerance);
        // The level is kept beside the columns, and after deposits, slope limit, slide and leak it
        // must still be their mean.
        ASSERT_NEAR(sand.level, Total(sand) / 128.0f, kTolerance);
        // Three deposits and the update itself each run the slope limit once, and each run may
        // take at most 4 x 128 passes: 2048 in all.
        ASSERT_LE(sand.GetRelaxPasses(), 4 * 4 * 128) << "four slope passes, each within its cap";
    }
    EXPECT_EQ(sand.state, Sand::kDraining) << "three chips a frame fill the gauge";
}

// Columns of 0 and 1 in turn are as steep as the gauge can get, with every pair of neighbours over
// the limit. Half of 128 columns are full, so the sum must stay at 64.
TEST_F(SandTest, SlopeLimitEndsOnAlternatingColumnsAndKeepsTheSand) {
    host.tuning.leak_speed = 0.0f;
    host.tuning.mass_speed = 0.0f;
    Sand& sand = MakeSand();
    std::vector<float> alternating(128);
    for (size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = static_cast<float>(i % 2);
    SetColumns(sand, alternating);
    sand.Update(0.0f); // no time: only the slope limit acts
    // No dust was added, so there is a single run of the slope limit and its cap is 512 passes.
    EXPECT_LE(sand.GetRelaxPasses(), 4 * 128);
    EXPECT_LE(Steepest(sand), sand.max_diff + kTolerance);
    // A wider tolerance than elsewhere, since many small moves between columns add up their
    // rounding.
    EXPECT_NEAR(Total(sand), 64.0f, 1e-3f);
}

TEST_F(SandTest, ASlopeLimitBelowFloatResolutionStillEnds) {
    host.tuning.leak_speed = 0.0f;
    host.tuning.mass_speed = 0.0f;
    // Floats near 0.5 lie tens of billionths apart, so neighbours can't differ by as little as
    // this unless they are equal. The steepness is therefore not checked, only that the cap ends
    // the work and no sand is lost.
    host.tuning.max_diff = 1e-12f;
    Sand& sand = MakeSand();
    std::vector<float> alternating(128);
    for (size_t i = 0; i < alternating.size(); ++i)
        alternating[i] = static_cast<float>(i % 2);
    SetColumns(sand, alternating);
    sand.Update(0.0f);
    EXPECT_LE(sand.GetRelaxPasses(), 4 * 128);
    EXPECT_NEAR(Total(sand), 64.0f, 1e-3f);
}

// The leak lowers the level by 0.04 a second, which is 128 x 0.04 x 0.02 = 0.1024 units of height
// a frame, and column 0 pays for all of it while it has any.
TEST_F(SandTest, TheLeakTakesSandFromTheLeftEndFirst) {
    host.tuning.max_diff = 1.0f;
    host.tuning.mass_speed = 0.0f;
    Sand& sand = MakeSand();
    SetColumns(sand, std::vector<float>(128, 0.5f));
    sand.Update(kDt);
    EXPECT_NEAR(sand.columns[0], 0.5f - 128.0f * 0.04f * kDt, kTolerance);
    EXPECT_FLOAT_EQ(sand.columns[1], 0.5f);
    // Six frames take 0.6144 in all: column 0 gives its 0.5 and is empty, column 1 gives the
    // remaining 0.1144, and column 2 has not been touched.
    for (int frame = 0; frame < 5; ++frame)
        sand.Update(kDt);
    EXPECT_EQ(sand.columns[0], 0.0f);
    EXPECT_LT(sand.columns[1], 0.5f);
    EXPECT_FLOAT_EQ(sand.columns[2], 0.5f);
}

TEST_F(SandTest, SandSlidesLeftAndTheShownHeightsFollow) {
    host.tuning.max_diff = 1.0f;
    host.tuning.leak_speed = 0.0f;
    Sand& sand = MakeSand();
    std::vector<float> heights(128, 0.0f);
    heights[1] = 0.5f;
    // Set by hand instead of through SetColumns, because the drawn heights must stay at 0 to show
    // how they catch up. The level then has to be set as well.
    sand.columns = heights;
    sand.level = 0.5f / 128.0f;
    sand.Update(kDt);
    // m = 5 x 0.02: column 0 takes a tenth of column 1.
    EXPECT_NEAR(sand.columns[0], 0.05f, kTolerance);
    // Column 1 gives away 0.5 x 0.1 = 0.05. Its drawn height may rise by only 0.1 in a frame and
    // so stays behind the real 0.45.
    EXPECT_NEAR(sand.columns[1], 0.45f, kTolerance);
    EXPECT_NEAR(sand.shown[0], 0.05f, kTolerance) << "within one step of 0.1";
    EXPECT_NEAR(sand.shown[1], 0.1f, kTolerance) << "rising by 5 x 0.02";
}

TEST_F(SandTest, AFullGaugePaysOnceWithARowOfCoinsAndDrainsInTenSeconds) {
    Sand& sand = MakeSand();
    // The coin count and positions below are worked out from this width, so the test stops if the
    // model has another one.
    ASSERT_FLOAT_EQ(sand.coin_width, 48.0f);
    SetColumns(sand, std::vector<float>(128, 1.0f));
    sand.Update(kDt);
    ASSERT_EQ(sand.state, Sand::kDraining);
    ASSERT_EQ(host.sounds.size(), 1u);
    EXPECT_EQ(host.sounds[0].name, "audio\\game\\bonus_sand");
    ASSERT_EQ(Reports("sand bonus").size(), 1u);
    const auto coins = Reports("coins");
    // 400 / 48 is 8.33, and only whole coins fit. Their centres run from 312 + 24 = 336 to 312 +
    // 360 = 672, and their delays from 1.0 to 1.7 s.
    ASSERT_EQ(coins.size(), 8u) << "400 / 48 truncated";
    for (size_t j = 0; j < coins.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_FLOAT_EQ(coins[j].value, 1.0f);
        EXPECT_FLOAT_EQ(coins[j].position.x, kLeft + (static_cast<float>(j) + 0.5f) * 48.0f);
        EXPECT_FLOAT_EQ(coins[j].position.y, kCentre.y);
        EXPECT_FLOAT_EQ(coins[j].delay, 1.0f + 0.1f * static_cast<float>(j));
        EXPECT_FALSE(coins[j].withSound);
    }
    EXPECT_EQ(host.reports.front().what, "sand bonus") << "the bonus before its coins";

    // Draining: sand that lands now is lost.
    sand.AddDust({kCentre.x, 50.0f, 0.0f}, 0.5f);
    int updates = 0;
    // The level falls by 0.1 x 0.02 = 0.002 a frame, so 500 frames empty it; 1000 is just a stop
    // for a gauge that does not drain.
    while (sand.state == Sand::kDraining && updates < 1000) {
        const float before = sand.level;
        sand.Update(kDt);
        ++updates;
        if (updates == 1) {
            // The landed deposit is taken off the list although it adds nothing. Left there, it
            // would fall into the gauge once filling starts again.
            EXPECT_TRUE(sand.deposits.empty());
            EXPECT_NEAR(sand.level, before - 0.1f * kDt, kTolerance) << "the deposit added nothing";
        }
        // While draining, the columns and the drawn heights are set to the level itself, hence the
        // exact comparison at both ends.
        ASSERT_EQ(sand.columns.front(), sand.level);
        ASSERT_EQ(sand.shown.back(), sand.level);
    }
    EXPECT_GE(updates, 500);
    EXPECT_LE(updates, 501) << "ten seconds, give or take a frame of rounding";
    EXPECT_EQ(sand.state, Sand::kFilling);
    EXPECT_EQ(sand.level, 0.0f);
    EXPECT_EQ(Reports("sand bonus").size(), 1u) << "one bonus for one full gauge";

    // And it fills again.
    sand.AddDust({kCentre.x, 50.0f, 0.0f}, 0.03f);
    // The state is back to filling, so new dust must count again.
    sand.Update(kDt);
    EXPECT_GT(sand.level, 0.0f);
}

// Each row changes one factor. Rows marked false hold small values that are still accepted, such
// as 2 columns or a speed of 0, so the check must refuse no more than it has to.
TEST_F(SandTest, SandFactorsThatWouldBreakTheGaugeTakeTheirDefaults) {
    struct Case {
        const char* factor;
        BoardTuning tuning;
        bool warned;
    };
    // Starts from the default tuning and changes one field, so that a single factor is under test
    // in each row.
    const auto with = [](auto change) {
        BoardTuning tuning;
        change(tuning);
        return tuning;
    };
    // NaN makes every ordered comparison false, so a check for values at or below 0 alone would
    // let it through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases{
        {"column_count", with([](BoardTuning& t) { t.column_count = 1; }), true},
        {"column_count", with([](BoardTuning& t) { t.column_count = -4; }), true},
        {"column_count", with([](BoardTuning& t) { t.column_count = 2; }), false},
        {"max_diff", with([](BoardTuning& t) { t.max_diff = 0.0f; }), true},
        {"max_diff", with([](BoardTuning& t) { t.max_diff = -0.5f; }), true},
        {"max_diff", with([nan](BoardTuning& t) { t.max_diff = nan; }), true},
        {"max_diff", with([](BoardTuning& t) { t.max_diff = 0.01f; }), false},
        {"dust_speed", with([](BoardTuning& t) { t.dust_speed = -1.0f; }), true},
        {"dust_speed", with([](BoardTuning& t) { t.dust_speed = 0.0f; }), false},
        {"dust_acceleration", with([](BoardTuning& t) { t.dust_acceleration = -1.0f; }), true},
        {"dust_acceleration", with([](BoardTuning& t) { t.dust_acceleration = 0.0f; }), false},
    };
    const BoardTuning defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        // A new capture for each row, so that a warning from an earlier row is not counted again.
        StderrCapture capture;
        const BoardTuning checked = CheckedSandFactors(c.tuning);
        const std::string log = capture.Text();
        EXPECT_EQ(log.find(c.factor) != std::string::npos, c.warned) << log;
        // The refused factor takes its default, every other one stays.
        const auto expect = [&c](const char* name, float got, float given, float fallback) {
            // Compared exactly, since values are copied and not computed. NaN is not equal to
            // itself, but its row is marked as warned and so compares with the default.
            EXPECT_EQ(got, c.warned && std::string(name) == c.factor ? fallback : given) << name;
        };
        expect("column_count", static_cast<float>(checked.column_count),
               static_cast<float>(c.tuning.column_count), static_cast<float>(defaults.column_count));
        expect("max_diff", checked.max_diff, c.tuning.max_diff, defaults.max_diff);
        expect("dust_speed", checked.dust_speed, c.tuning.dust_speed, defaults.dust_speed);
        expect("dust_acceleration", checked.dust_acceleration, c.tuning.dust_acceleration,
               defaults.dust_acceleration);
    }

    // The sand makes itself with the checked factors.
    host.tuning.column_count = 0;
    // Used as it is, the fall of 300 units would need the root of 300^2 - 2 x 1000 x 300 =
    // -510000, which is NaN, and the deposit would have no usable time.
    host.tuning.dust_acceleration = -1000.0f;
    StderrCapture capture;
    Sand& sand = MakeSand();
    // The 0 columns asked for have been replaced by the default 128.
    EXPECT_EQ(sand.columns.size(), 128u);
    sand.AddDust({kCentre.x, 400.0f, 0.0f}, 0.03f);
    ASSERT_EQ(sand.deposits.size(), 1u);
    EXPECT_TRUE(std::isfinite(sand.deposits[0].time)) << "no root of a negative number";
}

TEST_F(SandTest, WithoutAPanelNoDustLandsAndNoCoinsFly) {
    // The capture starts before the first call of Instance, because the missing anchor is reported
    // while the sand is made.
    StderrCapture capture;
    Sand& lone = *Sand::Instance(); // no anchor, no width
    EXPECT_NE(capture.Text().find("sand anchor"), std::string::npos);
    lone.AddDust({kCentre.x, 400.0f, 0.0f}, 0.03f);
    EXPECT_TRUE(lone.deposits.empty());
    EXPECT_TRUE(lone.dust.empty());
    // The gauge still works without a panel: it fills, changes state and pays its bonus; only the
    // row of coins needs a width.
    SetColumns(lone, std::vector<float>(128, 1.0f));
    lone.Update(kDt);
    EXPECT_EQ(Reports("sand bonus").size(), 1u);
    EXPECT_TRUE(Reports("coins").empty()) << "no width, no row";
}

TEST_F(SandTest, WithoutACoinWidthNoCoinsFly) {
    Sand& sand = MakeSand();
    // The number of coins is the sand's width divided by this, so 0 has to be caught before the
    // division.
    sand.coin_width = 0.0f;
    SetColumns(sand, std::vector<float>(128, 1.0f));
    sand.Update(kDt);
    EXPECT_EQ(Reports("sand bonus").size(), 1u);
    EXPECT_TRUE(Reports("coins").empty());
}

TEST_F(SandTest, TheStripShowsTheDrawnHeightsOnTheAnchor) {
    host.tuning.column_count = 9;
    host.tuning.max_diff = 1.0f;
    host.tuning.leak_speed = 0.0f;
    host.tuning.mass_speed = 0.0f;
    // At 100 units a second the drawn heights may move 2 in a frame, more than the whole range
    // from 0 to 1.
    host.tuning.col_speed = 100.0f; // the drawn heights catch up in one frame
    Sand& sand = MakeSand();
    GUIWindow& anchor = *m_panel->anchor;
    ASSERT_EQ(anchor.GetVisual().GetAttachedModels().size(), 1u);
    EXPECT_EQ(anchor.GetVisual().GetAttachedModels()[0], sand.GetModel());
    ASSERT_NE(sand.GetModel()->GetModel(), nullptr);
    EXPECT_EQ(sand.GetModel()->GetModel()->GetName(), "sand_model");

    SetColumns(sand, {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f});
    sand.Update(kDt);
    // Lock takes both by address. The strip has two vertices for each of the 9 columns, so 18
    // cover all of it.
    uint32_t start = 0, count = 18;
    const auto* vertices =
        static_cast<const platform::gpu::Vertex*>(sand.GetModel()->GetVertexBuffer()->Lock(&start, &count));
    ASSERT_NE(vertices, nullptr);
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const float u = static_cast<float>(i) / 8.0f;
        const float height = 0.1f * static_cast<float>(i);
        // Vertices come in pairs, bottom then top, in coordinates around the anchor's centre.
        // Column 4 has u = 0.5, so x = 0; its height of 0.4 puts the top at -30 + 24 = -6 with v =
        // 0.4, so the texture is uncovered by the sand and not stretched.
        EXPECT_FLOAT_EQ(vertices[2 * i].x, 400.0f * u - 200.0f);
        EXPECT_FLOAT_EQ(vertices[2 * i].y, -30.0f);
        EXPECT_FLOAT_EQ(vertices[2 * i + 1].x, 400.0f * u - 200.0f);
        EXPECT_NEAR(vertices[2 * i + 1].y, -30.0f + 60.0f * height, 1e-4f);
        EXPECT_FLOAT_EQ(vertices[2 * i].u, u);
        EXPECT_FLOAT_EQ(vertices[2 * i].v, 0.0f);
        EXPECT_NEAR(vertices[2 * i + 1].v, height, kTolerance);
        EXPECT_FLOAT_EQ(vertices[2 * i + 1].nz, 1.0f);
    }
    // The lock is given back before the sand is used again, since Reset below rebuilds the strip.
    sand.GetModel()->GetVertexBuffer()->Unlock();
    const Matrix4& world = anchor.GetWorldMatrix();
    // Elements 12 and 13 are the translation, which puts the strip's local origin at the panel's
    // centre.
    EXPECT_FLOAT_EQ(world.m[12], kCentre.x);
    EXPECT_FLOAT_EQ(world.m[13], kCentre.y);

    // Reset rebuilds the strip in place of the old one, and empties everything.
    sand.AddDust({kCentre.x, 400.0f, 0.0f}, 0.03f);
    sand.Reset();
    // Still one model: a rebuild that left the old strip attached would show two here.
    ASSERT_EQ(anchor.GetVisual().GetAttachedModels().size(), 1u);
    EXPECT_EQ(anchor.GetVisual().GetAttachedModels()[0], sand.GetModel());
    EXPECT_TRUE(sand.deposits.empty());
    EXPECT_TRUE(sand.dust.empty());
    EXPECT_EQ(sand.level, 0.0f);
    EXPECT_EQ(Total(sand), 0.0f);
}

TEST_F(SandTest, FallenGrainsGoOnceTheirLastParticleHasGone) {
    Sand& sand = MakeSand();
    sand.AddDust({kCentre.x, 400.0f, 0.0f}, 0.03f);
    ASSERT_EQ(sand.dust.size(), 1u);
    ASSERT_NE(sand.dust[0]->emitter, nullptr) << "the sample sand dust";
    int frames = 0;
    while (!sand.dust.empty() && frames < 500) {
        // The emitters time themselves by the timer manager, so the clock has to move along with
        // the sand's own step. With Update alone the particles would not age and the grain would
        // stay.
        platform::headless::AdvanceClock(20);
        cTimerManager::Instance()->UpdateFrameTime();
        sand.Update(kDt);
        sand.Render();
        ++frames;
    }
    EXPECT_TRUE(sand.dust.empty());
    // The fall takes 0.5307 s, which ends in frame 27; the grain may go only after that, when its
    // particles have died.
    EXPECT_GE(frames, 27) << "not before it reached the sand";

    // The panel may go first: the sand lets its strip go without the window.
    m_panel.reset();
    // The anchor window is gone by now, so the reset and the update after it must run without
    // reaching for it.
    sand.Reset();
    sand.Update(kDt);
}

} // namespace
