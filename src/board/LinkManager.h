#pragma once
#include "board/LevelFile.h"
#include "core/Singletone.h"
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class Cell;
class Chip;
class CrossEmitter;
class Connection;
class GUIWindow;
class Link;
class MovePath;

// The links of the current level and every matching question of the board:
// the runs there are, the runs through a cell, the run a kind would make, and
// whether any swap would make one (the move search, which also gives the hint).
class LinkManager : public Singletone<LinkManager> {
public:
    // Makes the particle window under the layer "particles_window" when the
    // window tree has that layer.
    LinkManager();
    // Deletes the particle window unless the window tree has gone first.
    ~LinkManager() override;

    // Replaces the links by one per list and clears the hint.
    void BuildFromLevel(const std::vector<LevelCellList>& lists);
    [[nodiscard]] int32_t CountMatches(bool apply);
    // 0 for a cell without an idle chip or a blocked one; else the sum over the links.
    [[nodiscard]] int32_t MatchesAt(Cell* cell, bool apply);
    // The first link's run above 1 that the kind would make in the cell, or 0.
    [[nodiscard]] int32_t MaxRunOfKindAt(const Cell* cell, int32_t kind) const;
    // True when no swap along an enabled connection makes a run; otherwise
    // the first such connection becomes the hint connection.
    [[nodiscard]] bool FindMove();
    // Every marked chip not yet scoring starts scoring, in cell order.
    void StartScoring();
    // The path from the entry start along the link to its end in that
    // direction (+1 or -1), not past a ring's joint; the caller owns it.
    [[nodiscard]] std::unique_ptr<MovePath> BuildPathAlong(const Link& link, int32_t start,
                                                           int32_t direction) const;

    // For each link through the chip's cell, in order, an emitter whose two
    // systems emit for min(forward path length, limit) x factor seconds,
    // appended to emitters; none for a chip that no cell holds.
    void LaunchCrossEmitters(const Chip& chip, std::vector<std::unique_ptr<CrossEmitter>>& emitters, float limit,
                             float factor) const;

    Connection* hintConnection = nullptr; // borrowed
    GUIWindow* particleWindow = nullptr;  // owned by its parent in the window tree
    std::vector<std::unique_ptr<Link>> links;

private:
    [[nodiscard]] bool SwapMakesRun(Cell* a, Cell* b);

    std::weak_ptr<GUIWindow*> m_particleWindowAlive;
    // For each cell, the positions of the links through it, in link order:
    // a link through neither cell of a swap cannot make a run of it.
    std::unordered_map<const Cell*, std::vector<size_t>> m_linksThrough;
};
