/*
 * Runs the jigsaw on three parallel lists, where one index k names a piece, its shadow and its
 * place. HandleInput sends a press to Pick, held frames to Follow and the release to Drop, with
 * m_dragged linking the three. Drop compares the piece with its place, fixes it there when near
 * enough and calls OnComplete once every flag in m_fitted is set. IsWorkingDone then waits for the
 * "complete" text to go, marks the game played and hides. Show undoes all moves, so the same
 * object can be played again.
 */
#include "game/minigames/MGPuzzle.h"
#include "gui/GUISystem.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr Color kLoose{0.8f, 0.8f, 0.8f, 1.0f};
constexpr Color kFitted{1.0f, 1.0f, 1.0f, 1.0f};

void Translate(Matrix4& matrix, float x, float y, float z) {
    matrix.m[12] += x;
    matrix.m[13] += y;
    matrix.m[14] += z;
}

} // namespace

MGPuzzle::MGPuzzle() : MGCommon("minigame_4", nullptr) {
    OpenGame("minigames\\minigame_4\\minigame_4", 4);
    for (int32_t r = 0; r < 7; ++r)
        for (int32_t c = 0; c < 7; ++c) {
            // Row r and column c land at index r * 7 + c, so "3_3" is 24, the centre. Null entries
            // are pushed as well; skipping one would shift every later index.
            const std::string suffix = std::to_string(r) + "_" + std::to_string(c);
            GUIWindow* piece = FindChild("picture_" + suffix);
            // A piece moves with its shadow and fits by its place: both must be there.
            GUIWindow* shadow = piece != nullptr ? Need("shadow_" + suffix) : FindChild("shadow_" + suffix);
            GUIWindow* place = piece != nullptr ? Need("empty_" + suffix) : FindChild("empty_" + suffix);
            m_pieces.push_back(piece);
            m_shadows.push_back(shadow);
            m_places.push_back(place);
            if (piece != nullptr && shadow != nullptr && place != nullptr) {
                place->SetVisible(true);
                shadow->SetVisible(true);
                piece->SetColor(kLoose, true);
            }
        }
    if (GUIWindow* border = NeedWithModel("border"); border != nullptr) {
        border->SetVisible(false);
        border->Update();
        const ModelInstance& model = *border->GetVisual().GetModel();
        m_borderMin = ModelPlace(*border);
        // The far corner is the near corner plus the model's size: a place at x = 100 and a width
        // of 600 give 700.
        m_borderMax = Vector3{model.bounds.max.x - model.bounds.min.x + m_borderMin.x,
                              model.bounds.max.y - model.bounds.min.y + m_borderMin.y, 0.0f};
    }
    m_frame = Need("frame");
    m_back = Need("back");
    m_frameShadow = Need("frame_shadow");
    if (GUIWindow* centre = m_pieces[kCentre]; centre != nullptr) centre->SetColor(kFitted, true);
    m_fitted.fill(false);
    m_fitted[kCentre] = true;
    m_clickSound = Sound("audio\\game\\minigame_4_click");
    m_releaseSound = Sound("audio\\game\\minigame_4_release");
    m_fitSound = Sound("audio\\game\\minigame_4_fit");
}

MGPuzzle::~MGPuzzle() = default;

void MGPuzzle::Show() {
    MGCommon::Show();
    SetProperty("to_main_menu", "false");
    for (size_t k = 0; k < kPieces; ++k) {
        GUIWindow* piece = m_pieces[k];
        // A missing piece counts as fitted; otherwise a layout with gaps could never be won, as
        // Drop wants all 49 flags set.
        m_fitted[k] = piece == nullptr;
        if (piece == nullptr) continue;
        SetWindowTranslation(*piece, {});
        if (GUIWindow* shadow = m_shadows[k]; shadow != nullptr) {
            SetWindowTranslation(*shadow, {});
            shadow->SetVisible(true);
        }
        piece->SetColor(kLoose, true);
    }
    // This has to follow the loop, which has just marked the centre piece as loose and given it
    // the loose colour.
    m_fitted[kCentre] = true;
    if (GUIWindow* centre = m_pieces[kCentre]; centre != nullptr) centre->SetColor(kFitted, true);
    m_done = 0;
    m_dragged = nullptr;
}

void MGPuzzle::OnComplete() {
    MGCommon::OnComplete();
}

bool MGPuzzle::HandleInput() {
    const bool result = MGCommon::HandleInput();
    if (IsBroken() || m_done == kPieces) return result;
    if (IsMousePressed())
        Pick();
    else if (IsMouseReleased() && m_dragged != nullptr)
        Drop();
    else if (IsMouseHeld() && m_dragged != nullptr)
        Follow();
    return result;
}

