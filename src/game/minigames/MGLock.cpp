/*
 * Runs the lock by treating each board's animation position as its place on the track. A press
 * picks a board in HandleInput, Drag turns each mouse move into a change of position and takes it
 * back on a collision, and the release calls Snap to settle the board on a whole position.
 * IsWorkingDone watches board 0, calls OnComplete at the end of its track, then waits for the text
 * to go and hides. ModelOf needs a model on each board, so the constructor checks for one and play
 * runs only while IsBroken is false.
 */
#include "game/minigames/MGLock.h"
#include "gui/GUISystem.h"
#include "render/model/ModelInstance.h"
#include "sound/cSoundManager.h"
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr float kLeastMove = 0.0001f;

ModelInstance& ModelOf(const GUIWindow& window) {
    return *window.GetVisual().GetModel();
}

// The leading decimal digits with an optional sign; 0 when there are none.
int32_t WholeNumber(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a minus sign but not a plus. An empty text or a number too big for
    // int32_t gives 0, and "12ab" gives 12.
    if (first != last && *first == '+') ++first;
    int32_t value = 0;
    if (std::from_chars(first, last, value).ec != std::errc{}) return 0;
    return value;
}

} // namespace

float RoundHalfUp(float x) {
    const float t = std::trunc(x);
    // For 2.5, t is 2 and 2.5 > 2.5 fails, so trunc(3.5) gives 3; for 2.49 the test holds and 2 is
    // returned.
    return t + 0.5f > x ? t : std::trunc(x + 1.0f);
}

MGLock::MGLock() : MGCommon("minigame_3", nullptr) {
    OpenGame("minigames\\minigame_3\\minigame_3", 3);
    FindNumberedChildren("board", m_boards, 0);
    // Need is called for its side effect: a missing board_0 marks the layout broken, which keeps
    // IsWorkingDone from reading m_boards[0] of an empty list.
    if (m_boards.empty()) (void)Need("board_0");
    for (GUIWindow* board : m_boards) {
        // A place is "pos" / duration: without a lasting "main" it would be infinite.
        const ModelInstance* model = board->GetVisual().GetModel();
        if (model == nullptr) {
            Refuse(board->GetName(), "has no model");
            continue;
        }
        const auto& sequences = model->animation.GetSequences();
        const auto main = sequences.find("main");
        // The negated comparison also refuses a duration that is NaN.
        if (main == sequences.end() || !(main->second.duration > 0.0f))
            Refuse(board->GetName(), "has no \"main\" state of some length");
    }
    m_moveSound = Sound("audio\\game\\minigame_3_move");
}

MGLock::~MGLock() = default;

void MGLock::Show() {
    SetProperty("to_main_menu", "false");
    if (!IsBroken())
        for (GUIWindow* board : m_boards) {
            ModelAnimation& animation = ModelOf(*board).animation;
            animation.SetSequence("main");
            animation.SetPosition(static_cast<float>(WholeNumber(board->GetProperty("pos"))) /
                                  animation.GetDuration());
        }
    m_dragged = nullptr;
    m_complete = false;
    MGCommon::Show();
}

void MGLock::Hide() {
    GameMenuBase::Hide();
}

void MGLock::OnComplete() {
    MGCommon::OnComplete();
    m_complete = true;
}

float MGLock::GetPosition(size_t n) const {
    return ModelOf(*m_boards[n]).animation.GetPosition();
}

ModelInstance& MGLock::DraggedModel() const {
    return ModelOf(*m_dragged);
}

void MGLock::PlaceDragged(float position) const {
    DraggedModel().animation.SetPosition(position);
    // The update brings the model's box to the new pose, which Drag measures next through
    // ModelPlace.
    m_dragged->Update();
}

bool MGLock::OverlapsAnother() const {
    const BoundingVolume& box = DraggedModel().bounds;
    return std::any_of(m_boards.begin(), m_boards.end(), [&](const GUIWindow* board) {
        return board != m_dragged && BoxesOverlap(ModelOf(*board).bounds, box);
    });
}

