// The play screen's tutorial tips: each a hint of the flow's hint pointer,
// shown once per profile as the board comes to show what it explains.
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ExplosionManager.h"
#include "board/LinkManager.h"
#include "board/Selector.h"
#include "game/GameLogic.h"
#include "game/GameMode.h"
#include "game/GamePanel.h"
#include "game/screens/GameScreen.h"

namespace {

// Item slots of a chip.
constexpr int kKindSlot = 0, kKeySlot = 1, kToughSlot = 2, kIceSlot = 3;
constexpr int32_t kStone = 9;

// Whether a chip on the board carries a key, idle or not.
bool BoardHoldsKeyChip() {
    for (const std::unique_ptr<Chip>& chip : ChipManager::Instance()->pool)
        if (chip->cell != nullptr && chip->GetItemValue(kKeySlot) != 0) return true;
    return false;
}

} // namespace

void GameScreen::UpdateTutorialTips() {
    if (logic == nullptr) return;
    if (logic->IsTrophyMode() || logic->IsHintShown()) {
        if (logic->mode != kModeTotemHint) phase = kTip;
        return;
    }
    const ChipManager& chips = *ChipManager::Instance();
    Selector& selector = *Selector::Instance();
    const bool explosions = !ExplosionManager::Instance()->IsEmpty();
    const bool quiet = chips.allIdle && selector.IsIdle() && !chips.reshuffling && !explosions;
    if (IsHintNew(1)) {
        // Until the key has been shown the player picks nothing; a board
        // without a key chip must not lock the player out for the whole level.
        if (BoardHoldsKeyChip()) selector.inputEnabled = false;
        if (!chips.allIdle || explosions) return;
        const Chip* key = chips.FindIdleChip(kKeySlot, 0, false);
        if (key == nullptr) {
            tip_timer = kTipDelay;
            return;
        }
        logic->ShowHint(1, key->GetPosition(), 0);
        phase = kTip;
        selector.inputEnabled = true;
        tip_timer = kTipDelay;
        return;
    }
    if (IsHintNew(0)) {
        if (!quiet) return;
        tip_timer = kTipDelay;
        if (LinkManager::Instance()->hintConnection == nullptr) return;
        SetPhase(kGuideFirst);
        return;
    }
    if (ShowPlainTip()) {
        phase = kTip;
        tip_timer = kTipDelay;
        return;
    }
    if (tip_timer < 0.0f) {
        tip_timer = kTipDelay;
        ShowSpecialChipTip();
    }
}

bool GameScreen::ShowPlainTip() {
    const Selector& selector = *Selector::Instance();
    const bool due = tip_timer < 0.0f;
    if (IsHintNew(2) && due) {
        logic->ShowHint(2, Vector3{}, 0);
    } else if (IsHintNew(3) && due) {
        logic->ShowHint(3, Vector3{}, 0);
    } else if (IsHintNew(4) && selector.failedSwap) {
        logic->ShowHint(4, selector.failedSwapPosition, 0);
    } else if (IsHintNew(5) && GamePanel::Instance()->totems_chosen && due) {
        logic->ShowHint(5, Vector3{kTotemTipX, kTotemTipY, 0.0f}, 0);
    } else if (selector.tip != Selector::kNoTip && IsHintNew(selector.tip)) {
        logic->ShowHint(selector.tip, Vector3{}, 0);
    } else {
        return false;
    }
    return true;
}

void GameScreen::ShowSpecialChipTip() {
    const ChipManager& chips = *ChipManager::Instance();
    struct SpecialTip {
        int32_t hint;
        int slot;
        int32_t value;
        bool equal;
    };
    static constexpr SpecialTip kTips[] = {
        {8, kIceSlot, 0, false},
        {9, kKindSlot, kStone, true},
        {10, kToughSlot, 0, false},
    };
    for (const SpecialTip& tip : kTips) {
        if (!IsHintNew(tip.hint)) continue;
        const Chip* chip = chips.FindIdleChip(tip.slot, tip.value, tip.equal);
        if (chip == nullptr) continue;
        logic->ShowHint(tip.hint, chip->GetPosition(), 0);
        SetPhase(kTip);
        return;
    }
}
