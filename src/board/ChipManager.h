#pragma once
#include "board/ChipExplosion.h"
#include "board/ChipItem.h"
#include "board/ChipModelGroup.h"
#include "core/BoundingVolume.h"
#include "core/Singletone.h"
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

// The chips of the board: their counters, the layer prototypes, the key
// groups and the sparkle every key layer copies.
class ChipManager : public Singletone<ChipManager> {
public:
    // Prototypes by layer slot less one.
    static constexpr int kPrototypes = 5;

    ChipManager();
    ~ChipManager() override;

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

    ChipCounter stoneCounter;
    ChipCounter iceCounter;
    ChipCounter toughCounter;
    ChipCounter keyCounter;
    bool spawning = false;

private:
    std::vector<ResourceHandle<cSoundResource>> sounds; // held loaded
    ChipModelGroup sparkleGroup;
    std::array<ChipModelGroup, 5> keyGroups;
    std::array<std::unique_ptr<ChipItem>, kPrototypes> prototypes;
    BoundingVolume chipBounds;
};
