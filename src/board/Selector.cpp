/*
 * Runs the board once per frame. Update advances the selection and the combo sounds, lets a chosen
 * spell take the frame, reads the mouse, and then settles swaps and falls, checks matches and
 * refills. TrySwap exchanges the chips at once and queues the pair until both are idle again.
 * Changes reported from elsewhere set boardChanged, which the next full Update turns into
 * checkAgain, the request for a match check.
 */
#include "board/Selector.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ConnectionManager.h"
#include "board/LinkManager.h"
#include "board/MoveLineManager.h"
#include "board/SpellFireball.h"
#include "board/SpellSwap.h"
#include "gui/GUISystem.h"
#include "input/InputManager.h"
#include <algorithm>
#include <string>

namespace {

// Gives every spell class a maker of the same function type, so that one table can hold them all.
template <class Kind>
std::unique_ptr<Spell> MakeSpell(const char* name, const char* sound, int32_t index, Selector& selector) {
    return std::make_unique<Kind>(name, sound, index, selector);
}

struct SpellEntry {
    const char* name;
    const char* sound;
    std::unique_ptr<Spell> (*make)(const char*, const char*, int32_t, Selector&);
};

// A row's position becomes the spell's index and its place in spells, and the panel's choice is
// looked up by that number, so reordering rows changes which spell a totem casts.
const SpellEntry kSpells[] = {
    {"god_0", "audio\\game\\totem_discard", &MakeSpell<SpellDiscard>},
    {"god_1", "audio\\game\\totem_explosion", &MakeSpell<SpellExplosion>},
    {"god_2", "audio\\game\\totem_destroy", &MakeSpell<SpellBomb>},
    {"god_3", "audio\\game\\totem_swap", &MakeSpell<SpellSwap>},
    {"god_4", "audio\\game\\totem_reshuffle", &MakeSpell<SpellReshuffle>},
};

// In the order of SoundIndex, which is used to pick from m_sounds.
constexpr const char* kSoundNames[] = {"audio\\game\\level_start", "audio\\game\\chip_swap",
                                       "audio\\game\\chip_unswap", "audio\\game\\no_more_moves"};
// Loads combo_0 to combo_8; CheckMatches queues 1 to 8.
constexpr int kComboSounds = 9;

bool WentDown(uint32_t code) {
    return InputManager::Instance()->IsKeyPressed(code);
}

bool IsHeld(uint32_t code) {
    return InputManager::Instance()->IsKeyDown(code);
}

Vector2 Cursor() {
    return GUISystem::Instance()->GetCursorPosition();
}

bool Contains(const std::vector<Cell*>& cells, const Cell* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

} // namespace

Selector::Selector() {
    for (size_t i = 0; i < m_sounds.size(); ++i)
        m_sounds[i].SetByName(kSoundNames[i]);
    m_comboSounds.resize(kComboSounds);
    for (int i = 0; i < kComboSounds; ++i)
        m_comboSounds[static_cast<size_t>(i)].SetByName("audio\\game\\combo_" + std::to_string(i));
    noMoreMovesForm = BoardHost::Get().CreateForm("no more moves", "gui\\windows\\no_more_moves_text",
                                                  BoardForm::Kind::kPlain);
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kSpells)); ++i)
        spells.push_back(kSpells[i].make(kSpells[i].name, kSpells[i].sound, i, *this));
}

Selector::~Selector() = default;

void Selector::ForgetChip(const Chip* chip) {
    boardChanged = true;
    // Dropped whichever chip is destroyed; the next HandleInput looks the hovered cell up again.
    hoverCell = nullptr;
    selectedItem.ForgetChip(chip);
    for (const auto& spell : spells)
        spell->ForgetChip(chip);
}

void Selector::Update() {
    BoardHost& host = BoardHost::Get();
    const float dt = host.GetFrameTime();
    selectedItem.Update(dt);
    PlayComboSounds(dt);
    if (host.IsTestProfile()) DebugKeys();
    // A spell that has started runs to its end; one only chosen is cancelled.
    if (WentDown(key::MouseRight) && (chosenSpell == nullptr || !chosenSpell->IsActive())) {
        host.DeselectTotem();
        if (chosenSpell != nullptr) chosenSpell->Cancel();
        chosenSpell = nullptr;
    }
    // While a spell takes the frame, nothing below runs: no input, swaps, falls, match checks or
    // refills. A pending boardChanged waits until the spell gives the frame back.
    if (chosenSpellIndex != kNoSpell && UpdateSpell()) return;
    if (inputEnabled) {
        HandleInput();
        if (!refillCells.empty()) hoverCell = nullptr;
    }
    UpdateSwaps();
    UpdateFalling();
    if (inputEnabled) UpdateHint();
    // However many changes were reported, they lead to one check. CheckMatches then sets
    // checkAgain anew, so checks repeat each frame for as long as matches are found.
    if (boardChanged) {
        checkAgain = true;
        boardChanged = false;
    }
    if (checkAgain) {
        CheckMatches();
        ChipManager::Instance()->StopShake();
    }
    if (CellManager::Instance()->lacksChip) MoveLineManager::Instance()->Refill(refillCells);
    ChipManager& chips = *ChipManager::Instance();
    // Taken before the flags are updated, so that RunIdleEffects can tell a board that has just
    // come to rest from one already resting.
    const bool wasIdle = chips.idleAtUpdateStart;
    chips.UpdateIdleFlags();
    if (chips.allIdle) RunIdleEffects(dt, wasIdle);
    CheckNoMoreMoves();
}

