/*
 * Settles a won level at once and then plays the reveal as a state machine over m_step. Settle
 * fixes the bonuses, pays them out and writes the profile and record before the first row appears,
 * so skipping the reveal changes only what is shown. Each Update runs one Step, which waits for
 * the current animation or counts a figure up, using the panel's own clock and mana as the
 * counters. Both the last count and a click lead to Finish, which writes the end values.
 */
#include "game/screens/CompleteScreen.h"
#include "app/cTimerManager.h"
#include "core/TextUtils.h"
#include "core/cLog.h"
#include "framework/cUserData.h"
#include "game/GamePanel.h"
#include "game/profile/Profile.h"
#include "game/profile/ZorvatineTopScore.h"
#include "game/screens/TimeText.h"
#include "gui/GUIFormResource.h"
#include "input/InputManager.h"
#include "sound/cSoundManager.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

// Truncated toward zero; a value that is not a number or lies outside the
// 32-bit range counts as 0, so nothing undefined reaches a score.
int32_t Whole(float value) {
    // The int32_t maximum becomes 2147483648.0f as a float, one more than fits, so the test has to
    // be >= and not >.
    if (!std::isfinite(value) || std::fabs(value) >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int32_t>(value);
}

// The full bonus for part == whole; nothing when there is no whole to share.
float Bonus(float part, float whole) {
    // With 30 of 120 seconds left the time bonus is 30 * 5000 / 120 = 1250.
    return whole > 0.0f ? part * CompleteScreen::kFullBonus / whole : 0.0f;
}

// Child may have returned null for a window the layout lacks; such a text is skipped.
void ShowText(GUIWindow* window, const std::string& text) {
    if (window != nullptr) window->SetProperty("text", text);
}

void ShowNumber(GUIWindow* window, float value) {
    ShowText(window, std::to_string(Whole(value)));
}

void PlayOnce(const ResourceHandle<cSoundResource>& sound) {
    cSoundManager::Instance()->Play(sound, false);
}

// "medal_gold" gives "gold_bonus"; no medal, or none newly won, "no_bonus".
std::string MedalTextId(const std::string& medal, const std::string& bonus) {
    if (medal.empty() || bonus == "false") return "no_bonus";
    const size_t underscore = medal.find('_');
    return (underscore != std::string::npos ? medal.substr(underscore + 1) : std::string()) + "_bonus";
}

} // namespace

CompleteScreen::CompleteScreen() : GameMenuBase("CompleteScreen", nullptr) {
    Open(ResourceHandle<GUIFormResource>("gui\\windows\\end_level_window"));
    ConnectChildEvent("back_to_game", "on_click", MakeDelegate(this, &CompleteScreen::OnBackClicked));
    // Looks up three windows per prefix, such as "best_time_0" to "best_time_2".
    const auto numbered = [this](const std::string& prefix, std::array<GUIWindow*, 3>& windows) {
        for (size_t i = 0; i < windows.size(); ++i)
            windows[i] = Child((prefix + std::to_string(i)).c_str());
    };
    numbered("user_time_", m_userTimeWindows);
    numbered("level_time_", m_levelTimeWindows);
    numbered("best_time_", m_bestTimeWindows);
    m_medalWindows = {Child("medal_bronze"), Child("medal_silver"), Child("medal_gold")};
    m_levelScoreText = Child("level_score");
    m_timeBonusText = Child("time_bonus");
    m_manaBonusText = Child("mana_bonus");
    m_bonusCoinsText = Child("bonus_coins");
    m_bestScoreText = Child("best_score");
    m_bestScoreUserText = Child("best_score_user");
    m_bestTimeUserText = Child("best_time_user");
    m_medalBonusText = Child("medal_bonus_text");
    m_backButton = Child("back_to_game");
    m_countSound.SetByName("audio\\game\\score_count");
    m_medalSound.SetByName("audio\\game\\medal_complete");
    m_showSound.SetByName("audio\\game\\score_show");
}

CompleteScreen::~CompleteScreen() {
    m_countSound.Release();
    m_medalSound.Release();
    m_showSound.Release();
}

GUIWindow* CompleteScreen::Child(const char* name) const {
    GUIWindow* child = FindChild(name);
    if (child == nullptr) LOG_ERROR("The level results have no window \"%s\"; it is left out", name);
    return child;
}

void CompleteScreen::OnBackClicked(GUIWindow* /*clicked*/) {
    Hide();
}

void CompleteScreen::Show() {
    // Shown only at the end of the reveal; left visible from the level
    // before, it would close the screen with the count sound still looping.
    if (m_backButton != nullptr) m_backButton->SetVisible(false);
    Settle();
}

