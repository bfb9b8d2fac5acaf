#pragma once
#include "core/Singletone.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include "gui/HintManager.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FlyBonus;
class GameForm;
class GameItems;
class GameLogic;
class GameOptions;
class GUIModelAttachment;
class GUIWindow;
class HelpWindow;
class ModelAnimation;
struct FlyingItem;
struct StageInfo;

// The in-game panel and the authority over what a level counts: score,
// coins, keys, mana, the clock, the won and lost flags, the totems, the
// combo pop-ups and the trophies. Its windows belong to the GUI tree; a
// window or model the layout lacks is logged once, when the panel is made,
// and the panel works on without it.
class GamePanel : public Singletone<GamePanel> {
public:
    static constexpr size_t kSlots = 5;
    // Arrival kinds of the flying items.
    static constexpr int32_t kKeyArrival = 1, kCoinArrival = 3;

    GamePanel();
    ~GamePanel() override;

    // The level's counts, texts, totems and animations; called while the level loads.
    void Start(const StageInfo& stage);
    void Show();
    // Drops the running point texts and hides the panel.
    void Hide();
    // One frame of play, before the board. Nothing without a current profile.
    void Update(float dt);
    // The totem slots the flask reaches, their sounds, effects and coins.
    void UpdateTotems();

    [[nodiscard]] bool IsMenuOpen() const;
    [[nodiscard]] GUIWindow* GetSandAnchor() const { return sand_window; }
    void RaiseItems();
    void HidePopups();
    // Hides the combo pop-up when it shows, and stops the time-ending sound.
    void CloseCombo();
    [[nodiscard]] bool IsFinalStage() const;
    void ShakeScreen();

    // Points, with a flying text unless the position is all zero.
    void AddScore(int32_t points, const Vector3& position);
    // The coins total grows by count; the coins fly to the panel (and count
    // there) only while it shows, for a position x other than -1000.
    void AddCoins(const Vector2& position, int32_t count, float delay, bool withSound);
    // A key of that key colour scored at the position flies to the crystal.
    void UpdateKeys(int32_t colour, const Vector2& position);
    void AddMana(float amount);
    void SandBonus();
    void AdvanceClock(float dt);
    // Takes mana out (a negative amount adds) and moves the flask toward it;
    // the mana the flask shows.
    float DrainMana(float amount);
    // The flask's four animations back to their start, so that the flask
    // shows empty at once and moves from there (the results screen's last count).
    void RestartFlask();

    void OnTotemClicked(GUIWindow* button);
    void UncheckTotems();
    void DeselectTotem();
    void CloseTotemHint();
    // The pop-up of a chain longer than 3, its sound and its trophy.
    void ShowCombo(int32_t chain);
    // Raises the current profile's level of the named trophy ("no_spells",
    // "levels", "combo", "scores", "records", "luck", "wins", "coins",
    // "complete", "mana") to level when it is higher; levels never fall.
    // A raise names the trophy in the setting "trophy" and asks the flow for
    // the trophy room.
    void GrantTrophy(std::string_view name, int32_t level);

    // Called once per flying item when it arrives.
    void OnItemArrived(const FlyingItem& item);

    ResourceHandle<cSoundResource> crystal_finish_sound;
    ResourceHandle<cSoundResource> coin_finish_sound;
    ResourceHandle<cSoundResource> mana_sound;
    ResourceHandle<cSoundResource> coin_start_sound;
    std::array<ResourceHandle<cSoundResource>, 3> totem_ready_sounds;
    std::array<ResourceHandle<cSoundResource>, 3> combo_sounds;
    bool alarm_started = false;
    ResourceHandle<cSoundResource> time_ending_sound;
    std::vector<std::unique_ptr<FlyBonus>> fly_bonuses;
    std::vector<std::unique_ptr<GUIModelAttachment>> totem_effects;
    bool active = false;
    // The windows and models below are borrowed from the GUI tree; null when missing.
    GameForm* panel_form = nullptr;
    GameOptions* game_menu = nullptr;
    HelpWindow* help_window = nullptr;
    GUIWindow* crystal_place = nullptr;
    GUIWindow* keys_left = nullptr;
    GUIWindow* keys_center = nullptr;
    GUIWindow* keys_right = nullptr;
    GUIWindow* sand_window = nullptr;
    GameItems* items = nullptr;
    ModelAnimation* clock_arrow = nullptr;
    ModelAnimation* clock_shade = nullptr;
    ModelAnimation* flask = nullptr;
    ModelAnimation* flask_top = nullptr;
    ModelAnimation* bubbles_top = nullptr;
    ModelAnimation* bubbles_mana = nullptr;
    int32_t medal_stage = -1;
    bool won = false;
    bool lost = false;
    bool reset_animations = false;
    int32_t mana_fills = 0;
    float level_time = 0.0f;
    float mana_need = 0.0f;
    int32_t keys_needed = 0;
    float user_time = 0.0f;
    float mana = 0.0f;
    int32_t active_totems = 0;
    uint32_t update_count = 0;
    HintManager hints;
    GameForm* hint_form = nullptr;
    int32_t keys_collected = 0;
    int32_t coins = 0;
    int32_t score = 0;
    int32_t selected_spell = -1;
    bool totems_chosen = false;
    std::array<GUIWindow*, kSlots> totem_buttons{};
    std::array<GUIWindow*, kSlots> totem_inactive{};
    std::array<GUIWindow*, kSlots> totem_coins{};
    std::vector<GUIWindow*> totem_level_1;
    std::vector<GUIWindow*> totem_level_2;
    std::vector<GUIWindow*> totem_level_3;
    std::array<int32_t, kSlots> totem_spells = {2, 3, 1, 4, 0};
    GUIWindow* score_text = nullptr;
    GUIWindow* level_name_text = nullptr;
    GUIWindow* coins_text = nullptr;
    std::array<GameForm*, 3> combo_forms{};
    GameForm* combo_form = nullptr;
    GameLogic* logic = nullptr; // borrowed: set by the flow when a level shows
    GUIWindow* checked_totem = nullptr;

private:
    void BuildPanelForm();
    void BuildTotems();
    void BuildMenus();
    void BuildCombos();
    void BuildAnimations();
    void CheckFlyingModels() const;
    void LoadSounds();
    // The panel's child, or null with an error entry.
    [[nodiscard]] GUIWindow* Child(const char* name) const;
    [[nodiscard]] ModelAnimation* AnimationOf(const char* name) const;
    void RegisterTotemHint(GUIWindow* window, const char* textId);
    void OnTotemHint(sHintCallback& hint);

    void ShowTotems();
    void ReadyTotem(size_t slot, int32_t readyIndex);
    void PayTotemCoins(int32_t reached);
    void UpdateMedals();
    void AddFlyBonus(const Vector3& position, int32_t points);
    void SetKeysText(int32_t collected, int32_t needed);
    void ShowNumber(GUIWindow* window, int32_t value) const;
    void RequestMode(int32_t mode);
    [[nodiscard]] int32_t FlowMode() const;
    void GrantBonus(const std::string& what);
    [[nodiscard]] std::array<ModelAnimation*, 4> FlaskAnimations() const {
        return {flask, flask_top, bubbles_mana, bubbles_top};
    }

    void OnMenuClicked(GUIWindow* clicked);
    void OnBackToGameClicked(GUIWindow* clicked);
    void OnHelpClicked(GUIWindow* clicked);
    void OnFullScreenClicked(GUIWindow* clicked);
    void OnExitToMenuClicked(GUIWindow* clicked);
    void OpenMenu();
};
