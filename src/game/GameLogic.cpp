/*
 * Sets a game up when its state is entered, picks the location and stage from the profile, and
 * starts comics and mini-games for the mode flow. OnEnter makes the screens that do not exist yet,
 * checks the profile and the config, selects through SelectLocation and SelectStage, then hands
 * over to SetMode or ShowComics. Location and stage are pointers into the config's vectors, so
 * indices are found by comparing addresses and those vectors must not grow while a game uses them.
 * OnLeave deletes the current form and the queued comics but keeps the screens for the next entry.
 */
#include "game/GameLogic.h"
#include "board/CellManager.h"
#include "board/ChipManager.h"
#include "core/cLog.h"
#include "framework/cUserData.h"
#include "game/GameLogicConfig.h"
#include "game/GamePanel.h"
#include "game/profile/Profile.h"
#include "game/profile/ZorvatineTopScore.h"
#include "game/screens/ComicsForm.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/StageScreen.h"
#include "game/shop/ZorvatineShop.h"
#include "gui/GUICursor.h"
#include "gui/GUISystem.h"
#include "input/InputManager.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundResource.h"
#include "sound/cSoundSystem.h"
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr const char* kCredits = "gui\\credits\\credits";

void ShowLast(GameForm* form) {
    form->Show();
    form->MoveToFront(false);
}

} // namespace

GameLogic::GameLogic(const GameStateOwner& owner, GameState* menuState)
    : GameState(owner), menu_state(menuState) {}

void GameLogic::MakeBoardManagers() {
    // Chips and cells point at each other: the chips go first at exit.
    ChipManager* chips = ChipManager::Instance();
    CellManager* cells = CellManager::Instance();
    SingletoneBase::AddDependency(cells, chips);
}

// Deletes no forms itself: current_form and form_queue are released in OnLeave, which therefore
// has to run before the state goes.
GameLogic::~GameLogic() = default;

GameScreen* GameLogic::MakeGameScreen() {
    return new GameScreen(this);
}
StageScreen* GameLogic::MakeStageScreen() {
    return new StageScreen(this);
}
ZorvatineShop* GameLogic::MakeShop() {
    return new ZorvatineShop(this);
}
DialogScreen* GameLogic::MakeDialogScreen(StageScreen* stageScreen) {
    return new DialogScreen(stageScreen);
}
CompleteScreen* GameLogic::MakeCompleteScreen() {
    return new CompleteScreen;
}
// The owner is set while the unique_ptr still holds the game; release then passes ownership to the
// caller as a plain pointer. StartMiniGame stores it in current_form, which DeleteCurrentForm
// deletes.
GameForm* GameLogic::MakeMiniGame(const std::string& name) {
    std::unique_ptr<MGCommon> game = CreateMiniGame(name);
    if (game != nullptr) game->SetOwner(this);
    return game.release();
}
bool GameLogic::ShopHasGoods() const {
    return shop != nullptr && shop->HasGoods();
}

const std::vector<LocationInfo>& GameLogic::Locations() const {
    return GameLogicConfig::Instance()->locations;
}