void CompleteScreen::Settle() {
    GamePanel& panel = *GamePanel::Instance();
    Profile* profile = Profile::GetCurrent();
    m_step = 0;
    const int32_t score = ParseInt(GetProperty("score"));
    ShowText(m_levelScoreText, std::to_string(score));
    const float userTime = ParseFloat(GetProperty("user_time"));
    SetTimeText(userTime, m_levelTimeWindows);
    const std::string medal = GetProperty("medal");
    // Windows are matched by name, not by position, so an empty or unknown medal hides all three.
    for (GUIWindow* window : m_medalWindows)
        if (window != nullptr) window->SetVisible(window->GetName() == medal);
    m_bonusCoins = static_cast<float>(ParseInt(GetProperty("coins")));
    ShowText(m_bonusCoinsText, "0");
    ShowText(m_timeBonusText, "0");

    // Both bonuses must be taken now: the reveal later runs the panel's clock on and drains its
    // mana, which would change the results.
    m_timeBonus = Bonus(panel.level_time - panel.user_time, panel.level_time);
    m_manaBonus = Bonus(panel.mana, panel.mana_need);
    // Each bonus is truncated before the sum, so 1250.7 and 100.6 add 1350 points, the same whole
    // numbers the rows show.
    panel.AddScore(Whole(m_manaBonus) + Whole(m_timeBonus), Vector3{});
    panel.AddCoins(Vector2{-1000.0f, -1000.0f}, m_bonusCoins != 0.0f ? Whole(m_bonusCoins) : 1, 0.0f, false);
    ShowRecord(ParseInt(GetProperty("level_id")), score, userTime);

    SetAnimation("appear_1");
    GameMenuBase::Show();
    m_timeProgress = 0.0f;
    m_manaShown = 0.0f;
    m_step = 0;
    // This first step can at most move from step 0 to 1, so the figures the counts need may still
    // be set below.
    Update();

    if (profile != nullptr) {
        profile->score = panel.score;
        profile->money = panel.coins + Whole(m_bonusCoins);
    }
    m_manaCollected = panel.mana;
    m_timeLeft = panel.level_time - panel.user_time;
    if (m_medalBonusText != nullptr)
        m_medalBonusText->SetProperty("text_id", MedalTextId(medal, GetProperty("bonus")));
    // Comes after the record and the profile have been written, so that the save includes both.
    cUserData::Instance()->SaveAll();
    // The flag is still true after an earlier reveal has ended or was skipped in mid-count.
    // Uncleared, StartCounting would leave the next count silent.
    m_counting = false;
    GrantCompleteTrophy();
}

void CompleteScreen::ShowRecord(int32_t levelId, int32_t score, float userTime) {
    ZorvatineTopScore* table = ZorvatineTopScore::GetCurrent();
    const Profile* profile = Profile::GetCurrent();
    if (table == nullptr) return;
    // Updated before it is shown, so a new best appears with the player's own name. On a tie the
    // earlier holder stays. Without a profile the name is empty.
    table->UpdateStageRecord(levelId, profile != nullptr ? profile->name : std::u16string(), score, userTime);
    const auto found = table->stage_records.find(levelId);
    if (found == table->stage_records.end()) return;
    const StageRecord& record = found->second;
    ShowText(m_bestScoreText, std::to_string(record.best_score));
    ShowText(m_bestScoreUserText, ToUtf8(record.score_holder));
    ShowText(m_bestTimeUserText, ToUtf8(record.time_holder));
    SetTimeText(record.best_time, m_bestTimeWindows);
}

void CompleteScreen::GrantCompleteTrophy() const {
    GamePanel& panel = *GamePanel::Instance();
    const Profile* profile = Profile::GetCurrent();
    if (profile == nullptr || !panel.IsFinalStage()) return;
    // The weakest medal sets the trophy's level: medals 3, 2 and 3 grant level 2, and a single 0
    // grants nothing.
    int32_t lowest = 3;
    for (const auto& [id, medal] : profile->medals)
        lowest = std::min(lowest, medal);
    if (lowest != 0) panel.GrantTrophy("complete", lowest);
}

bool CompleteScreen::Update() {
    Step(cTimerManager::Instance()->GetFrameTime());
    return GameMenuBase::Update();
}

bool CompleteScreen::HandleInput() {
    // The skip only sets the step; Finish runs with the next Step. Testing for the last step keeps
    // further clicks from restarting "complete".
    if (m_step != kLastStep && InputManager::Instance()->IsKeyPressed(key::MouseLeft)) {
        SetAnimation("complete");
        m_step = kLastStep;
    }
    return GameMenuBase::HandleInput();
}

