/*
 * Runs a tile puzzle in which the player swaps tiles until each lies on its home, where it fades
 * out. A phase field steers it: clicks count only while waiting, a swap or a fade then runs in
 * Update, and the last fade completes the game. Finished swaps do not test the tiles themselves
 * but set m_checkPending, and the next visible Update makes the test. A tile's picture and border
 * move together, while its stone is never moved.
 */
#include "game/minigames/MGCollect.h"
#include "app/cTimerManager.h"
#include "core/Random.h"
#include <algorithm>
#include <numeric>

namespace {

constexpr Color kTileColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kPictureShade = 0.7f;

} // namespace

MGCollect::MGCollect() : MGCommon("minigame_0", nullptr) {
    OpenGame("minigames\\minigame_0\\minigame_0", 0);
    // The homes are the tiles' places in the layout, before the first frame places them.
    UpdateWorldMatrix();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Row i and column j become one index shared by the arrays: "pic_2_3" is tile 11.
            const auto k = static_cast<size_t>(4 * i + j);
            const std::string suffix = std::to_string(i) + "_" + std::to_string(j);
            m_pictures[k] = Need("pic_" + suffix);
            m_borders[k] = Need("bor_" + suffix);
            m_stones[k] = Need("stone_" + suffix);
            if (m_borders[k] != nullptr) {
                m_borders[k]->Subscribe("on_click", MakeDelegate(this, &MGCollect::OnTileClick));
                // The border's own click sound is silenced because OnTileClick plays one for
                // selecting and another for swapping.
                m_borders[k]->SetProperty("click_sound", "");
            }
            if (m_pictures[k] != nullptr) m_homes[k] = ModelPosition(*m_pictures[k]);
        }
    m_selectSound = Sound("audio\\game\\minigame_0_select");
    m_changeSound = Sound("audio\\game\\minigame_0_change");
    m_matchSound = Sound("audio\\game\\minigame_0_match");
}

MGCollect::~MGCollect() = default;

void MGCollect::Show() {
    // A check left over from an earlier run must not fire before the tiles are dealt again.
    m_checkPending = false;
    MGCommon::Show();
    SetProperty("to_main_menu", "false");
    m_phase = kWaiting;
    m_selected = -1;
    m_second = -1;
    m_fading.clear();
    // The code below uses the tile windows without null checks, so a broken game has to stop here.
    if (IsBroken()) return;
    Deal();
    for (size_t k = 0; k < kTiles; ++k) {
        SetTileAlpha(k, 1.0f);
        m_borders[k]->SetVisible(true);
        m_pictures[k]->SetVisible(true);
        m_stones[k]->SetVisible(true);
    }
    m_remaining = kTiles;
    m_checkPending = true;
}

bool MGCollect::HandleInput() {
    if (m_phase != kWaiting) return false;
    return MGCommon::HandleInput();
}

void MGCollect::OnComplete() {
    MGCommon::OnComplete();
    m_phase = kComplete;
}

void MGCollect::Deal() {
    std::vector<int32_t> pool(kTiles);
    std::iota(pool.begin(), pool.end(), 0);
    std::vector<int32_t> order;
    // Drawing from a shrinking pool uses each number once, so no two tiles get the same place.
    while (!pool.empty()) {
        const size_t r = Random::Next() % pool.size();
        order.push_back(pool[r]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(r));
    }
    // No tile may start on its own home. One that would is swapped with the last entry, or with
    // the first if it is the last itself. For four tiles 2, 1, 0, 3 becomes 2, 3, 0, 1. The swap
    // cannot create a new match, as the numbers are distinct.
    for (size_t c = 0; c < kTiles; ++c)
        if (order[c] == static_cast<int32_t>(c)) std::swap(order[c], order[c < kTiles - 1 ? kTiles - 1 : 0]);
    for (int32_t k = 0; k < kTiles; ++k)
        PlacePair(k, m_homes[static_cast<size_t>(order[static_cast<size_t>(k)])]);
}

void MGCollect::PlaceTile(GUIWindow& window, const Vector3& position) {
    // Positions are measured at the model, which need not sit at the window's own translation, so
    // the window is shifted by the difference instead of being set to the target.
    const Vector3 d = Minus(position, ModelPosition(window));
    const Vector3 world = WorldTranslation(window);
    SetWindowTranslation(window, {world.x + d.x, world.y + d.y, world.z + d.z});
}

void MGCollect::PlacePair(int32_t tile, const Vector3& position) {
    const auto k = static_cast<size_t>(tile);
    PlaceTile(*m_pictures[k], position);
    PlaceTile(*m_borders[k], position);
}

void MGCollect::SetTileAlpha(size_t tile, float alpha) {
    m_borders[tile]->SetColor(Color{kTileColor.r, kTileColor.g, kTileColor.b, alpha}, true);
    m_stones[tile]->SetColor(Color{kTileColor.r, kTileColor.g, kTileColor.b, alpha}, true);
    m_pictures[tile]->SetColor(Color{kPictureShade, kPictureShade, kPictureShade, alpha}, true);
}

