/*
 * Shows the player's progress and lets the player pick a location and one of its stages. Prepare
 * lays the map out from the current Profile: RefreshLocations decides which cards and drawings are
 * visible and calls SelectLocation, which sets up the tabs and ends in SelectStageTab, which fills
 * the right page. Clicks enter the same chain further down. GameLogic holds the selected location
 * and stage, and the window lists are indexed by location or stage number. When a medal is
 * granted, IsWorkingDone drives StepGrant, and the new layout waits until the diary has faded out.
 */
#include "game/screens/StageScreen.h"
#include "core/cConfig.h"
#include "core/cLog.h"
#include "framework/cUserData.h"
#include "game/GameLogic.h"
#include "game/GameLogicConfig.h"
#include "game/GameMode.h"
#include "game/GamePanel.h"
#include "game/profile/Profile.h"
#include "game/screens/NewspaperScreen.h"
#include "game/screens/TimeText.h"
#include "game/screens/TrophyScreen.h"
#include "sound/cSoundManager.h"
#include <algorithm>
#include <array>

namespace {

constexpr int32_t kClockGoods = 1; // the second of the general upgrades
// The order of the values matters: UpdateMedalCounts uses them as array indices, and
// SelectStageTab compares them with <= to hide the rows below the medal held.
constexpr int32_t kNoMedal = 0, kBronze = 1, kSilver = 2, kGold = 3;
// The position of a window in m_cards and m_draws is taken as its location number, so both name
// lists keep the order of the locations: "tree_card" stands for location 2.
const char* const kCardNames[] = {"plane_card", "damba_card",  "tree_card",
                                  "gate_card",  "temple_card", "center_card"};
const char* const kDrawNames[] = {"plane_draw", "damba_draw",  "tree_draw",
                                  "gate_draw",  "temple_draw", "center_draw"};

// The entry, or null with an error entry when the layout has none there.
GUIWindow* At(const std::vector<GUIWindow*>& list, int32_t index, const char* what) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list[static_cast<size_t>(index)];
    LOG_ERROR("The stage map has no %s %d; it is left out", what, index);
    return nullptr;
}

void SetShown(GUIWindow* window, bool visible) {
    if (window != nullptr) window->SetVisible(visible);
}

void SetAllShown(const std::vector<GUIWindow*>& windows, bool visible) {
    for (GUIWindow* window : windows)
        window->SetVisible(visible);
}

// The position doubles as the location or stage number, so the third card gives 2. A window
// outside the list gives -1, which the callers test before they use it.
int32_t IndexOf(const std::vector<GUIWindow*>& list, const GUIWindow* window) {
    const auto found = std::find(list.begin(), list.end(), window);
    return found != list.end() ? static_cast<int32_t>(found - list.begin()) : -1;
}

void SetCount(GUIWindow* window, int32_t count) {
    // A count of zero leaves the counter blank instead of showing "0".
    if (window != nullptr) window->SetProperty("text", count != 0 ? std::to_string(count) : std::string());
}

// The time factor of the clock upgrade the profile bought; 1 for a bought
// level the configuration has no factor for.
float ClockFactor(const Profile& profile) {
    const std::vector<float>& factors = GameLogicConfig::Instance()->time_upgrades;
    const size_t goods = static_cast<size_t>(kClockGoods);
    // A profile whose upgrade list is too short for the clock counts as level 0, which still takes
    // its factor from the configuration's first entry.
    const int32_t level =
        goods < profile.general_upgrades.size() ? profile.general_upgrades[goods].bought : 0;
    if (level < 0 || static_cast<size_t>(level) >= factors.size()) {
        LOG_ERROR("The clock upgrade level %d has no time factor; the stage map shows the plain times",
                  level);
        return 1.0f;
    }
    const float factor = factors[static_cast<size_t>(level)];
    // The stage time is multiplied by this factor, so a configured 0 would turn all the medal
    // times into zero; it is taken as 1.
    return factor == 0.0f ? 1.0f : factor;
}

} // namespace

StageScreen::StageScreen(GameLogic* logic) : StageScreen(logic, true) {}

