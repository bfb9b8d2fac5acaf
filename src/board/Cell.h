#pragma once
#include "board/LevelFile.h"
#include "core/BoundingVolume.h"
#include "core/Vector2.h"
#include <cstdint>
#include <memory>
#include <vector>

class Chip;
class Connection;
class MovePath;

// One place on the board that can hold one chip, with the level's values
// for the first chip placed in it.
class Cell {
public:
    // Half the side of the square a cell covers around its position.
    static constexpr float kHalfSize = 19.0f;

    explicit Cell(const LevelCellRecord& record);
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    virtual ~Cell() = default;

    // Null empties the cell. The first chip ever placed takes the level's values.
    void SetChip(Chip* newChip);
    // Both cells must hold a chip; false and nothing changed otherwise. The
    // chips stay where they are drawn: only the cells' pointers change.
    bool ExchangeChips(Cell& other);
    // Marks both cells moved and starts both chips swapping along the
    // connection, each on the path into the cell it now belongs to.
    void SwapAlong(const Connection& connection);
    // The same with the paths given; this cell's chip takes mine.
    void Swap(const MovePath* mine, Cell& other, const MovePath* theirs);
    // Both chips, back in their own cells, go out along the connection and
    // return (each starts on the path from its cell); moved is not touched.
    void UnswapAlong(const Connection& connection);
    // Hands the path to the chip's move (from and to become its two events with addEnds);
    // without a chip the path goes.
    void StartChipMove(std::unique_ptr<MovePath> path, const Vector2& from, const Vector2& to, bool addEnds);
    void Move(const Vector2& offset);
    // Inside the bounds, edges included.
    [[nodiscard]] bool Contains(const Vector2& point) const;
    [[nodiscard]] bool IsChipIdle() const;
    [[nodiscard]] bool IsBlocked() const { return currentType == level_file::kBlockedCell; }
    void AddNeighbour(Cell* cell) { neighbours.push_back(cell); }

    uint32_t type;
    uint32_t chipKind;
    uint32_t key;
    uint32_t bomb;
    uint32_t tough;
    uint32_t ice;
    uint32_t currentType;
    BoundingVolume bounds;
    Vector2 position;
    bool moved = false;            // a swap started here; cleared by the selector's match check
    bool valuesPending = true;     // until the first chip is placed
    Chip* chip = nullptr;          // borrowed: the chip manager owns chips
    bool counted = false;          // handled within one link's match pass
    std::vector<Cell*> neighbours; // joined by an enabled connection

private:
    void PlaceBounds();
};
