// The game flow's per-frame waits, one per mode.
#include "core/cLog.h"
#include "framework/cUserData.h"
#include "game/GameLogic.h"
#include "game/GameLogicConfig.h"
#include "game/profile/Profile.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/StageScreen.h"
#include "game/shop/ZorvatineShop.h"
#include "input/InputManager.h"
#include "platform/InputDevice.h"
#include "render/model/ModelInstance.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundResource.h"
#include "sound/cSoundSystem.h"

namespace {

bool IsNewPress(uint32_t code) {
    return InputManager::Instance()->IsKeyPressed(code);
}

// The mouse button is asked for separately, so a click dismisses a hint just as a key does.
bool AnyNewPress() {
    return IsNewPress(key::AnyKey) || IsNewPress(key::MouseLeft);
}

} // namespace

// Does the waiting for the entry actions in SetMode. A case that assigns mode directly resumes a
// mode whose screens are already set up, while one that calls SetMode wants the entry action to
// run.
void GameLogic::Update(float dt) {
    switch (mode) {
    case kModeComics:
        UpdateComics();
        break;
    case kModeStageMap:
        UpdateStageMap();
        break;
    case kModeStageDialogue:
        UpdateStageDialogue();
        break;
    case kModeFinalDialogue:
        if (!IsDialogShown()) SetMode(return_mode);
        break;
    case kModeExitToMenu:
        // Waits for the fade to reach its working phase before the map goes and the state changes,
        // so the switch happens behind it.
        if (fade_form != nullptr && fade_form->GetTransition() == GameForm::kWorking) {
            if (IsStageMapVisible()) stage_screen->SetTransition(GameForm::kHidden);
            SetMode(kModeSwitchToMenu);
            SetFade(false);
        }
        break;
    case kModeNewLocation:
        if (stage_screen != nullptr && !stage_screen->IsAnimating()) {
            stage_screen->RefreshLocations();
            SetMode(kModeStageMap);
        }
        break;
    case kModeResultsScreen:
        // If a trophy room was set aside for the results, it comes back first. kModeLevelWon is
        // then left in return_mode, and the room's own wait enters it.
        if (IsShown(complete_screen)) break;
        if (IsTrophyRoomSuspended()) {
            return_mode = kModeLevelWon;
            // Called here because assigning the mode skips the entry action that would do it.
            stage_screen->ResumeTrophyRoom();
            mode = kModeTrophyRoomResumed;
        } else {
            SetMode(kModeLevelWon);
        }
        break;
    case kModeFadeToStageMap:
        UpdateFadeToStageMap();
        break;
    case kModeMedalGrant:
        UpdateMedal();
        break;
    case kModeLevelResults:
        if (!IsTrophyRoomShown()) SetMode(kModeAfterWinPass);
        break;
    case kModeTrophyRoom:
    case kModeTrophyRoomResumed:
        if (IsTrophyRoomShown()) break;
        // kModeLevelWon has not been entered yet and needs its entry action for the progression.
        // The other return modes were interrupted and just go on.
        if (return_mode == kModeLevelWon)
            SetMode(kModeLevelWon);
        else
            mode = return_mode;
        break;
    case kModeToLevelWait:
        if (IsStageMapVisible()) break;
        // Saved while the shop and the map are gone and the level has not begun, so purchases are
        // kept even if the level is broken off.
        cUserData::Instance()->SaveAll();
        SetMode(kModeLevel);
        if (stage_screen != nullptr) stage_screen->SetTransition(GameForm::kHidden);
        SetFade(false);
        break;
    case kModeToLevelHide:
        if (shop != nullptr) shop->SetTransition(GameForm::kHidden);
        if (stage_screen != nullptr) stage_screen->SetTransition(GameForm::kHidden);
        SetMode(kModeToLevelWait);
        break;
    case kModeToLevelFade:
        // Both conditions are needed: the fade must be in its working phase and its animation
        // finished before the screens behind it are hidden.
        if (fade_form != nullptr && fade_form->GetTransition() == GameForm::kWorking &&
            !fade_form->IsAnimating()) {
            fade_form->MoveToFront(false);
            SetMode(kModeToLevelHide);
        }
        break;
    case kModeHint:
        UpdateHint(dt);
        break;
    case kModeMiniGame:
        UpdateMiniGame();
        break;
    case kModeClosingDialogue:
        if (!IsDialogShown()) {
            // Return modes are two deep here: the shop or the mini-game uses up the first, and the
            // second moves up for whatever closes next.
            mode = return_mode;
            return_mode = second_return_mode;
        }
        break;
    case kModeMiniGameIntro:
        if (!IsDialogShown()) {
            SetMode(kModeMiniGame);
            if (current_form != nullptr) {
                current_form->Show();
                current_form->Update();
            }
        }
        break;
    default:
        break;
    }
}

