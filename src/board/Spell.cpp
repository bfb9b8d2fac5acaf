#include "board/Spell.h"
#include "board/BoardHost.h"

Spell::Spell(std::string spellName, const std::string& soundName, int32_t spellIndex, Selector& owner)
    : selector(owner), name(std::move(spellName)), index(spellIndex) {
    totemSound.SetByName(soundName);
}

Spell::~Spell() {
    totemSound.Release();
}

void Spell::Prepare() {
    active = false;
    tip = kNoTip;
}

bool Spell::OnClick(Cell* /*cell*/) {
    return true;
}

void Spell::Start() {
    done = false;
    lastPhase = 1;
    active = true;
    BoardHost::Get().PlaySound(totemSound, false);
}