StageScreen::StageScreen(GameLogic* logic, bool open)
    : GameFadedWindow("StageScreen", nullptr), m_logic(logic), m_stageCounts{4, 6, 9, 9, 13, 14} {
    if (!open) return;
    Open(ResourceHandle<GUIFormResource>("gui\\stage_screen\\stage_screen"));
    SetAnimationLoop("working", true);
    SetAnimationLoop("shake", true);
    SetAnimation("shake");
    // Fills the window lists that ConnectButtons walks; in the other order no card, drawing or tab
    // would get its click handler.
    FindWindows();
    MakeRoomAndPages();
    WarnWhenConfigurationDiffers();
    ConnectButtons();
    m_pageSound.SetByName("audio\\game\\journal_page");
    m_medalSound.SetByName("audio\\game\\medal_stage_screen");
    // Writing the property "last_location" calls SetLastLocation; RefreshLocations relies on this
    // when it sets the property itself.
    GetProperties().BindBool("last_location", DelegatePtr<bool&>(),
                             MakeDelegate(this, &StageScreen::SetLastLocation));
}

StageScreen::~StageScreen() = default;

void StageScreen::FindWindows() {
    for (GUIWindow* child : GetChildren())
        if (child->GetProperty("level_pic") == "true") m_levelPictures[child->GetName()] = child;
    m_journalText = FindChild("journal_text");
    FindNumberedChildren("bronze", m_bronzeRow, 0);
    FindNumberedChildren("silver", m_silverRow, 0);
    FindNumberedChildren("gold", m_goldRow, 0);
    FindNumberedChildren("medal_stage_spirit_text", m_spiritCounts, 1);
    FindNumberedChildren("medal_stage_bronze_text", m_bronzeCounts, 1);
    FindNumberedChildren("medal_stage_silver_text", m_silverCounts, 1);
    FindNumberedChildren("medal_stage_gold_text", m_goldCounts, 1);
    FindNumberedChildren("corner_bronze", m_cornerBronze, 0);
    FindNumberedChildren("corner_silver", m_cornerSilver, 0);
    FindNumberedChildren("corner_gold", m_cornerGold, 0);
    FindNumberedChildren("arrow_stage", m_arrowStage, 0);
    FindNumberedChildren("arrow_level", m_arrowLevel, 0);
    FindChildrenByObject(m_diaryWindows, "diary");
    m_newspaperDate = FindChild("newspaper_date");
    m_journalDate = FindChild("journal_date");
    for (const char* name : kCardNames)
        if (GUIWindow* card = FindChild(name); card != nullptr) m_cards.push_back(card);
    for (const char* name : kDrawNames)
        if (GUIWindow* draw = FindChild(name); draw != nullptr) m_draws.push_back(draw);
    FindNumberedChildren("button_zakladka_out", m_tabsOut, 0);
    FindNumberedChildren("button_zakladka_in", m_tabsIn, 0);
    FindNumberedChildren("button_zakladka", m_tabs, 0);
    FindNumberedChildren("draw_arrow", m_drawArrows, 0);
}

void StageScreen::MakeRoomAndPages() {
    m_trophyRoom = new TrophyScreen;
    m_trophyRoomAlive = m_trophyRoom->GetWeakReference();
    // The index of a page is its location number, from "newspaper_0" to "newspaper_5";
    // OnWhitepaperClicked picks the page by the furthest location.
    for (int32_t page = 0; page < kLocations; ++page)
        m_newspapers.push_back(new NewspaperScreen("gui\\newspaper\\newspaper_" + std::to_string(page)));
}

void StageScreen::ConnectButtons() {
    for (GUIWindow* card : m_cards)
        card->Subscribe("on_click", MakeDelegate(this, &StageScreen::OnCardClicked));
    for (GUIWindow* draw : m_draws)
        draw->Subscribe("on_click", MakeDelegate(this, &StageScreen::OnDrawClicked));
    for (GUIWindow* tab : m_tabsIn) {
        tab->Subscribe("on_click", MakeDelegate(this, &StageScreen::OnTabClicked));
        // SelectStageTab plays the page sound itself, so the tab's own click sound is emptied to
        // keep one click from giving two sounds.
        tab->SetProperty("click_sound", "");
    }
    ConnectChildEvent("play_button", "on_click", MakeDelegate(this, &StageScreen::OnPlayClicked));
    ConnectChildEvent("trophy", "on_click", MakeDelegate(this, &StageScreen::OnTrophyClicked));
    ConnectChildEvent("back_button", "on_click", MakeDelegate(this, &StageScreen::OnBackClicked));
    ConnectChildEvent("whitepaper", "on_click", MakeDelegate(this, &StageScreen::OnWhitepaperClicked));
    SetChildProperty("whitepaper", "click_sound", "audio\\game\\journal_page");
}

