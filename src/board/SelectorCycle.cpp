// The selector's cycle after a move: match checks and chains, falls and
// refills, the move search with its hint and reshuffle, the idle effects and
// the test profile's keys.
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ChipState.h"
#include "board/Connection.h"
#include "board/LinkManager.h"
#include "board/MoveLineManager.h"
#include "board/Selector.h"
#include "input/InputManager.h"
#include "platform/InputDevice.h"
#include <algorithm>

namespace {

bool WentDown(uint32_t code) {
    return InputManager::Instance()->IsKeyPressed(code);
}

// Pooled chips that are shown but belong to no cell do not count.
bool AnyChipShown() {
    const auto& pool = ChipManager::Instance()->pool;
    return std::any_of(pool.begin(), pool.end(), [](const std::unique_ptr<Chip>& chip) {
        return chip->IsShown() && chip->cell != nullptr;
    });
}

// The next value of a cycle; a value not in it stays.
int32_t NextInCycle(std::initializer_list<int32_t> cycle, int32_t value) {
    const auto* at = std::find(cycle.begin(), cycle.end(), value);
    if (at == cycle.end()) return value;
    // In {0, 1, 2, 3}, 1 gives 2 and 3 wraps round to 0, while 7 stays 7.
    return ++at == cycle.end() ? *cycle.begin() : *at;
}

} // namespace

void Selector::CheckMatches(bool /*unused*/) {
    BoardHost& host = BoardHost::Get();
    const BoardTuning& tuning = host.GetTuning();
    LinkManager& links = *LinkManager::Instance();
    checkAgain = links.CountMatches(true) != 0;
    if (checkAgain) {
        links.StartScoring();
        // Tested before the count goes up, so the first match of a chain is silent. A count of 1
        // queues sound 2, 7 queues sound 8 and 8 starts over at sound 1.
        if (chainCount > 0)
            comboQueue.push_back({static_cast<uint32_t>(chainCount % 8) + 1, tuning.lightning_time});
        chainTimer = tuning.chain_reaction_time;
        ++chainCount;
        // Tested after the count went up: starting from 0, the third match in a chain is the first
        // to earn the bonus.
        if (chainCount > 2) host.AddScore(kChainBonus, {0.0f, 0.0f, 0.0f});
        for (const auto& cell : CellManager::Instance()->cells)
            cell->moved = false;
    } else {
        // Lets CheckNoMoreMoves search the board, now that no match is left on it.
        settled = true;
    }
    hintTimer = tuning.hint_time;
}

void Selector::UpdateSwaps() {
    const size_t before = queuedSwaps.size();
    // A pair stays queued until both chips are idle. All pairs finishing in one frame share a
    // single match check.
    std::erase_if(queuedSwaps, [](const std::pair<Cell*, Cell*>& swap) {
        return swap.first->IsChipIdle() && swap.second->IsChipIdle();
    });
    if (queuedSwaps.size() != before) CheckMatches();
}

void Selector::UpdateFalling() {
    const size_t before = refillCells.size();
    // A cell leaves the list when its chip stops moving or is gone, and the board is then checked
    // for matches once.
    std::erase_if(refillCells, [](const Cell* cell) {
        return cell->chip == nullptr || cell->chip->GetStateType() != ChipState::kMove;
    });
    if (refillCells.size() != before) CheckMatches();
}

bool Selector::UpdateRefill() {
    UpdateFalling();
    if (CellManager::Instance()->lacksChip) MoveLineManager::Instance()->Refill(refillCells);
    return refillCells.empty();
}

void Selector::UpdateChainTimer() {
    // A negative timer means that the chain has already ended. RunIdleEffects makes the call, so
    // the time runs down there only while all chips are idle.
    if (chainTimer < 0.0f) return;
    BoardHost& host = BoardHost::Get();
    chainTimer -= host.GetFrameTime();
    if (chainTimer >= 0.0f) return;
    // A chain needs at least four matches to be shown.
    if (chainCount > 3 && inputEnabled) host.ShowCombo(chainCount);
    chainCount = 0;
}

void Selector::CheckNoMoreMoves() {
    // settled is cleared at the end, so the search runs once each time the board comes to rest and
    // not every frame.
    if (!settled || !ChipManager::Instance()->allIdle || !CellManager::Instance()->allChipsIdle) return;
    const bool noMove = LinkManager::Instance()->FindMove();
    // An empty board has nothing to reshuffle: it would search again every frame.
    if (noMove && inputEnabled && AnyChipShown()) {
        if (noMoreMovesForm && !noMoreMovesForm->IsVisible()) noMoreMovesForm->Show();
        BoardHost::Get().PlaySound(m_sounds[kNoMoreMoves], false);
        ChipManager::Instance()->Reshuffle(1);
        // The reshuffled board must pass a match check first; when that finds nothing, settled is
        // set again and the new layout is searched for moves too.
        checkAgain = true;
        boardChanged = true;
    }
    settled = false;
}

