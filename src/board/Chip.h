#pragma once
#include "board/ChipItem.h"
#include "core/BoundingVolume.h"
#include "core/Matrix4.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Cell;
class ChipMove;
class ChipNone;
class ChipReshuffle;
class ChipScore;
class ChipState;
class ChipSwap;
class ChipUnswap;
class Link;
class MovePath;

// A piece on the board: its item values with a layer for each, and its state
// machine. Board chips are pooled by the chip manager; the two ghosts of the
// move hint are its own, never free.
class Chip {
public:
    // Item slots.
    static constexpr int kKind = 0;
    static constexpr int kKey = 1;
    static constexpr int kTough = 2;
    static constexpr int kIce = 3;
    static constexpr int kBomb = 4;

    static constexpr int32_t kStoneKind = 9;
    // The frame of the chip pictures that shows a kind: the stone's is 7.
    [[nodiscard]] static constexpr float FrameOfKind(int32_t kind) {
        return kind == kStoneKind ? 7.0f : static_cast<float>(kind);
    }
    // Reported for a cell without a chip; a chip never carries it.
    static constexpr int32_t kNoChipKind = 11;

    // Layer slots: 1 main, 2 key, 3 ice, 4 tough, 5 bomb; slot 0 is the key
    // layer again and draws nothing.
    static constexpr int kLayerSlots = 6;
    // The item slot each layer slot shows; entry 0 is never read.
    static constexpr std::array<int, kLayerSlots> kLayerItem{1, 0, 1, 3, 2, 4};
    // Bomb first, key last, on top.
    static constexpr std::array<int, kLayerSlots> kDrawOrder{5, 0, 1, 4, 3, 2};

    explicit Chip(bool hint = false);
    Chip(const Chip&) = delete;
    Chip& operator=(const Chip&) = delete;
    virtual ~Chip();

    virtual void SetLoop(const std::string& name, bool loop);
    virtual void PlayAnimation(const std::string& name);

    // Ready for the board, not yet shown.
    void Init(const Vector2& position, int32_t kind);
    // Keeps the chip manager's counters in step (a hint chip counts nothing).
    void SetItemValue(int slot, int32_t value);
    // All five at once; no counter changes.
    void SetItemValues(const ChipItemValues& values);
    [[nodiscard]] int32_t GetItemValue(int slot) const { return items[static_cast<size_t>(slot)]; }
    [[nodiscard]] int32_t GetKind() const { return items[kKind]; }

    void RefreshLayers();
    // The layers, and the selector learns that the board changed.
    void Refresh();
    void SetShown(bool show);
    [[nodiscard]] bool IsShown() const { return shown; }
    void SetTransform(const Matrix4& matrix);
    // Translation (x, y, 0) on the identity.
    void PlaceAt(const Vector3& position);
    [[nodiscard]] Vector3 GetPosition() const { return {transform[12], transform[13], 0.0f}; }
    [[nodiscard]] const Matrix4& GetTransform() const { return transform; }
    [[nodiscard]] const BoundingVolume& GetBounds() const { return bounds; }

    void Update(bool run);
    void Render();
    // Every visible layer from the bomb down to the main one; true when any reacted.
    bool Explode();

    void StartSwap(const MovePath* path);
    void StartUnswap(const MovePath* path);
    // The move takes the path over; a chip flying off drops it. With addEnds,
    // from and to become the path's two events.
    void StartMove(std::unique_ptr<MovePath> path, const Vector2& from, const Vector2& to, bool addEnds);
    void StartScore();
    void StartReshuffle();
    // Back to the pool.
    void Release();

    bool StartKeyGlow(float delay);
    void SetHighlight(float alpha);
    [[nodiscard]] float GetAnimationTime() const;

    // A run through this chip's moved cell: count adds to the match sum,
    // the link is remembered once. The run's chips are not kept.
    void AddMatch(Link* link, int32_t count, const std::vector<Chip*>& chips);
    void ClearMatch();
    [[nodiscard]] bool PassedSecondMarker() const;
    // A destroyed chip's stone, ice and tough leave the on-board counts.
    void UncountOnBoard();

    // Match finding marks the chip for scoring with a reason (0 a run).
    void Mark(int32_t why) {
        marked = true;
        reason = why;
    }

    [[nodiscard]] int32_t GetStateType() const;
    [[nodiscard]] bool IsIdle() const { return GetStateType() == 0; }
    [[nodiscard]] bool IsScoring() const { return GetStateType() == 4; }
    [[nodiscard]] bool IsHint() const { return hint; }
    [[nodiscard]] bool IsFree() const { return free; }
    // True once after a chip in play is released: the chip manager puts it
    // back on its free list then, and only then.
    [[nodiscard]] bool TakeRelease() { return std::exchange(released, false); }
    // Null while the slot has no layer.
    [[nodiscard]] ChipItem* GetLayer(int layerSlot) const;

    Cell* cell = nullptr; // borrowed; set by the cell that holds the chip
    int32_t reason = 0;
    bool marked = false;
    std::vector<Link*> matchRuns; // borrowed
    int32_t matchSum = 0;
    ChipItemValues items{};

private:
    [[nodiscard]] std::array<ChipState*, 6> States() const;

    bool hint;
    bool free;
    bool released = false; // released from play, not yet back on the free list
    bool shown = false;
    Matrix4 transform;
    BoundingVolume bounds;
    std::array<std::unique_ptr<ChipItem>, kLayerSlots> layers; // slot 0 stays empty: see keyLayer
    ChipItem* keyLayer = nullptr;                              // borrowed: slot 0, the layer of slot 2

    std::unique_ptr<ChipNone> none;
    std::unique_ptr<ChipSwap> swap;
    std::unique_ptr<ChipUnswap> unswap;
    std::unique_ptr<ChipMove> move;
    std::unique_ptr<ChipScore> score;
    std::unique_ptr<ChipReshuffle> reshuffle;
    ChipState* current = nullptr; // borrowed: one of the six
};
