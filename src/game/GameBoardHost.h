#pragma once
#include "board/BoardHost.h"
#include "core/Singletone.h"
#include <optional>

// The game's side of the board's seam. The tuning factors are taken from the
// game configuration once, when the board first asks: the host is registered
// before the start-up description chooses the language the configuration
// reads its texts in. Registered by the program at start; it unregisters
// itself when it goes. The panel's reports and counts and the profile's
// bought levels go to the panel and the current profile; until those exist
// they do nothing and read 0, as the board's own default host does.
class GameBoardHost : public Singletone<GameBoardHost>, public BoardHost {
public:
    GameBoardHost() = default;
    ~GameBoardHost() override;

    [[nodiscard]] const BoardTuning& GetTuning() const override;
    [[nodiscard]] std::vector<float> GetUpgradeList(int32_t index) const override;

private:
    mutable std::optional<BoardTuning> m_tuning;
};
