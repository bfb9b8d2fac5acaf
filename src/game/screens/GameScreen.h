#pragma once
#include "framework/GameForm.h"
#include <cstdint>

class GameLogic;
struct StageInfo;

// The play screen as the game flow drives it: a level is started on it and
// its numbered phase is set from outside. The board and the phases
// themselves come with the play screen's own work.
class GameScreen : public GameForm {
public:
    explicit GameScreen(GameLogic* logic) : GameForm("game_screen", nullptr), m_logic(logic) {}

    virtual void StartLevel(const StageInfo* stage) { m_stage = stage; }
    virtual void SetPhase(int32_t phase) { m_phase = phase; }
    virtual void Shake() {}

    [[nodiscard]] int32_t GetPhase() const { return m_phase; }
    [[nodiscard]] const StageInfo* GetStage() const { return m_stage; }
    [[nodiscard]] GameLogic* GetLogic() const { return m_logic; }

private:
    GameLogic* m_logic;                 // borrowed
    const StageInfo* m_stage = nullptr; // borrowed from the configuration
    int32_t m_phase = 0;
};
