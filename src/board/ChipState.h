#pragma once
#include <cstdint>

class Chip;

// One state of a chip's state machine. The chip updates its current state
// once per frame and goes on with the state the update returns.
class ChipState {
public:
    // State types.
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kSwap = 1;
    static constexpr int32_t kUnswap = 2;
    static constexpr int32_t kMove = 3;
    static constexpr int32_t kScore = 4;
    static constexpr int32_t kReshuffle = 5;

    // next: the state that follows (the chip's idle state), borrowed; chip
    // borrowed, null for the chip's own idle state.
    ChipState(Chip* owner, ChipState* following) : next(following), chip(owner) {}
    ChipState(const ChipState&) = delete;
    ChipState& operator=(const ChipState&) = delete;
    virtual ~ChipState() = default;

    virtual void Enter() { result = this; }
    // Leaves: the next state becomes the result.
    virtual ChipState* Finish() {
        result = next;
        return next;
    }
    [[nodiscard]] virtual ChipState* Update() { return result; }
    [[nodiscard]] virtual int32_t GetType() const = 0;
    virtual void Reset() = 0;

protected:
    ChipState* result = this; // borrowed
    ChipState* next;          // borrowed
    Chip* chip;               // borrowed
};

// Idle.
class ChipNone : public ChipState {
public:
    ChipNone() : ChipState(nullptr, this) {}

    [[nodiscard]] ChipState* Update() override { return this; }
    [[nodiscard]] int32_t GetType() const override { return kNone; }
    void Reset() override {}
};
