/*
 * Collects two picks through OnClick, then exchanges their chips when the form disappears. The
 * first pick waits in first and firstChip and can be taken back or replaced; the second calls
 * Start directly. Cells and chips are remembered separately, because a cell can lose its chip or
 * receive another while the spell waits or plays. ForgetChip and StillHolds guard the exchange
 * against that, while the saved positions let the fireballs finish their flight.
 */
#include "board/SpellSwap.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/Chip.h"
#include "board/ChipState.h"
#include "board/MovePath.h"
#include "board/Selector.h"

namespace {

constexpr int32_t kAnyClick = 3;
// Out of sight until a cell is picked.
constexpr Vector3 kAway{-400.0f, -400.0f, -400.0f};

Vector3 PositionOf(const Cell& cell) {
    return {cell.position.x, cell.position.y, 0.0f};
}

// The cell still holds the chip picked in it, and that chip is not leaving
// the board (scored or flying off): another chip fallen into the cell was not picked.
bool StillHolds(const Cell& cell, const Chip* picked) {
    if (cell.chip == nullptr || cell.chip != picked || cell.chip->marked) return false;
    const int32_t state = cell.chip->GetStateType();
    return state != ChipState::kScore && state != ChipState::kReshuffle;
}

// Mode 0 refuses both tough chips and keys, mode 1 refuses tough chips alone, and from mode 2 on
// nothing is refused.
bool IsRefused(const Chip& chip, int32_t mode) {
    const bool tough = chip.GetItemValue(Chip::kTough) != 0;
    const bool key = chip.GetItemValue(Chip::kKey) != 0;
    return ((tough || key) && mode < 1) || (tough && mode < 2);
}

} // namespace

SpellSwap::SpellSwap(std::string spellName, const std::string& soundName, int32_t spellIndex, Selector& owner)
    : Spell(std::move(spellName), soundName, spellIndex, owner), chip1Marks(*form, "chip1"),
      chip2Marks(*form, "chip2"), fireballs1(*form, "fireball1"), fireballs2(*form, "fireball2"),
      rays(*form, "ray") {
    selectSound.SetByName("audio\\game\\totem_swap_select");
}

SpellSwap::~SpellSwap() {
    selectSound.Release();
}

void SpellSwap::Prepare() {
    Spell::Prepare();
    for (const SpellWindows* marks : {&chip1Marks, &chip2Marks}) {
        marks->SetVisible(true);
        marks->PlaceAt(kAway);
    }
    // The god stands still at the start of its appearance until both cells are picked.
    form->SetTransition(BoardForm::kHidden);
    form->SetVisible(true);
    form->SetAnimation("appear");
    form->StopAnimations();
    form->Update();
    form->SetAnimationLoop("chip_1_working", true);
    form->SetAnimationLoop("chip_2_working", true);
    first = nullptr;
    second = nullptr;
    active = false;
    // OnClick ignores clicks while done is set and Spell::Prepare does not clear it, so without
    // this the spell could not be used a second time.
    done = false;
}

// Tries the given cell first and falls back to the selector's clicked cell when that one is null
// or refused. Null means that nothing may be picked; the tip is set when a chip was there but did
// not suit.
Cell* SpellSwap::Pick(Cell* cell, int32_t mode) {
    if (cell != nullptr) {
        if (cell->chip == nullptr || !IsRefused(*cell->chip, mode)) return cell;
        tip = kWrongSwapTip;
    }
    Cell* clicked = selector.GetClickedCell(mode);
    // The click's pick does not look at tough chips: the cell refused above stays refused.
    if (clicked != nullptr && (IsRefused(*clicked->chip, mode) ||
                               (mode < 2 && clicked->chip->GetItemValue(Chip::kKey) != 0))) {
        tip = kWrongSwapTip;
        clicked = nullptr;
    }
    if (clicked == nullptr && selector.GetClickedCell(kAnyClick) != nullptr) tip = kWrongSwapTip;
    return clicked;
}

bool SpellSwap::OnClick(Cell* cell) {
    if (active || done) return false;
    Cell* picked = Pick(cell, GetTargetMode());
    if (picked == nullptr) return false;
    // The first pick was scored away meanwhile: this one takes its place.
    if (first != nullptr && !StillHolds(*first, firstChip)) first = nullptr;
    if (first == nullptr) {
        first = picked;
        firstChip = picked->chip;
        BoardHost::Get().PlaySound(selectSound, false);
        firstPosition = PositionOf(*first);
        chip1Marks.PlaceAt(firstPosition);
        form->SetAnimation("chip_1_appear");
        return true;
    }
    // Tested after the stale pick was dropped above, so a new chip fallen into the first cell is
    // picked afresh instead of being taken back.
    if (picked == first) {
        form->SetAnimation("chip_1_disappear");
        first = nullptr;
        return true;
    }
    second = picked;
    secondChip = picked->chip;
    secondPosition = PositionOf(*second);
    chip2Marks.PlaceAt(secondPosition);
    form->SetAnimation("chip_2_appear");
    Start();
    return true;
}

// Chips are recognised by address, and a later chip could be created at the address of a destroyed
// one, so the pointer must be dropped here. Losing the first chip frees its pick; losing the
// second keeps the cell, but StillHolds then fails and Cast exchanges nothing.
void SpellSwap::ForgetChip(const Chip* chip) {
    if (chip == nullptr) return;
    if (chip == firstChip) {
        first = nullptr;
        firstChip = nullptr;
    }
    if (chip == secondChip) secondChip = nullptr;
}

void SpellSwap::FollowMarks() const {
    chip1Marks.Follow("chip_1_appear", "chip_1_working");
    chip2Marks.Follow("chip_2_appear", "chip_2_working");
}

bool SpellSwap::SelectTarget() {
    // Update does not run before the spell is active, so this poll is what moves the first mark
    // from appearing to its working loop.
    chip1Marks.Follow("chip_1_appear", "chip_1_working");
    return first != nullptr && second != nullptr && first != second;
}

void SpellSwap::Start() {
    Spell::Start();
    fireballs1.PlaceAt({});
    fireballs2.PlaceAt({});
    if (first != nullptr) firstPosition = PositionOf(*first);
    if (second != nullptr) secondPosition = PositionOf(*second);
    flying = false;
}

void SpellSwap::OnWorking() {
    flying = true;
}

void SpellSwap::Update() {
    Spell::Update();
    FollowMarks();
    // The flight uses the saved positions, since Cast or ForgetChip may have cleared first by now.
    // flying stays set until the next Start.
    if (!flying) return;
    fireballs1.FlyTo(firstPosition);
    fireballs2.FlyTo(secondPosition);
}

void SpellSwap::Cast() {
    Cell* a = first;
    Cell* b = second;
    // Cleared before the checks, so the pick is gone whether or not the exchange happens.
    first = nullptr;
    // Either chip may have scored or flown off while the god played.
    if (a == nullptr || b == nullptr || a == b || !StillHolds(*a, firstChip) || !StillHolds(*b, secondChip)) return;
    a->ExchangeChips(*b);
    selector.QueueSwap(a, b);
    // The chips have already changed cells: the one now in a came from b, so its path runs from b
    // to a, and the other runs the opposite way.
    MovePath intoFirst(false);
    intoFirst.SetLine(PositionOf(*b), PositionOf(*a));
    MovePath intoSecond(false);
    intoSecond.SetLine(PositionOf(*a), PositionOf(*b));
    a->Swap(&intoFirst, *b, &intoSecond);
}
