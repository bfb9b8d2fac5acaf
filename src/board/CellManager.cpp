/*
 * Builds the level's cells, centres them on the tuned level position, joins neighbours and sums up
 * the chips' state. Build must come before LinkNeighbours, which runs once per build because it
 * only appends to the neighbour lists.
 */
#include "board/CellManager.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/Chip.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"
#include "core/BoundingVolume.h"

CellManager::CellManager() = default;
CellManager::~CellManager() = default;

void CellManager::Build(const std::vector<LevelCellRecord>& records, const BoardStage& stage) {
    cells.clear();
    keyCount = 0;
    for (const LevelCellRecord& record : records) {
        LevelCellRecord copy = record;
        if (stage.keys_count != 0) copy.key = 0;
        cells.push_back(std::make_unique<Cell>(copy));
        if (record.key == 1) ++keyCount;
    }
    if (stage.keys_count != 0) keyCount = static_cast<uint32_t>(stage.keys_count);
    CenterCells();
}

void CellManager::CenterCells() {
    const Vector2 target = BoardHost::Get().GetTuning().level_position;
    BoundingBox box;
    // The target itself is part of the box: with target x 100 and cells from 0 to 60, the middle
    // is 50 and every cell moves by 50.
    box.Extend({target.x, target.y, 0.0f});
    for (const auto& cell : cells)
        if (!cell->IsBlocked()) box.Extend({cell->position.x, cell->position.y, 0.0f});
    const Vector2 offset{target.x - (box.min.x + box.max.x) * 0.5f,
                         target.y - (box.min.y + box.max.y) * 0.5f};
    // Blocked cells do not shape the box but move along, keeping the layout intact.
    for (const auto& cell : cells)
        cell->Move(offset);
}

void CellManager::LinkNeighbours() {
    for (const auto& connection : ConnectionManager::Instance()->connections) {
        Cell* a = connection->GetCell(0);
        Cell* b = connection->GetCell(1);
        if (a->IsBlocked() || b->IsBlocked() || connection->disabled == 1) continue;
        a->AddNeighbour(b);
        b->AddNeighbour(a);
    }
}

void CellManager::UpdateFlags() {
    allChipsIdle = true;
    lacksChip = false;
    for (const auto& cell : cells) {
        if (cell->IsBlocked()) continue;
        // An empty cell does not count as busy, so both flags can be true together.
        if (cell->chip == nullptr)
            lacksChip = true;
        else if (allChipsIdle)
            allChipsIdle = cell->chip->IsIdle();
    }
}
