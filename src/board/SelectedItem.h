#pragma once
#include "board/ChipModelGroup.h"
#include "core/Matrix4.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <memory>
#include <vector>

class Cell;
class Chip;
class ModelInstance;

// The selected chip and its highlight: a frame and an effect drawn over it,
// and the chips growing when picked and shrinking back when let go.
class SelectedItem {
public:
    // Seconds a chip takes to grow or shrink.
    static constexpr float kScaleTime = 0.2f;
    static constexpr float kSelectedScale = 1.1f;

    struct ScaleAnimation {
        Cell* cell = nullptr; // borrowed
        Chip* chip = nullptr; // borrowed: the cell's chip when the animation started
        float target[3] = {1.0f, 1.0f, 1.0f};
        float start[3] = {1.0f, 1.0f, 1.0f};
        float timeLeft = kScaleTime;
        float duration = kScaleTime;
    };

    SelectedItem();
    SelectedItem(const SelectedItem&) = delete;
    SelectedItem& operator=(const SelectedItem&) = delete;
    virtual ~SelectedItem();

    // Picks the cell, lets the selection go, or asks for a swap (true) with
    // the selected chip. Null lets the selection go. clicked: the left button
    // went down in this frame (the pick sound plays only then).
    bool Select(Cell* cell, bool drag, bool clicked);
    // Lets the selection go (its chip shrinks back).
    void Deselect();
    // Nothing selected and nothing scaling, no chip touched: for a new level,
    // whose cells replace the ones held here.
    void Clear();
    void Update(float t);
    void SetHoveringSelected(bool hovering);
    void Render();
    // The selection goes when it holds the chip (a destroyed chip has
    // already left its cell, so it is looked up by the chip).
    void ForgetChip(const Chip* chip);

    [[nodiscard]] bool HasSelection() const { return selectedCell != nullptr; }

    std::vector<ScaleAnimation> scaleAnimations;
    Cell* selectedCell = nullptr;   // borrowed
    Chip* selectedChip = nullptr;   // borrowed: the selected cell's chip when it was picked
    Cell* lastSwapTarget = nullptr; // borrowed
    bool hoveringSelected = false;
    Matrix4 matrix;

private:
    void StartScale(Cell& cell, float scale);
    void Forget();

    ResourceHandle<cSoundResource> selectSound;
    std::unique_ptr<ModelInstance> frame;
    ChipModelGroup effect;
};
