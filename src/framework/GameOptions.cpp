/*
 * Runs the options menu over live settings: the slider handlers send each move straight to the
 * sound system, while the full-screen box is only read when ok is clicked. Show records the
 * volumes before it fills the controls, and cancel sends those recorded volumes back. The sound
 * system reports a volume as a fraction of 1 but is set in whole percent, so the code converts in
 * both directions. Ok and cancel both end in Close.
 */
#include "framework/GameOptions.h"
#include "core/TextUtils.h"
#include "core/cConfig.h"
#include "render/RenderManager.h"
#include "render/VideoSettings.h"
#include "sound/cSoundSystem.h"
#include <cmath>

namespace {

// A volume of 0 to 1 as the whole percent nearest to it: 0.53 is 52.99998
// percent in floats, which a cut would turn into 52.
int32_t ToPercent(float volume) {
    return static_cast<int32_t>(std::lround(volume * 100.0f));
}

// The slider's "cur" as the whole percent nearest to it; 0 when the text
// does not begin with a number.
int32_t ReadPercent(GUIWindow* slider) {
    return static_cast<int32_t>(std::lround(ParseFloat(slider->GetProperty("cur"))));
}

} // namespace

const char* BoolToText(bool value) {
    return value ? "true" : "false";
}

GameOptions::GameOptions(const std::string& layout, GameState* returnState)
    : GameMenuBase("GameOptions", nullptr), m_returnState(returnState) {
    // The layout comes first, since the connections below look its children up by name.
    Open(ResourceHandle<GUIFormResource>(layout));
    ConnectChildEvent("sound_volume", "on_change", MakeDelegate(this, &GameOptions::OnSoundVolumeChanged));
    ConnectChildEvent("music_volume", "on_change", MakeDelegate(this, &GameOptions::OnMusicVolumeChanged));
    ConnectChildEvent("ok_btn", "on_click", MakeDelegate(this, &GameOptions::OnOk));
    ConnectChildEvent("defaults_btn", "on_click", MakeDelegate(this, &GameOptions::OnDefaults));
    ConnectChildEvent("cancel_btn", "on_click", MakeDelegate(this, &GameOptions::OnCancel));
}

GameOptions::~GameOptions() = default;

void GameOptions::Show() {
    GameMenuBase::Show();
    const cSoundSystem& sound = *cSoundSystem::Instance();
    // Read before the sliders are filled: their handlers set the volume again, rounded to a whole
    // percent, and cancel needs the values from before that.
    m_savedEffectVolume = sound.GetEffectVolume();
    m_savedMusicVolume = sound.GetMusicVolume();
    m_relaxMode = false;
    RenderManager::Instance(); // binds the video settings when nothing has yet
    m_fullScreen = Video().fullscreen;
    // Each "cur" that changes raises "on_change", which re-applies the volume.
    SetChildProperty("sound_volume", "cur", ToString(m_savedEffectVolume * 100.0f));
    SetChildProperty("music_volume", "cur", ToString(m_savedMusicVolume * 100.0f));
    SetChildProperty("relax_mode", "checked", BoolToText(m_relaxMode));
    SetChildProperty("full_screen", "checked", BoolToText(m_fullScreen));
}

void GameOptions::OnSoundVolumeChanged(GUIWindow* slider) {
    cSoundSystem::Instance()->SetEffectVolume(ReadPercent(slider));
}

void GameOptions::OnMusicVolumeChanged(GUIWindow* slider) {
    cSoundSystem::Instance()->SetMusicVolume(ReadPercent(slider));
}

void GameOptions::OnOk(GUIWindow* /*clicked*/) {
    if (GUIWindow* box = FindChild("full_screen"); box != nullptr) {
        const std::string checked = box->GetProperty("checked");
        cConfig& config = *cConfig::Instance();
        // The two are compared as text, so "true" over a stored "true" leaves the display alone.
        if (checked != config.GetProperty("video_fullscreen")) {
            config.SetProperty("video_fullscreen", checked);
            RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
            system.CheckDisplayMode();
            system.Reset(3);
        }
    }
    Close();
}

void GameOptions::OnDefaults(GUIWindow* /*clicked*/) {
    // A slider that changes here is heard at once through its handler; the full-screen box waits
    // for ok, and cancel still brings back the volumes Show recorded.
    SetChildProperty("sound_volume", "cur", "100");
    SetChildProperty("music_volume", "cur", "100");
    SetChildProperty("relax_mode", "checked", "false");
    SetChildProperty("full_screen", "checked", "true");
}

void GameOptions::OnCancel(GUIWindow* /*clicked*/) {
    cSoundSystem& sound = *cSoundSystem::Instance();
    sound.SetEffectVolume(ToPercent(m_savedEffectVolume));
    sound.SetMusicVolume(ToPercent(m_savedMusicVolume));
    Close();
}

void GameOptions::Close() {
    // A window state that polls the form sees this request and hides the menu on leaving. With a
    // null state there is nothing to follow, so the disappear phase is started here.
    RequestState(m_returnState);
    if (m_returnState == nullptr) SetTransition(kDisappear);
}
