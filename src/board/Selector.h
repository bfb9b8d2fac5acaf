#pragma once
#include "board/BoardForm.h"
#include "board/SelectedItem.h"
#include "board/Spell.h"
#include "core/Singletone.h"
#include "core/Vector3.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class Cell;
class Chip;

// The board's per-frame controller: the player's picks and swaps, clicks
// handed to the chosen spell, and the cycle after every move: match checks
// and chains, falls and refills, idle effects, hints, the reshuffle of a
// board without moves and the test profile's keys.
class Selector : public Singletone<Selector> {
public:
    static constexpr int32_t kNoTip = Spell::kNoTip;
    static constexpr int32_t kNoSpell = -1;
    static constexpr float kRippleDelay = 9.0f;    // seconds of idle board
    static constexpr float kKeyGlowDelay = 8.0f;   // seconds of idle board
    static constexpr uint32_t kKeyGlowMissing = 6; // glow only while fewer keys are missing
    static constexpr int32_t kChainBonus = 200;

    struct ComboEntry {
        uint32_t sound = 0;
        float delay = 0.0f;
    };

    Selector();
    ~Selector() override;

    void Update();
    void ResetForLevel();
    [[nodiscard]] bool IsIdle() const;
    [[nodiscard]] bool IsSpellActive() const;
    // The cell under a fresh left click, for the spells: mode below 1 refuses
    // frozen chips, below 2 stones.
    [[nodiscard]] Cell* GetClickedCell(int32_t mode) const;
    // Spell 0 or 1's strength at its totem's bought level; 0 otherwise.
    [[nodiscard]] float GetSpellPower(int32_t index) const;
    void QueueSwap(Cell* first, Cell* second);

    void CheckMatches(bool unused = false);
    void UpdateSwaps();
    void UpdateFalling();
    // True once no refill cell is listed.
    bool UpdateRefill();
    void UpdateChainTimer();
    void CheckNoMoreMoves();
    void UpdateHint();
    void DebugKeys();

    // A refresh, a chip starting to move or a scored chip destroyed.
    void BoardChanged() { boardChanged = true; }
    // A destroyed chip is hovered and selected no more.
    void ForgetChip(const Chip* chip);

    int32_t tip = kNoTip;
    std::vector<ComboEntry> comboQueue;
    float keyGlowTimer = 0.0f;
    float rippleTimer = 0.0f;
    std::unique_ptr<BoardForm> noMoreMovesForm;
    Vector3 failedSwapPosition;
    bool failedSwap = false;
    int32_t chosenSpellIndex = kNoSpell;
    std::vector<std::unique_ptr<Spell>> spells;
    Spell* chosenSpell = nullptr; // borrowed: one of spells
    SelectedItem selectedItem;
    Cell* hoverCell = nullptr;  // borrowed
    Cell* forcedCell = nullptr; // borrowed
    std::vector<std::pair<Cell*, Cell*>> queuedSwaps;
    std::vector<Cell*> refillCells;
    bool inputEnabled = true;
    float chainTimer = 0.0f;
    int32_t chainCount = 0;
    bool settled = false;
    float hintTimer = 0.0f;
    bool checkAgain = false;
    bool boardChanged = false;

private:
    enum SoundIndex { kLevelStart, kSwap, kUnswap, kNoMoreMoves, kSoundCount };

    void PlayComboSounds(float dt);
    // True when the spell took the frame.
    bool UpdateSpell();
    // True when a spell is (still or newly) chosen.
    bool FollowPanelChoice();
    void HandleInput();
    [[nodiscard]] Cell* FindHoverCell() const;
    void SetHoverCell(Cell* cell);
    void TrySwap(bool drag);
    void RunIdleEffects(float dt, bool wasIdle);
    void ChangeSelectedChip();
    void ReshuffleForDebug(int32_t mode);

    std::array<ResourceHandle<cSoundResource>, kSoundCount> m_sounds;
    std::vector<ResourceHandle<cSoundResource>> m_comboSounds;
};
