#pragma once
#include "board/LevelFile.h"
#include <cstdint>
#include <vector>

class Cell;

// An ordered list of cells along which runs of equal chips are matched. When
// the first and the last entry are the same cell the link is a ring, and a
// run may go on across that joint.
class Link {
public:
    // The cell manager's cells at the indices, in order.
    explicit Link(const LevelCellList& indices);
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link() = default;

    // The first position of the cell, or -1.
    [[nodiscard]] int32_t IndexOf(const Cell* cell) const;
    [[nodiscard]] bool IsRing() const;
    // The count (cells - 1) of the run of idle chips through the cell, 0 below
    // 2. With apply the run's chips are marked, the chip of each moved cell is
    // handed the match once, and the lightnings along the run are fired.
    int32_t FindMatch(Cell* cell, bool apply);
    // The sum of FindMatch over every entry, with the counted flags cleared
    // before and after.
    int32_t CountMatches(bool apply);
    // The run the cell would make holding a chip of that kind; moving chips
    // count, the cell itself is not looked at, nothing is marked.
    [[nodiscard]] int32_t FindMatchOfKind(const Cell* cell, int32_t kind) const;

    std::vector<Cell*> cells; // borrowed, in level order

private:
    struct Run {
        int32_t lo = 0;
        int32_t hi = 0;
        int32_t count = 0;
    };
    // Steps 2 to 7 of both searches: the ends of the run of cells accepted by
    // the test around index i.
    template <class Accepts> [[nodiscard]] Run Extend(int32_t i, Accepts accepts) const;
    void MarkSegment(int32_t from, int32_t to, int32_t count, bool lightningAfterLast);
    void ClearCounted();
};
