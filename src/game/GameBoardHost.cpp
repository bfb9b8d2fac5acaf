#include "game/GameBoardHost.h"
#include "game/GameLogicConfig.h"

GameBoardHost::GameBoardHost() {
    // The configuration has no factors to read yet: every factor keeps the
    // value a missing one has.
    (void)GameLogicConfig::Instance();
    WarnAboutStalledMoves(m_tuning);
}

GameBoardHost::~GameBoardHost() {
    BoardHost::Forget(this);
}
