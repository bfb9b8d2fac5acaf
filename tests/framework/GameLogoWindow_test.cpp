/*
 * Plays a logo window on a small layout written in the test and checks how clicks move its
 * animation, when the pointer is hidden and given back, and when the window ends. Start sets up
 * the screen and a current cursor, creates the window and hangs test models on the named children;
 * the tests then show it and drive it frame by frame. The child "white_background" acts as the
 * clock for the skips, the pointer and the end. The children's visuals point at the models, so the
 * window is deleted before them.
 */
#include "ScreenTestSupport.h"
#include "framework/GameLogoWindow.h"
#include "gui/GUICursor.h"
#include "render/model/Mesh.h"
#include "render/model/ModelFile.h"
#include "render/model/cModelRef.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr const char* kLayout = "gui\\windows\\logo_test";

// A logo whose children are given test models: "white_background" and "text"
// share the timeline, "plain" has no model.
class LogoTest : public screen_test::ScreenTest {
protected:
    // The animation has frameCount frames; "working" runs over them in seconds.
    GameLogoWindow& Start(uint32_t frameCount, float seconds, const char* children,
                          std::vector<const char*> animated = {"white_background", "text"}) {
        DropLogo();
        StartWith({{"gui/logo.resource", Form(kLayout, std::string("<form>") + children + "</form>")}});
        // A cursor is made current before the window exists; otherwise a null current cursor would
        // not show that the window hid it.
        GUISystem::Instance()->GetCursor()->LoadCursor(1000, "cursor");
        GUISystem::Instance()->GetCursor()->SetCursor("cursor");
        auto* logo = new GameLogoWindow("logo_window", kLayout);
        m_logo = logo;
        for (const char* name : animated) {
            GUIWindow* child = logo->FindChild(name);
            if (child == nullptr) continue;
            auto& model = *m_models.emplace_back(std::make_unique<ModelInstance>(
                cModelRef(new Mesh("logo model", 4, 4, 0x11 | model_file::kVertexFrames)), 0));
            model.animation = ModelAnimation(frameCount, 0);
            // The last frame is frameCount - 1, so 120 frames in 5.95 s cover a distance of 119,
            // and 40 in 1.95 s cover 39: 20 a second in both cases.
            model.animation.AddSequence("working", Sequence{seconds, false, 0, frameCount - 1});
            child->GetVisual().SetModelInstance(&model);
        }
        return *logo;
    }
    static bool PointerShown() { return GUISystem::Instance()->GetCursor()->GetCurrent() != nullptr; }
    // This name hides ScreenTest::Frame, which is why the tests below call the frame step by its
    // full name.
    static float Frame(GUIWindow& window) { return FramePosition(*window.GetVisual().GetModel()); }
    static void Press(bool down) { MouseFrame(Vector3{512.0f, 384.0f, 0.0f}, down); }

    void TearDown() override {
        DropLogo();
        ScreenTest::TearDown();
    }
    // The window goes before its models, and they before the render device.
    void DropLogo() {
        delete m_logo;
        m_logo = nullptr;
        m_models.clear();
    }

    GameLogoWindow* m_logo = nullptr;
    std::vector<std::unique_ptr<ModelInstance>> m_models; // animated: their meshes have vertex frames
};

constexpr const char* kThreeChildren =
    "<window name=\"white_background\"/><window name=\"text\"/><window name=\"plain\"/>";

