#pragma once
#include "board/BoardTuning.h"
#include "board/LevelFile.h"
#include "core/Singletone.h"
#include <cstdint>
#include <memory>
#include <vector>

class Cell;

// The cells of the current level, in the level's order (connections, links
// and move lines name them by index), with the flags the selector reads each
// frame and the number of keys the level asks for.
class CellManager : public Singletone<CellManager> {
public:
    CellManager();
    ~CellManager() override;

    // Replaces the cells by one per record and centres the board. With the
    // stage's keys_count set, no first chip gets a key and the count is the
    // stage's; otherwise the cells whose key value is exactly 1 are counted.
    void Build(const std::vector<LevelCellRecord>& records, const BoardStage& stage);
    // Moves every cell so that the middle of the box around the level
    // position and the playable cells lies on the level position.
    void CenterCells();
    // Fills the neighbour lists from the connection manager's connections.
    void LinkNeighbours();
    // Per frame, before the chips and the selector.
    void UpdateFlags();

    std::vector<std::unique_ptr<Cell>> cells;
    bool allChipsIdle = true;
    bool lacksChip = false; // a playable cell has no chip
    uint32_t keyCount = 0;
};