void MGCollect::OnTileClick(GUIWindow* sender) {
    if (IsBroken() || m_phase != kWaiting) return;
    const auto found = std::find(m_borders.begin(), m_borders.end(), sender);
    if (found == m_borders.end()) return;
    const auto k = static_cast<int32_t>(found - m_borders.begin());
    if (m_selected == -1) {
        Play(m_selectSound);
        m_selected = k;
        return;
    }
    // A second click on the selected tile takes the selection back.
    if (k == m_selected) {
        m_selected = -1;
        return;
    }
    Play(m_changeSound);
    m_second = k;
    // Both tiles are moved in the sibling order before they travel, the picture first and then its
    // border, so that the two keep their order.
    for (const int32_t tile : {m_selected, m_second}) {
        m_pictures[static_cast<size_t>(tile)]->MoveToFront(false);
        m_borders[static_cast<size_t>(tile)]->MoveToFront(false);
    }
    const Vector3 a = ModelPosition(*m_borders[static_cast<size_t>(m_selected)]);
    const Vector3 b = ModelPosition(*m_borders[static_cast<size_t>(m_second)]);
    m_firstStart = a;
    m_firstTarget = b;
    m_secondStart = b;
    m_secondTarget = a;
    m_phase = kSwapping;
    // The time grows with the distance, so near and far swaps run at the same speed: 250 units
    // take 0.25 s.
    m_swapDuration = Minus(b, a).Length() * 0.001f;
    m_swapTime = m_swapDuration;
}

bool MGCollect::Update() {
    if (IsVisible()) {
        const float dt = cTimerManager::Instance()->GetFrameTime();
        // The check comes before the switch, so a tile found at home starts fading in this same
        // frame.
        if (m_checkPending) {
            CheckPlaced();
            m_checkPending = false;
        }
        switch (m_phase) {
        case kSwapping:
            StepSwap(dt);
            break;
        case kFading:
            StepFades(dt);
            break;
        case kComplete:
            // The phase moves on before the hide, whose first fade step runs this update again.
            if (IsCompleteTextGone()) {
                MarkPlayed();
                m_phase = kEnded;
                Hide();
            }
            break;
        default:
            break;
        }
    }
    return GameMenuBase::Update();
}

void MGCollect::StepSwap(float dt) {
    m_swapTime -= dt;
    // f falls from 1 at the start to 0 at the end; with a duration of 0.2 and 0.15 left it is
    // 0.75. The clamp makes the last step exactly 0 when the frame overshoots, and a zero duration
    // skips the division.
    const float f = m_swapDuration > 0.0f ? std::clamp(m_swapTime / m_swapDuration, 0.0f, 1.0f) : 0.0f;
    PlacePair(m_selected, Towards(m_firstTarget, m_firstStart, f));
    PlacePair(m_second, Towards(m_secondTarget, m_secondStart, f));
    if (m_swapTime > 0.0f) return;
    m_phase = kWaiting;
    m_checkPending = true;
    // The borders are unchecked before the two indices are cleared, since those are still needed
    // to find them.
    m_borders[static_cast<size_t>(m_selected)]->SetProperty("checked", "false");
    m_borders[static_cast<size_t>(m_second)]->SetProperty("checked", "false");
    m_selected = -1;
    m_second = -1;
}

void MGCollect::StepFades(float dt) {
    for (auto fade = m_fading.begin(); fade != m_fading.end();) {
        fade->time -= dt;
        // The fade starts with 0.5 s, so twice the time left is the alpha: 0.25 s gives 0.5.
        SetTileAlpha(fade->tile, std::clamp(2.0f * fade->time, 0.0f, 1.0f));
        if (fade->time > 0.0f) {
            ++fade;
            continue;
        }
        // Hiding the border marks the tile as gone: CheckPlaced skips it from now on and cannot
        // count it twice.
        m_borders[fade->tile]->SetVisible(false);
        --m_remaining;
        fade = m_fading.erase(fade);
    }
    // One swap can bring both tiles home, so play goes on only after the last running fade has
    // ended.
    if (!m_fading.empty()) return;
    if (m_remaining != 0)
        m_phase = kWaiting;
    else
        OnComplete();
}

void MGCollect::CheckPlaced() {
    if (IsBroken()) return;
    for (int32_t k = 0; k < kTiles; ++k)
        if (m_borders[static_cast<size_t>(k)]->IsVisible() && IsTileHome(k)) {
            Play(m_matchSound);
            m_fading.push_back({static_cast<uint32_t>(k), 0.5f});
            m_phase = kFading;
        }
}

bool MGCollect::IsTileHome(int32_t tile) const {
    const auto k = static_cast<size_t>(tile);
    const Vector3 d = Minus(m_homes[k], ModelPosition(*m_borders[k]));
    // The squared distance avoids a root and ignores depth. An offset of 3 and 4 gives 25 and
    // counts as home; 4 and 4 gives 32 and does not.
    return d.x * d.x + d.y * d.y < 30.0f;
}
