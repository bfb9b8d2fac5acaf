/*
 * Sets up the control points of the curve between two cells, once for each direction, and picks
 * which of the two paths runs into or out of a given cell. Both paths stay null until the
 * connection manager fills them in.
 */
#include "board/Connection.h"
#include "board/Cell.h"
#include "board/ConnectionManager.h"
#include "board/MovePath.h"
#include "render/model/ModelInstance.h"

namespace {

Vector2 Plus(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
}

} // namespace

Connection::Connection(const LevelConnectionRecord& record, Cell* a, Cell* b)
    : cells{a, b}, disabled(record.disabled) {
    // Each offset counts from its own cell: a at (100, 50) with offsetA (20, 0) puts the second
    // point at (120, 50).
    controlAB = {a->position, Plus(a->position, record.offsetA), Plus(b->position, record.offsetB),
                 b->position};
    controlBA = {controlAB[3], controlAB[2], controlAB[1], controlAB[0]};
}

Connection::~Connection() = default;

const MovePath* Connection::PathInto(const Cell* cell) const {
    if (cell == cells[1]) return pathAB.get();
    if (cell == cells[0]) return pathBA.get();
    return nullptr;
}

const MovePath* Connection::PathFrom(const Cell* cell) const {
    if (cell == cells[0]) return pathAB.get();
    if (cell == cells[1]) return pathBA.get();
    return nullptr;
}

void Connection::FireLightning() {
    ConnectionManager::Instance()->FireLightning(*this);
}
