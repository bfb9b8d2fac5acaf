// The hint pointer and its text on the sample layouts.
#include "GameFlowTestSupport.h"
#include "board/Cell.h"
#include "board/Connection.h"
#include "board/LinkManager.h"
#include "board/Selector.h"
#include <gtest/gtest.h>

namespace {

using flow_test::GameFlowTest;
using flow_test::MakeLocation;

class HintPointerTest : public GameFlowTest {
protected:
    // The intro is marked as done before OnEnter, so that entering the flow already finds it so.
    // The mode is set last, and every test therefore begins in kModeLevel.
    void SetUp() override {
        GameFlowTest::SetUp();
        Start({MakeLocation(0, 1), MakeLocation(1, 1)}, true);
        profile->location_intro_done = true;
        logic->OnEnter();
        logic->SetMode(kModeLevel);
    }
    // A child missing from the layout counts as not shown. Only the child's own visibility is
    // asked, so Pointer checks the whole form first.
    [[nodiscard]] bool Shown(const char* child) const {
        GUIWindow* window = logic->GetClickHereForm()->FindChild(child);
        return window != nullptr && window->IsVisible();
    }
    // Elements 12 to 14 of the world matrix hold the translation, so this is the place on the
    // screen with the parents' offsets included.
    [[nodiscard]] static Vector3 Place(const GUIWindow* window) {
        const Matrix4& world = window->GetWorldMatrix();
        return {world.m[12], world.m[13], world.m[14]};
    }
    // "none" means the whole form is hidden; a visible form with no visible child would give an
    // empty string instead. The names come in the fixed order of the list, not in the order of the
    // layout.
    [[nodiscard]] std::string Pointer() const {
        if (!logic->GetClickHereForm()->IsVisible()) return "none";
        std::string shown;
        for (const char* child : {"click_here_window", "text", "arrow_left", "arrow_right"})
            if (Shown(child)) shown += std::string(shown.empty() ? "" : " ") + child;
        return shown;
    }
};

// What one hint must lead to when shown from kModeLevel. The text's number may differ from the
// hint's: hint 25 uses "hint_20", and hint 19 uses "minigame_0_help".
struct HintCase {
    int32_t hint;
    const char* pointer;
    int32_t mode;
    const char* textId;
};

TEST_F(HintPointerTest, EachHintHasItsPointerTextAndMode) {
    const HintCase cases[] = {
        {0, "none", kModeLevel, "hint_0"},
        {2, "arrow_left", kModeHint, "hint_2"},
        {3, "arrow_left", kModeHint, "hint_3"},
        {25, "arrow_right", kModeHint, "hint_20"},
        {5, "arrow_right", kModeHint, "hint_5"},
        {13, "click_here_window text arrow_left", kModeHint, "hint_13"},
        {27, "click_here_window text arrow_left", kModeHint, "hint_22"},
        {1, "arrow_left", kModeHint, "hint_1"},
        {24, "arrow_left", kModeHint, "hint_19"},
        {6, "none", kModeHint, "hint_6"},
        {11, "none", kModeHint, "hint_11"},
        {19, "none", kModeLevel, "minigame_0_help"},
        {23, "none", kModeLevel, "minigame_4_help"},
    };
    for (const HintCase& each : cases) {
        SCOPED_TRACE(each.hint);
        // Each case starts from a closed hint and kModeLevel, so that neither the pointer nor the
        // mode of the case before can pass for the result of this one.
        logic->CloseHint();
        Steps(20);
        logic->mode = kModeLevel;
        logic->ShowHint(each.hint, Vector3{600.0f, 100.0f, 0.0f}, 0);
        EXPECT_EQ(Pointer(), each.pointer);
        EXPECT_EQ(logic->mode, each.mode);
        EXPECT_EQ(logic->GetHelpForm()->FindChild("text")->GetProperty("text_id"), each.textId);
        EXPECT_TRUE(logic->IsHintShown());
        EXPECT_TRUE(profile->hint_flags[static_cast<size_t>(each.hint)]);
        EXPECT_FLOAT_EQ(logic->hint_timer, 1.0f);
    }
}

TEST_F(HintPointerTest, FixedHintsPointAtTheirPlaceWhateverTheTarget) {
    // Both hints get a target of 700, 700, yet their arrows stand at x 300 and 150. A hint that
    // follows its target would have put them near 700.
    logic->ShowHint(3, Vector3{700.0f, 700.0f, 0.0f}, 0);
    const Vector3 arrow = Place(logic->GetClickHereForm()->FindChild("arrow_left"));
    EXPECT_FLOAT_EQ(arrow.x, 300.0f);
    EXPECT_FLOAT_EQ(arrow.y, 50.0f);
    logic->ShowHint(2, Vector3{700.0f, 700.0f, 0.0f}, 0);
    EXPECT_FLOAT_EQ(Place(logic->GetClickHereForm()->FindChild("arrow_left")).x, 150.0f);
}

TEST_F(HintPointerTest, AnArrowTouchingTheTextMovesTheTextDown) {
    Steps(2);
    // The arrow stands 20 beyond the target, so a target y of 100 puts it at 120, well above the
    // text box.
    logic->ShowHint(1, Vector3{600.0f, 100.0f, 0.0f}, 0);
    EXPECT_FLOAT_EQ(Place(logic->GetHelpForm()).y, 0.0f) << "far from the text";
    // The sample's text box spans y 628 to 748; an arrow at 600 to 640,
    // grown by 20, overlaps it.
    logic->ShowHint(1, Vector3{100.0f, 580.0f, 0.0f}, 0);
    // The target's y of 580 puts the arrow at 600. Its lower edge at 640, grown to 660, passes the
    // text's top at 628, so the help form moves down by 400.
    EXPECT_FLOAT_EQ(Place(logic->GetHelpForm()).y, 400.0f);
    const Vector3 arrow = Place(logic->GetClickHereForm()->FindChild("arrow_left"));
    EXPECT_FLOAT_EQ(arrow.x, 120.0f);
    EXPECT_FLOAT_EQ(arrow.y, 600.0f);
}

TEST_F(HintPointerTest, CloseHintLeavesAPlayedModeButEndsAHintMode) {
    // Hint 6 switches to kModeHint, which CloseHint has to end. Hint 19 stays in kModeLevel, so
    // closing it has no mode to give back.
    logic->ShowHint(6, Vector3{}, 0);
    ASSERT_EQ(logic->mode, kModeHint);
    logic->CloseHint();
    EXPECT_EQ(logic->mode, kModeLevel);
    logic->ShowHint(19, Vector3{}, 0);
    logic->CloseHint();
    EXPECT_EQ(logic->mode, kModeLevel);
    // The hint is given twenty steps to go away before it must count as gone.
    Steps(20);
    EXPECT_FALSE(logic->IsHintShown());
}

TEST_F(HintPointerTest, TheBoardHintWithoutAMoveShowsOnlyItsText) {
    // With no move to point at, both steps must leave the selector without a forced cell, so that
    // the player isn't held to one.
    LinkManager::Instance()->hintConnection = nullptr;
    logic->ShowHint(0, Vector3{}, 0);
    logic->ShowHint(0, Vector3{}, 1);
    EXPECT_EQ(Pointer(), "none");
    EXPECT_EQ(Selector::Instance()->forcedCell, nullptr);
    EXPECT_EQ(logic->mode, kModeLevel);
}

TEST_F(HintPointerTest, TheBoardHintPointsAtTheMovesFirstCellThenItsSecond) {
    LevelCellRecord first;
    first.x = 200.0f;
    first.y = 300.0f;
    LevelCellRecord second = first;
    second.x = 250.0f;
    Cell a(first);
    Cell b(second);
    // The move and its cells are locals, while the link manager and the selector are shared. Their
    // pointers to these must be cleared before the test ends, or they would dangle.
    Connection move(LevelConnectionRecord{}, &a, &b);
    LinkManager::Instance()->hintConnection = &move;
    logic->ShowHint(0, Vector3{}, 0);
    EXPECT_EQ(Pointer(), "click_here_window text arrow_left");
    EXPECT_EQ(Selector::Instance()->forcedCell, &a);
    // The first cell's x of 200 plus the arrow's offset of 20; the second cell, at 250, gives 270
    // below.
    EXPECT_FLOAT_EQ(Place(logic->GetClickHereForm()->FindChild("arrow_left")).x, 220.0f);
    EXPECT_EQ(logic->mode, kModeLevel) << "the player answers it by clicking the chip";
    // Cleared between the steps, so the second can reach b only through the move kept from the
    // first.
    LinkManager::Instance()->hintConnection = nullptr;
    logic->ShowHint(0, Vector3{}, 1);
    EXPECT_EQ(Selector::Instance()->forcedCell, &b) << "the second step keeps the move it found";
    EXPECT_FLOAT_EQ(Place(logic->GetClickHereForm()->FindChild("arrow_left")).x, 270.0f);
    Selector::Instance()->forcedCell = nullptr;
}

} // namespace
