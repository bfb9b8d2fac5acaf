#pragma once
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <string>

class Cell;
class Selector;

// The effect of a totem: chosen on the panel, aimed at the board, then
// active until its screen has played. This base has no screen, so its
// target is never chosen and it never starts by itself.
class Spell {
public:
    // The tip that asks for nothing.
    static constexpr int32_t kNoTip = 28;

    Spell(std::string name, const std::string& soundName, int32_t index, Selector& selector);
    Spell(const Spell&) = delete;
    Spell& operator=(const Spell&) = delete;
    virtual ~Spell();

    virtual void OnAppear() {}
    virtual void OnWorking() {}
    // Acts on the board.
    virtual void Cast() {}
    // Polled while the spell is chosen and not active; true starts it.
    [[nodiscard]] virtual bool SelectTarget() { return false; }
    // The spell became the chosen one.
    virtual void Prepare();
    // The spell stops being the chosen one.
    virtual void Cancel() {}
    // A fresh left click while chosen, on the hover cell (or null).
    virtual bool OnClick(Cell* cell);
    virtual void Start();
    // Per frame while active.
    virtual void Update() {}

    [[nodiscard]] const std::string& GetName() const { return name; }
    [[nodiscard]] int32_t GetIndex() const { return index; }
    [[nodiscard]] bool IsActive() const { return active; }
    [[nodiscard]] bool IsDone() const { return done; }
    [[nodiscard]] int32_t GetTip() const { return tip; }

protected:
    Selector& selector;
    std::string name;
    int32_t index;
    int32_t lastPhase = 0;
    int32_t tip = kNoTip;
    ResourceHandle<cSoundResource> totemSound;
    bool active = false;
    bool done = false;
};