// Shows the queued pages one after another. A page is deleted once its transition is hidden, the
// next one is taken from the front, and an empty queue ends the comics and enters return_mode.
void GameLogic::UpdateComics() {
    if (current_form != nullptr && current_form->GetTransition() != GameForm::kHidden) return;
    if (stage_screen != nullptr) stage_screen->SetProperty("last_location", "false");
    if (current_form != nullptr) {
        current_form->SetTransition(GameForm::kWorking);
        current_form->Hide();
        DeleteCurrentForm();
    }
    // Reached only after the last page is gone. The intro counts as done from here, not from the
    // moment the comics began.
    if (form_queue.empty()) {
        if (Profile* profile = Profile::GetCurrent(); profile != nullptr) profile->location_intro_done = true;
        SetMode(return_mode);
        PlayShopMusic();
        return;
    }
    current_form = form_queue.front();
    form_queue.pop_front();
    current_form->Show();
    current_form->MoveToFront(false);
    if (form_queue.empty()) {
        if (stage_screen == nullptr) return;
        // Behind the last page goes what follows it: the stage map for a location's comics,
        // nothing for the credits, which lead to the menu.
        if (return_mode != kModeExitToMenu) {
            stage_screen->show_previous_location = true;
            if (!stage_screen->IsVisible()) stage_screen->Show();
        } else if (stage_screen->IsVisible()) {
            stage_screen->Hide();
        }
    } else {
        // The following page is made visible ahead of its turn, so that it is there when the
        // current one goes. Its hidden transition is set first, and it stays in the queue until it
        // becomes the current form.
        GameForm* next = form_queue.front();
        next->SetTransition(GameForm::kHidden);
        next->SetVisible(true);
    }
}

void GameLogic::UpdateStageMap() {
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr || stage_screen == nullptr) return;
    constexpr int32_t kMapHint = 24;
    // The map hint waits for the first progress, either a stage or a location. ShowHint marks it
    // as shown, so it comes once per profile.
    if (!profile->IsHintShown(kMapHint) && (profile->furthest_location > 0 || profile->furthest_stage > 0)) {
        Vector3 place;
        if (GUIWindow* tab = stage_screen->FindChild("button_zakladka_out_0");
            tab != nullptr && tab->GetVisual().GetModel() != nullptr)
            place = tab->GetVisual().GetModel()->bounds.GetCenter();
        ShowHint(kMapHint, place, 0);
        return;
    }
    // Test profiles can start the five mini-games from the map: key 1 starts "minigame_0" and key
    // 5 "minigame_4". The played mark is cleared first.
    if (!profile->is_test_profile) return;
    static constexpr uint32_t kDigitKeys[] = {platform::dik::Key1, platform::dik::Key2, platform::dik::Key3,
                                              platform::dik::Key4, platform::dik::Key5};
    for (size_t i = 0; i < std::size(kDigitKeys); ++i) {
        if (!IsNewPress(kDigitKeys[i])) continue;
        const std::string name = "minigame_" + std::to_string(i);
        profile->played_minigames[name] = false;
        StartMiniGame(name);
        return;
    }
}

