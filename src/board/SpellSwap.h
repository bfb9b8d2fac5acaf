#pragma once
#include "board/Spell.h"
#include "board/SpellWindows.h"
#include "core/Vector3.h"

class Chip;

// Exchanges two chips anywhere on the board. The god stands on screen from
// the moment its totem is chosen and waits for two cells: a mark shows the
// first, a second click on it takes it back, a click on another cell starts
// the spell. Its fireballs fly one pair to each cell and the chips change
// places as the god disappears.
class SpellSwap : public Spell {
public:
    SpellSwap(std::string name, const std::string& soundName, int32_t index, Selector& selector);
    ~SpellSwap() override;

    void OnWorking() override;
    void Cast() override;
    bool SelectTarget() override;
    void Prepare() override;
    bool OnClick(Cell* cell) override;
    void Start() override;
    void Update() override;
    // A picked chip that moves or goes is picked no more.
    void ForgetChip(const Chip* chip) override;

    [[nodiscard]] Cell* GetFirst() const { return first; }
    [[nodiscard]] Cell* GetSecond() const { return second; }

private:
    // The cell, or the clicked cell of the mode, when it may be swapped at this level.
    [[nodiscard]] Cell* Pick(Cell* cell, int32_t mode);
    void FollowMarks() const;

    SpellWindows chip1Marks;
    SpellWindows chip2Marks;
    SpellWindows fireballs1;
    SpellWindows fireballs2;
    ResourceHandle<cSoundResource> selectSound;
    SpellWindows rays;
    Cell* first = nullptr;  // borrowed
    Cell* second = nullptr; // borrowed
    // The chips in the two cells when they were picked.
    const Chip* firstChip = nullptr;  // borrowed
    const Chip* secondChip = nullptr; // borrowed
    bool flying = false;
    Vector3 firstPosition;
    Vector3 secondPosition;
};