void StageScreen::WarnWhenConfigurationDiffers() const {
    const std::vector<LocationInfo>& locations = GameLogicConfig::Instance()->locations;
    // The sizes are compared first, and the loop stops at the first difference, so
    // m_stageCounts[i] stays in range even when the configuration has more locations.
    bool same = locations.size() == m_stageCounts.size();
    for (size_t i = 0; same && i < locations.size(); ++i)
        same = static_cast<int32_t>(locations[i].stages.size()) == m_stageCounts[i];
    if (!same)
        LOG_WARNING(
            "The configuration's locations and stages differ from the stage map's 4, 6, 9, 9, 13 and 14 "
            "stages; the map keeps its own");
}

int32_t StageScreen::StageCount(int32_t location) const {
    if (location >= 0 && static_cast<size_t>(location) < m_stageCounts.size())
        return m_stageCounts[static_cast<size_t>(location)];
    LOG_ERROR("The stage map has no location %d; it shows no stages there", location);
    // Zero makes SelectLocation and PrepareNewLocation return before they change the profile or
    // any tab.
    return 0;
}

TrophyScreen* StageScreen::GetTrophyRoom() const {
    return m_trophyRoomAlive.expired() ? nullptr : m_trophyRoom;
}

void StageScreen::Show() {
    GameFadedWindow::Show();
    Prepare();
    // The counters are refreshed even when Prepare starts a medal grant and leaves the rest of the
    // journal as it was.
    for (int32_t location = 0; location < kLocations; ++location)
        UpdateMedalCounts(location);
}

bool StageScreen::HandleInput() {
    if (m_inputLocked) return false;
    return GameFadedWindow::HandleInput();
}

bool StageScreen::IsWorkingDone(float dt) {
    // m_inputLocked is also the mark of a running grant: set in Prepare and cleared at the end of
    // the fade-in, it decides whether the grant advances at all.
    if (m_inputLocked) StepGrant(dt);
    return GameFadedWindow::IsWorkingDone(dt);
}

void StageScreen::Prepare() {
    m_trophyRoomSuspended = false;
    const Profile* profile = Profile::GetCurrent();
    // Another profile starts at the first tab, as the remembered tab belongs to the profile before
    // it.
    if (profile != m_seenProfile) {
        m_seenProfile = profile;
        m_selectedTab = 0;
    }
    const int32_t furthest = profile != nullptr ? profile->furthest_location : 0;
    // With the furthest location 3 and show_previous_location set, the animation is "stage_2"; at
    // location 0 there is nothing earlier, so it stays "stage_0".
    const int32_t shown = show_previous_location ? std::max(furthest - 1, 0) : furthest;
    SetAnimation("stage_" + std::to_string(shown));
    m_inputLocked = false;
    const std::string grant = GetProperty("medal_grant");
    if (grant.empty()) {
        RefreshLocations();
    } else {
        m_inputLocked = true;
        // Emptied as soon as it is read, so the next Show does not play the same medal again.
        // RefreshLocations is not called on this branch: the old journal stays visible until
        // FinishDiaryFadeOut turns it.
        SetProperty("medal_grant", "");
        m_giveAnimation.clear();
        // What follows the first underscore names the animation: "new_gold" gives "give_gold". A
        // name without an underscore leaves it empty, and the grant starts directly in the waiting
        // state, with input still locked.
        if (const size_t underscore = grant.find('_'); underscore != std::string::npos)
            m_giveAnimation = "give_" + grant.substr(underscore + 1);
        m_grantState = m_giveAnimation.empty() ? kGrantWaiting : kGiving;
    }
    // Cleared only after RefreshLocations has read it. The request holds for one Prepare; a
    // running grant decides again for itself in FinishDiaryFadeOut.
    show_previous_location = false;
    if (m_newspaperDate != nullptr) {
        // The furthest location can lie past the last one when all are finished; 6 is then held to
        // 5, the last page.
        const int32_t page = std::min(furthest, static_cast<int32_t>(m_stageCounts.size()) - 1);
        m_newspaperDate->SetProperty("text_id", "newspaper_date_" + std::to_string(page));
    }
}

