#include "game/GameBoardHost.h"
#include "game/GameLogicConfig.h"

GameBoardHost::GameBoardHost() {
    const GameLogicConfig& config = *GameLogicConfig::Instance();
    m_tuning.chip_speed = config.chip_speed;
    m_tuning.chip_acceleration = config.chip_acceleration;
    m_tuning.chip_swap_time = config.chip_swap_time;
    m_tuning.hint_time = config.hint_time;
    m_tuning.chain_reaction_time = config.chain_reaction_time;
    m_tuning.level_position = config.level_position;
    m_tuning.lightning_height = config.lightning_height;
    m_tuning.lightning_time = config.lightning_time;
    m_tuning.column_count = config.column_count;
    m_tuning.max_diff = config.max_diff;
    m_tuning.leak_speed = config.leak_speed;
    m_tuning.mass_speed = config.mass_speed;
    m_tuning.col_speed = config.col_speed;
    m_tuning.mass = config.mass;
    m_tuning.dust_speed = config.dust_speed;
    m_tuning.dust_acceleration = config.dust_acceleration;
    WarnAboutStalledMoves(m_tuning);
}

GameBoardHost::~GameBoardHost() {
    BoardHost::Forget(this);
}