void Selector::ResetForLevel() {
    comboQueue.clear();
    checkAgain = true;
    boardChanged = false;
    hoverCell = nullptr;
    // The cells of the last level may be gone already.
    selectedItem.Clear();
    BoardHost::Get().PlaySound(m_sounds[kLevelStart], false);
    queuedSwaps.clear();
    refillCells.clear();
    chainTimer = 0.0f;
    hintTimer = 0.0f;
    // CheckMatches below adds 1 when it finds a match, so matches on the opening board bring the
    // count only to 0 and play no combo sound. The count and settled must be set before that call,
    // which changes both.
    chainCount = -1;
    settled = false;
    CheckMatches();
    keyGlowTimer = 0.0f;
    rippleTimer = 0.0f;
    failedSwap = false;
    tip = kNoTip;
}

bool Selector::IsIdle() const {
    return queuedSwaps.empty() && refillCells.empty() && !checkAgain;
}

bool Selector::IsSpellActive() const {
    return chosenSpell != nullptr && chosenSpell->IsActive();
}

Cell* Selector::GetClickedCell(int32_t mode) const {
    if (!WentDown(key::MouseLeft)) return nullptr;
    const Vector2 cursor = Cursor();
    for (const auto& cell : CellManager::Instance()->cells) {
        if (cell->IsBlocked() || !cell->IsChipIdle()) continue;
        const Chip& chip = *cell->chip;
        if (chip.GetKind() == Chip::kNoChipKind || !cell->Contains(cursor)) continue;
        // Mode 0 refuses ice and stones, mode 1 takes ice but not stones, and mode 2 takes both.
        if (mode < 1 && chip.GetItemValue(Chip::kIce) != 0) continue;
        if (mode < 2 && chip.GetKind() == Chip::kStoneKind) continue;
        return cell.get();
    }
    return nullptr;
}

float Selector::GetSpellPower(int32_t index) const {
    if (index != 0 && index != 1) return 0.0f;
    const BoardHost& host = BoardHost::Get();
    // Spell 0 reads upgrade list 2 and spell 1 reads list 0. A level outside the list gives 0:
    // with three entries, levels 0 to 2 have a strength.
    const std::vector<float> list = host.GetUpgradeList(index == 0 ? 2 : 0);
    const int32_t level = host.GetTotemUpgradeLevel(index);
    if (level < 0 || static_cast<size_t>(level) >= list.size()) return 0.0f;
    return list[static_cast<size_t>(level)];
}

void Selector::QueueSwap(Cell* first, Cell* second) {
    queuedSwaps.emplace_back(first, second);
}