void StageScreen::UpdateMedalCounts(int32_t location) {
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr) return;
    std::array<int32_t, 4> counts{};
    // A medal's key is location * 1000 + stage, so 2005 is stage 5 of location 2 and the division
    // gives 2 back. Values outside 0 to 3 are skipped, as they would index past the four counters.
    for (const auto& [id, medal] : profile->medals)
        if (id / 1000 == location && medal >= kNoMedal && medal <= kGold)
            counts[static_cast<size_t>(medal)] += 1;
    SetCount(At(m_spiritCounts, location, "no-medal counter"), counts[kNoMedal]);
    SetCount(At(m_bronzeCounts, location, "bronze counter"), counts[kBronze]);
    SetCount(At(m_silverCounts, location, "silver counter"), counts[kSilver]);
    SetCount(At(m_goldCounts, location, "gold counter"), counts[kGold]);
}

void StageScreen::SetLastLocation(const bool& value) {
    const Profile* profile = Profile::GetCurrent();
    const int32_t furthest = profile != nullptr ? profile->furthest_location : 0;
    // At the first location the drawing is shown whatever value is written, since no finished
    // location has a card yet.
    m_lastLocation = value || furthest == 0;
    // When the furthest location equals the number of locations, none is left to draw, and At
    // would only log an error.
    if (static_cast<size_t>(furthest) < GameLogicConfig::Instance()->locations.size())
        SetShown(At(m_draws, furthest, "location drawing"), m_lastLocation);
}

void StageScreen::RefreshLocations() {
    const Profile* profile = Profile::GetCurrent();
    if (profile == nullptr || m_logic == nullptr) return;
    const int32_t furthest = profile->furthest_location;
    const int32_t last = show_previous_location ? std::max(furthest - 1, 0) : furthest;
    for (size_t i = 0; i < m_draws.size(); ++i) {
        if (i < m_cards.size()) m_cards[i]->SetVisible(false);
        m_draws[i]->SetVisible(false);
    }
    // Finished locations get a card and the one in progress a drawing: with the furthest location
    // 3, cards 0, 1 and 2 appear, then drawing 3 if m_lastLocation is set. With
    // show_previous_location it is drawing 2 instead.
    for (int32_t i = 0; i < furthest; ++i)
        SetShown(At(m_cards, i, "location card"), true);
    SetAllShown(m_drawArrows, true);
    SetAllShown(m_arrowStage, false);
    SetAllShown(m_arrowLevel, false);
    for (const auto& [name, picture] : m_levelPictures)
        picture->SetVisible(false);
    if (show_previous_location)
        SetShown(At(m_draws, last, "location drawing"), true);
    else if (m_lastLocation && static_cast<size_t>(furthest) < GameLogicConfig::Instance()->locations.size())
        SetShown(At(m_draws, furthest, "location drawing"), true);
    // Comes after the cards and drawings are shown, because SelectLocation marks only a visible
    // one as chosen.
    SelectLocation(m_logic->GetLocationIndex());
    if (furthest == 0) SetProperty("last_location", "true");
}

