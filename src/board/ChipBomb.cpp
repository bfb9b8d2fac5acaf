/*
 * Gives a chip's bomb layer its looks, sounds and explosion. ChipBomb keeps one ChipBombKind per
 * bomb value and forwards updating, drawing and exploding to the one RefreshKind picked last.
 * Prototypes load all their looks; a clone copies the single look that fits the power-up's level.
 * When a marked bomb explodes, its kind hands a copy of its picture to the explosion manager and
 * queues its own form of blast with the chip manager.
 */
#include "board/ChipBomb.h"
#include "board/BoardHost.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ExplosionManager.h"
#include "board/ParticleManager.h"
#include "gui/GUIFormResource.h"
#include "render/model/ModelInstance.h"
#include <algorithm>

ChipBombKind::ChipBombKind(int32_t powerUpIndex, const std::array<const char*, kLooks>& layouts,
                           const char* appearSound, const char* explodeSound)
    : ChipItem(nullptr), powerUp(powerUpIndex) {
    for (size_t i = 0; i < looks.size(); ++i) {
        ResourceHandle<GUIFormResource> layout;
        layout.SetByName(layouts[i]);
        // A layout that cannot be found leaves its look unloaded.
        if (layout) looks[i].LoadLayout(*layout);
    }
    soundAppear.SetByName(appearSound);
    soundExplode.SetByName(explodeSound);
}

ChipBombKind::ChipBombKind(const ChipBombKind& prototype, const ChipItemValues* values)
    : ChipItem(values), powerUp(prototype.powerUp), lookIndex(prototype.LookIndex()),
      soundAppear(prototype.soundAppear), soundExplode(prototype.soundExplode) {
    // The level is read at cloning, and only that look is filled, so lookIndex must not change
    // afterwards: the other looks have nothing to draw.
    looks[static_cast<size_t>(lookIndex)].CopyFrom(prototype.looks[static_cast<size_t>(lookIndex)]);
    // Starting hidden makes the first SetVisible(true) a real change, which is what plays the
    // appear animation and sound.
    ChipItem::SetVisible(false);
}

// The look the source shows, whatever the profile says by now.
ChipBombKind::ChipBombKind(const ChipBombKind& source)
    : ChipItem(nullptr), powerUp(source.powerUp), lookIndex(source.lookIndex) {
    // The sounds are not copied; the copy carries on the picture only.
    looks[static_cast<size_t>(lookIndex)].CopyFrom(source.looks[static_cast<size_t>(lookIndex)]);
}

int ChipBombKind::LookIndex() const {
    // Levels up to 2 give look 0, level 3 gives look 1, and higher levels stop at the last look.
    return std::clamp(BoardHost::Get().GetPowerUpLevel(powerUp) - 2, 0, kLooks - 1);
}

void ChipBombKind::Update() {
    ChipModelGroup& look = looks[static_cast<size_t>(lookIndex)];
    look.Update();
    if (!visible) return;
    if (appearing) {
        // Tried each frame while visible, until PlayIfStopped returns false.
        appearing = look.PlayIfStopped("working");
    } else if (disappearing) {
        disappearing = !look.IsFinished("disappear");
        // Hidden only once the animation has finished, so its last frames are still drawn.
        if (!disappearing) SetVisible(false);
    }
}

void ChipBombKind::Render(int /*layerSlot*/) {
    looks[static_cast<size_t>(lookIndex)].Render();
}

void ChipBombKind::SetVisible(bool show) {
    // Only the step from hidden to shown starts the animation. Chip::RefreshLayers repeats this
    // call often, and without the test each refresh would restart it.
    if (!visible && show) {
        appearing = true;
        disappearing = false;
        // Bombs appearing together share one sound instead of stacking it.
        if (!BoardHost::Get().IsSoundPlaying(soundAppear)) BoardHost::Get().PlaySound(soundAppear, false);
        ChipModelGroup& look = looks[static_cast<size_t>(lookIndex)];
        look.SetLoop("appear", false);
        look.Play("appear");
    }
    visible = show;
}

bool ChipBombKind::Explode(bool marked, Chip& chip) {
    if (!marked) return false;
    // With the value at 0, the next layer refresh hides the bomb. The layer stays with the chip,
    // so the picture that plays out has to be a separate copy.
    chip.SetItemValue(Chip::kBomb, 0);
    BoardHost::Get().PlaySound(soundExplode, false);
    ExplosionManager::Instance()->AddItemExplosion(chip.GetPosition(), DyingCopy());
    QueueExplosion(chip, BoardHost::Get().GetUpgradeValue(powerUp));
    BoardHost::Get().ShakeScreen();
    return true;
}

void ChipBombKind::Disappear() {
    // Update tests appearing first; left set, it would keep the disappear branch from running.
    appearing = false;
    disappearing = true;
    looks[static_cast<size_t>(lookIndex)].Play("disappear");
}

void ChipBombKind::SetColor(float red, float green, float blue, float alpha) {
    looks[static_cast<size_t>(lookIndex)].SetColor(red, green, blue, alpha);
}

ChipBombSimple::ChipBombSimple()
    : ChipBombKind(0, {"chips\\chip_explosive_1", "chips\\chip_explosive_2", "chips\\chip_explosive_3"},
                   "audio\\game\\appear_simple", "audio\\game\\powerup_simple") {}

