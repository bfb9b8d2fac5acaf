// The numbered hints: a text bubble and, for most, a pointer at the thing
// the hint is about.
#include "board/Cell.h"
#include "board/Connection.h"
#include "board/LinkManager.h"
#include "board/Selector.h"
#include "core/cLog.h"
#include "framework/GameForm.h"
#include "game/GameLogic.h"
#include "game/profile/Profile.h"
#include "render/model/ModelInstance.h"
#include <array>

namespace {

// Hint numbers run from 0 to 27; ShowHint logs anything outside that range and shows nothing for
// it.
constexpr int32_t kHintCount = 28;
constexpr float kAnchorOffset = 20.0f;

Vector3 Plus(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

// Hints 19 to 23 take the mini-games' help texts, and the ones after them close the gap: 18 gives
// "hint_18", 19 gives "minigame_0_help", 23 gives "minigame_4_help", 24 gives "hint_19" and 27
// gives "hint_22".
std::string HintTextId(int32_t hint) {
    if (hint >= 19 && hint <= 23) return "minigame_" + std::to_string(hint - 19) + "_help";
    if (hint >= 24) return "hint_" + std::to_string(hint - 5);
    return "hint_" + std::to_string(hint);
}

void PlaceAt(GUIWindow* window, const Vector3& position) {
    if (window != nullptr) window->SetWorldMatrix(Matrix4::TranslationFromVector(position));
}

void SetShown(GUIWindow& form, const char* child, bool shown) {
    if (GUIWindow* window = form.FindChild(child); window != nullptr) window->SetVisible(shown);
}

// The pointer's look: which of the bubble and the two arrows show.
struct Pointer {
    bool bubble = false;
    bool left = true;
};

// The world box of the window's model, moved by offset; empty without a model.
BoundingBox BoxOf(GUIWindow* window, const Vector3& offset) {
    BoundingBox box;
    if (window == nullptr || window->GetVisual().GetModel() == nullptr) return box;
    const BoundingVolume& bounds = window->GetVisual().GetModel()->bounds;
    box.Extend(Plus(bounds.GetWorldMin(), offset));
    box.Extend(Plus(bounds.GetWorldMax(), offset));
    return box;
}

// Compares x and y and ignores depth. Boxes that just touch count as overlapping, while an empty
// box, such as BoxOf gives for a window without a model, overlaps nothing.
bool Overlap(const BoundingBox& a, const BoundingBox& b) {
    return !a.IsEmpty() && !b.IsEmpty() && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

} // namespace

void GameLogic::ShowHint(int32_t hint, const Vector3& target, int32_t stepFlag) {
    if (hint < 0 || hint >= kHintCount) {
        LOG_WARNING("Hint %d does not exist; nothing is shown", hint);
        return;
    }
    if (Profile* profile = Profile::GetCurrent(); profile != nullptr) profile->MarkHintShown(hint);
    if (click_here_form == nullptr) {
        click_here_form = new GameForm("click_here", nullptr);
        click_here_form->Open(ResourceHandle<GUIFormResource>("gui\\windows\\click_here_window"));
        click_here_form->SetAnimationLoop("move", true);
        click_here_form->SetAnimation("move");
    }
    // This has to come before help_form is used below and in PlaceHintPointer, because
    // ShowHelpText creates the form on first use. It also puts the text back at the origin, so a
    // shift made for an earlier hint does not carry over.
    ShowHelpText(HintTextId(hint), Vector3{});
    // UpdateHint counts this down and ignores presses until it falls below zero, so a hint stays
    // up for at least a second.
    hint_timer = 1.0f;
    SetShown(*click_here_form, "arrow_left", true);
    click_here_form->MoveToFront(false);
    help_form->MoveToFront(false);
    PlaceHintPointer(hint, target, stepFlag);
}

// Each hint number picks its anchor, its arrow and whether the bubble shows; the numbers not
// listed get a plain left arrow at the target. The cases that return early show no pointer, but
// their text is already up.
void GameLogic::PlaceHintPointer(int32_t hint, const Vector3& target, int32_t stepFlag) {
    const Vector3 offset{kAnchorOffset, kAnchorOffset, 0.0f};
    Vector3 anchor = Plus(target, offset);
    Pointer pointer;
    bool toHintMode = true;
    switch (hint) {
    case 0: {
        // Step 0 fetches the connection and keeps it, and a later step points at cell 1 of that
        // same connection. Calling a later step first finds whatever hint_connection holds, and
        // with null the pointer is left out.
        if (stepFlag == 0) hint_connection = LinkManager::Instance()->hintConnection;
        if (hint_connection == nullptr) return;
        Cell* cell = hint_connection->GetCell(stepFlag == 0 ? 0 : 1);
        anchor = Plus(Vector3{cell->position.x, cell->position.y, 0.0f}, offset);
        Selector::Instance()->forcedCell = cell;
        pointer.bubble = true;
        // The player has to act on the board while this hint shows, so the mode stays as it is and
        // forcedCell names the cell.
        toHintMode = false;
        break;
    }
    // These two point at fixed places; the target and the anchor offset are not used.
    case 2:
    case 3:
        anchor = hint == 2 ? Vector3{150.0f, 120.0f, 0.0f} : Vector3{300.0f, 50.0f, 0.0f};
        break;
    case 5:
    case 25:
        pointer.left = false;
        break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 27:
        pointer.bubble = true;
        break;
    // Text alone, but still in hint mode, so that UpdateHint takes it away.
    case 6:
    case 11:
        SetMode(kModeHint);
        return;
    // The mini-game help is text alone and leaves the mode unchanged; UpdateMiniGame closes it on
    // a press.
    case 19:
    case 20:
    case 21:
    case 22:
    case 23:
        return;
    default:
        break;
    }
    SetShown(*click_here_form, "click_here_window", pointer.bubble);
    SetShown(*click_here_form, "text", pointer.bubble);
    SetShown(*click_here_form, "arrow_left", pointer.left);
    SetShown(*click_here_form, "arrow_right", !pointer.left);
    click_here_form->Show();
    PlaceAt(click_here_form, Vector3{});
    GUIWindow* arrow = click_here_form->FindChild(pointer.left ? "arrow_left" : "arrow_right");
    // Clears any place the bounds kept from an earlier hint before BoxOf adds the new anchor to
    // them.
    if (arrow != nullptr && arrow->GetVisual().GetModel() != nullptr)
        arrow->GetVisual().GetModel()->bounds.SetMatrix(Matrix4());
    PlaceAt(arrow, anchor);
    if (pointer.bubble) {
        GUIWindow* bubble = click_here_form->FindChild("click_here_window");
        Vector3 half;
        if (bubble != nullptr && bubble->GetVisual().GetModel() != nullptr)
            half = bubble->GetVisual().GetModel()->bounds.GetHalfSize();
        PlaceAt(bubble, Plus(anchor, half));
        PlaceAt(click_here_form->FindChild("text"), Plus(anchor, half));
    }
    // The arrow's box, made 20 taller at both ends, is tested against the help window at its
    // normal place; on overlap the text moves by 400 in y.
    if (hint != 2 && hint != 3) {
        BoundingBox arrowBox = BoxOf(arrow, anchor);
        arrowBox.min.y -= kAnchorOffset;
        arrowBox.max.y += kAnchorOffset;
        if (Overlap(arrowBox, BoxOf(help_form->FindChild("game_help_window"), Vector3{})))
            PlaceAt(help_form, Vector3{0.0f, 400.0f, 0.0f});
    }
    if (toHintMode) SetMode(kModeHint);
}

void GameLogic::CloseHint() {
    // The mode is assigned directly, so the entry action of the interrupted mode does not run
    // again. In any other mode only the two forms are hidden, which is why entry actions can call
    // this freely.
    if (mode == kModeHint || mode == kModeShopHint || mode == kModeTotemHint) mode = return_mode;
    if (click_here_form != nullptr) click_here_form->Hide();
    if (help_form != nullptr) help_form->Hide();
}

bool GameLogic::IsHintShown() const {
    return (click_here_form != nullptr && click_here_form->IsVisible()) ||
           (help_form != nullptr && help_form->IsVisible());
}

void GameLogic::ShowHelpText(const std::string& textId, const Vector3& position) {
    if (help_form == nullptr) {
        help_form = new GameForm("help", nullptr);
        help_form->Open(ResourceHandle<GUIFormResource>("gui\\windows\\game_help_window"));
    }
    if (GUIWindow* text = help_form->FindChild("text"); text != nullptr) text->SetProperty("text_id", textId);
    PlaceAt(help_form, position);
    help_form->Show();
}