void StageScreen::SelectLocation(int32_t location) {
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr || m_logic == nullptr) return;
    const int32_t count = StageCount(location);
    if (count == 0) return;
    // The old tab number belongs to the location being left and may be past the new one's tabs:
    // tab 12 of location 4 does not exist in location 0.
    if (location != profile->current_location) m_selectedTab = 0;
    profile->current_location = location;
    const int32_t furthest = profile->furthest_location;
    SetAllShown(m_arrowStage, false);
    // The arrow points the player back to the furthest location while another one is open. It
    // needs an entry of its own, which a furthest location past the last does not have.
    if (furthest != location && static_cast<size_t>(furthest) < m_arrowStage.size())
        m_arrowStage[static_cast<size_t>(furthest)]->SetVisible(true);
    // Must run before GetStageIndex is read below, so that the stage index belongs to the new
    // location and not to the old one.
    m_logic->SelectLocation(location);
    SetAllShown(m_tabsOut, false);
    SetAllShown(m_tabsIn, false);
    SetAllShown(m_tabs, false);
    // A furthest stage past the location's stages opens them all.
    const int32_t last = location == furthest ? std::min(profile->furthest_stage, count - 1) : count - 1;
    for (size_t k = 0; k < m_cornerBronze.size(); ++k) {
        m_cornerBronze[k]->SetVisible(false);
        if (k < m_cornerSilver.size()) m_cornerSilver[k]->SetVisible(false);
        if (k < m_cornerGold.size()) m_cornerGold[k]->SetVisible(false);
    }
    // Each stage of the location gets a tab, but only those up to last can be clicked. In location
    // 1 with its 6 stages and a furthest stage of 2, tabs 0 to 2 are enabled and 3 to 5 are
    // visible but disabled, without a medal corner.
    for (int32_t k = 0; k < count; ++k) {
        GUIWindow* tab = At(m_tabsIn, k, "stage tab");
        SetShown(tab, true);
        SetShown(At(m_tabs, k, "plain stage tab"), true);
        if (tab != nullptr) tab->SetEnabled(k <= last);
        if (k > last) continue;
        const int32_t medal = profile->medals[location * 1000 + k];
        if (medal == kGold) SetShown(At(m_cornerGold, k, "gold corner"), true);
        if (medal == kSilver) SetShown(At(m_cornerSilver, k, "silver corner"), true);
        if (medal == kBronze) SetShown(At(m_cornerBronze, k, "bronze corner"), true);
    }
    if (static_cast<size_t>(location) < m_cards.size() && m_cards[static_cast<size_t>(location)]->IsVisible())
        m_cards[static_cast<size_t>(location)]->SetProperty("radio", "true");
    if (static_cast<size_t>(location) < m_draws.size() && m_draws[static_cast<size_t>(location)]->IsVisible())
        m_draws[static_cast<size_t>(location)]->SetProperty("radio", "true");
    // Selecting a location always goes on to a stage, so the right page follows the left one. If
    // the index has no tab, At logs it and SelectStageTab returns at once.
    SelectStageTab(At(m_tabsIn, m_logic->GetStageIndex(), "stage tab"));
}

void StageScreen::SelectStageTab(GUIWindow* tab) {
    // A missing tab was reported where it was looked up.
    Profile* profile = Profile::GetCurrent();
    if (tab == nullptr || profile == nullptr || m_logic == nullptr) return;
    // Only a selection made in the working transition is heard; one made in another transition,
    // such as while the map is being set up, stays silent.
    if (GetTransition() == kWorking) cSoundManager::Instance()->Play(m_pageSound, false);
    SetAllShown(m_arrowLevel, false);
    const int32_t k = IndexOf(m_tabsIn, tab);
    if (k < 0) {
        LOG_ERROR("The window \"%s\" is not one of the stage map's tabs; no stage is selected",
                  tab->GetName().c_str());
        return;
    }
    // Marks the furthest stage when the player looks at another one of the same location. In
    // finished locations no stage is marked.
    if (profile->current_location == profile->furthest_location && profile->furthest_stage != k)
        SetShown(At(m_arrowLevel, profile->furthest_stage, "stage arrow"), true);
    const int32_t medal = profile->medals[m_logic->GetLocationIndex() * 1000 + k];
    // The page shows the stage of the tab: it is selected before its times are read.
    m_logic->SelectStage(k);
    ShowStageTimes(*profile);
    // Played before the medal's animation, so a stage without a medal is left with "clean" alone.
    SetAnimation("clean");
    // A row disappears once a better medal than its own is held: with silver (2) the bronze row is
    // hidden, while silver and gold stay as the medal held and the one still to win. The gold row
    // is visible for each value up to 3.
    for (GUIWindow* window : m_bronzeRow)
        window->SetVisible(medal <= kBronze);
    for (GUIWindow* window : m_silverRow)
        window->SetVisible(medal <= kSilver);
    for (GUIWindow* window : m_goldRow)
        window->SetVisible(medal <= kGold);
    if (medal == kBronze) SetAnimation("bronze");
    if (medal == kSilver) SetAnimation("silver");
    if (medal == kGold) SetAnimation("gold");
    // Puts the previous tab back before m_selectedTab is overwritten. When the same tab is
    // selected again this is skipped, as the swap below already gives the right state.
    if (m_selectedTab != k) {
        SetShown(At(m_tabsIn, m_selectedTab, "stage tab"), true);
        SetShown(At(m_tabsOut, m_selectedTab, "selected stage tab"), false);
    }
    // A selected stage shows its m_tabsOut window in place of the m_tabsIn one, and only the
    // latter is clickable.
    tab->SetVisible(false);
    SetShown(At(m_tabsOut, k, "selected stage tab"), true);
    m_selectedTab = k;
    ShowStagePage();
}

