/*
 * Ties a board place to the chip in it. The box follows the position, and the first chip placed
 * receives the level record's values. Changing which chip a cell holds and animating it are
 * separate calls: the swap methods start the chips' states and leave the pointers alone.
 */
#include "board/Cell.h"
#include "board/Chip.h"
#include "board/Connection.h"
#include "board/MovePath.h"
#include "core/Matrix4.h"

Cell::Cell(const LevelCellRecord& record)
    : type(record.type), chipKind(record.chipKind), key(record.key), bomb(record.bomb), tough(record.tough),
      ice(record.ice), currentType(record.type), position{record.x, record.y} {
    // The corners are local and PlaceBounds moves them, so a cell at (100, 50) covers x 81 to 119
    // and y 31 to 69.
    bounds.Extend({-kHalfSize, -kHalfSize, 0.0f});
    bounds.Extend({kHalfSize, kHalfSize, 0.0f});
    PlaceBounds();
}

void Cell::PlaceBounds() {
    bounds.SetMatrix(Matrix4::Translation(position.x, position.y, 0.0f));
}

void Cell::SetChip(Chip* newChip) {
    // The chip that leaves keeps its own cell pointer; Chip::Release clears that itself.
    chip = newChip;
    if (chip == nullptr) return;
    chip->cell = this;
    if (!valuesPending) return;
    valuesPending = false;
    chip->SetItemValue(Chip::kKey, static_cast<int32_t>(key));
    chip->SetItemValue(Chip::kBomb, static_cast<int32_t>(bomb));
    chip->SetItemValue(Chip::kIce, static_cast<int32_t>(ice));
    chip->SetItemValue(Chip::kTough, static_cast<int32_t>(tough));
    // A record kind of 0 leaves the chip the kind it already has.
    if (chipKind != 0) chip->SetItemValue(Chip::kKind, static_cast<int32_t>(chipKind));
    chip->RefreshLayers();
}

bool Cell::ExchangeChips(Cell& other) {
    if (chip == nullptr || other.chip == nullptr) return false;
    // Both pointers are read first because the first SetChip overwrites other.chip.
    Chip* mine = chip;
    Chip* theirs = other.chip;
    other.SetChip(mine);
    SetChip(theirs);
    return true;
}

void Cell::SwapAlong(const Connection& connection) {
    Cell& other = *connection.GetOther(this);
    Swap(connection.PathInto(this), other, connection.PathInto(&other));
}

void Cell::Swap(const MovePath* mine, Cell& other, const MovePath* theirs) {
    moved = true;
    other.moved = true;
    if (chip != nullptr) chip->StartSwap(mine);
    if (other.chip != nullptr) other.chip->StartSwap(theirs);
}

void Cell::UnswapAlong(const Connection& connection) {
    Cell& other = *connection.GetOther(this);
    if (chip != nullptr) chip->StartUnswap(connection.PathFrom(this));
    if (other.chip != nullptr) other.chip->StartUnswap(connection.PathFrom(&other));
}

void Cell::StartChipMove(std::unique_ptr<MovePath> path, const Vector2& from, const Vector2& to,
                         bool addEnds) {
    if (chip != nullptr) chip->StartMove(std::move(path), from, to, addEnds);
}

void Cell::Move(const Vector2& offset) {
    position.x += offset.x;
    position.y += offset.y;
    PlaceBounds();
}

bool Cell::Contains(const Vector2& point) const {
    const Vector3& low = bounds.GetWorldMin();
    const Vector3& high = bounds.GetWorldMax();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

bool Cell::IsChipIdle() const {
    return chip != nullptr && chip->IsIdle();
}
