#pragma once
#include "board/BoardHost.h"
#include "core/Singletone.h"

// The game's side of the board's seam: the tuning factors taken from the
// game configuration once, when the host is made. Registered by the program
// at start; it unregisters itself when it goes.
class GameBoardHost : public Singletone<GameBoardHost>, public BoardHost {
public:
    GameBoardHost();
    ~GameBoardHost() override;

    [[nodiscard]] const BoardTuning& GetTuning() const override { return m_tuning; }

private:
    BoardTuning m_tuning;
};
