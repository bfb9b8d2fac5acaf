// The options menu on the sample layout "gui\windows\options", and on a
// layout without any of its controls.
#include "ScreenTestSupport.h"
#include "core/TextUtils.h"
#include "core/cConfig.h"
#include "framework/GameOptions.h"
#include "framework/GameState.h"
#include "gui/GUIStatic.h"
#include "render/VideoSettings.h"
#include "render/device/DeviceListener.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using screen_test::ScreenTest;

// The constructor call in Make() and the hand-written form of the last test share this name, so
// the same menu code opens either the sample layout or the bare one.
constexpr const char* kLayout = "gui\\windows\\options";

// Counts the device rebuilds.
class ResetCounter final : public DeviceListener {
public:
    // A test only constructs the counter, with no call to register it, and does so before Show, so
    // the count covers everything the menu does from then on.
    void OnDeviceLost() override { ++resets; }
    int resets = 0;
};

// The volume comes back as a fraction. Times 100 it can fall just short of the whole number, and a
// plain cast would then turn 29 into 28; rounding keeps the comparison with the percent set exact.
int EffectPercent() {
    return static_cast<int>(std::lround(cSoundSystem::Instance()->GetEffectVolume() * 100.0f));
}
int MusicPercent() {
    return static_cast<int>(std::lround(cSoundSystem::Instance()->GetMusicVolume() * 100.0f));
}

class GameOptionsTest : public ScreenTest {
protected:
    // Without a return state OK and Cancel hide the menu themselves; with one they only ask for
    // it. The tests do not delete the menu, which hangs under User() once constructed.
    GameOptions& Make(GameState* returnState = nullptr) {
        auto* options = new GameOptions(kLayout, returnState);
        EXPECT_EQ(options->GetParent(), &User());
        EXPECT_EQ(options->GetName(), "GameOptions");
        return *options;
    }
    static GUIWindow& Child(GameOptions& options, const char* name) {
        // A missing control is reported here, and the menu itself stands in for it, so that the
        // callers get a valid reference and the test can go on to its other checks.
        GUIWindow* child = options.FindChild(name);
        EXPECT_NE(child, nullptr) << name;
        return child != nullptr ? *child : options;
    }
    static void SetVolumes(int32_t effect, int32_t music) {
        cSoundSystem::Instance()->SetEffectVolume(effect);
        cSoundSystem::Instance()->SetMusicVolume(music);
    }
};

TEST_F(GameOptionsTest, TheSampleLayoutHasEveryControlAndItsTextsInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        StartSample(language);
        GameOptions& options = Make();
        const struct {
            const char* name;
            const char* type;
        } controls[] = {{"sound_volume", "slider"},  {"music_volume", "slider"}, {"relax_mode", "checkbox"},
                        {"full_screen", "checkbox"}, {"ok_btn", "button"},       {"defaults_btn", "button"},
                        {"cancel_btn", "button"}};
        for (const auto& control : controls)
            EXPECT_STREQ(Child(options, control.name).GetTypeName(), control.type) << control.name;
        std::vector<GUIWindow*> windows(options.GetChildren().begin(), options.GetChildren().end());
        // The list grows while it is walked, so that windows at any depth are reached. An index
        // survives the growth; an iterator or a range-for would not, as insert may move the
        // elements.
        for (size_t i = 0; i < windows.size(); ++i) {
            const auto* text = dynamic_cast<GUIStatic*>(windows[i]);
            if (text != nullptr && !text->GetTextId().empty()) {
                EXPECT_FALSE(text->GetText().empty()) << text->GetTextId();
            }
            windows.insert(windows.end(), windows[i]->GetChildren().begin(), windows[i]->GetChildren().end());
        }
    }
}

TEST_F(GameOptionsTest, EveryWholePercentSurvivesShowAndCancel) {
    StartSample();
    GameOptions& options = Make();
    // One menu serves all 101 rounds, so each Show has to save the volumes anew: in round 7 Cancel
    // must leave 7 and 93, not the 6 and 94 of the round before. The two values differ except at
    // 50, which exposes mixed-up sliders.
    for (int32_t p = 0; p <= 100; ++p) {
        SCOPED_TRACE(p);
        SetVolumes(p, 100 - p);
        options.Show();
        EXPECT_EQ(EffectPercent(), p) << "Show puts the volume on its slider, which applies it again";
        EXPECT_EQ(MusicPercent(), 100 - p);
        EXPECT_EQ(std::lround(ParseFloat(Child(options, "sound_volume").GetProperty("cur"))), p);
        options.OnCancel(nullptr);
        EXPECT_EQ(EffectPercent(), p);
        EXPECT_EQ(MusicPercent(), 100 - p);
        EXPECT_TRUE(IsLeaving(options)) << "no return state: it hides itself";
    }
}

TEST_F(GameOptionsTest, TheSlidersActAtOnceAndCancelBringsTheVolumesBack) {
    StartSample();
    GameOptions& options = Make();
    SetVolumes(70, 80);
    options.Show();
    Child(options, "music_volume").SetProperty("cur", "30");
    EXPECT_EQ(MusicPercent(), 30);
    Child(options, "sound_volume").SetProperty("cur", "12.6");
    EXPECT_EQ(EffectPercent(), 13) << "read as the nearest whole percent";

    FramesUntilWorking(options);
    Click(Child(options, "cancel_btn"));
    EXPECT_EQ(EffectPercent(), 70);
    EXPECT_EQ(MusicPercent(), 80);
    EXPECT_TRUE(IsLeaving(options));
}

