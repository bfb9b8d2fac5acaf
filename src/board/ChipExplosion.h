#pragma once
#include "core/Vector3.h"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Cell;
class Chip;
class CrossEmitter;

// The cells an explosion reaches, each with its distance from the centre,
// nearest first.
using ExplosionHits = std::vector<std::pair<float, Cell*>>;

// A front that spreads from a centre at 1000 units per second and starts
// scoring the chips it reaches. The chip manager steps each one until its
// Update returns false.
class ChipExplosion {
public:
    static constexpr float kFrontSpeed = 1000.0f;

    ChipExplosion(const Vector3& position, float explosionRadius) : radius(explosionRadius), centre(position) {}
    ChipExplosion(const ChipExplosion&) = delete;
    ChipExplosion& operator=(const ChipExplosion&) = delete;
    virtual ~ChipExplosion() = default;

    // True while it runs.
    virtual bool Update() = 0;

    // In a cell, not free, shown, not marked, idle or moving.
    [[nodiscard]] static bool CanHit(const Chip* chip);
    // Marks the chip with the reason and starts its score.
    static void Hit(Chip& chip, int32_t reason);
    // The cells whose distance from the position is below radius.
    [[nodiscard]] static ExplosionHits CellsWithin(const std::vector<Cell*>& cells, const Vector3& position,
                                                   float radius);

    float radius;
    float front = 0.0f;
    Vector3 centre;

protected:
    // The front moved on by the frame; true while it is short of the radius.
    bool Advance();
};

// Every chip within the radius: the point bomb and the explosion spell.
class ChipExplosionSimple : public ChipExplosion {
public:
    ChipExplosionSimple(const Vector3& position, float explosionRadius);
    bool Update() override;

    ExplosionHits hits;
    size_t reached = 0; // the hits the front has passed

protected:
    // Hits the reached chips that pass the test, with the reason.
    template <class Accepts> void HitReached(int32_t reason, Accepts accepts);
};

// The chips of one colour within the radius: the colour bomb and the discard spell.
class ChipExplosionDiscard : public ChipExplosionSimple {
public:
    ChipExplosionDiscard(int32_t colour, const Vector3& position, float explosionRadius);
    bool Update() override;

    int32_t kind;
};

// The chips along every link through a chip, reached by heads flying at 500
// units per second from its cell both ways.
class ChipExplosionCross : public ChipExplosion {
public:
    static constexpr float kHeadSpeed = 500.0f;

    ChipExplosionCross(const Chip& chip, float explosionRadius);
    ~ChipExplosionCross() override;
    bool Update() override;

    std::vector<std::unique_ptr<CrossEmitter>> emitters;
    std::vector<ExplosionHits> emitterHits; // one per emitter

private:
    void FlyHead(CrossEmitter& emitter, size_t head, float dt) const;
};
