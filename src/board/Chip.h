#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class Cell;
class Link;
class MovePath;

// A piece on the board: its item values, where it stands, and what match
// finding wrote on it. Layers and states are not built yet: a chip is always
// in the state it is given, and the state starts do nothing.
class Chip {
public:
    // Item slots.
    static constexpr int kKind = 0;
    static constexpr int kKey = 1;
    static constexpr int kTough = 2;
    static constexpr int kIce = 3;
    static constexpr int kBomb = 4;

    static constexpr int32_t kStoneKind = 9;
    // Reported for a cell without a chip; a chip never carries it.
    static constexpr int32_t kNoChipKind = 11;

    // State types.
    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kScore = 4;

    Chip() = default;
    Chip(const Chip&) = delete;
    Chip& operator=(const Chip&) = delete;
    virtual ~Chip() = default;

    void SetItemValue(int slot, int32_t value) { items[static_cast<size_t>(slot)] = value; }
    [[nodiscard]] int32_t GetItemValue(int slot) const { return items[static_cast<size_t>(slot)]; }
    [[nodiscard]] int32_t GetKind() const { return items[kKind]; }
    void RefreshLayers() {}

    [[nodiscard]] bool IsIdle() const { return stateType == kIdle; }
    [[nodiscard]] bool IsScoring() const { return stateType == kScore; }
    void StartSwap(const MovePath* /*path*/) {}
    void StartUnswap(const MovePath* /*path*/) {}
    // The move start takes the path over.
    void StartMove(std::unique_ptr<MovePath> path, float targetX, float targetY, float a, float b, bool flag);
    void StartScore() {}

    // Match finding marks the chip for scoring with a reason (0 a run).
    void Mark(int32_t why) {
        marked = true;
        reason = why;
    }
    // A run through this chip's moved cell: count adds to the match sum,
    // the link is remembered once. The run's chips are not kept.
    void AddMatch(Link* link, int32_t count, const std::vector<Chip*>& chips);
    void ClearMatch();

    std::array<int32_t, 5> items{};
    Cell* cell = nullptr; // borrowed; set by the cell that holds the chip
    bool marked = false;
    int32_t reason = 0;
    int32_t matchSum = 0;
    std::vector<Link*> matchRuns; // borrowed
    int32_t stateType = kIdle;
};