bool MGLock::HandleInput() {
    const bool result = MGCommon::HandleInput();
    if (IsBroken() || m_complete) return result;
    if (IsMousePressed()) {
        m_lastCursor = GUISystem::Instance()->GetCursorPosition();
        m_direction = true;
        // A click that never turns into a drag leaves this false, and the release then skips Snap.
        m_moved = false;
        const auto hit = std::find_if(m_boards.begin(), m_boards.end(),
                                      [&](GUIWindow* board) { return IsPointInRect(*board, m_lastCursor); });
        if (hit != m_boards.end()) m_dragged = *hit;
    } else if (IsMouseReleased()) {
        if (m_moved && m_dragged != nullptr) Snap();
        m_dragged = nullptr;
    } else if (IsMouseHeld() && m_dragged != nullptr) {
        Drag();
    }
    return result;
}

void MGLock::Drag() {
    ModelInstance& model = DraggedModel();
    const float p0 = model.animation.GetPosition();
    const Vector2 cursor = GUISystem::Instance()->GetCursorPosition();
    const float dx = cursor.x - m_lastCursor.x;
    const float dy = cursor.y - m_lastCursor.y;
    m_lastCursor = cursor;
    // The board's displacement per frame of its animation.
    PlaceDragged(0.0f);
    const Vector3 a = ModelPlace(*m_dragged);
    PlaceDragged(1.0f);
    const Vector3 b = ModelPlace(*m_dragged);
    // The two probes moved the board, so its own position must be back before the early return
    // below.
    PlaceDragged(p0);
    const bool vertical = m_dragged->GetProperty("vert") == "1";
    const float step = vertical ? b.y - a.y : b.x - a.x;
    // A board whose model does not move along its axis cannot be dragged.
    if (step == 0.0f) return;
    float d = 0.0f;
    if (vertical) {
        d = -dy / step;
        if (dy > 0.0f) m_direction = true;
        if (dy < 0.0f) m_direction = false;
    } else {
        // With a step of 40 and a mouse move of 10, d is -0.25, and a board at 2 goes to 2.25.
        d = -dx / step;
        if (dx > 0.0f) m_direction = false;
        if (dx < 0.0f) m_direction = true;
    }
    const float next = std::max(p0 - d, 0.0f);
    if (std::fabs(p0 - next) > kLeastMove) {
        model.animation.SetPosition(next);
        if (m_moveSound && cSoundManager::Exists() && !cSoundManager::Instance()->IsPlaying(m_moveSound))
            Play(m_moveSound);
    }
    model.Update(0.0f);
    bool counted = true;
    if (OverlapsAnother()) {
        // A colliding move is undone as a whole, not shortened to the point of contact, and does
        // not count as a move for Snap.
        model.animation.SetPosition(p0);
        m_direction = !m_direction;
        counted = false;
    }
    m_moved = m_moved || counted;
}

void MGLock::Snap() {
    ModelInstance& model = DraggedModel();
    const float p = model.animation.GetPosition();
    model.animation.SetPosition(RoundHalfUp(p));
    model.Update(0.0f);
    if (!OverlapsAnother()) return;
    // At 2.3 rounding gave 2, so true moves on to 3; at 2.6 it gave 3, so false falls back to 2.
    model.animation.SetPosition(m_direction ? std::trunc(p + 1.0f) : std::trunc(p));
    model.Update(0.0f);
    // Where the drag left it nothing overlaps; a fallback that still does would lock both boards.
    if (!OverlapsAnother()) return;
    model.animation.SetPosition(p);
    model.Update(0.0f);
}

bool MGLock::IsWorkingDone(float dt) {
    if (!IsBroken()) {
        if (m_complete) {
            if (IsCompleteTextGone()) {
                MarkPlayed();
                Hide();
            }
        } else {
            const ModelAnimation& first = ModelOf(*m_boards[0]).animation;
            // With a duration of 2 and a rate of 3 the end is exactly position 6; a board released
            // at 5.9 wins once Snap has rounded it to 6.
            if (first.GetPosition() == first.GetDuration() * first.GetRate()) OnComplete();
        }
    }
    return MGCommon::IsWorkingDone(dt);
}