void Selector::PlayComboSounds(float dt) {
    for (size_t i = 0; i < comboQueue.size();) {
        ComboEntry& entry = comboQueue[i];
        entry.delay -= dt;
        if (entry.delay >= 0.0f) {
            ++i;
            continue;
        }
        if (entry.sound < m_comboSounds.size()) BoardHost::Get().PlaySound(m_comboSounds[entry.sound], false);
        // Erasing moves the next entry to position i, so i is not advanced here.
        comboQueue.erase(comboQueue.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

bool Selector::UpdateSpell() {
    // A right click clears chosenSpell but leaves chosenSpellIndex until FollowPanelChoice runs,
    // so the index can be set without a spell.
    if (chosenSpell == nullptr) return false;
    BoardHost& host = BoardHost::Get();
    if (chosenSpell->IsActive()) {
        chosenSpell->Update();
        if (chosenSpell->IsDone()) {
            // The totems are unchecked first, so that FollowPanelChoice reads the panel's choice
            // as it stands after the spell.
            host.UncheckTotems();
            FollowPanelChoice();
        }
        return true;
    }
    // Until a target is picked the frame goes on as usual, with hovering, falls and match checks.
    if (!chosenSpell->SelectTarget()) return false;
    host.CloseTotemHint();
    chosenSpell->Start();
    selectedItem.Select(nullptr, false, false);
    return true;
}

bool Selector::FollowPanelChoice() {
    const int32_t choice = BoardHost::Get().GetSelectedSpell();
    // An unchanged choice returns whether there is one, but a change returns true even when it
    // ends with no spell. HandleInput therefore tests chosenSpell as well.
    if (choice == chosenSpellIndex) return choice != kNoSpell;
    if (chosenSpell != nullptr) chosenSpell->Cancel();
    const bool valid = choice >= 0 && static_cast<size_t>(choice) < spells.size();
    chosenSpellIndex = valid ? choice : kNoSpell;
    chosenSpell = valid ? spells[static_cast<size_t>(choice)].get() : nullptr;
    if (chosenSpell != nullptr) chosenSpell->Prepare();
    return true;
}

// Accepts the same cells as GetClickedCell in mode 0, but needs no click.
Cell* Selector::FindHoverCell() const {
    const Vector2 cursor = Cursor();
    for (const auto& cell : CellManager::Instance()->cells) {
        if (cell->IsBlocked() || !cell->IsChipIdle() || !cell->Contains(cursor)) continue;
        const Chip& chip = *cell->chip;
        if (chip.GetKind() == Chip::kNoChipKind || chip.GetKind() == Chip::kStoneKind) continue;
        if (chip.GetItemValue(Chip::kIce) != 0) continue;
        return cell.get();
    }
    return nullptr;
}

void Selector::SetHoverCell(Cell* cell) {
    if (cell == hoverCell) return;
    if (hoverCell != nullptr && hoverCell->chip != nullptr) hoverCell->chip->SetLoop("shake", false);
    if (cell != nullptr && cell->chip != nullptr) {
        cell->chip->SetLoop("shake", true);
        cell->chip->PlayAnimation("shake");
    }
    hoverCell = cell;
    if (selectedItem.HasSelection()) selectedItem.SetHoveringSelected(hoverCell == selectedItem.selectedCell);
}

void Selector::HandleInput() {
    SetHoverCell(FindHoverCell());
    // While a cell is forced, hovering anywhere else blocks all the input below, right clicks and
    // panel choices included.
    if (forcedCell != nullptr && hoverCell != forcedCell) return;
    if (chosenSpell != nullptr) tip = chosenSpell->GetTip();
    if (FollowPanelChoice() && chosenSpell != nullptr) {
        if (WentDown(key::MouseLeft)) chosenSpell->OnClick(hoverCell);
        return;
    }
    if (WentDown(key::MouseRight)) selectedItem.Select(nullptr, false, false);
    // A fresh press returns here, so dragging begins in a later frame at the earliest.
    if (WentDown(key::MouseLeft)) {
        TrySwap(false);
        selectedItem.SetHoveringSelected(hoverCell != nullptr && hoverCell == selectedItem.selectedCell);
        return;
    }
    if (IsHeld(key::MouseLeft) && selectedItem.HasSelection() && hoverCell != nullptr) TrySwap(true);
}

void Selector::TrySwap(bool drag) {
    const bool clicked = WentDown(key::MouseLeft);
    // True implies that both selectedCell and hoverCell are set and that the selected cell has a
    // chip, which the lines below rely on.
    if (!selectedItem.Select(hoverCell, drag, clicked)) return;
    Cell& a = *selectedItem.selectedCell;
    Cell& b = *hoverCell;
    const bool newTarget = &b != selectedItem.lastSwapTarget;
    const Connection* connection = ConnectionManager::Instance()->Find(&a, &b);
    if (!Contains(a.neighbours, &b) || connection == nullptr) {
        selectedItem.Select(nullptr, false, false);
        selectedItem.Select(&b, drag, clicked);
        // Set after the pick, because Select clears lastSwapTarget when it picks a cell.
        selectedItem.lastSwapTarget = &b;
        return;
    }
    BoardHost& host = BoardHost::Get();
    // Read before the exchange, after which a holds the other chip.
    const Vector3 selectedPosition = a.chip->GetPosition();
    // The chips change cells before anything moves on screen, so that MatchesAt counts runs on the
    // board as it would be after the swap.
    a.ExchangeChips(b);
    LinkManager& links = *LinkManager::Instance();
    const int32_t runs = links.MatchesAt(&a, false) + links.MatchesAt(&b, false);
    if (runs > 0) {
        if (newTarget) QueueSwap(&a, &b);
        host.PlaySound(m_sounds[kSwap], false);
        a.SwapAlong(*connection);
    } else {
        failedSwap = true;
        failedSwapPosition = {selectedPosition.x, selectedPosition.y, 0.0f};
        if (newTarget) {
            QueueSwap(&a, &b);
            // No run was made, so the chips return to their own cells before UnswapAlong is
            // called.
            a.ExchangeChips(b);
            host.PlaySound(m_sounds[kUnswap], false);
            a.UnswapAlong(*connection);
        }
    }
    selectedItem.Select(nullptr, false, false);
    // HandleInput runs before the match check in Update, so this asks for a check in the same
    // frame.
    checkAgain = true;
    selectedItem.lastSwapTarget = &b;
}
