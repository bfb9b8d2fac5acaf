/*
 * Runs the main menu's extras on top of the framework's menu. Update drives them frame by frame:
 * while a start is pending it only waits for the fade, otherwise it blinks the eyes, follows the
 * pointer over the menu words and removes finished credits. Show ends a pending start and compares
 * the best scores with the copy kept in shown_records, which decides whether a new record is
 * announced.
 */
#include "game/MainMenu.h"
#include "app/cTimerManager.h"
#include "core/Random.h"
#include "framework/GameEnterName.h"
#include "framework/GameOptions.h"
#include "framework/GameSubMenus.h"
#include "framework/MessageBoxes.h"
#include "game/GameLogic.h"
#include "game/HelpWindow.h"
#include "game/profile/Profile.h"
#include "game/profile/ZorvatineTopScore.h"
#include "game/screens/ComicsForm.h"
#include "gui/GUISystem.h"
#include "input/InputManager.h"
#include "render/model/ModelInstance.h"
#include <string>

namespace {

constexpr float kEyesShown = 0.3f;
constexpr uint32_t kEyesHiddenMin = 5;
constexpr uint32_t kEyesHiddenSpread = 5;
constexpr int32_t kWords = 4;
constexpr int32_t kLastWord = kWords - 1;

const std::multimap<int32_t, std::u16string>& CurrentBestScores() {
    // The empty map is static because the function returns a reference, which must stay valid when
    // there is no score table.
    static const std::multimap<int32_t, std::u16string> none;
    const ZorvatineTopScore* table = ZorvatineTopScore::GetCurrent();
    return table != nullptr ? table->best_scores : none;
}

} // namespace

MainMenu::MainMenu(GameState* menuState) : GameMainMenu(menuState) {
    DeclareEvent("on_start_game");
    eyes = FindChild("eyes");
    help_window = new HelpWindow;
    GetRecordsForm()->Subscribe("on_return", MakeDelegate(this, &MainMenu::OnRecordsClosed));
    GetOptionsForm()->ConnectChildEvent("help_button", "on_click", MakeDelegate(this, &MainMenu::OnHelpButton));
    // The order is the one the credits sequence expects, and a missing word keeps its place as
    // null so that the later indices still fit. With a word missing the three laps cannot be
    // completed.
    for (const char* word : {"start_game", "options", "records", "exit"}) buttons.push_back(FindChild(word));
    fade = new GameMenuBase("fade", nullptr);
    fade->Open(ResourceHandle<GUIFormResource>("gui\\windows\\fade"));
    UpdateRecords(); // so that the first Show announces nothing
}

MainMenu::~MainMenu() {
    buttons.clear();
    shown_records.clear();
}

void MainMenu::BeginStartGame() {
    SetInputBlocked(true);
    starting = true;
    fade->SetVisible(true);
    fade->Show();
}

bool MainMenu::Update() {
    if (starting) {
        // The event waits until the fade has finished its animation. Until then the menu keeps
        // updating, but the eyes and the credits sequence stand still.
        if (!fade->IsAnimating()) {
            RaiseEvent("on_start_game", this);
            fade->MoveToFront(false);
            fade->Hide();
        }
        return GameMainMenu::Update();
    }
    UpdateEyes(cTimerManager::Instance()->GetFrameTime());
    UpdateCreditsSequence();
    // The credits are over once their form is hidden. Clearing the pointer keeps later frames from
    // touching the deleted form.
    if (credits != nullptr && !credits->IsVisible()) {
        delete credits;
        credits = nullptr;
    }
    return GameMainMenu::Update();
}

void MainMenu::UpdateEyes(float dt) {
    // The timer starts at 0, so the first frame with a positive dt already toggles the eyes.
    blink_timer -= dt;
    if (blink_timer >= 0.0f || eyes == nullptr) return;
    eyes->SetVisible(!eyes->IsVisible());
    // The hidden time is a whole number of seconds from 5 to 9: a random 13 gives 13 % 5 + 5 = 8.
    blink_timer = eyes->IsVisible() ? kEyesShown
                                    : static_cast<float>(Random::Next() % kEyesHiddenSpread + kEyesHiddenMin);
}

void MainMenu::ResetSequence() {
    laps = 0;
    last_button = 0;
    hovered_button = 0;
}