void GameLogic::OnEnter() {
    // True for the length of the entry. The normal path keeps it set during its SetMode calls, the
    // error path clears it before asking for the menu.
    entering = true;
    // The sound and the board's managers are taken here, not when the state
    // is made: it may be made before any pack is mounted or the render
    // device exists.
    if (!photo_sound) photo_sound.SetByName("audio\\game\\stage_photo_appear");
    MakeBoardManagers();
    // Both are cleared so that SelectLocation cannot take its early return for an unchanged
    // location and keep the stage of the previous game.
    location = nullptr;
    stage = nullptr;
    if (game_screen == nullptr) game_screen = MakeGameScreen();
    if (stage_screen == nullptr) stage_screen = MakeStageScreen();
    if (shop == nullptr) shop = MakeShop();
    // The dialog screen is given the stage screen, so it has to be made after it.
    if (dialog_screen == nullptr) dialog_screen = MakeDialogScreen(stage_screen);
    DeleteCurrentForm();

    Profile* profile = Profile::GetCurrent();
    const auto& locations = Locations();
    const bool stagesMissing = std::any_of(locations.begin(), locations.end(),
                                           [](const LocationInfo& each) { return each.stages.empty(); });
    // One location without stages is enough to refuse the game, because the selection below relies
    // on location and stage being set.
    if (profile == nullptr || locations.empty() || stagesMissing) {
        LOG_ERROR("%s", profile == nullptr
                            ? "A game cannot start without a current profile"
                            : "A game cannot start: a location without stages, or none at all");
        entering = false;
        SetMode(kModeSwitchToMenu);
        return;
    }

    // Once the intro of the newest location is done the player returns to the location last used,
    // otherwise to the furthest one.
    SelectLocation(profile->location_intro_done ? profile->current_location : profile->furthest_location);
    new_location_intro = false;
    // furthest_location is one past the last index when the game is finished: with 5 locations it
    // is then 5, and SelectLocation clamps that to 4.
    const bool allDone = profile->furthest_location == static_cast<int32_t>(locations.size());
    // An unplayed mini-game turns this entry into the introduction of a new location. With
    // furthest_location 2 the animation becomes "stage_1_play", that of the location before it.
    // Clearing location_intro_done also makes sure that the comics branch below is taken.
    if (!allDone && !location->minigame.empty() && !profile->played_minigames[location->minigame]) {
        new_location_intro = true;
        SelectLocation(profile->furthest_location);
        profile->location_intro_done = false;
        stage_animation = "stage_" + std::to_string(profile->furthest_location - 1) + "_play";
        stage_screen->SetProperty("medal_grant", "*");
        stage_screen->show_previous_location = true;
    }
    // The index is read back from the selected location, so the profile stores the clamped value
    // and not the one asked for.
    profile->current_location = GetLocationIndex();
    if (!allDone && !profile->location_intro_done) {
        return_mode = kModeStageDialogue;
        SetMode(kModeStageMap);
        ShowComics(location->start);
    } else {
        SetMode(kModeStart);
    }
    // mode is read after the calls above, so it is the mode they ended in. The flag starts the
    // music for a new location even when the comics have moved the mode on.
    if (mode == kModeStageMap || new_location_intro) PlayShopMusic();
    // Cleared only now, so that the name is available while SetMode runs.
    stage_animation.clear();
    level_played = false;
    entering = false;
}

// The screens are hidden and kept, as OnEnter makes one only where its pointer is null.
void GameLogic::OnLeave() {
    if (stage_screen != nullptr) stage_screen->Hide();
    if (shop != nullptr) shop->Hide();
    GamePanel::Instance()->Hide();
    DeleteCurrentForm();
    for (GameForm* form : form_queue)
        delete form;
    form_queue.clear();
}

// The pointer is reset after the delete, so a second call does nothing.
void GameLogic::DeleteCurrentForm() {
    delete current_form;
    current_form = nullptr;
}

void GameLogic::SelectLocation(int32_t index) {
    const auto& locations = Locations();
    // Negative values are raised to 0 before the cast, since -1 as size_t would be huge and pick
    // the last location. With 5 locations, -1 gives 0 and 7 gives 4.
    if (locations.empty()) return;
    // A new profile whose first location has a mini-game asks for the one before it.
    const size_t chosen = std::min(static_cast<size_t>(std::max(index, 0)), locations.size() - 1);
    if (&locations[chosen] == location) return;
    location = &locations[chosen];
    // The stage depends on the profile's stored current_location, not on index. A player behind
    // the furthest location starts at stage 0, otherwise at the furthest stage reached.
    const Profile* profile = Profile::GetCurrent();
    if (profile == nullptr || profile->current_location < profile->furthest_location)
        SelectStage(0);
    else
        SelectStage(profile->furthest_stage);
}

// Returns how many stages there are, not the index chosen. Without a location or stages it returns
// 0 and leaves the stage as it was.
int32_t GameLogic::SelectStage(int32_t index) {
    if (location == nullptr || location->stages.empty()) return 0;
    const size_t count = location->stages.size();
    stage = &location->stages[std::min(static_cast<size_t>(std::max(index, 0)), count - 1)];
    return static_cast<int32_t>(count);
}

int32_t GameLogic::GetLocationIndex() const {
    const auto& locations = Locations();
    for (size_t i = 0; i < locations.size(); ++i)
        if (&locations[i] == location) return static_cast<int32_t>(i);
    return -1;
}

int32_t GameLogic::GetStageIndex() const {
    if (location == nullptr) return -1;
    for (size_t i = 0; i < location->stages.size(); ++i)
        if (&location->stages[i] == stage) return static_cast<int32_t>(i);
    return -1;
}

bool GameLogic::IsLastStageOfGame() const {
    if (location == nullptr || stage == nullptr) return false;
    // back() needs filled lists; OnEnter goes to the menu when a location has no stages.
    return stage == &location->stages.back() && location == &Locations().back();
}

