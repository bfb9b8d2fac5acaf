#pragma once
#include "framework/GameForm.h"

// The dialogue screen: the game flow sets its "dialog_id" and waits until it
// is hidden. Until dialogues are played it hides itself as soon as it shows,
// so every dialogue passes at once.
class DialogScreen : public GameForm {
public:
    explicit DialogScreen(GUIWindow* stageScreen)
        : GameForm("dialog_screen", nullptr), m_stage(stageScreen) {}

    void Show() override {
        GameForm::Show();
        Hide();
    }
    [[nodiscard]] GUIWindow* GetStageScreen() const { return m_stage; }

private:
    GUIWindow* m_stage; // borrowed
};
