#pragma once
#include "framework/GameMenuBase.h"
#include "game/GameLogicConfig.h"
#include <array>
#include <cstddef>
#include <map>
#include <string>

// The dialogue screen over the stage map: the game flow names a dialogue of
// the configuration in "dialog_id", shows the screen and waits until it is
// hidden. The dialogue's speakers slide in, each click shows the next line
// in its speaker's form, and after the last line they slide out and the
// screen hides; "skip_button" hides it at once. Modal while shown.
class DialogScreen : public GameMenuBase {
public:
    static constexpr std::array<const char*, 5> kSpeakers = {"hero", "old_man", "shaman", "guide", "chief"};
    static constexpr float kLineGuard = 0.1f;

    // Builds the five speaker forms and takes "skip_button" and "text_backa"
    // from the source window (the stage map); a missing one is logged and
    // left out.
    explicit DialogScreen(GUIWindow* stageScreen);
    ~DialogScreen() override;

    // A click once the speakers are idle: the next line, or after the last
    // one the speakers leave.
    bool HandleInput() override;
    // Every speaker form has gone.
    [[nodiscard]] bool IsDisappearDone(float dt) override;
    // Puts a new line on screen once the speakers are idle; hides the screen
    // when the speakers have left. The working phase ends only by Hide.
    [[nodiscard]] bool IsWorkingDone(float dt) override;
    // Starts the dialogue named by "dialog_id"; one that does not exist, or
    // has no line of a known speaker, hides the screen at once.
    void Show() override;
    // The speaker forms go at once, so the disappear phase ends in the next frame.
    void Hide() override;

    [[nodiscard]] GameForm* GetSpeakerForm(const std::string& speaker) const;
    [[nodiscard]] GUIWindow* GetStageScreen() const { return m_stage; }
    // The speaker of the line on screen; empty before the first one.
    [[nodiscard]] const std::string& GetSpeaker() const { return m_speaker; }
    // The line shown or about to be shown; the line count once all are done.
    [[nodiscard]] std::size_t GetLine() const { return m_line; }
    [[nodiscard]] bool IsFinished() const { return m_finished; }
    [[nodiscard]] bool AreSpeakersIdle() const;

private:
    void TakeFromStage(const char* name);
    void OnSkip(GUIWindow* button);
    void HideSpeakers();
    // The first line at or after index whose speaker has a form.
    [[nodiscard]] std::size_t NextShownLine(std::size_t index) const;
    void PutLineOnScreen();
    void LogUnknownSpeakers(const std::string& name) const;
    static void PlaySpeakerAnimation(GameForm& form, const std::string& animation);

    std::map<std::string, GameForm*> m_speakerForms; // children
    GUIWindow* m_stage;                               // borrowed
    // A copy: the screen never reads into a configuration that may change under it.
    DialogueInfo m_dialogue;
    std::size_t m_line = 0;
    std::size_t m_linesEnd = 0;
    std::string m_speaker;
    float m_lineTimer = 0.0f;
    bool m_lineChanged = false;
    bool m_finished = false;
};
