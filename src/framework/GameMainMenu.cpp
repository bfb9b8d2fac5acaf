/*
 * Shows the main menu, leads to its sub-menus and sees to it that a player profile gets chosen.
 * The constructor builds each sub-menu once and wraps it in a state; a click then only makes that
 * state the sub-state of the menu's own state. Update compares the current profile with the one
 * last greeted and renews the greeting on a change. With no current profile, the name box and the
 * exit question lead back to each other until a name is accepted or the program ends.
 */
#include "framework/GameMainMenu.h"
#include "app/cApplication.h"
#include "core/TextUtils.h"
#include "framework/GameEnterName.h"
#include "framework/GameOptions.h"
#include "framework/GameProfile.h"
#include "framework/GameState.h"
#include "framework/GameSubMenus.h"
#include "framework/MessageBoxes.h"
#include "framework/cUserData.h"
#include "gui/GUISystem.h"
#include "gui/GUITextTable.h"
#include "sound/cSoundSystem.h"

namespace {

void Quit(GUIWindow* /*sender*/) {
    cApplication::Instance()->Quit();
}

// The menu's state is set as the parent of each sub-state, which ties a sub-menu to the state it
// returns to.
GameStateOwner SubStateOwner(GameState* menuState) {
    GameStateOwner owner;
    owner.SetParent(menuState);
    return owner;
}

} // namespace

cProfileManager* CurrentProfiles() {
    return cUserData::Instance()->profiles.get();
}

std::u16string MenuText(const char* id) {
    const GUITextTable* texts = GUISystem::Instance()->GetTextTable();
    // Without a text table the text is empty, so the boxes and the greeting still work, just
    // without words.
    return texts != nullptr ? texts->GetText(id) : std::u16string();
}

std::u16string JoinedTexts(std::initializer_list<const char*> ids) {
    std::u16string joined;
    for (const char* id : ids) {
        // The test looks at what is joined so far, so empty texts at the start add no leading
        // space.
        if (!joined.empty()) joined += u' ';
        joined += MenuText(id);
    }
    return joined;
}

void AskToQuit(const DelegatePtr<GUIWindow*>& onNo) {
    ShowYesNoMessage(MenuText("EXIT_TITLE"), JoinedTexts({"EXIT_TEXT_0", "EXIT_TEXT_1", "EXIT_TEXT_2"}),
                     MakeDelegate(&Quit), onNo);
}

GameMainMenu::GameMainMenu(GameState* menuState) : GameMenuBase("MainMenu", nullptr), m_menuState(menuState) {
    DeclareEvent("on_new_game");
    Open(ResourceHandle<GUIFormResource>("gui\\windows\\main_menu"));
    m_music.SetByName("audio\\music\\menu");
    const GameStateOwner owner = SubStateOwner(menuState);
    // This state is made without a form and gets it by Attach, because GameProfile needs the
    // state's pointer in its own constructor. The other forms do not take their state, so they can
    // be made first and passed in.
    m_profileState = std::make_unique<GameWindowState>(owner, nullptr);
    m_profileState->Attach(new GameProfile(menuState, m_profileState.get()));
    m_optionsForm = new GameOptions("gui\\windows\\options", menuState);
    m_recordsForm = new GameRecords(menuState);
    m_optionsState = std::make_unique<GameWindowState>(owner, m_optionsForm);
    m_recordsState = std::make_unique<GameWindowState>(owner, m_recordsForm);
    m_helpState = std::make_unique<GameWindowState>(owner, new GameHelp(menuState));
    ConnectChildEvent("start_game_btn", "on_click", MakeDelegate(this, &GameMainMenu::OnStartGame));
    ConnectChildEvent("profile_btn", "on_click", MakeDelegate(this, &GameMainMenu::OnProfile));
    ConnectChildEvent("options_btn", "on_click", MakeDelegate(this, &GameMainMenu::OnOptions));
    ConnectChildEvent("records_btn", "on_click", MakeDelegate(this, &GameMainMenu::OnRecords));
    ConnectChildEvent("help_btn", "on_click", MakeDelegate(this, &GameMainMenu::OnHelp));
    ConnectChildEvent("exit_btn", "on_click", MakeDelegate(this, &GameMainMenu::OnExit));
    if (GUIWindow* profile = FindChild("profile_btn"); profile != nullptr)
        profile->SetProperty("never_select", "true");
}

GameMainMenu::~GameMainMenu() {
    // Reset here in the body, while the menu's other members, the music included, still exist.
    m_helpState.reset();
    m_recordsState.reset();
    m_optionsState.reset();
    m_profileState.reset();
    m_music.Release();
}