void GameLogic::UpdateStageDialogue() {
    if (IsDialogShown() || stage_screen == nullptr) return;
    // Repeated each frame until the medal has finished; the steps below run once, because they end
    // in a change of mode.
    stage_screen->ReleaseMedal();
    if (stage_screen->IsGrantingMedal()) return;
    Profile* profile = Profile::GetCurrent();
    if (profile != nullptr && stage != nullptr) profile->seen_dialogs[stage->text_id] = true;
    // The map is shown before SetMode, so EnterStageMap finds it visible and returns before
    // choosing an animation of its own. The one set below is then what kModeNewLocation waits for.
    stage_screen->Show();
    stage_screen->SetTransition(GameForm::kWorking);
    if (GetStageIndex() == 0 && profile != nullptr && GetLocationIndex() == profile->furthest_location) {
        SetMode(kModeNewLocation);
        if (!stage_animation.empty()) {
            cSoundManager::Instance()->Play(photo_sound, false);
            stage_screen->SetProperty("last_location", "true");
            stage_screen->SetAnimation(stage_animation);
            stage_screen->Update();
        }
    } else {
        SetMode(kModeStageMap);
    }
    PlayShopMusic();
}

void GameLogic::UpdateFadeToStageMap() {
    if (fade_form == nullptr || fade_form->GetTransition() != GameForm::kWorking) return;
    // The screens are swapped while the fade is in its working phase, and the fade goes out again
    // only after the map is up.
    if (game_screen != nullptr) {
        game_screen->Hide();
        game_screen->SetTransition(GameForm::kHidden);
    }
    if (stage_screen == nullptr) return;
    // The "*" stands unless the level brought a better medal. The values on the results screen are
    // cleared after the handover, so the same medal is not granted again.
    stage_screen->SetProperty("medal_grant", "*");
    if (complete_screen != nullptr && complete_screen->GetProperty("bonus") == "true") {
        stage_screen->SetProperty("medal_grant", complete_screen->GetProperty("medal"));
        complete_screen->SetProperty("medal", "");
        complete_screen->SetProperty("bonus", "");
    }
    stage_screen->Show();
    SetFade(false);
    SetMode(kModeMedalGrant);
}

void GameLogic::UpdateMedal() {
    if (stage_screen == nullptr || stage_screen->GetGrantState() < 3) return;
    // A new location needs its comics first. The return mode is changed before they start, so that
    // when the last page closes UpdateComics leads on to the stage's dialogue.
    if (return_mode == kModeComics) {
        return_mode = kModeStageDialogue;
        if (location != nullptr) ShowComics(location->start);
    } else {
        SetMode(return_mode);
    }
}

void GameLogic::UpdateHint(float dt) {
    hint_timer -= dt;
    if (hint_timer >= 0.0f) return;
    // After the first second the hint goes on any press. It also ends by itself when its forms
    // were hidden elsewhere, which keeps the flow from getting stuck in this mode.
    if (IsHintShown() && !AnyNewPress()) return;
    CloseHint();
    mode = return_mode;
}

void GameLogic::UpdateMiniGame() {
    // The mode stays kModeMiniGame while its help shows, so the help is closed here and has no
    // minimum time.
    if (IsHintShown() && AnyNewPress()) CloseHint();
    if (IsShown(current_form)) return;
    CloseHint();
    if (current_form == nullptr) {
        LOG_ERROR("The mini-game mode has no mini-game; the game goes back to the main menu");
        SetMode(kModeExitToMenu);
        return;
    }
    // The property is read before the form is deleted. Leaving for the menu skips the closing
    // dialogue.
    if (current_form->GetProperty("to_main_menu") == "true") {
        DeleteCurrentForm();
        SetMode(kModeExitToMenu);
        return;
    }
    mode = kModeClosingDialogue;
    // The dialogue's name comes from the form's name, so it has to be built before the form is
    // deleted.
    ShowDialogue("dialog_" + current_form->GetName());
    DeleteCurrentForm();
}
