/*
 * Drives a push button through the GUI, input and sound systems on the headless platform and
 * checks its state, clicks, sounds and look. RunFrame sets the cursor and the mouse button, lets
 * the input manager read them, updates the GUI and returns the outcome as a Frame. Tests that need
 * the result of HandleInput, or a moment between two updates, feed the input by hand instead. The
 * sounds live in the test's pack, so buttons and playbacks must end before the pack is forgotten.
 */
#include "GuiTestSupport.h"
#include "SceneTestSupport.h"
#include "gui/GUIButton.h"
#include "gui/GUICursor.h"
#include "gui/GUISoundIds.h"
#include "gui/PointInRect.h"
#include "input/InputManager.h"
#include "platform/headless/HeadlessInput.h"
#include "render/model/ShaderBinding.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundResource.h"
#include "sound/cSoundSystem.h"
#include <gtest/gtest.h>

namespace scene_test {
namespace {

namespace headless = platform::headless;

constexpr const char* kModel = "gui\\t\\b";

// The box of the scene model "gui\t\b": x 100 to 300, y 100 to 200.
constexpr float kLeft = 100.0f, kBottom = 100.0f, kWidth = 200.0f, kHeight = 100.0f;

// What one frame of the GUI system did: the button's state, the clicks and
// the sounds it played.
struct Frame {
    // 0 is normal, 1 hover, 2 pressed; RunFrame reports 99 when there is no button.
    uint32_t state;
    int clicks;
    bool select, click;
    bool operator==(const Frame&) const = default;
};

// GoogleTest finds this overload by argument lookup and prints both sides of a failed EXPECT_EQ
// with it.
void PrintTo(const Frame& f, std::ostream* out) {
    *out << "state " << f.state << ", " << f.clicks << " clicks" << (f.select ? ", select" : "")
         << (f.click ? ", click" : "");
}

// The scene "gui\t" with the model "b" (a 2 x 2 four-frame grid shader of
// its own name) and "bare" (no shader); the sounds "audio\game\button03"
// and "audio\select"; a button under "user" on "b".
class ButtonTest : public gui_test::GuiTest, public PackedResources {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        StartGui();
        (void)cSoundSystem::Instance();
        InputManager::Instance()->Init(false);
        AddPacked<ModelResource>("model", kModel, PlacedQuad(kLeft, kBottom, kWidth, kHeight));
        AddPacked<ModelResource>("model", "gui\\t\\bare", PlacedQuad(kLeft, kBottom, kWidth, kHeight));
        AddDescribed<cSceneResource>("scene", "gui\\t", R"(<resource name="gui\t" type="scene">
            <shaders><shader name="b" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4"/></shaders>
            <models><model name="b"/><model name="bare"/></models></resource>)");
        scene.SetByName("gui\\t");
        // The boxes are measured at an update; a shown form has had one.
        for (const auto& instance : scene->GetInstances())
            instance->Update();
        AddPacked<cSoundResource>("sound", GUIButton::kDefaultClickSound, SilentWav());
        AddPacked<cSoundResource>("sound", "audio\\select", SilentWav());
        clickSound.SetByName(GUIButton::kDefaultClickSound);
        selectSound.SetByName("audio\\select");
        user = GUIWindowManager::Instance()->GetWindow("user");
    }
    // What refers to the pack is let go before Forget: buttons, playbacks, handles and the scene.
    // The loop ends because deleting a window takes it out of its parent's children.
    void TearDown() override {
        // The buttons hold sounds of the test's pack: they go first.
        while (!user->GetChildren().empty())
            delete user->GetChildren().front();
        button = nullptr;
        DropSounds(); // the table holds the sounds, which go with the pack
        clickSound.Release();
        selectSound.Release();
        scene.Release();
        Forget();
        GuiTest::TearDown();
    }

    // The button is not freed here: it stays among its parent's children, and TearDown deletes
    // those of "user". Only a button made while the fixture's pointer is null becomes the one
    // RunFrame reports on.
    GUIButton& MakeButton(GUIWindow* parent = nullptr, const char* model = kModel) {
        auto* made = new GUIButton("button", parent != nullptr ? parent : user);
        made->SetProperty("model", model);
        made->SetProperty("select_sound", "audio\\select");
        SubscribeClicks(*made);
        if (button == nullptr) button = made;
        return *made;
    }