void StageScreen::ShowStageTimes(const Profile& profile) {
    const StageInfo* stage = m_logic->GetStage();
    if (stage == nullptr) return;
    const float time = stage->time * ClockFactor(profile);
    // Entries 0 to 2 of a medal row make up its time, and entry 3 holds the coins. A missing entry
    // is passed on as null after At has logged it.
    const auto times = [](const std::vector<GUIWindow*>& row) {
        return std::array<GUIWindow*, 3>{At(row, 0, "medal time"), At(row, 1, "medal time"),
                                         At(row, 2, "medal time")};
    };
    // The limits are fractions of the stage time after the clock upgrade. A time of 120 with
    // factor 1 gives 40 for gold, 60 for silver and 80 for bronze; factor 1.5 raises them to 60,
    // 90 and 120.
    SetTimeText(time / 3.0f, times(m_goldRow));
    SetTimeText(time / 2.0f, times(m_silverRow));
    SetTimeText(2.0f * time / 3.0f, times(m_bronzeRow));
    for (const auto& [row, coins] :
         {std::pair{&m_goldRow, stage->coins_3}, std::pair{&m_silverRow, stage->coins_2},
          std::pair{&m_bronzeRow, stage->coins_1}})
        if (GUIWindow* window = At(*row, 3, "medal coins"); window != nullptr)
            window->SetProperty("text", std::to_string(coins));
}

void StageScreen::ShowStagePage() {
    // Hidden before the stage is looked up, so a missing stage or a stage without a picture does
    // not keep the picture of the one before it.
    for (const auto& [name, picture] : m_levelPictures)
        picture->SetVisible(false);
    const StageInfo* stage = m_logic->GetStage();
    if (stage == nullptr) return;
    if (const auto picture = m_levelPictures.find(stage->name); picture != m_levelPictures.end())
        picture->second->SetVisible(true);
    if (m_journalText == nullptr) return;
    if (m_journalDate != nullptr) m_journalDate->SetProperty("text_id", stage->text_id + "_date");
    // Must come before the new description is set; afterwards it would wipe the lines that the
    // description has just filled.
    ClearJournalLines();
    m_journalText->SetProperty("text_id", stage->text_id + "_desc");
}

// A linked text hands on only what does not fit: the lines a shorter text
// does not reach would keep the end of the text before it.
void StageScreen::ClearJournalLines() {
    const std::vector<GUIWindow*>& children = GetChildren();
    auto line = std::find(children.begin(), children.end(), m_journalText);
    if (line == children.end()) return;
    // Only children placed after the journal text are looked at, so the linked lines have to
    // follow it in the layout.
    for (++line; line != children.end(); ++line)
        if ((*line)->GetProperty("link") == "true") (*line)->SetProperty("text", "");
}

