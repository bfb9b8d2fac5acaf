/*
 * Runs the memory game as a state machine that IsWorkingDone advances on each call and HandleInput
 * feeds with clicks during kRecall. A picture's number is also its icon's index and its model
 * frame, so one integer links the pool, the round and the icon. StartRound moves three numbers
 * from m_pool to m_roundPictures; a won round leaves them out of the pool and a wrong click
 * returns them. During play the logic only sets clickable and found, and StepIcons fades the
 * windows to match.
 */
#include "game/minigames/MGRememberPictures.h"
#include "core/Random.h"
#include "gui/GUISystem.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <numeric>

namespace {

constexpr float kVisibleLevel = 0.00001f;

// Null both for a missing window and for one without a model. The cover and picture code
// dereferences the result unchecked, so here it runs only past an IsBroken test.
ModelInstance* ModelOf(GUIWindow* window) {
    return window != nullptr ? window->GetVisual().GetModel() : nullptr;
}

} // namespace

int32_t IndexOf(const std::vector<int32_t>& list, int32_t value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int32_t>(found - list.begin());
}

MGRememberPictures::MGRememberPictures() : MGCommon("minigame_2", nullptr) {
    OpenGame("minigames\\minigame_2\\minigame_2", 2);
    for (int32_t n = 0;; ++n) {
        GUIWindow* on = FindChild("icon_" + std::to_string(n) + "_on");
        GUIWindow* off = FindChild("icon_" + std::to_string(n) + "_off");
        // The first incomplete pair ends the list, so m_icons has no gaps and its index is the
        // number in the window names.
        if (on == nullptr || off == nullptr) break;
        on->SetVisible(false);
        off->SetVisible(true);
        m_icons.push_back({on, off});
    }
    if (m_icons.size() < kPictures) {
        // Names the window that ended the loop: with 12 full pairs it is icon_12_on if that one is
        // absent, otherwise icon_12_off.
        const std::string icon = "icon_" + std::to_string(m_icons.size());
        (void)Need(FindChild(icon + "_on") == nullptr ? icon + "_on" : icon + "_off");
    }
    m_coverTop = NeedWithModel("cover_top");
    m_coverBottom = NeedWithModel("cover_bottom");
    for (const char* name : {"picture_0", "picture_1", "picture_2"})
        m_pictures.push_back(NeedWithModel(name));
    m_showpicsSound = Sound("audio\\game\\minigame_2_showpics");
    m_clickSound = Sound("audio\\game\\minigame_2_click");
    m_wrongSound = Sound("audio\\game\\minigame_2_wrong");
}

MGRememberPictures::~MGRememberPictures() = default;

void MGRememberPictures::Show() {
    MGCommon::Show();
    SetProperty("to_main_menu", "false");
    for (Icon& icon : m_icons) {
        icon.on_window->SetVisible(false);
        icon.off_window->SetVisible(true);
        icon.level = 0.0f;
        icon.found = false;
        icon.clickable = true;
    }
    m_state = kWaiting;
    m_timer = 1.0f;
    m_pool.resize(kPictures);
    std::iota(m_pool.begin(), m_pool.end(), 0);
    m_roundPictures.clear();
    if (IsBroken()) return;
    for (GUIWindow* cover : {m_coverTop, m_coverBottom}) {
        ModelAnimation& animation = ModelOf(cover)->animation;
        // Rewound but not played: the covers stay at the start of the sequence until StartRound
        // plays them after the one-second wait.
        animation.SetSequence("up");
        animation.SetForward(true);
        animation.SetPosition(0.0f);
    }
}

void MGRememberPictures::OnComplete() {
    MGCommon::OnComplete();
    // Each won round takes three pictures, so the 16 shrink to 13, 10, 7, 4 and 1. The one left
    // over is never asked; its icon is marked here, and StepIcons, which still runs after
    // completion, fades it in.
    if (!m_pool.empty()) m_icons[static_cast<size_t>(m_pool[0])].clickable = false;
    m_state = kComplete;
}

void MGRememberPictures::PlayCovers(bool forward) {
    for (GUIWindow* cover : {m_coverTop, m_coverBottom}) {
        ModelAnimation& animation = ModelOf(cover)->animation;
        animation.SetForward(forward);
        animation.Play();
    }
}

bool MGRememberPictures::AreCoversMoving() const {
    return ModelOf(m_coverTop)->animation.IsPlaying() || ModelOf(m_coverBottom)->animation.IsPlaying();
}