void CompleteScreen::Step(float dt) {
    // Steps 0, 1, 4 and 5 only wait for an animation, while 2, 3 and 6 count time, mana and coins.
    // Step 7 lands in default, so Finish runs on each Update from then on, not just once.
    switch (m_step) {
    case 0:
        if (Advance("appear_1", "appear_2")) m_step = 1;
        break;
    case 1:
        if (Advance("appear_2", "appear_3")) m_step = 2;
        break;
    case 2:
        if (!IsAnimationPlaying("appear_3")) CountTime(dt);
        break;
    case 3:
        if (!IsAnimationPlaying("appear_4")) CountMana();
        break;
    case 4:
        if (Advance("appear_5", "appear_6")) m_step = 5;
        break;
    case 5:
        if (Advance("appear_6", "appear_7")) {
            // Starts above the 1.5 that CountCoins counts over, so the coins stay at 0 for the
            // first 0.5.
            m_coinTimer = 2.0f;
            PlayOnce(m_medalSound);
            m_step = 6;
        }
        break;
    case 6:
        CountCoins(dt);
        break;
    default:
        Finish();
        break;
    }
}

bool CompleteScreen::Advance(const char* waitFor, const char* next) {
    if (IsAnimationPlaying(waitFor)) return false;
    PlayOnce(m_showSound);
    SetAnimation(next);
    return true;
}

void CompleteScreen::StartCounting() {
    // Called on each frame of a count; the flag keeps the looped sound from being started again
    // each time.
    if (m_counting) return;
    cSoundManager::Instance()->Play(m_countSound, true);
    m_counting = true;
}

void CompleteScreen::StopCounting() {
    // Leaves m_counting alone; a caller that wants the loop to start again has to clear it.
    cSoundManager::Instance()->StopResource(m_countSound);
}

void CompleteScreen::CountTime(float dt) {
    GamePanel& panel = *GamePanel::Instance();
    StartCounting();
    m_timeProgress += dt;
    // The time left, whatever its length, is spread over dt adding up to 1, in step with the bonus
    // text. With 30 seconds left, a bonus of 1250 and dt 0.1, the clock is given 3 and the text
    // grows by 125.
    panel.AdvanceClock(m_timeLeft * dt);
    ShowNumber(m_timeBonusText, m_timeBonus * m_timeProgress);
    if (panel.user_time < panel.level_time) return;
    PlayOnce(m_showSound);
    // The running product can overshoot or fall short on the last frame, so the exact bonus is
    // written over it.
    ShowNumber(m_timeBonusText, m_timeBonus);
    StopCounting();
    // Takes the mana out here; CountMana then follows the amount DrainMana(0.0f) returns as it
    // falls.
    panel.DrainMana(panel.mana);
    SetAnimation("appear_4");
    // Cleared so that CountMana can start the looped sound again.
    m_counting = false;
    m_step = 3;
}

void CompleteScreen::CountMana() {
    StartCounting();
    // Draining nothing just asks for the amount still shown. With 80 collected, 20 shown and a
    // bonus of 4000, the text reads 60 * 4000 / 80 = 3000.
    const float shown = GamePanel::Instance()->DrainMana(0.0f);
    // With no mana collected there is nothing to count down from.
    m_manaShown = m_manaCollected > 0.0f ? (m_manaCollected - shown) * m_manaBonus / m_manaCollected : 0.0f;
    ShowNumber(m_manaBonusText, m_manaShown);
    // The small threshold stands in for zero, so a tiny float remainder cannot hold up the reveal.
    if (shown > 0.0001f) return;
    PlayOnce(m_showSound);
    ShowNumber(m_manaBonusText, m_manaBonus);
    StopCounting();
    SetAnimation("appear_5");
    m_step = 4;
}

void CompleteScreen::CountCoins(float dt) {
    m_coinTimer -= dt;
    // At 0.75 on the timer half is shown: 40 coins read (1.5 - 0.75) / 1.5 * 40 = 20. The clamp
    // keeps the first 0.5 at zero and the end at the full amount.
    ShowNumber(m_bonusCoinsText, m_bonusCoins * std::clamp((1.5f - m_coinTimer) / 1.5f, 0.0f, 1.0f));
    if (IsAnimationPlaying("appear_7") || m_coinTimer >= 0.0f) return;
    SetAnimation("appear_8");
    m_step = kLastStep;
}

void CompleteScreen::Finish() {
    GamePanel& panel = *GamePanel::Instance();
    // A click may arrive in mid-count, so the looped sound is stopped here too and all three
    // figures are written in full.
    StopCounting();
    // The flask shows empty at once: restarted, and whatever mana is left taken out.
    panel.RestartFlask();
    panel.DrainMana(panel.mana);
    panel.AdvanceClock(panel.user_time);
    ShowNumber(m_bonusCoinsText, m_bonusCoins);
    ShowNumber(m_manaBonusText, m_manaBonus);
    ShowNumber(m_timeBonusText, m_timeBonus);
    // The screen can be closed by this button only from here on, when the count sound has been
    // stopped.
    if (m_backButton != nullptr) m_backButton->SetVisible(true);
}