TEST_F(GameOptionsTest, DefaultsThenCancelDropsEveryChange) {
    StartSample();
    GameOptions& options = Make();
    ResetCounter counter;
    SetVolumes(40, 60);
    options.Show();
    EXPECT_EQ(Child(options, "full_screen").GetProperty("checked"), "false") << "the window of the test";
    // Ticked so that the defaults have something to undo: this box goes back to false while the
    // full screen box goes from false to true.
    Child(options, "relax_mode").SetProperty("checked", "true");

    FramesUntilWorking(options);
    Click(Child(options, "defaults_btn"));
    EXPECT_EQ(EffectPercent(), 100);
    EXPECT_EQ(MusicPercent(), 100);
    EXPECT_EQ(Child(options, "relax_mode").GetProperty("checked"), "false");
    EXPECT_EQ(Child(options, "full_screen").GetProperty("checked"), "true");
    EXPECT_EQ(options.GetTransition(), GameForm::kWorking) << "the menu stays open";

    options.OnCancel(nullptr);
    EXPECT_EQ(EffectPercent(), 40);
    EXPECT_EQ(MusicPercent(), 60);
    // Defaults ticked the full screen box, but the setting and the device follow only on OK, so
    // after Cancel neither has moved.
    EXPECT_EQ(cConfig::Instance()->GetProperty("video_fullscreen"), "false");
    EXPECT_FALSE(Video().fullscreen);
    EXPECT_EQ(counter.resets, 0);

    options.Show();
    EXPECT_EQ(Child(options, "full_screen").GetProperty("checked"), "false") << "read again at Show";
    EXPECT_EQ(Child(options, "relax_mode").GetProperty("checked"), "false");
}

TEST_F(GameOptionsTest, OkSwitchesTheVideoModeOnlyWhenTheBoxChanged) {
    StartSample();
    GameOptions& options = Make();
    ResetCounter counter;
    options.Show();
    FramesUntilWorking(options);
    Click(Child(options, "ok_btn"));
    EXPECT_TRUE(IsLeaving(options));
    EXPECT_EQ(counter.resets, 0) << "an unchanged box resets nothing";
    EXPECT_EQ(cConfig::Instance()->GetProperty("video_fullscreen"), "false");

    options.Show();
    FramesUntilWorking(options);
    Click(Child(options, "full_screen"));
    EXPECT_EQ(Child(options, "full_screen").GetProperty("checked"), "true");
    Click(Child(options, "ok_btn")); // the window's last click: full screen maps the mouse anew
    EXPECT_EQ(cConfig::Instance()->GetProperty("video_fullscreen"), "true");
    EXPECT_TRUE(Video().fullscreen);
    EXPECT_EQ(counter.resets, 1);
    EXPECT_TRUE(IsLeaving(options));

    options.Show();
    EXPECT_EQ(Child(options, "full_screen").GetProperty("checked"), "true");
    // With full screen on, the box is changed by its property and OK is called directly, so no
    // click depends on the new mouse mapping. The counter runs on from 1, so the way back to a
    // window makes 2.
    Child(options, "full_screen").SetProperty("checked", "false");
    options.OnOk(nullptr);
    EXPECT_EQ(cConfig::Instance()->GetProperty("video_fullscreen"), "false");
    EXPECT_FALSE(Video().fullscreen);
    EXPECT_EQ(counter.resets, 2);
}

TEST_F(GameOptionsTest, WithAReturnStateOkAndCancelAskForItAndLeaveTheHidingToIt) {
    StartSample();
    // Has no owner and no form: it serves only as an address to compare the request with.
    GameWindowState state(GameStateOwner{}, nullptr);
    GameOptions& options = Make(&state);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "ok" : "cancel");
        options.Show();
        // In the second round this also shows that Show drops the request left by OK.
        EXPECT_EQ(options.GetRequestedState(), nullptr);
        if (ok)
            options.OnOk(nullptr);
        else
            options.OnCancel(nullptr);
        EXPECT_EQ(options.GetRequestedState(), &state);
        // No frame has run since Show, so a menu that has not hidden itself is still fading in.
        EXPECT_EQ(options.GetTransition(), GameForm::kAppear);
    }
}

TEST_F(GameOptionsTest, ALayoutWithoutTheControlsChangesNothingButTheVolumesOfCancel) {
    StartWith({{"gui/options.resource", Form(kLayout, "<form><window name=\"panel\"/></form>")}});
    GameOptions& options = Make();
    ResetCounter counter;
    SetVolumes(25, 35);
    options.Show();
    // Defaults reach the volumes through the sliders; with none in the layout 25 stays 25 instead
    // of becoming 100.
    options.OnDefaults(nullptr);
    EXPECT_EQ(EffectPercent(), 25);
    options.OnOk(nullptr);
    EXPECT_EQ(counter.resets, 0);
    EXPECT_TRUE(IsLeaving(options));

    options.Show();
    // Changed past the menu after Show saved 25 and 35, which Cancel restores without needing a
    // slider.
    SetVolumes(90, 90);
    options.OnCancel(nullptr);
    EXPECT_EQ(EffectPercent(), 25);
    EXPECT_EQ(MusicPercent(), 35);
}

} // namespace