void StageScreen::StepGrant(float dt) {
    switch (m_grantState) {
    case kGiving:
        SetAnimation(m_giveAnimation);
        // While the game's fade still covers the map, the medal animation is stopped again and the
        // state stays kGiving, so the medal and its sound start once the fade is gone.
        if (m_logic != nullptr && m_logic->IsFadeShown()) {
            StopAnimation(m_giveAnimation);
            break;
        }
        m_grantTimer = kGrantStep;
        if (!m_giveAnimation.empty()) cSoundManager::Instance()->Play(m_medalSound, false);
        m_grantState = kGiveAnimating;
        break;
    case kGiveAnimating:
        // This state ends with the animation and not with the timer; the pause of 0.5 seconds is
        // counted from that moment.
        if (!IsAnimationPlaying(m_giveAnimation)) {
            m_grantTimer = kGivePauseTime;
            m_grantState = kGivePause;
        }
        break;
    case kGivePause:
        m_grantTimer -= dt;
        if (m_grantTimer < 0.0f) {
            m_grantTimer = kGrantStep;
            // From here StepGrant changes nothing until ReleaseMedal is called, and input stays
            // locked all the while.
            m_grantState = kGrantWaiting;
        }
        break;
    case kDiaryFadingOut:
        m_grantTimer -= dt;
        // The alpha follows the remaining time: with 0.375 of the 0.75 seconds left it is 0.5. The
        // last step takes the timer below zero, which the clamp holds at 0.
        FadeDiary(std::clamp(m_grantTimer / kGrantStep, 0.0f, 1.0f));
        if (m_grantTimer < 0.0f) FinishDiaryFadeOut();
        break;
    case kDiaryFadingIn:
        m_grantTimer -= dt;
        FadeDiary(std::clamp((kGrantStep - m_grantTimer) / kGrantStep, 0.0f, 1.0f));
        // Ends the grant: the journal takes input again, and IsWorkingDone stops calling
        // StepGrant. The state stays kDiaryFadingIn until a later grant sets it anew.
        if (m_grantTimer < 0.0f) m_inputLocked = false;
        break;
    default:
        break;
    }
}

// The journal turns to the location while the diary is faded out; a newly
// reached location shows the one before it first.
void StageScreen::FinishDiaryFadeOut() {
    // Timer and state are set before Update below runs the step again. Still in the fade-out with
    // a negative timer, that step would come straight back here.
    m_grantTimer = kGrantStep;
    m_grantState = kDiaryFadingIn;
    const Profile* profile = Profile::GetCurrent();
    int32_t shown = profile != nullptr ? profile->furthest_location : 0;
    // A location counts as newly reached when the profile is not replaying and the selected stage
    // is the first of the furthest location. With the furthest location 3 the journal then turns
    // to "stage_2", and drawing 2 is shown instead of 3.
    if (profile != nullptr && m_logic != nullptr && !profile->replaying && m_logic->GetStageIndex() == 0 &&
        profile->furthest_location == m_logic->GetLocationIndex()) {
        shown = std::max(shown - 1, 0);
        show_previous_location = true;
    }
    SetAnimation("stage_" + std::to_string(shown));
    RefreshLocations();
    // Runs this form's working step again, now in the fade-in.
    Update();
    // The flag is meant for this one turn; left set, the next Prepare would show the earlier
    // location again.
    show_previous_location = false;
}

void StageScreen::FadeDiary(float alpha) {
    // The diary must not be more opaque than the form it lies on: with the form at alpha 0.4, a
    // step that asks for 0.7 is held to 0.4.
    const float shown = std::min(alpha, GetVisual().GetColor().a);
    for (GUIWindow* window : m_diaryWindows)
        window->SetColor(Color{1.0f, 1.0f, 1.0f, std::min(shown, window->GetColor().a)}, false);
}

void StageScreen::ReleaseMedal() {
    // A call during the medal animation or its pause is ignored, so the medal is not cut short,
    // and a second call during the fade does not restart it.
    if (m_grantState != kGrantWaiting) return;
    m_grantState = kDiaryFadingOut;
    m_grantTimer = kGrantStep;
}

