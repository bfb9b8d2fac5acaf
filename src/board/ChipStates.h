#pragma once
#include "board/ChipState.h"
#include "core/Vector2.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <memory>

class MovePath;

// The states a chip moves, scores and flies off in. Every motion runs along
// a path the state owns; all timing reads the host's frame time.

// Moves to the neighbour cell of a swap in the tuning's swap time, whatever
// the distance.
class ChipSwap : public ChipState {
public:
    using ChipState::ChipState;
    ~ChipSwap() override;

    // A copy of the path: the connection keeps its own.
    void Start(const MovePath& along);
    [[nodiscard]] ChipState* Update() override;
    [[nodiscard]] int32_t GetType() const override { return kSwap; }
    void Reset() override;

protected:
    // Advances by the share of the path that one frame of the swap time
    // covers; the chip follows. True on arrival. Once the swap time has run
    // the rest of the path is taken, so the steps' rounding never adds a frame.
    bool Advance();
    void TakePath(const MovePath& along);

    std::unique_ptr<MovePath> path;
    float elapsed = 0.0f;
};

// There and back: a swap that made no run, and the ghosts of the move hint.
class ChipUnswap : public ChipSwap {
public:
    using ChipSwap::ChipSwap;

    void Start(const MovePath& along);
    [[nodiscard]] ChipState* Update() override;
    [[nodiscard]] int32_t GetType() const override { return kUnswap; }

private:
    bool outward = false;
};

// Along a move line, or into the board, faster the longer it runs.
class ChipMove : public ChipState {
public:
    using ChipState::ChipState;
    ~ChipMove() override;

    void Start(std::unique_ptr<MovePath> along, const Vector2& from, const Vector2& to, bool addEnds);
    [[nodiscard]] ChipState* Update() override;
    [[nodiscard]] int32_t GetType() const override { return kMove; }
    void Reset() override;
    [[nodiscard]] const MovePath* GetPath() const { return path.get(); }

private:
    std::unique_ptr<MovePath> path;
    float time = 0.0f;
};

// A scored chip: destroyed, or kept by what it carries, after a short delay.
class ChipScore : public ChipState {
public:
    ChipScore(Chip* owner, ChipState* following);

    void Enter() override;
    ChipState* Finish() override;
    [[nodiscard]] ChipState* Update() override;
    [[nodiscard]] int32_t GetType() const override { return kScore; }
    // The profile is read from the host at each use.
    void Reset() override {}

    // The bomb type a chip's runs earn with the owned power-ups: the sum of
    // (run length - 1) over its runs and the number of runs. 0: none.
    [[nodiscard]] static int32_t PowerUpFor(int32_t sum, size_t runs);

private:
    void Apply();
    void PlayScoreSound(bool keyChip);

    float delay = 0.0f;
    ResourceHandle<cSoundResource> keySound;
    ResourceHandle<cSoundResource> plainSound;
};

// Flies off the board and is released at the end of the flight.
class ChipReshuffle : public ChipState {
public:
    using ChipState::ChipState;
    ~ChipReshuffle() override;

    void Enter() override;
    ChipState* Finish() override;
    [[nodiscard]] ChipState* Update() override;
    [[nodiscard]] int32_t GetType() const override { return kReshuffle; }
    void Reset() override;

private:
    std::unique_ptr<MovePath> path;
    float time = 0.0f;
};
