/*
 * Keeps the chips of a level in a pool and steps and draws them, along with the hint chips, the
 * explosions and the ripple. SetupLevel comes first, as it rebuilds the pool and the counters.
 * CreateChip then takes a free place and gives its chip either the values left by a reshuffled one
 * or the outcome of the spawn chances, which the counters steer. Update steps the chips, returns
 * released places to the free list and runs the explosions last.
 */
#include "board/ChipManager.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipBomb.h"
#include "board/ChipLayers.h"
#include "board/ChipState.h"
#include "board/Connection.h"
#include "core/Random.h"
#include "core/cLog.h"
#include "gui/GUIFormResource.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

namespace {

// Held for the manager's lifetime; the layers hold their own.
constexpr const char* kSoundNames[] = {
    "audio\\game\\chip_ice_destroy", "audio\\game\\chip_tough_destroy", "audio\\game\\powerup_simple",
    "audio\\game\\powerup_linear",   "audio\\game\\powerup_discard",    "audio\\game\\powerup_linear",
    "audio\\game\\powerup_discard",
};

// The upgrade item whose list gives the key bonus, and the general upgrade
// ("crystals") whose bought level indexes it.
constexpr int32_t kKeyBonusList = 3;
constexpr int32_t kCrystalsUpgrade = 4;
// The distance across the 1024 x 768 screen, and the width of the ripple's ring.
constexpr float kRippleReach = 1280.0f;
constexpr float kRippleWidth = 150.0f;

ResourceHandle<GUIFormResource> Layout(const char* name) {
    ResourceHandle<GUIFormResource> layout;
    layout.SetByName(name);
    return layout;
}

// The key bonus of the bought "crystals" level, truncated.
int32_t KeyBonus() {
    // The level is the list index: with {0, 50, 120}, level 2 gives 120. Level 0 returns before
    // the list is asked for.
    const BoardHost& host = BoardHost::Get();
    const int32_t level = host.GetGeneralUpgradeLevel(kCrystalsUpgrade);
    if (level == 0) return 0;
    const std::vector<float> list = host.GetUpgradeList(kKeyBonusList);
    if (level < 0 || static_cast<size_t>(level) >= list.size()) {
        LOG_WARNING("Upgrade list %d has no value for level %d of \"crystals\"; the key bonus is 0",
                    static_cast<int>(kKeyBonusList), static_cast<int>(level));
        return 0;
    }
    const float value = list[static_cast<size_t>(level)];
    // Past this the key chance is capped anyway; a bigger value would not fit the counter.
    constexpr float kLargest = 1000000.0f;
    // Written as a negated <= so that NaN fails too; casting NaN or a value beyond int32_t would
    // be undefined.
    if (!(std::fabs(value) <= kLargest)) {
        LOG_WARNING("Key bonus %g of \"crystals\" level %d is out of range; 0 is used",
                    static_cast<double>(value), static_cast<int>(level));
        return 0;
    }
    return static_cast<int32_t>(value);
}

// A chance of 0 or less fails without a draw.
bool Chance(int32_t percent) {
    // The test for above 0 also guards the cast: -1 would become 4294967295.
    return percent > 0 && Random::Chance(static_cast<uint32_t>(percent));
}

} // namespace

ChipManager::ChipManager() {
    const ResourceHandle<GUIFormResource> glow = Layout("chips\\crystals_glow");
    for (size_t k = 0; k < keyGroups.size(); ++k) {
        // The filters count from 1, the kinds from 0: kind 0 asks for "_1_", kind 4 for "_5_".
        if (glow) keyGroups[k].LoadLayoutFiltered(*glow, "_" + std::to_string(k + 1) + "_");
        keyGroups[k].SetLoop("main", true);
        keyGroups[k].Play("main");
    }
    prototypes[0] = std::make_unique<ChipMain>();
    prototypes[1] = std::make_unique<ChipKey>();
    prototypes[2] = std::make_unique<ChipIce>();
    prototypes[3] = std::make_unique<ChipTough>();
    prototypes[4] = std::make_unique<ChipBomb>();
    chipBounds.Copy(MeasuredTemplateModel("chips\\chips\\i_chip")->bounds);
    for (const char* name : kSoundNames) {
        sounds.emplace_back();
        sounds.back().SetByName(name);
    }
    sparkleGroup.AddMember(*CopyTemplateModel("chips\\chips_2\\w_chip_crystal_sfx_01"));
    const ResourceHandle<GUIFormResource> second = Layout("chips\\chips_2");
    if (second) sparkleGroup.LoadCurves(*second);
}

