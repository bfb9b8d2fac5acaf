/*
 * Finds runs of equal chips along an ordered list of cells and marks them. FindMatch asks about
 * the chips as they lie, FindMatchOfKind about a kind the cell might hold; both grow the run with
 * Extend and differ in the test they pass. CountMatches relies on the counted flags to hand each
 * moved cell's chip one match per link.
 */
#include "board/Link.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"

namespace {

int32_t KindOf(const Cell* cell) {
    return cell->chip != nullptr ? cell->chip->GetKind() : Chip::kNoChipKind;
}

// A chip that can take part in a run of the kind, idle or not.
bool Fits(const Cell* cell, int32_t kind) {
    if (cell->chip == nullptr || cell->IsBlocked()) return false;
    const int32_t own = cell->chip->GetKind();
    return own != Chip::kNoChipKind && own != Chip::kStoneKind && own == kind;
}

bool Matches(const Cell* cell, int32_t kind) {
    return Fits(cell, kind) && cell->chip->IsIdle();
}

} // namespace

// The cell manager's cells must be in place. An index beyond them is dropped silently, so the list
// can be shorter than the indices.
Link::Link(const LevelCellList& indices) {
    const auto& all = CellManager::Instance()->cells;
    cells.reserve(indices.size());
    for (const uint32_t index : indices)
        if (index < all.size()) cells.push_back(all[index].get());
}

int32_t Link::IndexOf(const Cell* cell) const {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == cell) return static_cast<int32_t>(i);
    return -1;
}

bool Link::IsRing() const {
    return cells.size() >= 2 && cells.front() == cells.back();
}

template <class Accepts> Link::Run Link::Extend(int32_t i, Accepts accepts) const {
    const auto n = static_cast<int32_t>(cells.size());
    const auto at = [&](int32_t j) { return accepts(cells[static_cast<size_t>(j)]); };
    Run run{i, i, 0};
    for (int32_t j = i - 1; j >= 0 && at(j); --j)
        run.lo = j;
    for (int32_t j = i + 1; j < n && at(j); ++j)
        run.hi = j;
    // Entries 0 and n - 1 of a ring are one cell, so a side that reached the joint goes on from
    // the entry beyond it. The bound against the other end keeps the two sides from overlapping.
    if (IsRing()) {
        if (run.lo == 0)
            for (int32_t j = n - 2; j > run.hi && at(j); --j)
                run.lo = j;
        if (run.hi == n - 1)
            for (int32_t j = 1; j < run.lo && at(j); ++j)
                run.hi = j;
    }
    // lo above hi means the run wraps, and the extra -1 drops the doubled joint cell. In a ring of
    // 6 entries, lo 4 and hi 1 give (6 - 4) + 1 - 1 = 2, for three cells.
    run.count = run.lo <= run.hi ? run.hi - run.lo : (n - run.lo) + run.hi - 1;
    if (run.count < 2) run.count = 0;
    return run;
}

int32_t Link::FindMatch(Cell* cell, bool apply) {
    const Chip* chip = cell->chip;
    if (chip == nullptr || chip->GetKind() == Chip::kStoneKind || cell->IsBlocked() || !chip->IsIdle() ||
        (chip->marked && !cell->moved))
        return 0;
    const int32_t i = IndexOf(cell);
    if (i < 0) return 0;
    const int32_t kind = KindOf(cell);
    const Run run = Extend(i, [kind](const Cell* c) { return Matches(c, kind); });
    if (run.count == 0 || !apply) return run.count;
    if (run.lo <= run.hi) {
        MarkSegment(run.lo, run.hi, run.count, false);
    } else {
        // Stops at n - 2 because entry n - 1 is entry 0 again, which the second call marks; the
        // true still fires the lightning across the joint.
        MarkSegment(run.lo, static_cast<int32_t>(cells.size()) - 2, run.count, true);
        MarkSegment(0, run.hi, run.count, false);
    }
    return run.count;
}

void Link::MarkSegment(int32_t from, int32_t to, int32_t count, bool lightningAfterLast) {
    // Gathered before the loop below sets counted, so the moved cells of a segment all hand over
    // the same list.
    std::vector<Chip*> chips;
    for (int32_t k = from; k <= to; ++k) {
        const Cell* cell = cells[static_cast<size_t>(k)];
        if (!cell->counted) chips.push_back(cell->chip);
    }
    ConnectionManager& connections = *ConnectionManager::Instance();
    for (int32_t k = from; k <= to; ++k) {
        Cell* cell = cells[static_cast<size_t>(k)];
        cell->chip->Mark(0);
        if (cell->moved && !cell->counted) {
            cell->counted = true;
            cell->chip->AddMatch(this, count, chips);
        }
        if (k < to || lightningAfterLast) {
            Connection* connection = connections.Find(cell, cells[static_cast<size_t>(k) + 1]);
            if (connection != nullptr) connection->FireLightning();
        }
    }
}

void Link::ClearCounted() {
    // The flag sits on the cell, which other links can share, so it must not carry over between
    // links.
    for (Cell* cell : cells)
        cell->counted = false;
}

int32_t Link::CountMatches(bool apply) {
    ClearCounted();
    int32_t sum = 0;
    for (Cell* cell : cells)
        sum += FindMatch(cell, apply);
    ClearCounted();
    return sum;
}

int32_t Link::FindMatchOfKind(const Cell* cell, int32_t kind) const {
    const int32_t i = IndexOf(cell);
    if (i < 0) return 0;
    return Extend(i, [kind](const Cell* c) { return Fits(c, kind); }).count;
}
