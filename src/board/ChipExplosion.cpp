/*
 * Spreads explosions over the board, hitting chips as a front passes their cells. A constructor
 * lists the cells in range once, nearest first; after that each Update moves the front on by the
 * frame time and then tries the chips standing in the cells it has covered. The cross kind asks in
 * addition that a flying head's trail touches the chip. Cells are remembered between frames but
 * chips are not, so a chip that has moved into a listed cell can be hit too.
 */
#include "board/ChipExplosion.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipState.h"
#include "board/CrossEmitter.h"
#include "board/Link.h"
#include "board/LinkManager.h"
#include "core/BoundingVolume.h"
#include "core/PickSegment.h"
#include <algorithm>
#include <cmath>

namespace {

// The explosions follow the timer manager's frame time, as the board host gives it.
float FrameTime() {
    return BoardHost::Get().GetFrameTime();
}

// The pointers are borrowed and stay in an explosion's hits across frames, so the cells must
// outlive it.
std::vector<Cell*> BoardCells() {
    std::vector<Cell*> cells;
    for (const auto& cell : CellManager::Instance()->cells)
        cells.push_back(cell.get());
    return cells;
}

// A single point lies within the x and y range, limits included; a longer
// trail touches the bounds with one of its segments.
bool TrailTouches(const std::vector<Vector3>& trail, const BoundingVolume& bounds) {
    if (trail.size() == 1) {
        const Vector3& point = trail.front();
        const Vector3& low = bounds.GetWorldMin();
        const Vector3& high = bounds.GetWorldMax();
        return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    }
    // An empty trail skips this loop and touches nothing. A segment is passed as start and offset:
    // (100, 50) to (130, 50) becomes (100, 50) with (30, 0).
    for (size_t i = 1; i < trail.size(); ++i) {
        const Vector3& from = trail[i - 1];
        const Vector3& to = trail[i];
        if (bounds.IntersectsSegment({from, {to.x - from.x, to.y - from.y, to.z - from.z}})) return true;
    }
    return false;
}

} // namespace

// Callers pass a cell's chip untested, so an empty cell's null ends here.
bool ChipExplosion::CanHit(const Chip* chip) {
    if (chip == nullptr || chip->cell == nullptr || chip->IsFree() || !chip->IsShown() || chip->marked) return false;
    const int32_t type = chip->GetStateType();
    return type == ChipState::kNone || type == ChipState::kMove;
}

void ChipExplosion::Hit(Chip& chip, int32_t reason) {
    chip.Mark(reason);
    chip.StartScore();
}

// Distance is measured in x and y alone, and a cell exactly at the radius is left out.
ExplosionHits ChipExplosion::CellsWithin(const std::vector<Cell*>& cells, const Vector3& position, float radius) {
    ExplosionHits hits;
    for (Cell* cell : cells) {
        const float distance = std::hypot(cell->position.x - position.x, cell->position.y - position.y);
        if (distance < radius) hits.emplace_back(distance, cell);
    }
    // HitReached and the cross loop stop at the first cell beyond the front, which is right only
    // for a sorted list.
    std::sort(hits.begin(), hits.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return hits;
}

// With radius 300 and frames of 0.016 the front gains 16 each time: 288 after 18 frames still
// runs, 304 after 19 ends it. Callers must do their hits even when this returns false, or the
// cells of the last step are missed.
bool ChipExplosion::Advance() {
    front += kFrontSpeed * FrameTime();
    return front < radius;
}

ChipExplosionSimple::ChipExplosionSimple(const Vector3& position, float explosionRadius)
    : ChipExplosion(position, explosionRadius), hits(CellsWithin(BoardCells(), position, explosionRadius)) {}

// Each cell is tried once, as the front passes it: a chip that was busy
// then is spared, even when it is idle again before the explosion ends.
template <class Accepts> void ChipExplosionSimple::HitReached(int32_t reason, Accepts accepts) {
    for (; reached < hits.size() && hits[reached].first <= front; ++reached) {
        Chip* chip = hits[reached].second->chip;
        if (CanHit(chip) && accepts(*chip)) Hit(*chip, reason);
    }
}

bool ChipExplosionSimple::Update() {
    const bool runs = Advance();
    HitReached(5, [](const Chip&) { return true; });
    return runs;
}

ChipExplosionDiscard::ChipExplosionDiscard(int32_t colour, const Vector3& position, float explosionRadius)
    : ChipExplosionSimple(position, explosionRadius), kind(colour) {}

// The base Update is not called, as it would hit chips of every colour.
bool ChipExplosionDiscard::Update() {
    const bool runs = Advance();
    HitReached(6, [this](const Chip& chip) { return chip.GetKind() == kind; });
    return runs;
}

ChipExplosionCross::ChipExplosionCross(const Chip& chip, float explosionRadius)
    : ChipExplosion({0.0f, 0.0f, 0.0f}, explosionRadius) {
    LinkManager::Instance()->LaunchCrossEmitters(chip, emitters, explosionRadius, 0.001f);
    const Vector3 position = chip.GetPosition();
    for (const auto& emitter : emitters)
        emitterHits.push_back(CellsWithin(emitter->link->cells, position, explosionRadius));
}

ChipExplosionCross::~ChipExplosionCross() = default;

// In the frame a head stops, its trail is kept for one last test; the next call clears it. The
// particle system is still updated after its emission ends.
void ChipExplosionCross::FlyHead(CrossEmitter& emitter, size_t head, float dt) const {
    MovePath& path = *emitter.paths[head];
    ParticleSystem* system = emitter.systems[head].get();
    if (system != nullptr) system->Update();
    if (!path.arrived && path.travelled <= radius) {
        path.Update(kHeadSpeed * dt);
        if (system != nullptr) system->position = path.position;
        if ((path.arrived || path.travelled > radius) && system != nullptr) system->emitting = false;
        return;
    }
    // A head that stopped covers nothing more.
    path.trail.clear();
    if (system != nullptr) system->emitting = false;
}

bool ChipExplosionCross::Update() {
    const float dt = FrameTime();
    const bool runs = Advance();
    for (size_t e = 0; e < emitters.size(); ++e) {
        for (size_t head = 0; head < emitters[e]->paths.size(); ++head) {
            FlyHead(*emitters[e], head, dt);
            const std::vector<Vector3>& trail = emitters[e]->paths[head]->trail;
            for (const auto& [distance, cell] : emitterHits[e]) {
                if (distance > front) break;
                // CanHit must come first, since it turns away null before GetBounds is called.
                // Unlike HitReached, this tries a covered cell again each frame, so a chip that
                // was busy can be hit later.
                if (CanHit(cell->chip) && TrailTouches(trail, cell->chip->GetBounds())) Hit(*cell->chip, 2);
            }
        }
    }
    return runs;
}
