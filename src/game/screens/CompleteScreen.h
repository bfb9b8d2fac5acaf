#pragma once
#include "framework/GameMenuBase.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <array>
#include <cstdint>

// The results of a won level. The game flow hands it the level's figures as
// properties ("score", "user_time", "level_time", "level_id", "medal",
// "coins" and "bonus") and shows it; Show settles the level (the time and
// mana bonuses join the score, the bonus coins are paid, the profile and
// the stage's records are written and saved), and the rows are then
// revealed one after the other while the time bonus, the mana bonus and the
// coins count up. A click skips to the end; "back_to_game" closes it.
class CompleteScreen : public GameMenuBase {
public:
    // The points of a full time or mana bonus.
    static constexpr float kFullBonus = 5000.0f;
    static constexpr int32_t kLastStep = 7;

    CompleteScreen();
    ~CompleteScreen() override;

    // Settles the level and starts the reveal.
    void Show() override;
    // One step of the reveal, then the form's own update.
    bool Update() override;
    // A new press of the left button skips to the end of the reveal.
    bool HandleInput() override;

    void OnBackClicked(GUIWindow* clicked);

    [[nodiscard]] int32_t GetStep() const { return m_step; }
    [[nodiscard]] float GetTimeBonus() const { return m_timeBonus; }
    [[nodiscard]] float GetManaBonus() const { return m_manaBonus; }

private:
    // The child, or null with an error entry: each is looked up once.
    [[nodiscard]] GUIWindow* Child(const char* name) const;
    void Settle();
    // Writes the player's result into the stage's records, then shows them.
    void ShowRecord(int32_t levelId, int32_t score, float userTime);
    void GrantCompleteTrophy() const;

    void Step(float dt);
    // Plays the show sound and the next reveal animation when the current
    // one has ended; true then.
    bool Advance(const char* waitFor, const char* next);
    void CountTime(float dt);
    void CountMana();
    void CountCoins(float dt);
    void Finish();
    void StartCounting();
    void StopCounting();

    std::array<GUIWindow*, 3> m_medalWindows{};
    std::array<GUIWindow*, 3> m_userTimeWindows{};
    std::array<GUIWindow*, 3> m_levelTimeWindows{};
    std::array<GUIWindow*, 3> m_bestTimeWindows{};
    GUIWindow* m_levelScoreText = nullptr;
    GUIWindow* m_bonusCoinsText = nullptr;
    GUIWindow* m_timeBonusText = nullptr;
    GUIWindow* m_manaBonusText = nullptr;
    GUIWindow* m_bestScoreText = nullptr;
    GUIWindow* m_bestScoreUserText = nullptr;
    GUIWindow* m_bestTimeUserText = nullptr;
    GUIWindow* m_medalBonusText = nullptr;
    GUIWindow* m_backButton = nullptr;
    float m_timeProgress = 0.0f;
    float m_timeLeft = 0.0f;
    float m_manaShown = 0.0f;
    float m_manaCollected = 0.0f;
    float m_bonusCoins = 0.0f;
    float m_coinTimer = 0.0f;
    float m_timeBonus = 0.0f;
    float m_manaBonus = 0.0f;
    bool m_counting = false;
    int32_t m_step = 0;
    ResourceHandle<cSoundResource> m_countSound;
    ResourceHandle<cSoundResource> m_medalSound;
    ResourceHandle<cSoundResource> m_showSound;
};