void MainMenu::UpdateCreditsSequence() {
    const InputManager& input = *InputManager::Instance();
    // A key pressed or released while the pointer travels starts the count over.
    if (input.IsKeyPressed(key::AnyKey) || input.IsKeyReleased(key::AnyKey)) ResetSequence();
    const int32_t hovered = GetHoveredButton();
    // Resting on a word, or crossing the gap between two words, returns the same index as before
    // and so does not break the sequence.
    if (hovered == hovered_button) return;
    hovered_button = hovered;
    // Word 0 counts as already passed after a reset, so the first lap is 1, 2, 3 and the later
    // ones 0, 1, 2, 3. Any other step, such as 1 to 3, resets the count.
    if (hovered != (last_button + 1) % kWords) {
        ResetSequence();
        return;
    }
    last_button = hovered;
    // The && lets laps grow only on the last word; the third lap opens the credits.
    if (hovered == kLastWord && ++laps >= kCreditsLaps) {
        ResetSequence();
        credits = CreateCredits(kCreditsLayout, nullptr);
        credits->Show();
        credits->Update();
    }
}

int32_t MainMenu::GetHoveredButton() const {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] != nullptr && IsCursorOver(buttons[i])) return static_cast<int32_t>(i);
    return hovered_button;
}

bool MainMenu::IsCursorOver(const GUIWindow* window) {
    const ModelInstance* model = window->GetVisual().GetModel();
    if (model == nullptr) return false;
    const Vector2 cursor = GUISystem::Instance()->GetCursorPosition();
    // The cursor is compared in x and y alone; the depth of the model plays no part.
    const Vector3& low = model->bounds.GetWorldMin();
    const Vector3& high = model->bounds.GetWorldMax();
    return low.x <= cursor.x && cursor.x <= high.x && low.y <= cursor.y && cursor.y <= high.y;
}

ComicsForm* MainMenu::CreateCredits(const std::string& layout, GUIWindow* parent) {
    auto* form = new ComicsForm(layout, false, parent, true);
    form->Hide();
    form->MoveToFront(false);
    return form;
}

void MainMenu::Show() {
    GameMainMenu::Show();
    starting = false;
    // The box appears for changed scores even without a current profile; the trophy check and the
    // save below need one.
    if (!UpdateRecords()) return;
    ShowOkMessage(MenuText("new_record_title"), MenuText("new_record_text"),
                  MakeDelegate(this, &MainMenu::OnNewRecordOk));
    Profile* profile = Profile::GetCurrent();
    const ZorvatineTopScore* table = ZorvatineTopScore::GetCurrent();
    if (profile == nullptr) return;
    if (table != nullptr) table->CheckRecordsTrophy(profile->name);
    // Storing comes after the trophy check, so that what the check may change in the profile is
    // saved too.
    profile->Store();
}

bool MainMenu::UpdateRecords() {
    const std::multimap<int32_t, std::u16string>& best = CurrentBestScores();
    if (shown_records == best) return false;
    std::vector<GUIWindow*> names;
    std::vector<GUIWindow*> scores;
    GetRecordsForm()->FindNumberedChildren("record", names, 0);
    GetRecordsForm()->FindNumberedChildren("score", scores, 0);
    // The map is sorted by rising score, so walking it backwards puts the best first: 100 A, 300
    // B, 300 C fills the rows with C, B, A. The shorter of the entries and the two window lists
    // ends the loop.
    size_t i = 0;
    // Among equal scores the entry made last comes first.
    for (auto entry = best.rbegin(); entry != best.rend() && i < names.size() && i < scores.size(); ++entry, ++i) {
        SetTypedText(*names[i], entry->second);
        scores[i]->SetProperty("text", std::to_string(entry->first));
    }
    // The copy is what the next call compares against; without it the same scores would be
    // announced at every Show.
    shown_records = best;
    return true;
}

void MainMenu::OnHelpButton(GUIWindow* /*clicked*/) {
    help_window->Show();
}

void MainMenu::OnNewRecordOk(GUIWindow* box) {
    OnRecords(box);
}

void MainMenu::OnRecordsClosed(GUIWindow* /*form*/) {
    if (game_logic != nullptr && game_logic->IsTrophyRoomSuspended()) game_logic->ResumeTrophyRoom();
}