void MGPuzzle::Pick() {
    m_lastCursor = GUISystem::Instance()->GetCursorPosition();
    const PickSegment& segment = GUISystem::Instance()->GetPickSegment();
    const std::vector<GUIWindow*>& children = GetChildren();
    // The piece drawn on top is the last one among the form's children.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const auto found = std::find(m_pieces.begin(), m_pieces.end(), *child);
        if (found == m_pieces.end()) continue;
        const auto k = static_cast<size_t>(found - m_pieces.begin());
        const ModelInstance* model = (*child)->GetVisual().GetModel();
        // A fitted piece does not block the pick: the search goes on to a loose piece lying
        // beneath it.
        if (m_fitted[k] || model == nullptr || !model->bounds.IntersectsSegment(segment)) continue;
        m_dragged = *child;
        m_draggedShadow = m_shadows[k];
        Play(m_clickSound);
        // The shadow moves before its piece, so the piece ends up over its own shadow.
        m_draggedShadow->MoveToFront(false);
        m_dragged->MoveToFront(false);
        return;
    }
}

void MGPuzzle::MoveDragged(const Matrix4& matrix) const {
    // Only the matrix's translation is used. Piece and shadow get the same one, so the gap between
    // them comes from their own models.
    SetWindowTranslation(*m_dragged, {matrix.m[12], matrix.m[13], matrix.m[14]});
    SetWindowTranslation(*m_draggedShadow, {matrix.m[12], matrix.m[13], matrix.m[14]});
}

void MGPuzzle::Drop() {
    const auto k =
        static_cast<size_t>(std::find(m_pieces.begin(), m_pieces.end(), m_dragged) - m_pieces.begin());
    const Vector3 piece = ModelPlace(*m_dragged);
    const Vector3 place = ModelPlace(*m_places[k]);
    const Vector3 d = Minus(piece, place);
    // Depth is left out of the test: offsets of 5 and 6 give about 7.8 and fit, while 6 and 6 give
    // about 8.5 and do not.
    if (std::sqrt(d.x * d.x + d.y * d.y) < kFitDistance) {
        m_fitted[k] = true;
        Matrix4 matrix = m_dragged->GetWorldMatrix();
        // Taking off the whole offset, depth included, lands the piece exactly on its place: at x
        // = 105 with the place at 100, d.x is 5 and the window moves back by 5.
        Translate(matrix, -d.x, -d.y, -d.z);
        MoveDragged(matrix);
        m_dragged->SetColor(kFitted, true);
        m_dragged->MoveToFront(true);
        m_draggedShadow->SetVisible(false);
        // These three are non-null here, because a missing one breaks the layout and HandleInput
        // then never gets to Drop.
        for (GUIWindow* part : {m_frame, m_back, m_frameShadow})
            part->MoveToFront(true);
        const bool all = std::all_of(m_fitted.begin(), m_fitted.end(), [](bool fitted) { return fitted; });
        // Not a running count: it stays 0 until the last piece fits, then becomes 49 and stops
        // further input.
        m_done = all ? kPieces : 0;
        if (all) OnComplete();
        Play(m_fitSound);
    } else {
        Play(m_releaseSound);
    }
    m_dragged = nullptr;
}

void MGPuzzle::Follow() {
    const Vector2 cursor = GUISystem::Instance()->GetCursorPosition();
    Matrix4 matrix = m_dragged->GetWorldMatrix();
    Translate(matrix, cursor.x - m_lastCursor.x, cursor.y - m_lastCursor.y, 0.0f);
    // Held by where it stood before this move, so the pull back lags a frame.
    const Vector3 p = ModelPlace(*m_dragged);
    // ModelPlace gives the lower corner, so that corner is what the border holds. At x = 710 with
    // a limit of 700 the piece is pulled back by 10, on top of this frame's mouse move.
    const float x = std::min(std::max(p.x, m_borderMin.x), m_borderMax.x);
    const float y = std::min(std::max(p.y, m_borderMin.y), m_borderMax.y);
    Translate(matrix, x - p.x, y - p.y, 0.0f);
    m_lastCursor = cursor;
    MoveDragged(matrix);
}

bool MGPuzzle::IsWorkingDone(float dt) {
    // m_done keeps its value until the next Show, so after a win this branch waits only for the
    // text to go.
    if (!IsBroken() && m_done == kPieces && IsCompleteTextGone()) {
        MarkPlayed();
        Hide();
    }
    return MGCommon::IsWorkingDone(dt);
}