TEST_F(LogoTest, ClickSkipsWithinTheBlock) {
    EXPECT_FLOAT_EQ(GameLogoWindow::SkipTarget(0.0f), 30.0f);
    EXPECT_FLOAT_EQ(GameLogoWindow::SkipTarget(79.5f), 79.5f);
    // A jump of 30 that stays in its block of 40 is made in full (5 to 35, 45 to 75). One that
    // would leave the block goes to its frame 30 instead (15 to 30), and a position already in the
    // last ten frames does not move (33 and 72).
    const struct { float p, expected; } cases[] = {{5, 35}, {15, 30}, {33, 33}, {45, 75}, {72, 72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        // So slow that a frame moves the animation by a hundredth of a frame.
        GameLogoWindow& logo = Start(120, 1000.0f, kThreeChildren);
        logo.Show();
        FramesUntilWorking(logo);
        GUIWindow& clock = *logo.FindChild("white_background");
        GUIWindow& text = *logo.FindChild("text");
        clock.GetVisual().GetModel()->animation.SetFrame(c.p);
        text.GetVisual().GetModel()->animation.SetFrame(c.p);
        Press(false);
        Press(true);
        EXPECT_NEAR(Frame(clock), c.expected, 0.05f);
        EXPECT_NEAR(Frame(text), c.expected, 0.05f) << "the children play one timeline";
        EXPECT_EQ(logo.GetTransition(), GameForm::kWorking);
        EXPECT_FALSE(PointerShown());
    }
}

TEST_F(LogoTest, AHeldButtonCountsOnce) {
    // 20 frames a second: a frame of the test is one frame of the animation.
    GameLogoWindow& logo = Start(120, 5.95f, kThreeChildren);
    logo.Show();
    FramesUntilWorking(logo);
    GUIWindow& clock = *logo.FindChild("white_background");
    Press(true);
    const float afterClick = Frame(clock);
    EXPECT_GE(afterClick, 30.0f);
    // Starting at 30 or more, twelve frames run past 40, so a held button would skip again here if
    // entering a new block were enough.
    for (int i = 0; i < 12; ++i)
        Press(true); // held into the next block
    EXPECT_NEAR(Frame(clock), afterClick + 12.0f, 0.5f) << "no second skip while held";
    Press(false);
    const float beforeClick = Frame(clock);
    // One more frame keeps the position under 50, less than ten into its block, where the full
    // skip of 30 still fits.
    ASSERT_LT(beforeClick, 49.0f);
    Press(true);
    EXPECT_NEAR(Frame(clock), beforeClick + 1.0f + 30.0f, 0.5f) << "a new click skips in the new block";
}

TEST_F(LogoTest, PointerComesBackNearTheEndAndTheWindowHides) {
    GameLogoWindow& logo = Start(40, 1.95f, kThreeChildren);
    EXPECT_FALSE(PointerShown()) << "hidden from construction on";
    logo.Show();
    FramesUntilWorking(logo);
    GUIWindow& clock = *logo.FindChild("white_background");
    // With 40 frames and a tail of ten the loop ends once the clock passes frame 30; the limit of
    // 60 ends it even if the clock stands still.
    for (int i = 0; i < 60 && Frame(clock) + GameLogoWindow::kBlockTail <= 40.0f; ++i) {
        EXPECT_FALSE(PointerShown()) << Frame(clock);
        screen_test::ScreenTest::Frame();
    }
    screen_test::ScreenTest::Frame();
    EXPECT_TRUE(PointerShown()) << "within ten frames of the end";
    EXPECT_EQ(logo.GetTransition(), GameForm::kWorking) << "before the window hides";
    for (int i = 0; i < 20 && logo.GetTransition() != GameForm::kHidden; ++i)
        screen_test::ScreenTest::Frame();
    EXPECT_EQ(logo.GetTransition(), GameForm::kHidden) << "the animation ran out";
    EXPECT_TRUE(PointerShown());
}

TEST_F(LogoTest, WithoutAClockTheWindowEndsAtOnce) {
    const struct {
        const char* why;
        const char* children;
    } cases[] = {
        {"no white_background", "<window name=\"text\"/>"},
        {"a white_background without a model", "<window name=\"white_background\"/><window name=\"text\"/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // "text" has a timeline of six seconds in both cases, so leaving after four frames shows
        // that it does not stand in for the missing clock.
        GameLogoWindow& logo = Start(120, 6.0f, c.children, {"text"});
        logo.Show();
        EXPECT_FALSE(PointerShown());
        for (int i = 0; i < 4; ++i)
            Press(i % 2 == 1); // clicks find nothing to move
        EXPECT_TRUE(IsLeaving(logo));
        EXPECT_TRUE(PointerShown());
    }
}

} // namespace
