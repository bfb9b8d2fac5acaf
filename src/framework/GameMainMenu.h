#pragma once
#include "core/cDelegate.h"
#include "framework/GameMenuBase.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <initializer_list>
#include <memory>
#include <string>

class GameOptions;
class GameRecords;
class GameState;
class ProfileBase;
class cProfileManager;

// The framework's main menu, "MainMenu" under "user": six buttons, the menu
// music, a greeting with the current profile's name, and the four sub-menus
// (profile list, options, records, help) as sub-states of the menu's state.
// It asks for a name while no profile exists and confirms before the program
// ends; "start_game_btn" raises its event "on_new_game".
class GameMainMenu : public GameMenuBase {
public:
    // The state that shows the menu: the sub-menus return to it.
    explicit GameMainMenu(GameState* menuState);
    // The sub-states go in the order help, records, options, profile list;
    // their forms are windows of the tree and go with it.
    ~GameMainMenu() override;

    // Follows the current profile into the greeting; while there is no
    // profile and neither the name box nor a message box is up, asks for one.
    bool Update() override;
    // The music plays and "working" loops on the whole menu; without a
    // profile the name box opens at once.
    void Show() override;

    void OnStartGame(GUIWindow* clicked);
    void OnProfile(GUIWindow* clicked);
    void OnOptions(GUIWindow* clicked);
    void OnRecords(GUIWindow* clicked);
    void OnHelp(GUIWindow* clicked);
    // The exit question; yes ends the program.
    void OnExit(GUIWindow* clicked);
    // The name box that cannot be left without a name: cancel asks whether
    // to quit, and no asks for the name again.
    void AskNewProfile();

    [[nodiscard]] GameState* GetMenuState() const { return m_menuState; }
    [[nodiscard]] GameState* GetProfileState() const { return m_profileState.get(); }
    [[nodiscard]] GameState* GetOptionsState() const { return m_optionsState.get(); }
    [[nodiscard]] GameState* GetRecordsState() const { return m_recordsState.get(); }
    [[nodiscard]] GameState* GetHelpState() const { return m_helpState.get(); }
    [[nodiscard]] GameRecords* GetRecordsForm() const { return m_recordsForm; }
    [[nodiscard]] GameOptions* GetOptionsForm() const { return m_optionsForm; }
    [[nodiscard]] const std::u16string& GetGreetedName() const { return m_greetedName; }

private:
    void OnNewProfileAccepted(GUIWindow* box);
    void OnNewProfileCancelled(GUIWindow* box);
    void OnAskAgain(GUIWindow* sender);
    void Greet(ProfileBase* current);

    GameState* m_menuState; // borrowed
    ResourceHandle<cSoundResource> m_music;
    std::u16string m_greetedName;
    ProfileBase* m_greetedProfile = nullptr; // borrowed; only compared
    std::unique_ptr<GameState> m_profileState;
    std::unique_ptr<GameState> m_optionsState;
    std::unique_ptr<GameState> m_recordsState;
    std::unique_ptr<GameState> m_helpState;
    GameRecords* m_recordsForm = nullptr; // a window of the tree
    GameOptions* m_optionsForm = nullptr; // a window of the tree
};

// The profile manager of the user data; null before the game gave it a factory.
[[nodiscard]] cProfileManager* CurrentProfiles();
// The texts of the ids, one space between each two.
[[nodiscard]] std::u16string JoinedTexts(std::initializer_list<const char*> ids);
// The text of the id in the current text table.
[[nodiscard]] std::u16string MenuText(const char* id);
// The exit question: yes ends the program after this pass, no calls onNo.
void AskToQuit(const DelegatePtr<GUIWindow*>& onNo);
