/*
 * Builds small levels and a board with hand-placed chips, with no frames, input or chip manager
 * involved. RowLevel makes the data, the constructor feeds it to the shared managers, and Place
 * adds chips that this object owns.
 */
#include "board/support/TestBoard.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/ConnectionManager.h"
#include "board/LinkManager.h"

namespace board_test {

// With 3 cells and ring, the connections are 0-1, 1-2 and 2-0, the link is 0 1 2 0 and the move
// line is 0 1 2.
LevelData RowLevel(uint32_t cells, bool ring) {
    LevelData level;
    LevelCellList all;
    for (uint32_t i = 0; i < cells; ++i) {
        LevelCellRecord cell;
        cell.x = 40.0f * static_cast<float>(i);
        level.cells.push_back(cell);
        all.push_back(i);
        if (i > 0) level.connections.push_back({i - 1, i, {}, {}, 0});
    }
    if (ring) {
        level.connections.push_back({cells - 1, 0, {}, {}, 0});
        all.push_back(0);
    }
    level.links.push_back(all);
    // Copies only the first cells entries, which drops the closing 0 that ring adds.
    level.moveLines.push_back(LevelCellList(all.begin(), all.begin() + cells));
    return level;
}

TestBoard::TestBoard(const LevelData& level, const BoardStage& stage) {
    CellManager::Instance()->Build(level.cells, stage);
    ConnectionManager::Instance()->BuildFromLevel(level.connections);
    LinkManager::Instance()->BuildFromLevel(level.links);
    CellManager::Instance()->LinkNeighbours();
}

Chip& TestBoard::Place(uint32_t cell, int32_t kind) {
    // Each chip has its own allocation, so the cell's pointer and the returned reference survive
    // growth of the vector.
    m_chips.push_back(std::make_unique<Chip>());
    Chip& chip = *m_chips.back();
    Cell& target = CellAt(cell);
    chip.Init(target.position, kind);
    target.SetChip(&chip);
    chip.SetShown(true);
    return chip;
}

void TestBoard::Fill(const std::vector<int32_t>& kinds) {
    for (size_t i = 0; i < kinds.size(); ++i)
        Place(static_cast<uint32_t>(i), kinds[i]);
}

Cell& TestBoard::CellAt(uint32_t index) const {
    return *CellManager::Instance()->cells.at(index);
}

} // namespace board_test
