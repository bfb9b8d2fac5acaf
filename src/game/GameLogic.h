#pragma once
#include "core/Vector3.h"
#include "framework/GameState.h"
#include "game/GameMode.h"
#include "game/minigames/MGCommon.h"
#include "game/shop/ShopFlow.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <list>
#include <string>
#include <vector>

class CompleteScreen;
class Connection;
class DialogScreen;
class GameForm;
class GameScreen;
class Profile;
class StageScreen;
class ZorvatineShop;
struct LocationInfo;
struct StageInfo;

// The game state of a game in progress: it owns the game's screens, knows
// the current location and stage and runs the numbered modes of the flow
// between stage map, shop, level, results, dialogues, comics, mini-games,
// the trophy room and hints. Screens ask for the next mode with SetMode;
// Update waits each frame on the screens' visible flags and phases.
// The shop and the mini-games reach it through the small interfaces they
// were written against.
class GameLogic : public GameState, public ShopFlow, public MiniGameOwner {
public:
    explicit GameLogic(const GameStateOwner& owner = {}, GameState* menuState = nullptr);
    ~GameLogic() override;

    void Update(float dt) override;
    void OnEnter() override;
    void OnLeave() override;

    // Virtual so that a screen's tests can stand in for the flow.
    void SetMode(int32_t requested) override;
    [[nodiscard]] int32_t GetMode() const override { return mode; }

    void SelectLocation(int32_t index);
    // The stage count of the location; an index past the end takes the last.
    int32_t SelectStage(int32_t index);
    [[nodiscard]] int32_t GetLocationIndex() const;
    [[nodiscard]] int32_t GetStageIndex() const;
    [[nodiscard]] bool IsLastStageOfGame() const;
    void UnlockStageGoods();
    void StartMiniGame(const std::string& name);
    void ShowComics(const std::vector<std::string>& names);
    GameForm* CreateComicsForm(const std::string& name, bool noFade);
    void SetFade(bool visible);

    [[nodiscard]] bool IsTrophyMode() const {
        return mode == kModeTrophyRoom || mode == kModeTrophyRoomResumed;
    }
    [[nodiscard]] bool IsDialogShown() const override;
    [[nodiscard]] bool IsFadeShown() const override;
    [[nodiscard]] bool IsTrophyRoomShown() const;
    [[nodiscard]] bool IsTrophyRoomSuspended() const;
    void ResumeTrophyRoom();
    void ShakeScreen();

    void ShowHint(int32_t hint, const Vector3& target, int32_t stepFlag);
    // The shop's and the mini-games' order of the same arguments.
    void ShowHint(int32_t hint, int32_t step, const Vector3& target) override {
        ShowHint(hint, target, step);
    }
    void CloseHint() override;
    [[nodiscard]] bool IsHintShown() const override;
    void ShowHelpText(const std::string& textId, const Vector3& position);

    [[nodiscard]] GameScreen* GetGameScreen() const { return game_screen; }
    [[nodiscard]] StageScreen* GetStageScreen() const { return stage_screen; }
    [[nodiscard]] ZorvatineShop* GetShop() const { return shop; }
    [[nodiscard]] DialogScreen* GetDialogScreen() const { return dialog_screen; }
    [[nodiscard]] CompleteScreen* GetCompleteScreen() const { return complete_screen; }
    [[nodiscard]] GameForm* GetFadeForm() const { return fade_form; }
    [[nodiscard]] GameForm* GetClickHereForm() const { return click_here_form; }
    [[nodiscard]] GameForm* GetHelpForm() const { return help_form; }
    [[nodiscard]] GameForm* GetCurrentForm() const { return current_form; }
    [[nodiscard]] const std::list<GameForm*>& GetFormQueue() const { return form_queue; }
    [[nodiscard]] const LocationInfo* GetLocation() const { return location; }
    [[nodiscard]] const StageInfo* GetStage() const { return stage; }
    [[nodiscard]] const std::string& GetStageAnimation() const { return stage_animation; }

    int32_t mode = 0;
    int32_t return_mode = 0;
    int32_t second_return_mode = 0;
    float hint_timer = 0.0f;
    bool level_played = false;
    bool new_location_intro = false;

protected:
    // The screens the state makes when it is entered; the flow's tests put
    // their own in.
    virtual GameScreen* MakeGameScreen();
    virtual StageScreen* MakeStageScreen();
    virtual ZorvatineShop* MakeShop();
    virtual DialogScreen* MakeDialogScreen(StageScreen* stageScreen);
    virtual CompleteScreen* MakeCompleteScreen();
    // The mini-game of that window name, hidden, or null when there is none.
    virtual GameForm* MakeMiniGame(const std::string& name);
    // Whether the shop has goods to sell; the flow's tests answer for it.
    [[nodiscard]] virtual bool ShopHasGoods() const;

private:
    // The chip and cell managers, with the order they go at exit.
    static void MakeBoardManagers();
    void LeaveMode(int32_t next);
    void EnterMode(int32_t old, bool notFurthest);
    void EnterStageMap();
    void EnterShop();
    void EnterStageDialogue();
    void EnterLevelWon(bool notFurthest);
    void ComputeResults(int32_t old);
    void GrantResultTrophies(const Profile& profile);

    void UpdateComics();
    void UpdateStageMap();
    void UpdateStageDialogue();
    void UpdateFadeToStageMap();
    void UpdateMedal();
    void UpdateHint(float dt);
    void UpdateMiniGame();

    void ShowStageMapPlaying(const std::string& animation);
    void ShowDialogue(const std::string& id);
    void HideGameScreen();
    void DeleteCurrentForm();
    [[nodiscard]] bool IsStageMapVisible() const;
    [[nodiscard]] static bool IsShown(const GUIWindow* window);
    static void PlayShopMusic();
    [[nodiscard]] const std::vector<LocationInfo>& Locations() const;
    void PlaceHintPointer(int32_t hint, const Vector3& target, int32_t stepFlag);

    GameState* menu_state;
    StageScreen* stage_screen = nullptr;   // in the window tree
    ZorvatineShop* shop = nullptr;         // in the window tree
    GameScreen* game_screen = nullptr;     // in the window tree
    DialogScreen* dialog_screen = nullptr; // in the window tree
    CompleteScreen* complete_screen = nullptr;
    GameForm* click_here_form = nullptr;
    GameForm* help_form = nullptr;
    GameForm* fade_form = nullptr;
    Connection* hint_connection = nullptr; // borrowed from the board
    ResourceHandle<cSoundResource> photo_sound;
    std::list<GameForm*> form_queue;  // owned, front first
    GameForm* current_form = nullptr; // owned
    const LocationInfo* location = nullptr;
    const StageInfo* stage = nullptr;
    std::string stage_animation;
    bool entering = false;
};