void GameMainMenu::Show() {
    GameMenuBase::Show();
    cSoundSystem::Instance()->PlayMusic(m_music);
    SetAnimationLoop("working", true);
    const cProfileManager* profiles = CurrentProfiles();
    // This looks at the list, while Update looks at the current profile: when profiles exist but
    // none is selected, the question comes from Update instead. Asking from both places does no
    // harm, as ShowEnterName drops a request while the box is visible.
    if (profiles == nullptr || profiles->profile_list.empty()) AskNewProfile();
}

bool GameMainMenu::Update() {
    const cProfileManager* profiles = CurrentProfiles();
    ProfileBase* current = profiles != nullptr ? profiles->current : nullptr;
    // A rename keeps the profile's address, so comparing pointers alone would leave the old name
    // in the greeting. The name test also catches a new profile placed at the address of a deleted
    // one, if its name differs. The old pointer is never followed, so it may outlive its profile.
    const bool renamed = profiles != nullptr && !profiles->profile_list.empty() &&
                         m_greetedProfile != nullptr && current != nullptr && current->name != m_greetedName;
    if (current != m_greetedProfile || renamed) Greet(current);
    // A "no" to the exit question asks for the name again at once; when the
    // name box is still disappearing then, the request is dropped, and
    // without this the menu would go on with no profile at all.
    if (IsVisible() && current == nullptr && !IsEnterNameOpen() && !IsMessageBoxOpen()) AskNewProfile();
    return GameMenuBase::Update();
}

void GameMainMenu::Greet(ProfileBase* current) {
    // Stored even when null, so that choosing the same profile again later counts as a change and
    // is greeted.
    m_greetedProfile = current;
    if (current == nullptr) return; // the old greeting stays until a profile is chosen
    m_greetedName = current->name;
    // With the text "Hello" and the name Ann this shows "Hello Ann !". The typed name is the
    // reason for SetTypedText.
    if (GUIWindow* greeting = FindChild("profile"); greeting != nullptr)
        SetTypedText(*greeting, MenuText("profile_welcome") + u" " + m_greetedName + u" !");
}

void GameMainMenu::OnStartGame(GUIWindow* /*clicked*/) {
    m_optionsForm->Hide();
    // The menu neither hides itself nor changes the state here; what follows is up to the event's
    // subscriber.
    RaiseEvent("on_new_game", this);
}

void GameMainMenu::OnProfile(GUIWindow* /*clicked*/) {
    // The state is lent, not handed over: the menu keeps it and uses the same one at every click.
    // The four sub-menu handlers need a menu state that is not null.
    m_menuState->SetSubState(m_profileState.get());
}

void GameMainMenu::OnOptions(GUIWindow* /*clicked*/) {
    m_menuState->SetSubState(m_optionsState.get());
}

void GameMainMenu::OnRecords(GUIWindow* /*clicked*/) {
    m_menuState->SetSubState(m_recordsState.get());
}

void GameMainMenu::OnHelp(GUIWindow* /*clicked*/) {
    m_menuState->SetSubState(m_helpState.get());
}

void GameMainMenu::OnExit(GUIWindow* /*clicked*/) {
    // A no needs no follow-up here, unlike after a cancelled name box, where the question for the
    // name must come back.
    AskToQuit(DelegatePtr<GUIWindow*>());
}

void GameMainMenu::AskNewProfile() {
    // The empty initial name leaves ok disabled until something other than blanks is typed.
    ShowEnterName(MenuText("NEW_PROFILE_TITLE"), MenuText("ENTER_YOUR_NAME"), u"",
                  MakeDelegate(this, &GameMainMenu::OnNewProfileAccepted),
                  MakeDelegate(this, &GameMainMenu::OnNewProfileCancelled));
}

void GameMainMenu::OnNewProfileAccepted(GUIWindow* box) {
    cProfileManager* profiles = CurrentProfiles();
    if (profiles == nullptr) return;
    // The box is already hiding but still holds its text, so the name can be read here, trimmed.
    const std::u16string name = EnteredName(box);
    // A refused name selects nothing, and the next update asks again.
    profiles->Create(name);
    profiles->Select(name);
}

void GameMainMenu::OnNewProfileCancelled(GUIWindow* /*box*/) {
    // A no leads through OnAskAgain back to AskNewProfile. If the name box is still visible by
    // then, Update repeats the request once it is gone.
    AskToQuit(MakeDelegate(this, &GameMainMenu::OnAskAgain));
}

void GameMainMenu::OnAskAgain(GUIWindow* /*sender*/) {
    AskNewProfile();
}
