#pragma once
#include "board/LevelResource.h"
#include "core/Color.h"
#include "framework/GameForm.h"
#include "game/screens/BoardDriver.h"
#include "render/particle/ParticleResource.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GameLogic;
class GUIStatic;
class ParticleSystem;
struct StageInfo;

// The screen a level is played on. It loads the stage's level, builds the
// board, shows the stage's background with its rune animations and the
// level's path picture, and drives the board every frame through numbered
// phases: the rune trails and the reveal, play with the tutorial tips, the
// settling board and the end text after a win or a loss, and the end runes.
// It is the only code that updates the board.
class GameScreen : public GameForm {
public:
    enum Phase : int32_t {
        kRuneRun = 0,
        kReveal = 1,
        kPlay = 2,
        kSettle = 3,
        kFinish = 4,
        kResumed = 5,
        kTip = 7,
        kGuideFirst = 8,
        kGuideSecond = 9,
        kWon = 10,
        kEndRunes = 11,
        kLost = 12,
        kDone = 14,
    };
    static constexpr float kTipDelay = 10.0f;
    // Where the totem tip points: the panel's totems.
    static constexpr float kTotemTipX = 860.0f, kTotemTipY = 150.0f;

    explicit GameScreen(GameLogic* logic);
    ~GameScreen() override;

    // Loads the level of the stage and builds the board; before Show.
    virtual void StartLevel(const StageInfo* stage);
    // Sets the phase and runs its entry action.
    virtual void SetPhase(int32_t next);
    virtual void Shake();
    [[nodiscard]] bool IsRunePlaying() const;
    void UpdateTutorialTips();

    void Show() override;
    void Hide() override;
    // False, with nothing updated, while the panel's in-game menu is open.
    bool Update() override;
    bool Render() override;
    [[nodiscard]] bool IsWorkingDone(float dt) override;

    [[nodiscard]] int32_t GetPhase() const { return phase; }
    [[nodiscard]] const StageInfo* GetStage() const { return stage; }
    [[nodiscard]] GameLogic* GetLogic() const { return logic; }
    // Whether the level of the last start could not be loaded.
    [[nodiscard]] bool IsLevelMissing() const { return level_missing; }

    GameForm* background_window = nullptr; // child
    GameForm* path_window = nullptr;       // child, null when the level has none
    GameForm* complete_text = nullptr;     // under "user"
    GameForm* failed_text = nullptr;       // under "user"
    GameLogic* logic;                      // borrowed
    GUIStatic* press_key_text = nullptr;   // child
    int32_t phase = 0;
    const StageInfo* stage = nullptr; // borrowed from the configuration
    std::vector<std::unique_ptr<ParticleSystem>> rune_trails;
    Color background_color{1.0f, 1.0f, 1.0f, 1.0f};
    Color path_color{1.0f, 1.0f, 1.0f, 0.0f};
    float intro_timer = 0.0f;
    float tip_timer = 0.0f;
    std::string rune_name;
    std::string next_rune_loop;
    bool end_runes_pending = false;
    ResourceHandle<LevelResource> level;
    ResourceHandle<cSoundResource> show_sound;
    ResourceHandle<cSoundResource> music;
    ResourceHandle<cSoundResource> lose_sound;
    ResourceHandle<cSoundResource> complete_sound;
    ResourceHandle<cSoundResource> rune_sound;

protected:
    // The board is reached through the driver; tests hand in one that watches.
    GameScreen(GameLogic* logic, std::unique_ptr<BoardDriver> driver);

private:
    void LoadLevel();
    void BuildBoard();
    void StartRuneTrails();
    void UpdateRuneTrails(float dt, float speed);
    void Dim(float dt);
    void FadePathOut(float dt);
    void SetPathColor();
    // The board without player events: the end phases' common steps.
    void UpdateBoardQuietly(float dt, bool withTotems);
    void EndLevel(int32_t ended);
    void RenderBoard(bool withSelection);

    void UpdateRuneRun(float dt);
    void UpdateReveal(float dt);
    void UpdatePlay(float dt);
    void UpdateSettle(float dt);
    void UpdateFinish(float dt);
    void UpdateTip();
    void UpdateGuide(float dt);
    void UpdateEndRunes(float dt);
    // The first applicable tip of hints 2-5 and the spells'; false when none.
    bool ShowPlainTip();
    void ShowSpecialChipTip();

    [[nodiscard]] std::string RuneName(int32_t offset, const char* suffix) const;
    [[nodiscard]] int32_t FlowMode() const;
    [[nodiscard]] static bool IsHintNew(int32_t hint);

    std::unique_ptr<BoardDriver> m_board;
    ResourceHandle<ParticlesResource> m_runChip;
    bool level_missing = false;
};
