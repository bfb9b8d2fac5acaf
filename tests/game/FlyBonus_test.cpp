// The flying point texts on a fixed frame time, under a plain parent. No
// font 22 is loaded here, so every text measures 0 x 0 and sits exactly at
// the centre of its merged positions.
#include "framework/ScreenTestSupport.h"
#include "game/FlyBonus.h"
#include "game/GameLogicConfig.h"
#include "gui/GUIFont.h"
#include "gui/GUIFontResource.h"
#include "gui/GUIFontTable.h"
#include "gui/GUIStatic.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using screen_test::ScreenTest;

// Fixes the one configured time the bonus depends on, so the expected seconds and alphas can be
// written as plain numbers.
class FlyBonusTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartWith({});
        // Has to follow StartWith, which brings up the configuration. The wait lasts this long, so
        // the tests count on 0.4 s.
        GameLogicConfig::Instance()->lightning_time = 0.4f;
    }
    void TearDown() override {
        delete parent;
        ScreenTest::TearDown();
    }
    static std::string Text(const FlyBonus& bonus) { return bonus.GetText()->GetProperty("text"); }
    static float Alpha(const FlyBonus& bonus) { return bonus.GetText()->GetColor().a; }
    // Elements 12 and 13 of the matrix are the x and y of its translation.
    static float Y(const FlyBonus& bonus) { return bonus.GetText()->GetWorldMatrix().m[13]; }

    // Owned by the fixture. A test that deletes it early must set it to null, or TearDown deletes
    // it again.
    GUIWindow* parent = new GUIWindow("panel", nullptr);
};

struct Step {
    int32_t state;
    float alpha;
    float y;
};

TEST_F(FlyBonusTest, WaitsFadesInRisesAndFadesOutOnAFixedFrameTime) {
    for (const float dt : {0.1f, 0.2f, 0.05f}) {
        SCOPED_TRACE(dt);
        FlyBonus bonus(parent, Vector3{100.0f, 200.0f, 0.0f}, 30);
        EXPECT_EQ(bonus.GetText()->GetParent(), parent);
        EXPECT_EQ(bonus.GetText()->GetName(), "press key");
        EXPECT_EQ(bonus.GetText()->GetFontId(), 22u);
        EXPECT_FLOAT_EQ(Alpha(bonus), 0.0f);
        EXPECT_EQ(Text(bonus), "") << "nothing shows while it waits";

        std::vector<Step> steps;
        bool finished = false;
        // The states add up to 2 s, which is 40 updates at the shortest frame time, so 100 is
        // reached only if the bonus never ends.
        for (int i = 0; i < 100 && !finished; ++i) {
            finished = bonus.Update(dt);
            steps.push_back({bonus.GetState(), Alpha(bonus), Y(bonus)});
        }
        ASSERT_TRUE(finished);
        EXPECT_EQ(Text(bonus), "+30");

        // Seconds in each state, and what the states did.
        float time[5] = {};
        float rise = 0.0f, lastY = 200.0f, maxAlpha = 0.0f;
        int32_t previous = 0;
        for (const Step& s : steps) {
            // The whole frame is booked on the state the update ended in, so a changeover counts
            // for the new state. This is why the times below may be off by one frame.
            time[s.state] += dt;
            // The first update in this state is left out: it only ends the wait, and alpha is
            // still 0 after it.
            if (s.state == FlyBonus::kFadingIn && previous == FlyBonus::kFadingIn) {
                EXPECT_GT(s.alpha, 0.0f) << "fades in from the update after the wait";
            }
            if (s.state == FlyBonus::kRising) rise += s.y - lastY;
            if (s.state == FlyBonus::kFadingOut && previous == FlyBonus::kFadingOut) {
                EXPECT_LT(s.alpha, maxAlpha);
            }
            maxAlpha = std::max(maxAlpha, s.alpha);
            lastY = s.y;
            previous = s.state;
        }
        EXPECT_NEAR(time[FlyBonus::kWaiting], 0.4f, dt * 1.01f) << "the lightning time";
        EXPECT_NEAR(time[FlyBonus::kFadingIn], 0.4f, dt * 1.01f);
        EXPECT_NEAR(time[FlyBonus::kRising], 0.8f, dt * 1.01f);
        EXPECT_NEAR(time[FlyBonus::kFadingOut], 0.4f, dt * 1.01f);
        // 40 units a second while it rises; the update that ends the rise
        // does not move, so a frame time that 0.8 s does not hold a whole
        // number of times in floats rises one step less.
        EXPECT_LE(rise, 32.0f + 0.01f);
        // One step is 40 * dt, so at least 28 units are needed at 0.1 s and 30 at 0.05 s.
        EXPECT_GE(rise, 32.0f - 40.0f * dt - 0.01f);
        if (dt == 0.2f) {
            EXPECT_NEAR(rise, 32.0f, 0.01f);
        }
        // The update that ends the fade in adds no alpha, so the peak may fall one step short:
        // 0.75 at 0.1 s, 0.5 at 0.2 s.
        EXPECT_GE(maxAlpha, 1.0f - dt / 0.4f - 0.01f);
        EXPECT_FLOAT_EQ(steps.back().alpha, steps[steps.size() - 2].alpha) << "the last update only ends it";
    }
}

