#pragma once
#include "framework/GameMenuBase.h"
#include <string>

class GameState;

// The options menu: two volume sliders that act as they move, a full-screen
// check box that switches the video mode on ok, a relax-mode box, and ok,
// defaults and cancel. With a return state ok and cancel ask for that state
// (the owning state hides the menu); without one the menu hides itself.
class GameOptions : public GameMenuBase {
public:
    // Missing children are skipped, here and in every handler.
    GameOptions(const std::string& layout, GameState* returnState);
    ~GameOptions() override;

    // Remembers the volumes and the full-screen flag and puts them on the controls.
    void Show() override;

    void OnSoundVolumeChanged(GUIWindow* slider);
    void OnMusicVolumeChanged(GUIWindow* slider);
    // Switches the video mode when the box differs from "video_fullscreen", then closes.
    void OnOk(GUIWindow* clicked);
    // Both volumes to 100, the relax box off, the full-screen box on; the menu stays.
    void OnDefaults(GUIWindow* clicked);
    // The volumes of Show come back, then the menu closes.
    void OnCancel(GUIWindow* clicked);

private:
    void Close();

    GameState* m_returnState; // borrowed; may be null
    float m_savedEffectVolume = 1.0f;
    float m_savedMusicVolume = 1.0f;
    bool m_relaxMode = false; // nothing reads it back
    bool m_fullScreen = false;
};

[[nodiscard]] const char* BoolToText(bool value);
