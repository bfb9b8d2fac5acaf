/*
 * Holds at most one picked cell and draws a frame and an effect at its chip's transform. Select
 * decides between picking, letting go and telling the caller to swap. Picking and letting go both
 * start a scale animation, which Update steps and, while it runs for the selected cell, copies the
 * chip's transform into the matrix that Render uses. Cells and chips are borrowed, so dropping the
 * selection only clears pointers.
 */
#include "board/SelectedItem.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/Chip.h"
#include "gui/GUIFormResource.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <cmath>

namespace {

float RowLength(const Matrix4& matrix, int row) {
    const float x = matrix[4 * row];
    const float y = matrix[4 * row + 1];
    const float z = matrix[4 * row + 2];
    return std::sqrt(x * x + y * y + z * z);
}

// The three axis rows normalised and scaled; the position row is kept.
Matrix4 Scaled(const Matrix4& matrix, const float (&scale)[3]) {
    Matrix4 result = matrix;
    for (int row = 0; row < 3; ++row) {
        const float length = RowLength(matrix, row);
        // Dividing by the current length keeps the scale from compounding over frames: a row of
        // length 1.1 taken to 1.05 gets a factor of about 0.955. A zero row stays zero instead of
        // causing a division by zero.
        const float factor = length > 0.0f ? scale[row] / length : 0.0f;
        for (int column = 0; column < 3; ++column)
            result[4 * row + column] = matrix[4 * row + column] * factor;
    }
    return result;
}

// Moves the animation on by t; false once its chip has left the cell.
void Step(SelectedItem::ScaleAnimation& animation, float t) {
    // The chip pointer is only compared here, not followed, because the chip may have left the
    // cell. The large negative time makes Update erase the animation in the same call.
    if (animation.cell->chip != animation.chip) {
        animation.timeLeft = -100.0f;
        return;
    }
    animation.timeLeft -= t;
    // With a duration of 0.2 and 0.15 left, f is 0.25, so growing from 1.0 to 1.1 gives 1.025. The
    // clamp makes the last step, where timeLeft drops below 0, land on the target.
    const float f = std::clamp((animation.duration - animation.timeLeft) / animation.duration, 0.0f, 1.0f);
    float scale[3];
    for (int axis = 0; axis < 3; ++axis)
        scale[axis] = animation.start[axis] + (animation.target[axis] - animation.start[axis]) * f;
    animation.chip->SetTransform(Scaled(animation.chip->GetTransform(), scale));
}

void SetPositionInSeconds(ModelInstance& model, float seconds) {
    model.animation.SetPosition(seconds * model.animation.GetRate());
}

} // namespace

SelectedItem::SelectedItem() : frame(CopyTemplateModel("chips\\chips\\i_select")) {
    selectSound.SetByName("audio\\game\\chip_select");
    effect.AddMember(*CopyTemplateModel("chips\\chips_2\\w_chip_selected_sfx_01"));
    ResourceHandle<GUIFormResource> layout;
    layout.SetByName("chips\\chips_2");
    if (layout) effect.LoadCurves(*layout);
    effect.SetLoop("working", true);
    effect.Play("working");
}

SelectedItem::~SelectedItem() = default;

bool SelectedItem::Select(Cell* cell, bool drag, bool clicked) {
    if (cell == nullptr) {
        Deselect();
        return false;
    }
    if (selectedCell == nullptr) {
        selectedCell = cell;
        selectedChip = cell->chip;
        StartScale(*cell, kSelectedScale);
        lastSwapTarget = nullptr;
        if (selectedChip != nullptr) {
            matrix = selectedChip->GetTransform();
            frame->frame = Chip::FrameOfKind(selectedChip->GetKind());
        }
        effect.Play("appear");
        if (clicked) BoardHost::Get().PlaySound(selectSound, false);
        // A step of zero time leaves the scale at its start but already fills the matrix and the
        // frame's position for the first draw.
        Update(0.0f);
        return false;
    }
    // The selection is kept when true is returned, because the caller still reads selectedCell to
    // make the swap.
    if (cell != selectedCell || drag) {
        if (selectedCell->chip != nullptr) return true;
        Forget();
        return false;
    }
    Deselect();
    return false;
}

void SelectedItem::Deselect() {
    if (selectedCell == nullptr) return;
    StartScale(*selectedCell, 1.0f);
    Forget();
}

void SelectedItem::Clear() {
    Forget();
    scaleAnimations.clear();
    lastSwapTarget = nullptr;
}

void SelectedItem::Forget() {
    selectedCell = nullptr;
    selectedChip = nullptr;
    hoveringSelected = false;
}

void SelectedItem::ForgetChip(const Chip* chip) {
    if (selectedChip != nullptr && selectedChip == chip) Forget();
}

void SelectedItem::StartScale(Cell& cell, float scale) {
    // One animation per cell, so that two of them never write to the same cell's chip in turn.
    std::erase_if(scaleAnimations, [&cell](const ScaleAnimation& running) { return running.cell == &cell; });
    if (cell.chip == nullptr) return;
    ScaleAnimation animation;
    animation.cell = &cell;
    animation.chip = cell.chip;
    for (int axis = 0; axis < 3; ++axis) {
        animation.target[axis] = scale;
        // Starting from the present length lets a chip released halfway, at 1.05 for example,
        // shrink from there without a jump.
        animation.start[axis] = RowLength(cell.chip->GetTransform(), axis);
    }
    scaleAnimations.push_back(animation);
}

void SelectedItem::Update(float t) {
    if (selectedCell != nullptr && selectedCell->chip != nullptr) {
        const float frameTime = BoardHost::Get().GetFrameTime();
        SetPositionInSeconds(*frame, std::max(0.0f, selectedCell->chip->GetAnimationTime() - frameTime));
        frame->Update();
        effect.Update();
        if (!effect.IsPlaying()) effect.Play("working");
    }
    for (ScaleAnimation& animation : scaleAnimations) {
        Step(animation, t);
        if (animation.cell != selectedCell) continue;
        // Forget leaves scaleAnimations alone, so it can be called while the loop runs over them.
        if (selectedCell->chip != nullptr)
            matrix = selectedCell->chip->GetTransform();
        else
            Forget();
    }
    std::erase_if(scaleAnimations,
                  [](const ScaleAnimation& animation) { return animation.timeLeft <= 0.0f; });
}

void SelectedItem::SetHoveringSelected(bool hovering) {
    hoveringSelected = hovering;
    ModelAnimation& animation = frame->animation;
    if (!HasState(*frame, "shake")) return;
    animation.SetLoop("shake", hovering);
    if (!hovering) return;
    if (animation.GetSequenceName() != "shake") animation.SetSequence("shake");
    if (!animation.IsPlaying()) animation.Play();
    // Starts the frame's shake at the chip's own animation time, so that both shake in step.
    if (selectedCell != nullptr && selectedCell->chip != nullptr)
        SetPositionInSeconds(*frame, selectedCell->chip->GetAnimationTime());
}

void SelectedItem::Render() {
    if (selectedCell == nullptr) return;
    RenderManager::Instance()->GetRenderSystem().SetWorldTransform(&matrix);
    effect.Render();
    frame->Render();
}