TEST_F(FlyBonusTest, PointsMergedWhileWaitingShowAtTheFadeInAndAfterwardsAtOnce) {
    FlyBonus bonus(parent, Vector3{100.0f, 200.0f, 0.0f}, 10);
    bonus.Add(Vector3{300.0f, 400.0f, 0.0f}, 5);
    EXPECT_EQ(bonus.GetPoints(), 15);
    EXPECT_EQ(Text(bonus), "") << "not while it waits";

    // Longer than the 0.4 s wait, so a single update reaches the fade in.
    bonus.Update(0.5f);
    ASSERT_EQ(bonus.GetState(), FlyBonus::kFadingIn);
    EXPECT_EQ(Text(bonus), "+15");
    // The box runs from (100, 200) to (300, 400), so its centre is (200, 300), and a text of size
    // 0 sits right there.
    EXPECT_FLOAT_EQ(bonus.GetPosition().x, 200.0f) << "the centre of the box around both";
    EXPECT_FLOAT_EQ(bonus.GetPosition().y, 300.0f);
    EXPECT_FLOAT_EQ(bonus.GetText()->GetWorldMatrix().m[12], 200.0f);
    EXPECT_FLOAT_EQ(Y(bonus), 300.0f);

    // This position is already a corner of the box, so the points grow to 22 while the bounds stay
    // as they were.
    bonus.Add(Vector3{100.0f, 200.0f, 0.0f}, 7);
    EXPECT_EQ(Text(bonus), "+22") << "at once while it fades in";
    EXPECT_FLOAT_EQ(bonus.GetBounds().GetWorldMin().x, 100.0f);
    EXPECT_FLOAT_EQ(bonus.GetBounds().GetWorldMax().y, 400.0f);
}

TEST_F(FlyBonusTest, AFrameLongerThanTheWaitStartsTheFadeOnlyInTheNextUpdate) {
    FlyBonus bonus(parent, Vector3{10.0f, 10.0f, 0.0f}, 1);
    // The 4.6 s left after the wait are dropped, not carried into the fade.
    EXPECT_FALSE(bonus.Update(5.0f));
    EXPECT_EQ(bonus.GetState(), FlyBonus::kFadingIn);
    EXPECT_FLOAT_EQ(Alpha(bonus), 0.0f);
    bonus.Update(0.1f);
    // 0.1 s of a 0.4 s fade is a quarter.
    EXPECT_NEAR(Alpha(bonus), 0.25f, 0.0001f);
    bonus.Update(5.0f);
    EXPECT_EQ(bonus.GetState(), FlyBonus::kRising);
    // The long update only switches to rising; alpha keeps the 0.25 it had and does not jump to 1.
    EXPECT_NEAR(Alpha(bonus), 0.25f, 0.0001f);
}

TEST_F(FlyBonusTest, TheTextGoesWithTheBonusOrWithItsParentFirst) {
    auto bonus = std::make_unique<FlyBonus>(parent, Vector3{}, 1);
    EXPECT_EQ(parent->GetChildren().size(), 1u);
    bonus.reset();
    EXPECT_TRUE(parent->GetChildren().empty());

    bonus = std::make_unique<FlyBonus>(parent, Vector3{}, 1);
    delete parent;
    parent = nullptr;
    EXPECT_EQ(bonus->GetText(), nullptr);
    // From here the bonus runs without its text: merging points, leaving the wait, where the text
    // would be set, and an update of the fade must all cope with the null pointer.
    bonus->Add(Vector3{}, 2);
    bonus->Update(1.0f);
    bonus->Update(1.0f);
    bonus.reset(); // nothing deleted twice
}

class SampleFlyBonusTest : public ScreenTest {};

TEST_F(SampleFlyBonusTest, InTheSampleFont22TheTextIsCentredOnItsPosition) {
    StartSample();
    // As the start-up description's "fonts\bonus" with id 22 puts it in the table.
    GUISystem::Instance()->GetFontTable()->SetFont(
        22, cSharedPtr<GUIFont>(new GUIFont(ResourceHandle<GUIFontResource>("fonts\\bonus"))));
    GUIWindow parent("panel", nullptr);
    {
        // The inner block destroys the bonus, and its text with it, before font 22 is taken out of
        // the table and before the parent goes.
        FlyBonus bonus(&parent, Vector3{500.0f, 300.0f, 0.0f}, 1250);
        // One second has to outlast the sample's lightning time, or the text would still be empty
        // and have no width. This update only ends the wait, so the text has not risen yet.
        bonus.Update(1.0f);
        const Vector3& size = bonus.GetText()->GetTextSize();
        EXPECT_GT(size.x, 60.0f) << "\"+1250\" in glyphs of font 22";
        EXPECT_GT(size.y, 10.0f);
        // The position is moved half the width to the left and half the height up in y: a text of
        // 80 x 20 would be at (460, 310).
        EXPECT_FLOAT_EQ(bonus.GetPosition().x, 500.0f - 0.5f * size.x);
        EXPECT_FLOAT_EQ(bonus.GetPosition().y, 300.0f + 0.5f * size.y);
    }
    // Empties the slot again, so the font does not stay in the table after this test.
    GUISystem::Instance()->GetFontTable()->SetFont(22, {});
}

} // namespace
