#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class Chip;

// The five item values of a chip, by item slot.
using ChipItemValues = std::array<int32_t, 5>;

// One drawable layer of a chip, showing one of its item values. Every layer
// class exists once as a prototype of the chip manager and once per chip as
// a clone that shares the prototype's resources.
class ChipItem {
public:
    // Borrowed; a prototype points at a value that is always zero.
    explicit ChipItem(const ChipItemValues* values) : items(values != nullptr ? values : &Zero()) {}
    ChipItem(const ChipItem&) = delete;
    ChipItem& operator=(const ChipItem&) = delete;
    virtual ~ChipItem() = default;

    virtual void PlayAnimation(const std::string& /*name*/) {}
    virtual void SetAnimationLoop(const std::string& /*name*/, bool /*loop*/) {}
    virtual void Update() {}
    // Drawn with its own layer slot as the argument.
    virtual void Render(int layerSlot) = 0;
    virtual void RenderHighlight(float /*alpha*/) {}
    virtual void SetVisible(bool show) { visible = show; }
    [[nodiscard]] virtual bool IsDisappearing() const { return false; }
    // The chip is being scored; true when the layer reacted.
    virtual bool Explode(bool /*marked*/, Chip& /*chip*/) { return false; }
    virtual void Disappear() {}
    virtual void RefreshKind() {}
    [[nodiscard]] virtual float GetAnimationTime() const { return 0.0f; }
    virtual void SetColor(float red, float green, float blue, float alpha) = 0;
    virtual void StartGlow(float /*delay*/) {}
    virtual void Reset() {}
    // A layer of the same class for a chip whose values are given.
    [[nodiscard]] virtual std::unique_ptr<ChipItem> Clone(const ChipItemValues* values) const = 0;

    [[nodiscard]] bool IsVisible() const { return visible; }
    [[nodiscard]] int32_t Item(int slot) const { return (*items)[static_cast<size_t>(slot)]; }

protected:
    bool visible = false;
    const ChipItemValues* items; // borrowed: the owning chip's

private:
    static const ChipItemValues& Zero() {
        static const ChipItemValues zero{};
        return zero;
    }
};
