#pragma once
#include "board/ChipItem.h"
#include "board/ChipModelGroup.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <array>
#include <cstdint>
#include <memory>

// One kind of power-up: three looks, one per bought upgrade level, of which
// a chip's layer fills the one it shows; "appear" once when it shows, then
// "working" in a loop, and "disappear" where it went off.
class ChipBombKind : public ChipItem {
public:
    static constexpr int kLooks = 3;

    void Update() override;
    void Render(int layerSlot) override;
    void SetVisible(bool show) override;
    [[nodiscard]] bool IsDisappearing() const override { return disappearing; }
    // Only a marked chip's bomb goes off: used up, its dying look handed to
    // the explosion manager, its chip explosion queued, the screen shaken.
    bool Explode(bool marked, Chip& chip) override;
    void Disappear() override;
    void SetColor(float red, float green, float blue, float alpha) override;

    // The look of the current profile's bought level: level - 2, 0 to 2.
    [[nodiscard]] int LookIndex() const;
    [[nodiscard]] int32_t GetPowerUp() const { return powerUp; }
    [[nodiscard]] const ChipModelGroup& GetLook() const { return looks[static_cast<size_t>(lookIndex)]; }
    [[nodiscard]] bool IsAppearing() const { return appearing; }

protected:
    // The prototype: the three looks and both sounds loaded by name.
    ChipBombKind(int32_t powerUpIndex, const std::array<const char*, kLooks>& layouts, const char* appearSound,
                 const char* explodeSound);
    // A chip's layer: the look of the profile's level, sounds shared.
    ChipBombKind(const ChipBombKind& prototype, const ChipItemValues* values);
    // The dying copy for the explosion manager: no values, no sounds.
    explicit ChipBombKind(const ChipBombKind& source);

    // The chip explosion of this kind, from the chip with the radius.
    virtual void QueueExplosion(Chip& chip, float radius) const = 0;
    // A copy of the same class for the explosion manager.
    [[nodiscard]] virtual std::unique_ptr<ChipBombKind> DyingCopy() const = 0;

private:
    int32_t powerUp;
    int lookIndex = 0;
    std::array<ChipModelGroup, kLooks> looks;
    bool appearing = false;
    bool disappearing = false;
    ResourceHandle<cSoundResource> soundAppear;
    ResourceHandle<cSoundResource> soundExplode;
};

// Bomb type 1: every chip within the radius, with a burst of sparks.
class ChipBombSimple : public ChipBombKind {
public:
    ChipBombSimple();
    ChipBombSimple(const ChipBombSimple& prototype, const ChipItemValues* values) : ChipBombKind(prototype, values) {}
    [[nodiscard]] std::unique_ptr<ChipItem> Clone(const ChipItemValues* values) const override;

protected:
    void QueueExplosion(Chip& chip, float radius) const override;
    [[nodiscard]] std::unique_ptr<ChipBombKind> DyingCopy() const override;

private:
    explicit ChipBombSimple(const ChipBombSimple& source) : ChipBombKind(source) {}
};

// Bomb type 2: the chips along every link through its cell.
class ChipBombCross : public ChipBombKind {
public:
    ChipBombCross();
    ChipBombCross(const ChipBombCross& prototype, const ChipItemValues* values) : ChipBombKind(prototype, values) {}
    [[nodiscard]] std::unique_ptr<ChipItem> Clone(const ChipItemValues* values) const override;

protected:
    void QueueExplosion(Chip& chip, float radius) const override;
    [[nodiscard]] std::unique_ptr<ChipBombKind> DyingCopy() const override;

private:
    explicit ChipBombCross(const ChipBombCross& source) : ChipBombKind(source) {}
};

// Bomb type 3: the chips of its chip's colour within the radius.
class ChipBombDiscard : public ChipBombKind {
public:
    ChipBombDiscard();
    ChipBombDiscard(const ChipBombDiscard& prototype, const ChipItemValues* values)
        : ChipBombKind(prototype, values) {}
    [[nodiscard]] std::unique_ptr<ChipItem> Clone(const ChipItemValues* values) const override;

protected:
    void QueueExplosion(Chip& chip, float radius) const override;
    [[nodiscard]] std::unique_ptr<ChipBombKind> DyingCopy() const override;

private:
    explicit ChipBombDiscard(const ChipBombDiscard& source) : ChipBombKind(source) {}
};

// The layer of a power-up chip: one of each kind, the bomb type choosing
// which one is shown.
class ChipBomb : public ChipItem {
public:
    // The prototype: one prototype of each kind, none chosen.
    ChipBomb();
    ~ChipBomb() override;

    void Update() override;
    void Render(int layerSlot) override;
    // Shows the chosen kind alone, whatever it is given.
    void SetVisible(bool show) override;
    [[nodiscard]] bool IsDisappearing() const override;
    bool Explode(bool marked, Chip& chip) override;
    void RefreshKind() override;
    void SetColor(float red, float green, float blue, float alpha) override;
    void Reset() override;
    [[nodiscard]] std::unique_ptr<ChipItem> Clone(const ChipItemValues* values) const override;

    // By bomb type; [0] is none.
    [[nodiscard]] ChipBombKind* GetKind(int32_t type) const;
    [[nodiscard]] ChipBombKind* GetCurrentKind() const { return currentKind; }

private:
    explicit ChipBomb(const ChipItemValues* values);

    std::array<std::unique_ptr<ChipBombKind>, 4> kinds;
    ChipBombKind* currentKind = nullptr; // borrowed: one of kinds
};