void MGRememberPictures::StartRound() {
    Play(m_showpicsSound);
    PlayCovers(true);
    // Icons picked correctly in a round that then failed go dark again; found ones stay lit.
    for (Icon& icon : m_icons)
        if (!icon.found) icon.clickable = true;
    m_roundPictures.clear();
    if (m_pool.size() > 3) {
        for (size_t k = 0; k < 3; ++k) {
            // Erasing each pick at once keeps the three distinct. With the pool {2, 5, 9, 11} and
            // r = 1, picture 5 is taken and {2, 9, 11} remain for the next draw.
            const size_t r = Random::Next() % m_pool.size();
            m_roundPictures.push_back(m_pool[r]);
            m_pool.erase(m_pool.begin() + static_cast<std::ptrdiff_t>(r));
            ModelOf(m_pictures[k])->frame = static_cast<float>(m_roundPictures[k]);
        }
    } else {
        // PlayCovers has already started the covers above, so they are stopped here and no empty
        // round opens.
        ModelOf(m_coverTop)->animation.Stop();
        ModelOf(m_coverBottom)->animation.Stop();
        OnComplete();
    }
    m_foundInRound = 0;
}

void MGRememberPictures::StepIcons(float dt) {
    for (Icon& icon : m_icons) {
        // Two units a second make a full fade last half a second: from 0, an icon that is no
        // longer clickable reaches 0.2 after a step of 0.1 s. The clamp ends the fade at 0 or 1.
        icon.level = std::clamp(icon.level + (icon.clickable ? -2.0f : 2.0f) * dt, 0.0f, 1.0f);
        const float off = 1.0f - icon.level;
        icon.on_window->SetVisible(icon.level > kVisibleLevel);
        icon.on_window->SetColor(Color{1.0f, 1.0f, 1.0f, icon.level}, true);
        icon.off_window->SetVisible(off > kVisibleLevel);
        icon.off_window->SetColor(Color{off, off, off, off}, true);
    }
}

bool MGRememberPictures::IsWorkingDone(float dt) {
    if (!IsBroken()) {
        StepIcons(dt);
        switch (m_state) {
        case kWaiting:
            m_timer -= dt;
            if (m_timer < 0.0f) {
                // Set before the call, since StartRound may finish the game through OnComplete,
                // whose kComplete must not be overwritten.
                m_state = kOpening;
                StartRound();
            }
            break;
        case kOpening:
            ModelOf(m_coverTop)->animation.SetForward(true);
            ModelOf(m_coverBottom)->animation.SetForward(true);
            if (!AreCoversMoving()) {
                m_state = kShowing;
                m_timer = 3.0f;
            }
            break;
        case kShowing:
            m_timer -= dt;
            if (m_timer < 0.0f) {
                m_state = kClosing;
                PlayCovers(false);
            }
            break;
        case kClosing:
            if (!AreCoversMoving()) m_state = kRecall;
            break;
        case kComplete:
            // Unlike the other games this one leaves while the text still shows.
            if (IsCompleteTextShown()) {
                MarkPlayed();
                Hide();
            }
            break;
        default:
            break;
        }
    }
    return MGCommon::IsWorkingDone(dt);
}

int32_t MGRememberPictures::ClickedIcon() const {
    const Vector2 cursor = GUISystem::Instance()->GetCursorPosition();
    for (size_t n = 0; n < m_icons.size(); ++n) {
        const Icon& icon = m_icons[n];
        if (!icon.found && icon.clickable && icon.off_window->IsVisible() &&
            IsPointInRect(*icon.off_window, cursor))
            return static_cast<int32_t>(n);
    }
    return -1;
}

bool MGRememberPictures::HandleInput() {
    const bool result = MGCommon::HandleInput();
    if (IsBroken() || m_state != kRecall || m_roundPictures.empty() || !IsMousePressed()) return result;
    const int32_t n = ClickedIcon();
    if (n < 0) return result;
    if (IndexOf(m_roundPictures, n) >= 0) {
        Play(m_clickSound);
        // A picked icon is no longer clickable, so a second click cannot count it again and
        // m_foundInRound reaches 3 only with three different pictures.
        m_icons[static_cast<size_t>(n)].clickable = false;
        ++m_foundInRound;
    } else {
        Play(m_wrongSound);
        m_timer = 0.0f;
        m_state = kWaiting;
        m_pool.insert(m_pool.end(), m_roundPictures.begin(), m_roundPictures.end());
    }
    if (m_foundInRound == 3) {
        for (const int32_t picture : m_roundPictures)
            m_icons[static_cast<size_t>(picture)].found = true;
        m_timer = 0.0f;
        m_state = kWaiting;
    }
    return result;
}
