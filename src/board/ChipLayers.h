#pragma once
#include "board/ChipItem.h"
#include "board/ChipModelGroup.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <memory>
#include <string>
#include <vector>

class ModelInstance;

// The coloured chip itself: the plain chip, the one that carries a key, and
// the ripple highlight. Frames 0 to 4 are the colours, 7 the stone.
class ChipMain : public ChipItem {
public:
    // The prototype: the models from the GUI model map.
    ChipMain();
    ~ChipMain() override;

    void PlayAnimation(const std::string& name) override;
    void SetAnimationLoop(const std::string& name, bool loop) override;
    void Update() override;
    void Render(int layerSlot) override;
    void RenderHighlight(float alpha) override;
    void RefreshKind() override;
    [[nodiscard]] float GetAnimationTime() const override;
    void SetColor(float red, float green, float blue, float alpha) override;
    [[nodiscard]] std::unique_ptr<ChipItem> Clone(const ChipItemValues* values) const override;

    [[nodiscard]] const ModelInstance& GetCurrentModel() const { return *currentModel; }
    [[nodiscard]] const ModelInstance& GetHighlight() const { return *highlight; }

private:
    explicit ChipMain(const ChipMain& prototype, const ChipItemValues* values);

    std::vector<std::unique_ptr<ModelInstance>> models; // plain, with a key
    ModelInstance* currentModel = nullptr;              // borrowed: one of models
    std::unique_ptr<ModelInstance> highlight;
};

// The key crystal in the chip's colour, and the sparkle when keys glow. A
// chip's key waits a random delay below half a second before it is drawn.
class ChipKey : public ChipItem {
public:
    // The prototype: two empty groups.
    ChipKey();

    void Update() override;
    void Render(int layerSlot) override;
    bool Explode(bool marked, Chip& chip) override;
    void RefreshKind() override;
    void SetColor(float red, float green, float blue, float alpha) override;
    void StartGlow(float delay) override;
    [[nodiscard]] std::unique_ptr<ChipItem> Clone(const ChipItemValues* values) const override;

    [[nodiscard]] float GetDelay() const { return delay; }
    [[nodiscard]] bool IsGlowing() const { return glowing; }
    [[nodiscard]] const ChipModelGroup& GetCrystal() const { return crystal; }
    [[nodiscard]] const ChipModelGroup& GetSparkle() const { return sparkle; }

private:
    explicit ChipKey(const ChipItemValues* values);

    ChipModelGroup crystal;
    ChipModelGroup sparkle;
    float delay = 0.0f;
    float glowDelay = 0.0f;
    bool glowing = false;
};

// An overlay that one hit takes off: the ice of a frozen chip, the shell of
// a tough one. The hit keeps the chip on the board unless the bomb spell
// dealt it.
class ChipOverlay : public ChipItem {
public:
    ~ChipOverlay() override;

    void Update() override;
    void Render(int layerSlot) override;
    bool Explode(bool marked, Chip& chip) override;
    void RefreshKind() override;
    void SetColor(float red, float green, float blue, float alpha) override;

    [[nodiscard]] const ModelInstance& GetModel() const { return *model; }

protected:
    // The prototype: model and sound by name.
    ChipOverlay(int itemSlot, int explosionType, const std::string& modelName, const std::string& soundName);
    ChipOverlay(const ChipOverlay& prototype, const ChipItemValues* values);

    std::unique_ptr<ModelInstance> model;
    ResourceHandle<cSoundResource> sound;

private:
    int itemSlot;
    int explosionType;
};

class ChipIce : public ChipOverlay {
public:
    ChipIce();
    [[nodiscard]] std::unique_ptr<ChipItem> Clone(const ChipItemValues* values) const override;

private:
    ChipIce(const ChipIce& prototype, const ChipItemValues* values) : ChipOverlay(prototype, values) {}
};

// Its model takes the chip's animations too.
class ChipTough : public ChipOverlay {
public:
    ChipTough();
    void PlayAnimation(const std::string& name) override;
    void SetAnimationLoop(const std::string& name, bool loop) override;
    [[nodiscard]] std::unique_ptr<ChipItem> Clone(const ChipItemValues* values) const override;

private:
    ChipTough(const ChipTough& prototype, const ChipItemValues* values) : ChipOverlay(prototype, values) {}
};

// A model's state of that name becomes current unless it is, and plays unless
// the model plays already; nothing for a model without it.
void PlayModelState(ModelInstance& model, const std::string& name);
