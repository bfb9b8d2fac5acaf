#pragma once
#include "framework/GameMenuBase.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GameLogic;
class NewspaperScreen;
class Profile;
class TrophyScreen;

// The stage map, drawn as a travel journal: location cards and drawings on
// the left page, the selected location's stages as bookmark tabs with a
// corner mark for each stage's medal, and on the right page the selected
// stage's picture, date, description, medal times, coin rewards and the
// medal held. It plays the grant of a new medal, turns the journal to a new
// location, and owns the trophy room and the newspaper pages.
//
// The flow reads and drives the medal grant: a name in "medal_grant" before
// Show plays "give_" + the medal; the map waits in state 3 until
// ReleaseMedal fades the diary out and in again around the journal's turn.
class StageScreen : public GameFadedWindow {
public:
    enum GrantState : int32_t {
        kGiving = 0,
        kGiveAnimating = 1,
        kGivePause = 2,
        kGrantWaiting = 3,
        kDiaryFadingOut = 4,
        kDiaryFadingIn = 5
    };
    static constexpr int32_t kLocations = 6;
    static constexpr float kGrantStep = 0.75f;
    static constexpr float kGivePauseTime = 0.5f;

    explicit StageScreen(GameLogic* logic);
    // The trophy room and the pages are screens of "user": the tree deletes them.
    ~StageScreen() override;

    // GameForm::Show, Prepare, then the medal counters of every location.
    void Show() override;
    // Nothing reaches the journal while a medal grant runs.
    bool HandleInput() override;
    // The medal display step, then the form's own.
    [[nodiscard]] bool IsWorkingDone(float dt) override;

    void Prepare();
    void UpdateMedalCounts(int32_t location);
    void SetLastLocation(const bool& value);
    virtual void RefreshLocations();
    void SelectLocation(int32_t location);
    void SelectStageTab(GUIWindow* tab);
    virtual void PrepareNewLocation();
    virtual void ReleaseMedal();
    virtual void ShowTrophyRoom();
    virtual void SuspendTrophyRoom();
    virtual void ResumeTrophyRoom();
    [[nodiscard]] virtual bool IsTrophyRoomShown() const;
    [[nodiscard]] virtual bool IsTrophyRoomSuspended() const { return m_trophyRoomSuspended; }
    // 3 and above once a granted medal is shown and the map waits.
    [[nodiscard]] virtual int32_t GetGrantState() const { return m_grantState; }
    [[nodiscard]] virtual bool IsGrantingMedal() const { return m_inputLocked; }

    void OnCardClicked(GUIWindow* card);
    void OnDrawClicked(GUIWindow* draw);
    void OnTabClicked(GUIWindow* tab);
    void OnPlayClicked(GUIWindow* button);
    void OnBackClicked(GUIWindow* button);
    void OnTrophyClicked(GUIWindow* button);
    void OnWhitepaperClicked(GUIWindow* button);

    [[nodiscard]] int32_t GetSelectedTab() const { return m_selectedTab; }
    [[nodiscard]] const std::string& GetGiveAnimation() const { return m_giveAnimation; }
    // Null once the tree deleted the room.
    [[nodiscard]] TrophyScreen* GetTrophyRoom() const;
    [[nodiscard]] const std::vector<NewspaperScreen*>& GetNewspapers() const { return m_newspapers; }
    [[nodiscard]] bool IsLastLocationShown() const { return m_lastLocation; }

    bool show_previous_location = false;

protected:
    // A screen built without the layout, the room and the pages (the flow's tests).
    StageScreen(GameLogic* logic, bool open);

private:
    void FindWindows();
    void MakeRoomAndPages();
    void ConnectButtons();
    // The count of the location's stages, which the journal's tabs hold.
    [[nodiscard]] int32_t StageCount(int32_t location) const;
    void WarnWhenConfigurationDiffers() const;
    // One step of the medal display.
    void StepGrant(float dt);
    void FinishDiaryFadeOut();
    void FadeDiary(float alpha);
    void ShowStageTimes(const Profile& profile);
    void ShowStagePage();
    void ClearJournalLines();

    GameLogic* m_logic; // borrowed
    std::vector<int32_t> m_stageCounts;
    bool m_lastLocation = true;
    int32_t m_selectedTab = 0;
    std::vector<GUIWindow*> m_cornerBronze, m_cornerSilver, m_cornerGold;
    std::vector<GUIWindow*> m_bronzeRow, m_silverRow, m_goldRow;
    std::vector<GUIWindow*> m_spiritCounts, m_bronzeCounts, m_silverCounts, m_goldCounts;
    std::map<std::string, GUIWindow*> m_levelPictures;
    ResourceHandle<cSoundResource> m_pageSound;
    ResourceHandle<cSoundResource> m_medalSound;
    GUIWindow* m_journalText = nullptr;
    GUIWindow* m_newspaperDate = nullptr;
    GUIWindow* m_journalDate = nullptr;
    std::vector<GUIWindow*> m_diaryWindows;
    std::vector<GUIWindow*> m_cards, m_draws;
    std::vector<GUIWindow*> m_arrowStage, m_arrowLevel;
    std::vector<GUIWindow*> m_tabsOut, m_tabs, m_tabsIn;
    std::vector<GUIWindow*> m_drawArrows;
    const Profile* m_seenProfile = nullptr; // compared only, never followed
    int32_t m_savedTransition = 0;
    TrophyScreen* m_trophyRoom = nullptr;        // a screen of "user"
    std::weak_ptr<GUIWindow*> m_trophyRoomAlive; // the tree may delete it first
    std::vector<NewspaperScreen*> m_newspapers;  // screens of "user"
    bool m_trophyRoomSuspended = false;
    bool m_inputLocked = false;
    std::string m_giveAnimation;
    float m_grantTimer = 0.0f;
    int32_t m_grantState = kGrantWaiting;
};
