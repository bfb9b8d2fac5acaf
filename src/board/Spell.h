#pragma once
#include "board/BoardForm.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <memory>
#include <string>

class Cell;
class Chip;
class Selector;

// The effect of a totem: chosen on the panel, aimed at the board, then
// active while its god's form plays: the form appearing empties the mana,
// the form disappearing casts the spell. A form built without its layout
// is stepped by the spell itself, one phase an update, so the spell still
// ends. This base chooses its target once its form works.
class Spell {
public:
    // The tip that asks for nothing.
    static constexpr int32_t kNoTip = 28;
    static constexpr int32_t kWrongTargetTip = 6;
    static constexpr int32_t kWrongSwapTip = 11;

    // The form named name is built from the layout "spells\gods\" + name.
    Spell(std::string name, const std::string& soundName, int32_t index, Selector& selector);
    Spell(const Spell&) = delete;
    Spell& operator=(const Spell&) = delete;
    virtual ~Spell();

    virtual void OnAppear() {}
    virtual void OnWorking() {}
    // Acts on the board.
    virtual void Cast() {}
    // Polled while the spell is chosen and not active; true starts it.
    [[nodiscard]] virtual bool SelectTarget();
    // The spell became the chosen one.
    virtual void Prepare();
    // The spell stops being the chosen one: its form goes.
    virtual void Cancel();
    // A fresh left click while chosen, on the hover cell (or null).
    virtual bool OnClick(Cell* cell);
    virtual void Start();
    // Per frame while active.
    virtual void Update();
    // The chip leaves its cell: it moves, or it was destroyed.
    virtual void ForgetChip(const Chip* /*chip*/) {}

    [[nodiscard]] const std::string& GetName() const { return name; }
    [[nodiscard]] int32_t GetIndex() const { return index; }
    [[nodiscard]] bool IsActive() const { return active; }
    [[nodiscard]] bool IsDone() const { return done; }
    [[nodiscard]] int32_t GetTip() const { return tip; }
    [[nodiscard]] BoardForm& GetForm() const { return *form; }

protected:
    // The bought level of the spell's totem, 0 to 4.
    [[nodiscard]] int32_t GetLevel() const;
    // What a target may be: the level less 2.
    [[nodiscard]] int32_t GetTargetMode() const { return GetLevel() - 2; }
    // The form's phase, or the spell's own steps without a layout.
    [[nodiscard]] int32_t GetPhase() const;
    [[nodiscard]] bool IsFormVisible() const;

    Selector& selector;
    std::unique_ptr<BoardForm> form;
    std::string name;
    int32_t index;
    ResourceHandle<cSoundResource> castSound;
    int32_t lastPhase = 0;
    int32_t tip = kNoTip;
    ResourceHandle<cSoundResource> totemSound;
    bool active = false;
    bool done = false;

private:
    // Without a layout: the phase the next update sees.
    int32_t m_ownPhase = BoardForm::kHidden;
};

// Reshuffles the board; it needs no target, so it starts as soon as it is chosen.
class SpellReshuffle : public Spell {
public:
    using Spell::Spell;

    void Cast() override;
    void Prepare() override;
};