void Selector::UpdateHint() {
    const BoardHost& host = BoardHost::Get();
    hintTimer -= host.GetFrameTime();
    if (hintTimer > 0.0f) return;
    // Restarted before the search, so that a board without a hint is not searched again every
    // frame.
    hintTimer = host.GetTuning().hint_time;
    LinkManager& links = *LinkManager::Instance();
    // FindMove returns true when there is no move, so there is nothing to hint at.
    if (links.FindMove()) return;
    const Connection* hint = links.hintConnection;
    if (hint != nullptr && hint->GetCell(0)->chip != nullptr && hint->GetCell(1)->chip != nullptr)
        ChipManager::Instance()->PlaceHintChips(*hint);
}

void Selector::RunIdleEffects(float dt, bool wasIdle) {
    ChipManager& chips = *ChipManager::Instance();
    // The board has only just come to rest, so both delays count from now.
    if (!wasIdle) {
        rippleTimer = 0.0f;
        keyGlowTimer = 0.0f;
    }
    rippleTimer += dt;
    if (rippleTimer > kRippleDelay) {
        rippleTimer = 0.0f;
        chips.StartRipple();
    }
    const BoardHost& host = BoardHost::Get();
    // With more keys collected than needed, the negative difference wraps to a huge unsigned value
    // and nothing glows. With 10 needed and 5 collected, 5 are missing and the keys glow; with 4
    // collected they do not.
    const auto missing = static_cast<uint32_t>(host.GetKeysNeeded() - host.GetKeysCollected());
    if (missing < kKeyGlowMissing) {
        keyGlowTimer += dt;
        if (keyGlowTimer > kKeyGlowDelay) {
            keyGlowTimer = 0.0f;
            chips.GlowKeys();
        }
    }
    UpdateChainTimer();
}

void Selector::ReshuffleForDebug(int32_t mode) {
    ChipManager::Instance()->Reshuffle(mode);
    checkAgain = true;
    boardChanged = true;
}

void Selector::DebugKeys() {
    namespace dik = platform::dik;
    BoardHost& host = BoardHost::Get();
    if (WentDown(dik::Z)) {
        ReshuffleForDebug(1);
    } else if (WentDown(dik::X)) {
        ReshuffleForDebug(3);
    } else if (WentDown(dik::C)) {
        ReshuffleForDebug(2);
    } else if (WentDown(dik::F4)) {
        host.AddMana(25.0f);
    } else if (WentDown(dik::F3)) {
        for (int32_t trophy = 0; trophy < 10; ++trophy)
            host.SetTrophyLevel(trophy, 0);
        host.GrantTrophy("mana", 1);
        host.GrantTrophy("coins", 3);
        host.GrantTrophy("combo", 2);
    }
    // ChangeSelectedChip follows selectedCell without a test, so it must be set here. Holding Ctrl
    // keeps the chip unchanged.
    if (selectedItem.selectedCell != nullptr && !InputManager::Instance()->IsKeyDown(key::Ctrl))
        ChangeSelectedChip();
}

void Selector::ChangeSelectedChip() {
    namespace dik = platform::dik;
    Chip* chip = selectedItem.selectedCell->chip;
    if (chip == nullptr) return;
    // Stays -1 when none of the keys below went down, and the chip is then left alone.
    int slot = -1;
    int32_t value = 0;
    const auto item = [chip](int s) { return chip->GetItemValue(s); };
    if (WentDown(dik::F5)) {
        slot = Chip::kKind;
        // The kinds run from 0 to 4, then stone, then 0 again; a chip of another kind keeps it.
        value = NextInCycle({0, 1, 2, 3, 4, Chip::kStoneKind}, item(slot));
    } else if (WentDown(dik::F6)) {
        slot = Chip::kBomb;
        value = NextInCycle({0, 1, 2, 3}, item(slot));
    } else if (WentDown(dik::F7)) {
        slot = Chip::kKey;
        value = NextInCycle({0, 1, 2, 3}, item(slot));
    } else if (WentDown(dik::F8)) {
        slot = Chip::kTough;
        value = item(slot) == 0 ? 1 : 0;
    } else if (WentDown(dik::F9)) {
        slot = Chip::kIce;
        value = item(slot) == 0 ? 1 : 0;
    }
    if (slot < 0) return;
    chip->SetItemValue(slot, value);
    chip->Refresh();
}