// The chips' layers are clones of the prototypes: they go first.
ChipManager::~ChipManager() {
    explosions.clear();
    hintChips = {};
    pool.clear();
}

void ChipManager::SetupLevel(const BoardStage& stage, size_t cellCount) {
    // Explosions hold pointers to cells, and freeItems holds values of the old level's chips;
    // neither may reach the new level.
    explosions.clear();
    freeItems.clear();
    DeleteChips();
    allIdle = true;
    // The pool is empty here, so i is the chip's place in it. TakeChip pops from the back: with 64
    // cells it hands out place 63 first.
    for (size_t i = 0; i < cellCount; ++i) {
        pool.push_back(std::make_unique<Chip>());
        freeList.push_back(static_cast<int32_t>(i));
    }
    for (std::unique_ptr<Chip>& hint : hintChips) {
        hint = std::make_unique<Chip>(true);
        hint->Init({0.0f, 0.0f}, 0);
    }
    stoneCounter = {0, 0, stage.stone, 0};
    iceCounter = {0, 0, stage.ice, 0};
    toughCounter = {0, 0, stage.tough, 0};
    keyCounter = {0, 0, stage.keys_count, KeyBonus()};
}

Chip* ChipManager::CreateChip(Cell& cell, const Vector2& position, int32_t kind) {
    if (!spawning) return nullptr;
    Chip* chip = TakeChip();
    chip->Init(position, kind);
    cell.SetChip(chip);
    chip->SetShown(true);
    // Values left by Reshuffle go first and replace the given kind. They skip the chances, so the
    // special chips that flew off come back instead of new ones being drawn.
    if (!freeItems.empty()) {
        const size_t index = Random::Next() % freeItems.size();
        chip->SetItemValues(freeItems[index]);
        freeItems.erase(freeItems.begin() + static_cast<std::ptrdiff_t>(index));
        return chip;
    }
    ApplyChances(*chip);
    chip->Refresh();
    return chip;
}

// Every chance is taken from the counters before any is tested, and only a
// test of a chance above 0 draws.
void ChipManager::ApplyChances(Chip& chip) {
    const int32_t stone = SpawnChance(stoneCounter);
    const int32_t ice = SpawnChance(iceCounter);
    const int32_t tough = SpawnChance(toughCounter);
    const int32_t key = KeyChance(keyCounter);
    // The stone chance draws before the chip's own values are looked at.
    if (Chance(stone) && chip.GetItemValue(Chip::kKey) == 0 && chip.GetItemValue(Chip::kIce) == 0 &&
        chip.GetItemValue(Chip::kTough) == 0)
        chip.SetItemValue(Chip::kKind, Chip::kStoneKind);
    if (chip.GetKind() == Chip::kStoneKind) return;
    if (Chance(key)) chip.SetItemValue(Chip::kKey, 1);
    // Shell and ice exclude each other, and ice is tried when the shell fails: with chances of 33
    // and 50, ice comes in 50% of the other 67%, about a third of the chips.
    if (Chance(tough))
        chip.SetItemValue(Chip::kTough, 1);
    else if (Chance(ice))
        chip.SetItemValue(Chip::kIce, 1);
}

// The pool may grow, but its chips sit behind unique_ptr, so the pointers held by cells stay
// valid.
Chip* ChipManager::TakeChip() {
    if (!freeList.empty()) {
        const auto index = static_cast<size_t>(freeList.back());
        freeList.pop_back();
        return pool[index].get();
    }
    pool.push_back(std::make_unique<Chip>());
    return pool.back().get();
}

std::vector<int32_t> ChipManager::OwnedBombTypes() const {
    const BoardHost& host = BoardHost::Get();
    std::vector<int32_t> owned;
    // Power-up 1 makes the cross bomb (2), power-up 2 the colour bomb (3), power-up 0 the point bomb (1).
    for (const auto& [powerUp, bombType] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{0, 1}})
        if (host.GetPowerUpLevel(powerUp) > 1) owned.push_back(bombType);
    return owned;
}

