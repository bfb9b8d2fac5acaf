#include "game/GameBoardHost.h"
#include "game/GameLogicConfig.h"

namespace {

BoardTuning TuningOf(const GameLogicConfig& config) {
    BoardTuning tuning;
    tuning.chip_speed = config.chip_speed;
    tuning.chip_acceleration = config.chip_acceleration;
    tuning.chip_swap_time = config.chip_swap_time;
    tuning.hint_time = config.hint_time;
    tuning.chain_reaction_time = config.chain_reaction_time;
    tuning.level_position = config.level_position;
    tuning.lightning_height = config.lightning_height;
    tuning.lightning_time = config.lightning_time;
    tuning.column_count = config.column_count;
    tuning.max_diff = config.max_diff;
    tuning.leak_speed = config.leak_speed;
    tuning.mass_speed = config.mass_speed;
    tuning.col_speed = config.col_speed;
    tuning.mass = config.mass;
    tuning.dust_speed = config.dust_speed;
    tuning.dust_acceleration = config.dust_acceleration;
    return tuning;
}

} // namespace

GameBoardHost::~GameBoardHost() {
    BoardHost::Forget(this);
}

const BoardTuning& GameBoardHost::GetTuning() const {
    if (!m_tuning) {
        m_tuning = TuningOf(*GameLogicConfig::Instance());
        WarnAboutStalledMoves(*m_tuning);
    }
    return *m_tuning;
}

std::vector<float> GameBoardHost::GetUpgradeList(int32_t index) const {
    const auto& upgrades = GameLogicConfig::Instance()->upgrades;
    if (index < 0 || static_cast<size_t>(index) >= upgrades.size()) return {};
    return upgrades[static_cast<size_t>(index)];
}
