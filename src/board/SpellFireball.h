#pragma once
#include "board/Spell.h"
#include "board/SpellWindows.h"
#include "core/Vector3.h"

class Chip;

// A spell aimed at one cell: its form's fireballs fly from their places in
// the layout to the target while the god works, the form's "spell" windows
// stand on the target, and the spell strikes the chip there as the god
// disappears.
class FireballSpell : public Spell {
public:
    FireballSpell(std::string name, const std::string& soundName, const std::string& castSoundName,
                  int32_t index, Selector& selector);

    void OnWorking() override;
    void Cast() override;
    void Start() override;
    void Update() override;

    [[nodiscard]] Cell* GetTarget() const { return target; }

protected:
    // The class's effect on the chip in the target.
    virtual void Strike(Chip& chip) = 0;
    // The clicked cell when it holds a chip of any kind.
    bool TakeAnyClickedCell();

    Cell* target = nullptr; // borrowed
    SpellWindows fireballs;
    SpellWindows spellWindows;
    Vector3 targetPosition;
    bool flying = false;
};

// Destroys every chip of the target's colour around it.
class SpellDiscard : public FireballSpell {
public:
    SpellDiscard(std::string name, const std::string& soundName, int32_t index, Selector& selector);
    bool SelectTarget() override { return TakeAnyClickedCell(); }

protected:
    void Strike(Chip& chip) override;
};

// An explosion at the target.
class SpellExplosion : public FireballSpell {
public:
    SpellExplosion(std::string name, const std::string& soundName, int32_t index, Selector& selector);
    bool SelectTarget() override { return TakeAnyClickedCell(); }

protected:
    void Strike(Chip& chip) override;
};

// Destroys the target's chip as if scored; what it may aim at grows with
// the level: plain chips, then frozen chips and keys, then stones and tough chips.
class SpellBomb : public FireballSpell {
public:
    SpellBomb(std::string name, const std::string& soundName, int32_t index, Selector& selector);
    bool SelectTarget() override;

protected:
    void Strike(Chip& chip) override;
};