// Modes below 2 just send the chips off with their values. From 2 up, stones turn into colours 0
// to 4, and shells and ice are dropped; mode 3 also gives about one chip in ten an owned bomb. The
// edits go into the copy kept in freeItems for CreateChip to hand out, not into the flying chip.
void ChipManager::Reshuffle(int32_t mode) {
    reshuffling = true;
    const std::vector<int32_t> owned = OwnedBombTypes();
    for (const std::unique_ptr<Chip>& chip : pool) {
        // A chip already flying off has its values waiting: taking them again would double them.
        if (!chip->IsShown() || chip->GetStateType() == ChipState::kReshuffle) continue;
        ChipItemValues entry = chip->items;
        chip->StartReshuffle();
        if (mode >= 2) {
            if (entry[Chip::kKind] == Chip::kStoneKind) {
                entry[Chip::kKind] = static_cast<int32_t>(Random::Next() % 5);
                Uncount(stoneCounter);
            }
            if (entry[Chip::kTough] != 0) {
                entry[Chip::kTough] = 0;
                Uncount(toughCounter);
            }
            if (entry[Chip::kIce] != 0) {
                entry[Chip::kIce] = 0;
                Uncount(iceCounter);
            }
        }
        if (mode == 3 && !owned.empty() && Random::Next() % 10 == 0)
            entry[Chip::kBomb] = owned[Random::Next() % owned.size()];
        freeItems.push_back(entry);
    }
}

