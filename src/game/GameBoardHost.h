#pragma once
#include "board/BoardHost.h"
#include "core/Singletone.h"

// The game's side of the board's seam: the tuning factors taken from the
// game configuration once, when the host is made. Registered by the program
// at start; it unregisters itself when it goes. The panel's reports and
// counts and the profile's bought levels go to the panel and the current
// profile; until those exist they do nothing and read 0, as the board's own
// default host does.
class GameBoardHost : public Singletone<GameBoardHost>, public BoardHost {
public:
    GameBoardHost();
    ~GameBoardHost() override;

    [[nodiscard]] const BoardTuning& GetTuning() const override { return m_tuning; }

private:
    BoardTuning m_tuning;
};
