#pragma once
#include "framework/GameMainMenu.h"
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ComicsForm;
class GameLogic;
class GameMenuBase;
class HelpWindow;

// The game's main menu: the framework's menu with a start behind a fade, the
// best scores in the records menu and a box for a new record, the "eyes"
// shown for a moment every few seconds, the paged help from the options
// menu, and the credits once the pointer has passed over the four menu
// words in turn three times.
class MainMenu : public GameMainMenu {
public:
    // Passes over the words that open the credits.
    static constexpr int32_t kCreditsLaps = 3;
    static constexpr const char* kCreditsLayout = "gui\\credits\\credits";

    explicit MainMenu(GameState* menuState);
    ~MainMenu() override;

    // Blocks the menu's input and shows the fade; "on_start_game" follows
    // once the fade has run.
    void BeginStartGame();
    bool Update() override;
    // Also announces a new record, once, when the best scores changed.
    void Show() override;

    // Fills the records menu from the best scores; true when they changed
    // since the last call.
    bool UpdateRecords();
    // The first word under the pointer, else the word found last.
    [[nodiscard]] int32_t GetHoveredButton() const;
    // The pointer within the window's model bounds, edges included.
    [[nodiscard]] static bool IsCursorOver(const GUIWindow* window);
    // Hidden and last among the parent's children.
    ComicsForm* CreateCredits(const std::string& layout, GUIWindow* parent);

    void OnHelpButton(GUIWindow* clicked);
    void OnNewRecordOk(GUIWindow* box);
    // Gives the stage map its trophy room back when the records menu had
    // interrupted it.
    void OnRecordsClosed(GUIWindow* form);

    [[nodiscard]] GUIWindow* GetEyes() const { return eyes; }
    [[nodiscard]] HelpWindow* GetHelpWindow() const { return help_window; }
    [[nodiscard]] ComicsForm* GetCredits() const { return credits; }
    [[nodiscard]] GameMenuBase* GetFade() const { return fade; }
    [[nodiscard]] bool IsStarting() const { return starting; }
    [[nodiscard]] float GetBlinkTimer() const { return blink_timer; }
    [[nodiscard]] int32_t GetLaps() const { return laps; }

    GameLogic* game_logic = nullptr; // borrowed; set by the game

private:
    void UpdateEyes(float dt);
    void UpdateCreditsSequence();
    void ResetSequence();

    float blink_timer = 0.0f;
    GUIWindow* eyes = nullptr;          // a child, or null
    HelpWindow* help_window = nullptr;  // a window of the tree
    std::multimap<int32_t, std::u16string> shown_records;
    ComicsForm* credits = nullptr;      // a window of the tree while it runs
    GameMenuBase* fade = nullptr;       // a window of the tree
    bool starting = false;
    std::vector<GUIWindow*> buttons;    // the four words; a missing one is null
    int32_t laps = 0;
    int32_t last_button = 0;
    int32_t hovered_button = 0;
};