void ChipManager::Update() {
    rippleTime -= BoardHost::Get().GetFrameTime();
    idleAtUpdateStart = allIdle;
    allIdle = true;
    reshuffling = false;
    for (size_t i = 0; i < pool.size(); ++i) {
        Chip& chip = *pool[i];
        chip.Update(true);
        if (chip.IsFree()) {
            // Adding the place in every frame the chip stays free would let TakeChip hand out one
            // chip twice, so TakeRelease decides when it goes back.
            if (chip.TakeRelease()) freeList.push_back(static_cast<int32_t>(i));
            continue;
        }
        allIdle = allIdle && chip.IsIdle();
        if (chip.GetStateType() == ChipState::kReshuffle) reshuffling = true;
    }
    for (const std::unique_ptr<Chip>& hint : hintChips)
        if (hint) hint->Update(true);
    // By index: an explosion may queue another while it runs.
    for (size_t i = 0; i < explosions.size();) {
        // After an erase the next explosion has moved into place i, so i stays.
        if (explosions[i]->Update())
            ++i;
        else
            explosions.erase(explosions.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ChipManager::Render() {
    // rippleTime keeps falling below 0 once a ripple is over; the clamp holds progress at 1.
    const float progress = std::clamp((kRippleTime - rippleTime) / kRippleTime, 0.0f, 1.0f);
    const float ring = kRippleReach * progress - kRippleWidth;
    for (const std::unique_ptr<Chip>& chip : pool) {
        if (!chip->IsShown()) continue;
        chip->Render();
        if (!rippleRunning) continue;
        const Vector3 at = chip->GetPosition();
        const float dx = at.x - rippleCentre.x;
        const float dy = at.y - rippleCentre.y;
        const float dz = 0.0f - rippleCentre.z;
        const float distance = std::sqrt(dx * dx + dy * dy + dz * dz);
        // The highlight is a band 300 wide, brightest in the middle. At progress 0.5 ring is 490:
        // distance 490 gives 0, 565 gives 0.5, 640 gives 1, 715 gives 1.5 folded back to 0.5, and
        // from 790 on it is 0.
        float highlight = std::clamp((distance - ring) / kRippleWidth, 0.0f, 2.0f);
        if (highlight > 1.0f) highlight = 2.0f - highlight;
        chip->SetHighlight(highlight);
    }
    if (progress >= 1.0f) rippleRunning = false;
}

void ChipManager::RenderHintChips() {
    for (const std::unique_ptr<Chip>& hint : hintChips)
        if (hint && hint->IsShown()) hint->Render();
}

// For a fresh answer between updates: explosions run after Update has worked out allIdle, so chips
// they hit are not yet reflected in it. An empty pool counts as idle.
void ChipManager::UpdateIdleFlags() {
    allIdle = std::all_of(pool.begin(), pool.end(),
                          [](const std::unique_ptr<Chip>& chip) { return chip->IsIdle(); });
}

// With equal false it looks for any other value: kKey, 0, false finds a chip that has a key. The
// first in pool order wins, and null means none.
Chip* ChipManager::FindIdleChip(int slot, int32_t value, bool equal) const {
    for (const std::unique_ptr<Chip>& chip : pool)
        if (chip->cell != nullptr && chip->IsIdle() && (chip->GetItemValue(slot) == value) == equal)
            return chip.get();
    return nullptr;
}

void ChipManager::StartRipple() {
    if (rippleRunning) return;
    rippleRunning = true;
    rippleTime = kRippleTime;
    // The centre lies at x 0 and y 0 to 767. From (0, 0) the far corner (1024, 768) is 1280 away,
    // which is kRippleReach.
    rippleCentre = {0.0f, static_cast<float>(Random::Next() % 768), 0.0f};
}

void ChipManager::GlowKeys() {
    for (const std::unique_ptr<Chip>& chip : pool)
        if (chip->IsShown()) chip->StartKeyGlow(0.0f);
}

void ChipManager::StopShake() {
    for (const std::unique_ptr<Chip>& chip : pool)
        chip->SetLoop("shake", false);
}

void ChipManager::PlaceHintChips(const Connection& connection) {
    Cell* first = connection.GetCell(0);
    Cell* second = connection.GetCell(1);
    const std::array<const Chip*, 2> shown{first->chip, second->chip};
    if (shown[0] == nullptr || shown[1] == nullptr || !hintChips[0] || !hintChips[1]) return;
    for (size_t i = 0; i < hintChips.size(); ++i) {
        Chip& ghost = *hintChips[i];
        ghost.SetShown(true);
        ghost.SetTransform(shown[i]->GetTransform());
        ghost.SetItemValue(Chip::kKind, shown[i]->GetKind());
        ghost.Refresh();
    }
    hintChips[0]->StartUnswap(connection.PathFrom(first));
    hintChips[1]->StartUnswap(connection.PathFrom(second));
}

// Reason 4 makes ChipOverlay::Explode leave the mark, so ice or a shell does not save the chip. A
// hidden, busy or already marked chip is refused.
bool ChipManager::MarkForBomb(Chip& chip) {
    if (!chip.IsShown() || !chip.IsIdle() || chip.marked) return false;
    chip.marked = true;
    chip.reason = 4;
    chip.StartScore();
    return true;
}

void ChipManager::ClearChips() {
    DeleteChips();
}

// The free list names pool places: it goes with the pool, or a later
// TakeChip would hand out a chip twice.
void ChipManager::DeleteChips() {
    // Cells must let go of their chips before the pool destroys them. The cell manager may not
    // exist at this point, hence the test; an empty cell's null is not in the set, so such a cell
    // is passed over.
    if (CellManager::Exists()) {
        std::unordered_set<const Chip*> owned;
        for (const std::unique_ptr<Chip>& chip : pool)
            owned.insert(chip.get());
        for (const auto& cell : CellManager::Instance()->cells)
            if (owned.count(cell->chip) != 0) cell->SetChip(nullptr);
    }
    freeList.clear();
    pool.clear();
    hintChips = {};
}

// The limit caps how many are on the board at once. The chance falls fast: 50 with none there, 33
// with 1, 16 with 2, 9 with 3, and 0 from 10 on, where 100 / 102 truncates.
int32_t ChipManager::SpawnChance(const ChipCounter& counter) {
    if (counter.limit <= counter.onBoard) return 0;
    return std::max(100 / (counter.onBoard * counter.onBoard + 2), 0);
}

// Here the limit is held against the keys created, not those on the board. Without a bonus the
// chance is 99 with up to 4 keys on the board (500 / 5 is capped), 83 with 5 and 50 with 9.
int32_t ChipManager::KeyChance(const ChipCounter& counter) {
    if (counter.limit <= counter.created) return 0;
    return std::min((counter.bonus + 500) / (counter.onBoard + 1), 99);
}

// Kept at 0 or above because SpawnChance squares onBoard: -1 would count as 1 and give 33 instead
// of 50.
void ChipManager::Uncount(ChipCounter& counter) {
    counter.onBoard = std::max(counter.onBoard - 1, 0);
    counter.created = std::max(counter.created - 1, 0);
}

// Slots start at 1, which is the body; slot 0 would wrap to a huge index.
const ChipItem& ChipManager::GetPrototype(int layerSlot) const {
    return *prototypes[static_cast<size_t>(layerSlot - 1)];
}

const ChipModelGroup& ChipManager::GetKeyGroup(int32_t kind) const {
    return keyGroups[static_cast<size_t>(kind)];
}

// One queued while Update runs the explosions gets its first step in that same Update, as the loop
// reads the size afresh.
void ChipManager::QueuePointExplosion(const Vector3& position, float radius) {
    explosions.push_back(std::make_unique<ChipExplosionSimple>(position, radius));
}

void ChipManager::QueueCrossExplosion(const Chip& chip, float radius) {
    explosions.push_back(std::make_unique<ChipExplosionCross>(chip, radius));
}

// The kind is taken by value, so the explosion keeps its colour whatever becomes of the chip.
void ChipManager::QueueColourExplosion(int32_t kind, const Vector3& position, float radius) {
    explosions.push_back(std::make_unique<ChipExplosionDiscard>(kind, position, radius));
}
