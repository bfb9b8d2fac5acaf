/*
 * Turns a clicked cell into a flight of fireballs and a strike on the chip that the cell holds
 * when the god disappears. SelectTarget stores the target, Start copies its position, OnWorking
 * begins the flight, Update moves it, and Cast ends it and calls Strike. The derived spells differ
 * in their sounds, in Strike and in which chips they accept.
 */
#include "board/SpellFireball.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ParticleManager.h"
#include "board/Selector.h"

namespace {

constexpr int32_t kExplosionSystem = 5;
constexpr int32_t kBombSystem = 6;
constexpr int32_t kAnyClick = 3;

} // namespace

FireballSpell::FireballSpell(std::string spellName, const std::string& soundName, const std::string& castSoundName,
                             int32_t spellIndex, Selector& owner)
    : Spell(std::move(spellName), soundName, spellIndex, owner), fireballs(*form, "fireball"),
      spellWindows(*form, "spell") {
    castSound.SetByName(castSoundName);
}

bool FireballSpell::TakeAnyClickedCell() {
    target = selector.GetClickedCell(kAnyClick);
    return target != nullptr;
}

void FireballSpell::Start() {
    Spell::Start();
    // FlyTo writes offsets from the layout places, so a zero translation puts the fireballs back
    // at their starts.
    fireballs.PlaceAt({});
    targetPosition = target != nullptr ? Vector3{target->position.x, target->position.y, 0.0f} : Vector3{};
    spellWindows.PlaceAt(targetPosition);
    flying = false;
}

void FireballSpell::OnWorking() {
    flying = true;
}

void FireballSpell::Update() {
    // The base update comes first because it may call OnWorking or Cast: the flight then begins in
    // the same update as the working phase, and no step is made after the strike.
    Spell::Update();
    if (flying) fireballs.FlyTo(targetPosition);
}

void FireballSpell::Cast() {
    flying = false;
    BoardHost::Get().ShakeScreen();
    // The chip is looked up now, not when the cell was clicked. If the cell has emptied since, the
    // screen shakes and nothing is struck.
    if (target != nullptr && target->chip != nullptr) Strike(*target->chip);
}

SpellDiscard::SpellDiscard(std::string spellName, const std::string& soundName, int32_t spellIndex,
                           Selector& owner)
    : FireballSpell(std::move(spellName), soundName, "audio\\game\\totem_discard_explosion", spellIndex, owner) {}

void SpellDiscard::Strike(Chip& chip) {
    ChipManager::Instance()->QueueColourExplosion(chip.GetKind(), chip.GetPosition(), selector.GetSpellPower(0));
}

SpellExplosion::SpellExplosion(std::string spellName, const std::string& soundName, int32_t spellIndex,
                               Selector& owner)
    : FireballSpell(std::move(spellName), soundName, "audio\\game\\totem_explosion_explosion", spellIndex,
                    owner) {}

void SpellExplosion::Strike(Chip& chip) {
    const Vector3 position = chip.GetPosition();
    ChipManager::Instance()->QueuePointExplosion(position, selector.GetSpellPower(1));
    ParticleManager::Instance()->Spawn(kExplosionSystem, position);
}

SpellBomb::SpellBomb(std::string spellName, const std::string& soundName, int32_t spellIndex, Selector& owner)
    : FireballSpell(std::move(spellName), soundName, "audio\\game\\totem_destroy_explosion", spellIndex, owner) {}

bool SpellBomb::SelectTarget() {
    const int32_t mode = GetTargetMode();
    Cell* clicked = selector.GetClickedCell(mode);
    if (clicked != nullptr) {
        const Chip& chip = *clicked->chip;
        const bool tough = chip.GetItemValue(Chip::kTough) != 0;
        const bool key = chip.GetItemValue(Chip::kKey) != 0;
        // The mode is the level less 2. At level 3 the mode is 1, so a key passes and a tough chip
        // is refused; at level 4 both pass.
        if ((tough && mode < 2) || (key && mode < 1)) {
            tip = kWrongTargetTip;
            clicked = nullptr;
        }
    }
    if (clicked != nullptr) {
        target = clicked;
        return true;
    }
    // Reached when the click was refused or found no cell in this mode. The wider query tells a
    // click on an unsuitable chip, which earns the tip, from no click at all.
    if (selector.GetClickedCell(kAnyClick) != nullptr) tip = kWrongTargetTip;
    return false;
}

void SpellBomb::Strike(Chip& chip) {
    const Vector3 position = chip.GetPosition();
    ChipManager::Instance()->MarkForBomb(chip);
    ParticleManager::Instance()->Spawn(kBombSystem, position);
}
