/*
 * Plays the chip puzzle by moving three chips at a time: a click or the scramble fills m_moves
 * through StartTurn, PlaceMoves shifts the windows, and RotateGrid then records the new order in
 * m_grid. The calls must keep that order, because m_moves points at entries of m_grid, not at
 * chips. A match is judged from the bounds of the chip and point models, not from m_grid, and the
 * visible symbols remember which chips have already matched.
 */
#include "game/minigames/MGRound.h"
#include "core/Random.h"
#include "render/model/ModelInstance.h"
#include <algorithm>

namespace {

// The grid as the layout places the chips: cell -> chip.
constexpr std::array<size_t, MGRound::kChips> kStartGrid{8, 1, 2, 7, 0, 3, 6, 5, 4};
constexpr int kScrambleAttempts = 1000;

// Looks up prefix_0, prefix_1, ... up to count, each a window the game needs.
template <class Need> std::vector<GUIWindow*> Family(const std::string& prefix, int32_t count, Need need) {
    // Whatever need returns is kept, null included, so index n stays the window numbered n.
    std::vector<GUIWindow*> found;
    for (int32_t n = 0; n < count; ++n)
        found.push_back(need(prefix + std::to_string(n)));
    return found;
}

} // namespace

MGRound::MGRound() : MGCommon("minigame_1", nullptr) {
    OpenGame("minigames\\minigame_1\\minigame_1", 1);
    // The points are hidden below, and hidden windows get no world matrix from the frames.
    UpdateWorldMatrix();
    const auto need = [this](const std::string& name) { return Need(name); };
    m_chips = Family("chip_", kChips, need);
    // A layout may hold more turn buttons than triangles; the ones past the last are not bound.
    FindNumberedChildren("button_turn", m_turnButtons, 0);
    if (m_turnButtons.size() < kTriangles) (void)Need("button_turn_" + std::to_string(m_turnButtons.size()));
    for (size_t n = 0; n < m_turnButtons.size() && n < kTriangles; ++n) {
        m_turnButtons[n]->SetProperty("click_sound", "audio\\game\\button02");
        m_turnButtons[n]->Subscribe("on_click", MakeDelegate(this, &MGRound::OnTurnClick));
    }
    m_points = Family("point_", kChips, need);
    m_symbols = Family("symbol_", kChips, need);
    for (GUIWindow* window : m_points)
        if (window != nullptr) window->SetVisible(false);
    for (GUIWindow* window : m_symbols)
        if (window != nullptr) window->SetVisible(false);
    for (size_t cell = 0; cell < kChips; ++cell)
        m_grid[cell] = m_chips[kStartGrid[cell]];
    m_swapSound = Sound("audio\\game\\minigame_1_swap");
    m_matchSound = Sound("audio\\game\\minigame_1_match");
}

MGRound::~MGRound() = default;

void MGRound::Show() {
    MGCommon::Show();
    SetProperty("to_main_menu", "false");
    m_complete = false;
    m_turning = false;
    m_checkPending = false;
    if (IsBroken()) return;
    // Each attempt makes one whole random turn, carrying on from the arrangement already there,
    // until no chip touches its own point. Three turns of one triangle cancel out, so a player can
    // undo each of these turns. The limit ends the loop if no such arrangement turns up.
    for (int attempt = 0; attempt < kScrambleAttempts; ++attempt) {
        // The mask gives 0 to 7, one value for each of the kTriangles entries.
        StartTurn(static_cast<int32_t>(Random::Next() & 7u));
        PlaceMoves(1.0f);
        RotateGrid();
        bool anyHome = false;
        for (int32_t n = 0; n < kChips && !anyHome; ++n)
            anyHome = IsChipOnPoint(n);
        if (!anyHome) break;
    }
    CheckSolved();
}

void MGRound::OnComplete() {
    MGCommon::OnComplete();
    m_complete = true;
}

void MGRound::StartTurn(int32_t triangle) {
    const auto& cells = round_triangles[static_cast<size_t>(triangle)];
    for (size_t k = 0; k < 3; ++k) {
        Move& move = m_moves[k];
        move.cell = &m_grid[static_cast<size_t>(cells[k])];
        move.start = ModelPosition(**move.cell);
        move.translation = WorldTranslation(**move.cell);
    }
    // A second loop, because each target needs the start of another move: for the cells {4, 1, 2}
    // the chip in 4 heads for 1, the one in 1 for 2 and the one in 2 for 4.
    for (size_t k = 0; k < 3; ++k)
        m_moves[k].target = m_moves[(k + 1) % 3].start;
}

