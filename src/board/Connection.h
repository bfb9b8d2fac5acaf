#pragma once
#include "board/LevelFile.h"
#include "core/Matrix4.h"
#include "core/Vector2.h"
#include <array>
#include <memory>

class Cell;
class ModelInstance;
class MovePath;

// The edge between two cells: the curve between them in both directions,
// whether it allows swaps and the move search, and its lightning ribbon.
class Connection {
public:
    // Cells and control points from the record; the caller builds the paths
    // and the ribbon.
    Connection(const LevelConnectionRecord& record, Cell* a, Cell* b);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    [[nodiscard]] Cell* GetCell(int index) const { return cells[static_cast<size_t>(index)]; }
    // Cell a unless the cell given is cell a.
    [[nodiscard]] Cell* GetOther(const Cell* cell) const { return cell != cells[0] ? cells[0] : cells[1]; }
    [[nodiscard]] bool HasCell(const Cell* cell) const { return cell == cells[0] || cell == cells[1]; }
    // The path that ends in the cell (a to b into b, b to a into a); null for
    // a cell the connection does not join.
    [[nodiscard]] const MovePath* PathInto(const Cell* cell) const;
    // The path that starts at the cell; null for a cell it does not join.
    [[nodiscard]] const MovePath* PathFrom(const Cell* cell) const;
    // Shows the lightning for the connection manager's lightning time.
    void FireLightning();

    float length = 0.0f;
    std::unique_ptr<MovePath> pathAB;
    std::unique_ptr<MovePath> pathBA;
    std::array<Cell*, 2> cells{};
    std::array<Vector2, 4> controlAB{};
    std::array<Vector2, 4> controlBA{};
    uint32_t disabled = 0;
    float lightningTimer = 0.0f;
    std::unique_ptr<ModelInstance> lightningModel;
    Matrix4 lightningMatrix;
};
