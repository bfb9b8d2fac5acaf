#pragma once
#include "board/LevelFile.h"
#include "core/Singletone.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Cell;
class Chip;
class MovePath;

// The lines along which chips move into emptied cells, merged into one tree
// per entry cell, and the refill that moves chips down the trees and makes
// new ones above the entry cells.
class MoveLineManager : public Singletone<MoveLineManager> {
public:
    // One cell position in a tree.
    struct Node {
        Cell* cell = nullptr;    // borrowed
        Chip* awaited = nullptr; // borrowed: a chip moving towards the cell that the tree waits for
        Node* parent = nullptr;  // null for a root
        uint32_t depth = 0;
        bool done = false; // scratch, while Build orders the nodes
        bool listed = false;
        std::vector<std::unique_ptr<Node>> children; // in the order the lines were read
    };

    // Where a tree's new chips enter.
    struct Entry {
        Vector2 rootPosition;
        Vector2 firstChildPosition;
        // From the first child towards the root, as long as their connection.
        Vector2 spacing;
        Vector2 spawnPoint; // where the tree's next new chip is made
        Node* root = nullptr;
        // The tree's nodes in refill order, each after its children; fixed
        // with the tree by Build.
        std::vector<Node*> order;
    };

    MoveLineManager();
    ~MoveLineManager() override;

    // Replaces the trees, the line paths and the entries; the connections
    // between the cell manager's cells must exist.
    void Build(const std::vector<LevelCellList>& lines);
    // Moves chips into the empty cells and makes new ones while the chip
    // manager spawns; every cell that gets a chip is appended to cells once.
    void Refill(std::vector<Cell*>& cells);
    // A kind 0 to 4 that makes no run in the cell, when there is one.
    [[nodiscard]] int32_t ChooseNewKind(const Cell& cell) const;

    std::vector<std::unique_ptr<Node>> roots;
    // One per move line, in the level's order, for the move-line particles.
    std::vector<std::unique_ptr<MovePath>> linePaths;
    std::vector<Entry> entries; // one per root, in root order

private:
    void MergeLine(const std::vector<Cell*>& line);
    [[nodiscard]] Entry MakeEntry(Node& root) const;
    void PushSpawnPoint(Node& node);
    // False when the tree waits for a moving chip, or for a reshuffle.
    bool FillTree(std::vector<Cell*>& filled);
    void MoveDown(Node& node, Node& from, std::vector<Cell*>& filled);
    void CreateAt(Node& node, std::vector<Cell*>& filled);
    // Appends the way down to the node from the start point, or from the root.
    static void AppendFallPath(const Node& node, const std::optional<Vector3>& start, MovePath& path);

    Entry* m_current = nullptr; // the entry being refilled
};