void GameLogic::UnlockStageGoods() {
    if (stage == nullptr || shop == nullptr) return;
    for (const std::string& goods : stage->enable_goods)
        shop->UnlockGoods(goods);
}

void GameLogic::StartMiniGame(const std::string& name) {
    if (name.empty()) return;
    current_form = nullptr;
    Profile* profile = Profile::GetCurrent();
    // A played or unknown mini-game returns before the modes are touched, so the flow stays where
    // it was.
    if (profile != nullptr && profile->played_minigames[name]) return;
    GameForm* game = MakeMiniGame(name);
    if (game == nullptr) return;
    // The return modes are shifted by one. From kModeStageMap with return_mode kModeStageDialogue,
    // second_return_mode becomes the dialogue and return_mode the map.
    second_return_mode = return_mode;
    return_mode = mode;
    current_form = game;
    if (stage_screen != nullptr && !stage_screen->IsVisible()) {
        stage_screen->show_previous_location = true;
        stage_screen->Show();
    }
    if (dialog_screen != nullptr) {
        dialog_screen->SetProperty("dialog_id", "dialog_b_" + game->GetName());
        ShowLast(dialog_screen);
    }
    // Assigned directly, without SetMode, and only after return_mode has taken the old value.
    mode = kModeMiniGameIntro;
}

void GameLogic::ShowComics(const std::vector<std::string>& names) {
    SetMode(kModeComics);
    GUICursor* cursor = GUISystem::Instance()->GetCursor();
    // The clock cursor stays up while the pages are created, as that happens within this call.
    if (cursor != nullptr) cursor->SetCursor("clock");
    for (const std::string& name : names)
        form_queue.push_back(CreateComicsForm(name, false));
    // Goes backwards so that the first page is moved last: a, b, c are moved as c, b, a. Pages
    // already queued are moved too.
    for (auto form = form_queue.rbegin(); form != form_queue.rend(); ++form)
        (*form)->MoveToFront(false);
    if (cursor != nullptr) cursor->SetCursor("cursor");
}

GameForm* GameLogic::CreateComicsForm(const std::string& name, bool noFade) {
    // The last argument is false for the credits alone; the comparison is by text, since name is a
    // std::string.
    auto* form = new ComicsForm(name, noFade, nullptr, name != kCredits);
    form->Update();
    form->Hide();
    return form;
}

void GameLogic::SetFade(bool visible) {
    if (fade_form == nullptr) {
        fade_form = new GameForm("fade", nullptr);
        fade_form->Open(ResourceHandle<GUIFormResource>("gui\\windows\\fade"));
    }
    // No change of visibility means no change of order either: the form is moved only when it is
    // shown or hidden.
    if (visible == fade_form->IsVisible()) return;
    if (visible)
        fade_form->Show();
    else
        fade_form->Hide();
    fade_form->MoveToFront(false);
}

bool GameLogic::IsDialogShown() const {
    return IsShown(dialog_screen);
}
bool GameLogic::IsFadeShown() const {
    return IsShown(fade_form);
}
bool GameLogic::IsTrophyRoomShown() const {
    return stage_screen != nullptr && stage_screen->IsTrophyRoomShown();
}
bool GameLogic::IsTrophyRoomSuspended() const {
    return stage_screen != nullptr && stage_screen->IsTrophyRoomSuspended();
}
void GameLogic::ResumeTrophyRoom() {
    if (stage_screen == nullptr) return;
    stage_screen->ShowTrophyRoom();
    stage_screen->ResumeTrophyRoom();
}
void GameLogic::ShakeScreen() {
    if (game_screen != nullptr) game_screen->Shake();
}
// A window that has not been made counts as hidden, so callers can pass their pointers unchecked.
bool GameLogic::IsShown(const GUIWindow* window) {
    return window != nullptr && window->IsVisible();
}

void GameLogic::PlayShopMusic() {
    cSoundSystem::Instance()->PlayMusic(ResourceHandle<cSoundResource>("audio\\music\\shop"));
}

bool GameLogic::IsStageMapVisible() const {
    return IsShown(stage_screen);
}

void GameLogic::HideGameScreen() {
    if (game_screen != nullptr) game_screen->Hide();
}

void GameLogic::ShowStageMapPlaying(const std::string& animation) {
    if (stage_screen == nullptr) return;
    stage_screen->SetAnimation(animation);
    stage_screen->Show();
}

void GameLogic::ShowDialogue(const std::string& id) {
    if (dialog_screen == nullptr) return;
    dialog_screen->SetProperty("dialog_id", id);
    ShowLast(dialog_screen);
}