void StageScreen::PrepareNewLocation() {
    const Profile* profile = Profile::GetCurrent();
    if (profile == nullptr) return;
    // A profile still at its first location has no location before it.
    const int32_t location = std::max(profile->furthest_location - 1, 0);
    const int32_t count = StageCount(location);
    if (count == 0) return;
    // Opens the last stage of the location before the furthest: with the furthest location 3 that
    // is location 2 and its tab 8 of 9 stages. SelectLocation goes first, since it picks a stage
    // of its own, which the next call replaces.
    SelectLocation(location);
    SelectStageTab(At(m_tabsIn, count - 1, "stage tab"));
    // SelectLocation has just shown the arrow to the furthest location, as that one differs from
    // the location opened here; this takes it away again.
    SetAllShown(m_arrowStage, false);
}

void StageScreen::ShowTrophyRoom() {
    TrophyScreen* room = GetTrophyRoom();
    if (room == nullptr) return;
    room->MoveToFront(false);
    // Set before Show, so the room opens with the configured trophy to add; OnTrophyClicked passes
    // an empty name to open it for viewing only.
    room->SetProperty("add_trophy", cConfig::Instance()->GetProperty("trophy"));
    room->Show();
    room->Update();
    GamePanel::Instance()->HidePopups();
}

void StageScreen::SuspendTrophyRoom() {
    TrophyScreen* room = GetTrophyRoom();
    // A second call finds the room hidden and returns, which keeps m_savedTransition from being
    // overwritten with the value set below.
    if (room == nullptr || !room->IsVisible()) return;
    room->SetVisible(false);
    m_savedTransition = room->GetTransition();
    room->SetTransition(5);
    m_trophyRoomSuspended = true;
}

void StageScreen::ResumeTrophyRoom() {
    TrophyScreen* room = GetTrophyRoom();
    // Only a room hidden by SuspendTrophyRoom comes back. Prepare clears the mark, so after the
    // map is shown anew this does nothing.
    if (room == nullptr || !m_trophyRoomSuspended) return;
    room->SetVisible(true);
    room->SetTransition(m_savedTransition);
    m_trophyRoomSuspended = false;
}

bool StageScreen::IsTrophyRoomShown() const {
    const TrophyScreen* room = GetTrophyRoom();
    return room != nullptr && room->IsVisible();
}

void StageScreen::OnCardClicked(GUIWindow* card) {
    const Profile* profile = Profile::GetCurrent();
    const int32_t location = IndexOf(m_cards, card);
    // A click on the open location is ignored, which keeps the selected stage tab; SelectLocation
    // would lay out all the tabs again.
    if (profile != nullptr && location >= 0 && location != profile->current_location)
        SelectLocation(location);
}

void StageScreen::OnDrawClicked(GUIWindow* draw) {
    const Profile* profile = Profile::GetCurrent();
    const int32_t location = IndexOf(m_draws, draw);
    if (profile != nullptr && location >= 0 && location != profile->current_location)
        SelectLocation(location);
}

void StageScreen::OnTabClicked(GUIWindow* tab) {
    SelectStageTab(tab);
}

void StageScreen::OnPlayClicked(GUIWindow* /*button*/) {
    // Blocks further clicks before the mode changes, and the user data is saved while the map's
    // selection is still current.
    SetInputBlocked(true);
    cUserData::Instance()->SaveAll();
    if (m_logic != nullptr) m_logic->SetMode(kModeShop);
}

void StageScreen::OnBackClicked(GUIWindow* /*button*/) {
    SetInputBlocked(true);
    if (m_logic != nullptr) m_logic->SetMode(kModeExitToMenu);
}

void StageScreen::OnTrophyClicked(GUIWindow* /*button*/) {
    TrophyScreen* room = GetTrophyRoom();
    if (room == nullptr) return;
    room->MoveToFront(false);
    room->SetProperty("add_trophy", "");
    room->Show();
    room->Update();
}

void StageScreen::OnWhitepaperClicked(GUIWindow* /*button*/) {
    const Profile* profile = Profile::GetCurrent();
    if (profile == nullptr || m_newspapers.empty()) return;
    // The page follows the furthest location, held to the existing pages: with 6 pages a furthest
    // location of 6 opens page 5.
    const int32_t last = static_cast<int32_t>(m_newspapers.size()) - 1;
    NewspaperScreen* page =
        m_newspapers[static_cast<size_t>(std::clamp(profile->furthest_location, 0, last))];
    page->Show();
    page->Update();
    page->MoveToFront(false);
}