    // One frame with the cursor at the GUI point.
    Frame RunFrame(float x, float y, bool down) {
        // The GUI's y runs against the cursor's y, so the point is mirrored: y 150 becomes 617.
        headless::SetCursorPos(static_cast<int32_t>(x), static_cast<int32_t>(767.0f - y));
        headless::SetMouseButton(0, down);
        InputManager::Instance()->Update(0.0f);
        // Cleared just before the update, so the count holds this frame's clicks. A test that
        // calls HandleInput after RunFrame adds to it.
        clicks = 0;
        GUISystem::Instance()->Update();
        const cSoundManager& sounds = *cSoundManager::Instance();
        // Read before DropSounds, which stops both sounds. A handler may have deleted the button
        // during the update, hence the null test.
        const Frame frame{button != nullptr ? button->GetState() : 99u, clicks, sounds.IsPlaying(selectSound),
                          sounds.IsPlaying(clickSound)};
        DropSounds();
        return frame;
    }
    // Ends every playback, so that the next frame's sounds are its own.
    void DropSounds() {
        cSoundManager& sounds = *cSoundManager::Instance();
        sounds.StopResource(selectSound);
        sounds.StopResource(clickSound);
        (void)headless::PullSound(256);
        sounds.Update();
    }

    // Every "on_click" of the window counts in clicks.
    void SubscribeClicks(GUIWindow& window) {
        window.Subscribe("on_click", MakeDelegate(this, &ButtonTest::OnClick));
    }
    void OnClick(GUIWindow* /*sender*/) { ++clicks; }