void MGRound::PlaceMoves(float f) {
    for (const Move& move : m_moves) {
        // Only the difference of the two positions is used, added to the translation recorded at
        // the start, so repeated steps do not add up. With start x 10, target x 40 and translation
        // x 5, f = 1 gives 35.
        const Vector3 way = Minus(move.target, move.start);
        SetWindowTranslation(
            **move.cell,
            Towards(move.translation,
                    {move.translation.x + way.x, move.translation.y + way.y, move.translation.z + way.z}, f));
    }
}

void MGRound::RotateGrid() {
    // Works backwards so that no entry is overwritten before it is read: chips 0, 1, 2 in the
    // three cells become 2, 0, 1, which agrees with the targets set in StartTurn.
    GUIWindow* third = *m_moves[2].cell;
    *m_moves[2].cell = *m_moves[1].cell;
    *m_moves[1].cell = *m_moves[0].cell;
    *m_moves[0].cell = third;
}

void MGRound::OnTurnClick(GUIWindow* sender) {
    if (m_turning || m_complete || IsBroken()) return;
    const auto found = std::find(m_turnButtons.begin(), m_turnButtons.end(), sender);
    const auto n = static_cast<int32_t>(found - m_turnButtons.begin());
    if (found == m_turnButtons.end() || n >= kTriangles) return;
    m_turning = true;
    Play(m_swapSound);
    StartTurn(n);
    m_turnTime = kTurnTime;
}

bool MGRound::IsWorkingDone(float dt) {
    // Set when a turn ends, so the match is tested one call after the last move.
    if (m_checkPending) {
        CheckSolved();
        m_checkPending = false;
    }
    if (m_turning && !m_complete) {
        m_turnTime -= dt;
        // With 0.6 of the 0.8 seconds left, f is 0.25. The clamp makes the last step land on the
        // target however far the time overshoots.
        PlaceMoves(std::clamp((kTurnTime - m_turnTime) / kTurnTime, 0.0f, 1.0f));
        if (m_turnTime < 0.0f) {
            RotateGrid();
            m_turning = false;
            m_checkPending = true;
        }
    }
    if (m_complete && IsCompleteTextGone()) {
        MarkPlayed();
        Hide();
    }
    return MGCommon::IsWorkingDone(dt);
}

bool MGRound::IsChipOnPoint(int32_t chip) {
    GUIWindow& point = *m_points[static_cast<size_t>(chip)];
    GUIWindow& piece = *m_chips[static_cast<size_t>(chip)];
    ModelInstance* pointModel = point.GetVisual().GetModel();
    ModelInstance* chipModel = piece.GetVisual().GetModel();
    if (pointModel == nullptr || chipModel == nullptr) return false;
    pointModel->bounds.SetMatrix(point.GetWorldMatrix());
    chipModel->bounds.SetMatrix(piece.GetWorldMatrix());
    const Vector3& pointLow = pointModel->bounds.GetWorldMin();
    const Vector3& pointHigh = pointModel->bounds.GetWorldMax();
    const Vector3& chipLow = chipModel->bounds.GetWorldMin();
    const Vector3& chipHigh = chipModel->bounds.GetWorldMax();
    // Two boxes meet when neither lies wholly past the other. Depth is ignored and a shared edge
    // counts, so x 0 to 10 and x 10 to 30 overlap.
    return chipHigh.x >= pointLow.x && chipHigh.y >= pointLow.y && chipLow.x <= pointHigh.x &&
           chipLow.y <= pointHigh.y;
}

void MGRound::CheckSolved() {
    if (IsBroken()) return;
    int32_t count = 0;
    for (int32_t n = 0; n < kChips; ++n) {
        GUIWindow& symbol = *m_symbols[static_cast<size_t>(n)];
        if (!IsChipOnPoint(n)) {
            symbol.SetVisible(false);
            continue;
        }
        // A symbol already visible means the match was announced before, so the sound plays only
        // for a chip that has newly arrived.
        if (!symbol.IsVisible()) {
            Play(m_matchSound);
            symbol.SetVisible(true);
        }
        ++count;
    }
    if (count == kChips) OnComplete();
}