std::unique_ptr<ChipItem> ChipBombSimple::Clone(const ChipItemValues* values) const {
    return std::make_unique<ChipBombSimple>(*this, values);
}

void ChipBombSimple::QueueExplosion(Chip& chip, float radius) const {
    ChipManager::Instance()->QueuePointExplosion(chip.GetPosition(), radius);
    ParticleManager::Instance()->Spawn(ParticleManager::kPowerUpExplosion, chip.GetPosition());
}

std::unique_ptr<ChipBombKind> ChipBombSimple::DyingCopy() const {
    // One argument selects the constructor that keeps the current look, while Clone's two
    // arguments select the one that reads the level anew.
    return std::unique_ptr<ChipBombKind>(new ChipBombSimple(*this));
}

ChipBombCross::ChipBombCross()
    : ChipBombKind(1, {"chips\\chip_linear_1", "chips\\chip_linear_2", "chips\\chip_linear_3"},
                   "audio\\game\\appear_linear", "audio\\game\\powerup_linear") {}

std::unique_ptr<ChipItem> ChipBombCross::Clone(const ChipItemValues* values) const {
    return std::make_unique<ChipBombCross>(*this, values);
}

void ChipBombCross::QueueExplosion(Chip& chip, float radius) const {
    // The chip itself is passed here, where the other two kinds pass its position.
    ChipManager::Instance()->QueueCrossExplosion(chip, radius);
}

std::unique_ptr<ChipBombKind> ChipBombCross::DyingCopy() const {
    return std::unique_ptr<ChipBombKind>(new ChipBombCross(*this));
}

ChipBombDiscard::ChipBombDiscard()
    : ChipBombKind(2, {"chips\\chip_discard_1", "chips\\chip_discard_2", "chips\\chip_discard_3"},
                   "audio\\game\\appear_discard", "audio\\game\\powerup_discard") {}

std::unique_ptr<ChipItem> ChipBombDiscard::Clone(const ChipItemValues* values) const {
    return std::make_unique<ChipBombDiscard>(*this, values);
}

void ChipBombDiscard::QueueExplosion(Chip& chip, float radius) const {
    // The kind is read at once, while the chip still has the colour the blast is for.
    ChipManager::Instance()->QueueColourExplosion(chip.GetKind(), chip.GetPosition(), radius);
}

std::unique_ptr<ChipBombKind> ChipBombDiscard::DyingCopy() const {
    return std::unique_ptr<ChipBombKind>(new ChipBombDiscard(*this));
}

ChipBomb::ChipBomb() : ChipItem(nullptr) {
    // Slot 0 stays empty because bomb value 0 means no bomb. Values run one ahead of the power-up
    // index: value 1 is power-up 0, value 3 is power-up 2.
    kinds[1] = std::make_unique<ChipBombSimple>();
    kinds[2] = std::make_unique<ChipBombCross>();
    kinds[3] = std::make_unique<ChipBombDiscard>();
}

ChipBomb::ChipBomb(const ChipItemValues* values) : ChipItem(values) {}

ChipBomb::~ChipBomb() = default;

ChipBombKind* ChipBomb::GetKind(int32_t type) const {
    // A value outside the array gives null like an empty slot, and the forwarding methods then do
    // nothing.
    return type >= 0 && type < static_cast<int32_t>(kinds.size()) ? kinds[static_cast<size_t>(type)].get()
                                                                  : nullptr;
}

void ChipBomb::Update() {
    if (currentKind != nullptr) currentKind->Update();
}

void ChipBomb::Render(int layerSlot) {
    if (currentKind != nullptr) currentKind->Render(layerSlot);
}

void ChipBomb::SetVisible(bool show) {
    visible = show;
    // Each kind learns whether it is the current one, so going from value 1 to 3 hides the first
    // and starts the appearance of the third.
    for (const auto& kind : kinds)
        if (kind) kind->SetVisible(kind.get() == currentKind);
}

bool ChipBomb::IsDisappearing() const {
    return currentKind != nullptr && currentKind->IsDisappearing();
}

bool ChipBomb::Explode(bool marked, Chip& chip) {
    return currentKind != nullptr && currentKind->Explode(marked, chip);
}

void ChipBomb::RefreshKind() {
    // Clearing the bomb value in Explode does not change this pointer, so the kind stays current
    // until its own call has ended.
    currentKind = GetKind(Item(Chip::kBomb));
}

void ChipBomb::SetColor(float red, float green, float blue, float alpha) {
    if (currentKind != nullptr) currentKind->SetColor(red, green, blue, alpha);
}

void ChipBomb::Reset() {
    // Includes kinds that are not current, since an earlier bomb value may have used them.
    for (const auto& kind : kinds)
        if (kind) kind->Reset();
}

std::unique_ptr<ChipItem> ChipBomb::Clone(const ChipItemValues* values) const {
    auto clone = std::unique_ptr<ChipBomb>(new ChipBomb(values));
    // Empty slots stay empty, so values index the clone as they do the prototype. Ownership moves
    // through release and reset because Clone returns the base type.
    for (size_t i = 0; i < kinds.size(); ++i)
        if (kinds[i]) clone->kinds[i].reset(static_cast<ChipBombKind*>(kinds[i]->Clone(values).release()));
    return clone;
}