    ResourceHandle<cSceneResource> scene;
    ResourceHandle<cSoundResource> clickSound;
    ResourceHandle<cSoundResource> selectSound;
    GUIWindow* user = nullptr;
    GUIButton* button = nullptr;
    int clicks = 0;
};

// Cursor places: over the button and beside it.
constexpr float kInX = 200.0f, kInY = 150.0f, kOutX = 500.0f;

// Whether a release clicks depends on where the press began and whether the cursor stayed. In the
// fourth script the press gives 2 with the click sound, leaving gives 0, coming back still held
// gives 2 with the select sound alone, and the release gives 1 without a click.
TEST_F(ButtonTest, FollowsTheMouseScriptsFrameByFrame) {
    using F = Frame;
    enum Place { in, out };
    struct Step {
        Place place;
        bool down;
        Frame expected;
    };
    const struct {
        const char* why;
        std::vector<Step> steps;
    } scripts[] = {
        {"enter, press, release: a click",
         {{out, false, F{0, 0, false, false}},
          {in, false, F{1, 0, true, false}},
          {in, true, F{2, 0, false, true}},
          {in, false, F{1, 1, false, false}},
          {in, false, F{1, 0, false, false}}}},
        {"made under the cursor: no select sound in the first frame", {{in, false, F{1, 0, false, false}}}},
        {"pressed outside, moved over and released: the pressed look, no click",
         {{out, true, F{0, 0, false, false}},
          {in, true, F{2, 0, true, false}},
          {in, false, F{1, 0, false, false}}}},
        {"pressed over, left, back and released: no click",
         {{in, false, F{1, 0, false, false}},
          {in, true, F{2, 0, false, true}},
          {out, true, F{0, 0, false, false}},
          {in, true, F{2, 0, true, false}},
          {in, false, F{1, 0, false, false}}}},
        {"entering and pressing in one frame plays both sounds",
         {{out, false, F{0, 0, false, false}},
          {in, true, F{2, 0, true, true}},
          {in, false, F{1, 1, false, false}}}},
    };
    for (const auto& script : scripts) {
        SCOPED_TRACE(script.why);
        RunFrame(kOutX, kInY, false); // the mouse button is up before the button exists
        // The input manager has not read this position yet; the button is made while the
        // platform's cursor is already over its box.
        headless::SetCursorPos(static_cast<int32_t>(kInX), static_cast<int32_t>(767.0f - kInY));
        MakeButton();
        for (size_t i = 0; i < script.steps.size(); ++i) {
            const Step& step = script.steps[i];
            SCOPED_TRACE("frame " + std::to_string(i));
            EXPECT_EQ(RunFrame(step.place == in ? kInX : kOutX, kInY, step.down), step.expected);
        }
        // MakeButton stores the next script's button only when the pointer is null.
        delete button;
        button = nullptr;
    }
}

// HandleInput is called directly because RunFrame drops its result. The cursor stays over the
// button and only the mouse button changes: held gives false, the release gives false with a
// click, the next press gives true.
TEST_F(ButtonTest, TheReleaseThatClicksIsNotTaken) {
    GUIButton& made = MakeButton();
    RunFrame(kInX, kInY, false);
    RunFrame(kInX, kInY, true);
    headless::SetMouseButton(0, true);
    InputManager::Instance()->Update(0.0f);
    EXPECT_FALSE(made.HandleInput()) << "held: shows pressed, takes nothing";
    headless::SetMouseButton(0, false);
    InputManager::Instance()->Update(0.0f);
    EXPECT_FALSE(made.HandleInput());
    EXPECT_TRUE(made.IsClicked());
    EXPECT_EQ(clicks, 1);
    headless::SetMouseButton(0, true);
    InputManager::Instance()->Update(0.0f);
    EXPECT_TRUE(made.HandleInput()) << "the press is taken";
    EXPECT_FALSE(made.IsClicked()) << "cleared at the start of every HandleInput";
}

// The handler frees the button whose HandleInput is still running. After firing "on_click" the
// button must not touch its own members, and the parent must cope with a child vanishing during
// its pass.
TEST_F(ButtonTest, AHandlerMayDeleteTheButtonItClicks) {
    MakeButton();
    struct Deleter {
        // The address of the fixture's pointer, so that clearing it keeps RunFrame from reading
        // the freed button.
        GUIButton** button;
        void Delete(GUIWindow* sender) {
            EXPECT_EQ(sender, *button);
            delete sender;
            *button = nullptr;
        }
    } deleter{&button};
    button->Subscribe("on_click", MakeDelegate(&deleter, &Deleter::Delete));
    auto* sibling = new GUIButton("sibling", user);
    RunFrame(kInX, kInY, false);
    RunFrame(kInX, kInY, true);
    RunFrame(kInX, kInY, false);
    EXPECT_EQ(button, nullptr);
    EXPECT_EQ(user->FindChild("button"), nullptr);
    EXPECT_EQ(user->FindChild("sibling"), sibling);
    RunFrame(kInX, kInY, false);
}

// Setting the property changes the look without waiting for a frame. Enabling goes back to normal
// even with the cursor over the button; hover returns with the next frame.
TEST_F(ButtonTest, DisablingShowsTheDisabledLookAtOnceAndEnablingNormal) {
    GUIButton& made = MakeButton();
    RunFrame(kInX, kInY, false);
    ASSERT_EQ(made.GetVisualState(), GUIButton::kHover);
    made.SetProperty("enable", "false");
    EXPECT_EQ(made.GetVisualState(), GUIButton::kDisabled);
    EXPECT_EQ(RunFrame(kInX, kInY, true).state, GUIButton::kDisabled) << "input is ignored";
    made.SetProperty("enable", "true");
    EXPECT_EQ(made.GetVisualState(), GUIButton::kNormal);

    RunFrame(kInX, kInY, false);
    ASSERT_EQ(made.GetState(), GUIButton::kHover);
    // The GUI itself is not updated, so the button has not noticed that the cursor left and is
    // still in hover when it is enabled again.
    headless::SetCursorPos(static_cast<int32_t>(kOutX), static_cast<int32_t>(767.0f - kInY));
    InputManager::Instance()->Update(0.0f);
    GUISystem::Instance()->GetCursor()->Update();
    made.SetEnabled(true);
    EXPECT_EQ(made.GetState(), GUIButton::kNormal) << "left in hover with the cursor gone";
}

// Parent and child share one box. RunFrame only feeds the input here, and the parent is asked by
// hand: of the frames up, down, up only the press is taken, and the last release makes the child's
// click.
TEST_F(ButtonTest, ADisabledButtonStillHandsTheInputToItsChildren) {
    // Outside the tree: a disabled window's parent would not ask it at all.
    GUIButton parent("parent", nullptr);
    parent.SetProperty("model", "gui\\t\\bare");
    auto* child = new GUIButton("child", &parent);
    child->SetProperty("model", kModel);
    SubscribeClicks(*child);
    parent.SetEnabled(false);
    for (const bool down : {false, true, false}) {
        RunFrame(kInX, kInY, down);
        EXPECT_EQ(parent.HandleInput(), down) << "the child takes the press";
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(parent.GetState(), GUIButton::kDisabled);
}

// The state becomes the time of stage 0: pressed is 2, so time 2.0 picks frame 2. With two columns
// that is the start of row 1, and rows of height 1/2 make the y offset -0.5.
TEST_F(ButtonTest, DrawingWritesTheLookIntoTheFirstStageForTheNextFrame) {
    GUIButton& made = MakeButton();
    RunFrame(kInX, kInY, true);
    ASSERT_EQ(made.GetState(), GUIButton::kPressed);
    DrawFrame();
    ModelInstance* model = made.GetVisual().GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetShaderBinding().GetTime(0), 2.0f);
    // Drawing sets the time and the offset follows at a step; a step of 0 computes it without
    // moving the time on.
    model->GetShaderBinding().Step(0.0f);
    EXPECT_EQ(model->GetShaderBinding().GetCopy()->GetStage(0).offset.y, -0.5f) << "frame 2: the second row";

    // Without a shader stage or without a model nothing is written, and nothing breaks.
    GUIButton& bare = MakeButton(nullptr, "gui\\t\\bare");
    auto* none = new GUIButton("none", user);
    bare.SetEnabled(false);
    none->SetEnabled(false);
    DrawFrame();
    EXPECT_EQ(bare.GetVisual().GetModel()->GetShaderBinding().GetCopy(), nullptr);
}

// Entering and pressing in one frame plays both sounds in the scripts above, so silence here shows
// that neither name led to a playback.
TEST_F(ButtonTest, UnknownSoundsLeaveTheButtonSilent) {
    GUIButton& made = MakeButton();
    made.SetProperty("select_sound", "audio\\nothing");
    made.SetClickSound("");
    RunFrame(kOutX, kInY, false);
    EXPECT_EQ(RunFrame(kInX, kInY, true), (Frame{GUIButton::kPressed, 0, false, false}));
}

// The edges do not count: x 100 and 300 and y 100 and 200 are outside, while (299.5, 199.5) is
// inside.
TEST_F(ButtonTest, APointIsInTheRectStrictlyInsideTheMainModelsBox) {
    GUIButton& made = MakeButton();
    const struct {
        float x, y;
        bool inside;
    } points[] = {{101, 150, true},  {100, 150, false}, {299.5f, 199.5f, true}, {300, 150, false},
                  {200, 100, false}, {200, 200, false}, {50, 150, false}};
    for (const auto& p : points)
        EXPECT_EQ(IsPointInRect(made.GetVisual(), {p.x, p.y}), p.inside) << p.x << ", " << p.y;
    const GUIWindow plain("plain", nullptr);
    EXPECT_FALSE(IsPointInRect(plain.GetVisual(), {200, 150})) << "no main model";
}

// Ids 0 to 12 have entries of their own; 13, the first past the end, and the largest 32-bit value
// give the name of id 0.
TEST(GUISoundIds, NameEveryIdAndFallBackToTheButtonsSelectSound) {
    const struct {
        uint32_t id;
        const char* name;
    } cases[] = {{0, "GUI_SOUND_BUTTON_SELECT"},
                 {1, "GUI_SOUND_BUTTON_CLICK"},
                 {2, "GUI_SOUND_CHECK_BOX_SELECT"},
                 {3, "GUI_SOUND_CHECK_BOX_CLICK"},
                 {4, "GUI_SOUND_RADIO_BUTTON_SELECT"},
                 {5, "GUI_SOUND_RADIO_BUTTON_CLICK"},
                 {6, "GUI_SOUND_SLIDER_TODDLER_SELECT"},
                 {7, "GUI_SOUND_SLIDER_TODDLER_CLICK"},
                 {8, "GUI_SOUND_SCROLL_TODDLER_SELECT"},
                 {9, "GUI_SOUND_SCROLL_TODDLER_CLICK"},
                 {10, "GUI_SOUND_SCROLL_NAVIGATION_SELECT"},
                 {11, "GUI_SOUND_SCROLL_NAVIGATION_CLICK"},
                 {12, "GUI_SOUND_EDIT_BOX_PRINT"},
                 {13, "GUI_SOUND_BUTTON_SELECT"},
                 {0xFFFFFFFF, "GUI_SOUND_BUTTON_SELECT"}};
    for (const auto& c : cases)
        EXPECT_STREQ(GetGUISoundName(c.id), c.name) << c.id;
}

} // namespace
} // namespace scene_test
