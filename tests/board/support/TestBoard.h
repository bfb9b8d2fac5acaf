#pragma once
#include "board/BoardTuning.h"
#include "board/Chip.h"
#include "board/LevelFile.h"
#include <memory>
#include <vector>

namespace board_test {

// Cells at (40 i, 0), each joined to the next by a straight connection; one
// link and one move line through all of them, in order. With ring the last
// cell is joined back to the first and the link closes there.
[[nodiscard]] LevelData RowLevel(uint32_t cells, bool ring = false);

// The managers built from a level in the play screen's order, and chips of
// the test's own, made ready and placed as the chip manager places its own.
class TestBoard {
public:
    explicit TestBoard(const LevelData& level, const BoardStage& stage = {});

    // A new chip of the kind placed in the cell (which then applies its
    // first-chip values), shown.
    Chip& Place(uint32_t cell, int32_t kind);
    // One chip per cell, kinds in order.
    void Fill(const std::vector<int32_t>& kinds);
    [[nodiscard]] Cell& CellAt(uint32_t index) const;

private:
    std::vector<std::unique_ptr<Chip>> m_chips;
};

} // namespace board_test
