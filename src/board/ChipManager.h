#pragma once
#include "board/BoardTuning.h"
#include "board/ChipExplosion.h"
#include "board/ChipItem.h"
#include "board/ChipModelGroup.h"
#include "core/BoundingVolume.h"
#include "core/Singletone.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// How many chips of one sort are on the board and were made in the level,
// the level's limit, and (keys only) a bonus to the chance.
struct ChipCounter {
    int32_t onBoard = 0;
    int32_t created = 0;
    int32_t limit = 0;
    int32_t bonus = 0;
};

class Cell;
class Chip;
class Connection;

// The chips of the board: a pool with one chip per cell, handed out to the
// cells and taken back when released; the counters and chances of stones,
// ice, tough chips and keys; the item values a reshuffle sends back; the
// queued chip explosions; the two ghosts of the move hint; the idle ripple;
// the layer prototypes, the key groups and the sparkle every key layer copies.
class ChipManager : public Singletone<ChipManager> {
public:
    // Prototypes by layer slot less one.
    static constexpr int kPrototypes = 5;
    // Seconds the ripple takes to cross the screen.
    static constexpr float kRippleTime = 1.5f;

    ChipManager();
    ~ChipManager() override;

    // A fresh pool of one free chip per cell, new hint chips and the stage's limits.
    void SetupLevel(const BoardStage& stage, size_t cellCount);
    // A pool chip at the position, placed in the cell and shown; a saved
    // entry of a reshuffle when one waits, else the kind with the chances of
    // a stone, a key, a tough or a frozen chip. Null while not spawning.
    Chip* CreateChip(Cell& cell, const Vector2& position, int32_t kind);
    // The last free chip, or a new one added to the pool.
    Chip* TakeChip();
    // Every shown chip flies off and its values wait for the refill: mode 1 as
    // they were; from mode 2 without stones, tough and ice; mode 3 also turns
    // one in ten into an owned bomb type.
    void Reshuffle(int32_t mode);
    void Update();
    void Render();
    void RenderHintChips();
    void UpdateIdleFlags();
    // The first placed idle chip whose value in the slot equals the value
    // (equal) or differs from it.
    [[nodiscard]] Chip* FindIdleChip(int slot, int32_t value, bool equal) const;
    void StartRipple();
    void GlowKeys();
    void StopShake();
    // The ghosts swap the connection's two chips there and back.
    void PlaceHintChips(const Connection& connection);
    // A shown, idle chip not yet marked is marked for the bomb spell and scores.
    bool MarkForBomb(Chip& chip);
    // Every chip goes; the cells are emptied.
    void ClearChips();

    // 0 to 50 percent, lower the more are on the board; 0 at the limit.
    [[nodiscard]] static int32_t SpawnChance(const ChipCounter& counter);
    // At most 99 percent, lower the more keys are on the board; 0 once the
    // level has made its keys.
    [[nodiscard]] static int32_t KeyChance(const ChipCounter& counter);
    // onBoard and created each one lower, neither below 0.
    static void Uncount(ChipCounter& counter);

    // The prototype of a layer slot, 1 to 5.
    [[nodiscard]] const ChipItem& GetPrototype(int layerSlot) const;
    // The key crystal of a colour 0 to 4.
    [[nodiscard]] const ChipModelGroup& GetKeyGroup(int32_t kind) const;
    [[nodiscard]] const ChipModelGroup& GetSparkleGroup() const { return sparkleGroup; }
    [[nodiscard]] const BoundingVolume& GetChipBounds() const { return chipBounds; }

    // The chip explosions of power-ups and spells, stepped until their Update
    // returns false.
    void QueuePointExplosion(const Vector3& position, float radius);
    void QueueCrossExplosion(const Chip& chip, float radius);
    void QueueColourExplosion(int32_t kind, const Vector3& position, float radius);
    std::vector<std::unique_ptr<ChipExplosion>> explosions;

    // The score sounds play once per panel update whichever chip asks: the
    // panel's update count at each sound's last play.
    std::array<std::optional<uint32_t>, 2> lastScoreSound;

    [[nodiscard]] bool IsRippleRunning() const { return rippleRunning; }
    [[nodiscard]] const Vector3& GetRippleCentre() const { return rippleCentre; }
    [[nodiscard]] Chip* GetHintChip(size_t index) const { return hintChips.at(index).get(); }

    ChipCounter stoneCounter;
    ChipCounter iceCounter;
    ChipCounter toughCounter;
    ChipCounter keyCounter;
    // New chips may be made: set while a level plays, cleared when it is won or lost.
    bool spawning = false;
    std::vector<std::unique_ptr<Chip>> pool;
    // Item values waiting to come back on new chips.
    std::vector<ChipItemValues> freeItems;
    bool allIdle = true;
    // allIdle as it was when the last Update began: the selector tells from
    // it that the board has just become idle.
    bool idleAtUpdateStart = true;
    bool reshuffling = false; // some chip flies off
    // Indices into the pool of the free chips.
    std::vector<int32_t> freeList;

private:
    // Deletes the pool and the hint chips, with no cell left pointing at them.
    void DeleteChips();
    [[nodiscard]] std::vector<int32_t> OwnedBombTypes() const;
    void ApplyChances(Chip& chip);

    std::vector<ResourceHandle<cSoundResource>> sounds; // held loaded
    ChipModelGroup sparkleGroup;
    std::array<ChipModelGroup, 5> keyGroups;
    std::array<std::unique_ptr<ChipItem>, kPrototypes> prototypes;
    BoundingVolume chipBounds;
    float rippleTime = 0.0f; // seconds left
    Vector3 rippleCentre;
    bool rippleRunning = false;
    std::array<std::unique_ptr<Chip>, 2> hintChips;
};
