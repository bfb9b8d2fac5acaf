/*
 * Runs the panel shown during a level: the clock, the mana flask, the totems, the score, coins and
 * keys, the combo pop-ups and the granting of trophies. Start sets the state up for a stage and
 * Show makes the panel active; after that Update moves the clock and the medal stages, and
 * UpdateTotems turns the mana into ready totems. Keys and coins fly as items and reach the
 * counters when OnItemArrived hears of them. The outcome is left in won and lost, and mode changes
 * are asked of the game flow through logic.
 */
#include "game/GamePanel.h"
#include "app/cTimerManager.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/MovePath.h"
#include "board/Selector.h"
#include "core/Random.h"
#include "core/TextUtils.h"
#include "core/cConfig.h"
#include "core/cLog.h"
#include "framework/GameForm.h"
#include "framework/GameOptions.h"
#include "game/FlyBonus.h"
#include "game/GameItems.h"
#include "game/GameLogic.h"
#include "game/GameLogicConfig.h"
#include "game/GameMode.h"
#include "game/HelpWindow.h"
#include "game/profile/Profile.h"
#include "gui/GUIModelAttachment.h"
#include "gui/GUIStatic.h"
#include "gui/GUISystem.h"
#include "gui/GUITextTable.h"
#include "gui/GUIWindowManager.h"
#include "input/InputManager.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"
#include "render/particle/ParticleSystem.h"
#include "sound/cSoundManager.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// By trophy index.
constexpr std::array<std::string_view, Profile::kTrophies> kTrophies = {
    "no_spells", "levels", "combo", "scores", "records", "luck", "wins", "coins", "complete", "mana"};

// By totem slot.
constexpr std::array<const char*, GamePanel::kSlots> kTotemHints = {
    "icon_bomb_popup", "icon_time_popup", "icon_explosion_popup", "icon_shuffle_popup", "icon_discard_popup"};

// The first hint comes with the first ready totem, the second after the player clicks it.
// GameLogic gives 25 the right-hand arrow and 27 the text bubble.
constexpr int32_t kHintTotemReady = 25;
constexpr int32_t kHintTotemClicked = 27;
constexpr uint32_t kEscapeKey = 1;
constexpr int32_t kBonusPoints = 1500;
// A caller passes this as the x of a position to count coins without letting any fly; see
// AddCoins.
constexpr float kNoFlight = -1000.0f;
constexpr float kFramesPerSecond = 12.0f;
constexpr const char* kCoinModel = "chips\\chips_2\\i_coin";
constexpr const char* kKeyGlowModel = "chips\\chips\\i_key_glow";
constexpr const char* kKeyModel = "chips\\chips\\i_key";

// General upgrades of the shop by goods.
constexpr int32_t kCoinsGoods = 0, kClockGoods = 1, kManaGoods = 2;

// An upgrade the profile has no entry for counts as level 0, so a shorter list in the profile does
// no harm.
int32_t GeneralLevel(const Profile& profile, int32_t goods) {
    const auto index = static_cast<size_t>(goods);
    return index < profile.general_upgrades.size() ? profile.general_upgrades[index].bought : 0;
}

int32_t TotemLevel(const Profile& profile, int32_t spell) {
    const auto index = static_cast<size_t>(spell);
    return spell >= 0 && index < profile.totem_upgrades.size() ? profile.totem_upgrades[index].bought : 0;
}

// The list's factor at the level; 0 counts as 1, and so does a level the list
// does not reach (logged).
float UpgradeFactor(const std::vector<float>& list, int32_t level, const char* what) {
    if (level < 0 || static_cast<size_t>(level) >= list.size()) {
        // Level 0 with an empty list is the normal case of no upgrade and is not logged.
        if (level != 0 || !list.empty())
            LOG_WARNING("The %s upgrade level %d is beyond its list: the level keeps its %s", what, level,
                        what);
        return 1.0f;
    }
    const float factor = list[static_cast<size_t>(level)];
    return factor == 0.0f ? 1.0f : factor;
}

// The part of need that have fills; 0 when nothing is needed.
float Fraction(float have, float need) {
    return need > 0.0f ? have / need : 0.0f;
}

// Animation positions run from 0 to this value: a duration of 2 at a rate of 12 gives 24. Code
// that sets a position scales a fraction by it.
float SpanOf(const ModelAnimation& animation) {
    return animation.GetDuration() * animation.GetRate();
}

// Where things fly to and effects sit: the centre of the window's model.
Vector3 ModelCentre(const GUIWindow* window) {
    if (window == nullptr) return {};
    const ModelInstance* model = window->GetVisual().GetModel();
    return model != nullptr ? model->bounds.GetCenter() : Vector3{};
}

bool IsShown(const GUIWindow* window) {
    return window != nullptr && window->IsVisible();
}

void SetShown(GUIWindow* window, bool visible) {
    if (window != nullptr) window->SetVisible(visible);
}

// A static label takes the text directly; any other window gets it through its "text" property as
// a narrow string.
void ShowText(GUIWindow* window, const std::u16string& text) {
    if (auto* label = dynamic_cast<GUIStatic*>(window); label != nullptr)
        label->SetText(text);
    else if (window != nullptr)
        window->SetProperty("text", WideToString(text));
}

void SetChildText(GUIWindow* parent, const std::string& child, const std::u16string& text) {
    if (parent == nullptr) return;
    if (GUIWindow* window = parent->FindChild(child); window != nullptr) ShowText(window, text);
}

void PlayOnce(const ResourceHandle<cSoundResource>& sound) {
    if (sound) cSoundManager::Instance()->Play(sound, false);
}

// Gives the caller a copy of its own, so that colour, frame and animation can be changed without
// touching the GUI's model. The result is null when the model does not exist.
std::unique_ptr<ModelInstance> CopyOfModel(const char* name) {
    const ModelInstance* model = GUISystem::Instance()->FindModel(name);
    if (model == nullptr) return nullptr;
    return std::make_unique<ModelInstance>(*model);
}

std::u16string Text(const char* id) {
    const GUITextTable* texts = GUISystem::Instance()->GetTextTable();
    return texts != nullptr ? texts->GetText(id) : std::u16string();
}

// Moves the position toward target at 12 frames a second; the position as a
// part of the current state's span (0 when it has none).
float ApproachFrame(ModelAnimation& animation, float dt, float target) {
    // With position 3, target 10 and a dt of 0.5 the step is 6, which gives 9; the next step would
    // pass the target and stops at 10. The same holds downwards.
    const float position = animation.GetPosition();
    if (position < target)
        animation.SetPosition(std::min(position + kFramesPerSecond * dt, target));
    else if (position > target)
        animation.SetPosition(std::max(position - kFramesPerSecond * dt, target));
    return Fraction(animation.GetPosition(), SpanOf(animation));
}

} // namespace

// BuildPanelForm must run before the others, because Child and AnimationOf search the form it
// opens.
GamePanel::GamePanel() {
    time_ending_sound.SetByName("audio\\game\\time_ending");
    BuildPanelForm();
    BuildTotems();
    BuildMenus();
    BuildCombos();
    BuildAnimations();
    CheckFlyingModels();
    LoadSounds();
    if (GUIWindow* menu = Child("menu_button"); menu != nullptr)
        menu->Subscribe("on_click", MakeDelegate(this, &GamePanel::OnMenuClicked));
}

GamePanel::~GamePanel() {
    // The point texts and the effects check for their windows themselves;
    // the other windows belong to the GUI tree and may be gone already.
    fly_bonuses.clear();
    totem_effects.clear();
}

void GamePanel::BuildPanelForm() {
    GUIWindow* layer = GUIWindowManager::Instance()->GetWindow("game_panel_window");
    panel_form = new GameForm("game_panel_form", layer);
    const ResourceHandle<GUIFormResource> layout("gui\\game_panel\\game_panel");
    if (!layout) LOG_ERROR("The game panel has no layout \"gui\\game_panel\\game_panel\"");
    panel_form->Open(layout);

    // Shown by the tooltip manager only; it has no layout of its own.
    hint_form = new GameForm("hint", nullptr);
    hint_form->SetTransition(GameForm::kHidden);
    // The text window is part of the panel's layout but is moved under the hint form, where
    // OnTotemHint looks for it.
    if (GUIWindow* text = Child("icons_popup_text"); text != nullptr) text->SetParent(hint_form);
}

void GamePanel::BuildTotems() {
    for (size_t i = 0; i < kSlots; ++i) {
        totem_buttons[i] = Child(("totem_" + std::to_string(i)).c_str());
        // The button and its inactive picture share one hint, so the tooltip works whether the
        // totem is ready or not.
        RegisterTotemHint(totem_buttons[i], kTotemHints[i]);
    }
    const std::pair<const char*, std::vector<GUIWindow*>*> marks[] = {
        {"level_1", &totem_level_1}, {"level_2", &totem_level_2}, {"level_3", &totem_level_3}};
    for (const auto& [prefix, list] : marks) {
        panel_form->FindNumberedChildren(prefix, *list, 0);
        // A short list is tolerated: ShowTotems checks each index against the list's size before
        // it uses a mark.
        if (list->size() < kSlots)
            LOG_ERROR("The game panel has %zu of the %zu windows \"%s_N\": the slots beyond show no level",
                      list->size(), kSlots, prefix);
    }
    for (size_t i = 0; i < kSlots; ++i) {
        totem_inactive[i] = Child(("totem_inactive_" + std::to_string(i)).c_str());
        RegisterTotemHint(totem_inactive[i], kTotemHints[i]);
        // Entry i is the coin of slot i: "coin4" sits on slot 0.
        totem_coins[i] = Child(("coin" + std::to_string(kSlots - 1 - i)).c_str());
    }
    for (GUIWindow* button : totem_buttons)
        if (button != nullptr) button->Subscribe("on_click", MakeDelegate(this, &GamePanel::OnTotemClicked));
}

void GamePanel::BuildMenus() {
    game_menu = new GameOptions("gui\\windows\\game_menu", nullptr);
    game_menu->SetVisible(false);
    game_menu->ConnectChildEvent("exit_to_menu", "on_click",
                                 MakeDelegate(this, &GamePanel::OnExitToMenuClicked));
    game_menu->ConnectChildEvent("back_to_game", "on_click",
                                 MakeDelegate(this, &GamePanel::OnBackToGameClicked));
    game_menu->ConnectChildEvent("help_button", "on_click", MakeDelegate(this, &GamePanel::OnHelpClicked));
    game_menu->ConnectChildEvent("full_screen", "on_click",
                                 MakeDelegate(this, &GamePanel::OnFullScreenClicked));
    help_window = new HelpWindow;
    if (GUIWindow* back = Child("sand_back"); back != nullptr) sand_window = new GUIWindow("sand", back);
    items = new GameItems(GUIWindowManager::Instance()->GetWindow("user"));
    // This is the path by which collected keys and coins reach the counters: items that fly
    // without this handler would arrive and count for nothing.
    items->SetArrivalHandler(MakeDelegate(this, &GamePanel::OnItemArrived));
}

void GamePanel::BuildCombos() {
    crystal_place = Child("crystal");
    keys_left = Child("keys_left");
    keys_center = Child("keys_center");
    keys_right = Child("keys_right");
    for (size_t i = 0; i < combo_forms.size(); ++i) {
        const std::string name = "combo_" + std::to_string(i);
        combo_forms[i] = new GameForm(name, nullptr);
        const ResourceHandle<GUIFormResource> layout("gui\\windows\\" + name);
        if (!layout) LOG_ERROR("The combo pop-up has no layout \"gui\\windows\\%s\"", name.c_str());
        combo_forms[i]->Open(layout);
    }
    // A combo form is current from the start, so Update and CloseCombo can use it before any combo
    // has been shown.
    combo_form = combo_forms[0];
}

// The animations and text windows are looked up once and kept as plain pointers. Any of them may
// be null when the layout lacks the window or its model, so each use has to check.
void GamePanel::BuildAnimations() {
    clock_shade = AnimationOf("clock_shade2");
    clock_arrow = AnimationOf("clock_arrow");
    flask = AnimationOf("colba_full");
    flask_top = AnimationOf("colba_full_top");
    bubbles_top = AnimationOf("bubbles_top");
    bubbles_mana = AnimationOf("bubbles_mana");
    score_text = Child("score");
    level_name_text = Child("level_name");
    coins_text = Child("coins_number");
    for (ModelAnimation* animation : {clock_arrow, flask, flask_top, bubbles_mana, bubbles_top})
        if (animation != nullptr) animation->SetSequence("main");
}

void GamePanel::CheckFlyingModels() const {
    // The items fly without a picture when their model is missing, and still count.
    for (const char* name : {kCoinModel, kKeyGlowModel, kKeyModel})
        if (GUISystem::Instance()->FindModel(name) == nullptr)
            LOG_ERROR("The GUI has no model \"%s\": flying items of it show no picture", name);
}

void GamePanel::LoadSounds() {
    crystal_finish_sound.SetByName("audio\\game\\crystal_finish");
    coin_finish_sound.SetByName("audio\\game\\coin_finish");
    mana_sound.SetByName("audio\\game\\mana");
    coin_start_sound.SetByName("audio\\game\\coin_start");
    for (size_t i = 0; i < totem_ready_sounds.size(); ++i)
        totem_ready_sounds[i].SetByName("audio\\game\\totem_ready_" + std::to_string(i));
    for (size_t i = 0; i < combo_sounds.size(); ++i)
        combo_sounds[i].SetByName("audio\\game\\popup_combo_" + std::to_string(i));
}

// A missing window is logged and returned as null; the panel is meant to go on without it, so
// callers must test the result.
GUIWindow* GamePanel::Child(const char* name) const {
    GUIWindow* child = panel_form != nullptr ? panel_form->FindChild(name) : nullptr;
    if (child == nullptr) LOG_ERROR("The game panel has no window \"%s\": it works without it", name);
    return child;
}

ModelAnimation* GamePanel::AnimationOf(const char* name) const {
    GUIWindow* window = Child(name);
    if (window == nullptr) return nullptr;
    ModelInstance* model = window->GetVisual().GetModel();
    if (model == nullptr) {
        LOG_ERROR("The game panel's window \"%s\" has no model: it does not animate", name);
        return nullptr;
    }
    // This points into the window's model, so it is valid only as long as the window keeps that
    // model.
    return &model->animation;
}

void GamePanel::RegisterTotemHint(GUIWindow* window, const char* textId) {
    if (window != nullptr) hints.Add(window, HintEntry{MakeDelegate(this, &GamePanel::OnTotemHint), textId});
}

// One form serves the hints of all the totems: each call puts in the text of the entry under the
// mouse before the form comes up.
void GamePanel::OnTotemHint(sHintCallback& hint) {
    hint.form = hint_form;
    if (GUIWindow* text = hint_form->FindChild("icons_popup_text"); text != nullptr)
        text->SetProperty("text_id", hint.text);
    hint_form->MoveToFront(false);
}

// Prepares the panel for a stage. The board must be loaded first, because the number of keys is
// read from CellManager. Effects and sounds left from the last level go first, then the goals are
// worked out, and then the display is filled from them.
void GamePanel::Start(const StageInfo& stage) {
    checked_totem = nullptr;
    totem_effects.clear();
    fly_bonuses.clear();
    alarm_started = false;
    cSoundManager::Instance()->StopResource(time_ending_sound);
    selected_spell = -1;
    items->Clear();

    won = lost = false;
    active = false;
    mana_fills = 0;
    keys_needed = static_cast<int32_t>(CellManager::Instance()->keyCount);
    // A board that reports no keys gets a goal of 100.
    if (keys_needed == 0) keys_needed = 100;

    const GameLogicConfig& config = *GameLogicConfig::Instance();
    const Profile* profile = Profile::GetCurrent();
    const int32_t manaLevel = profile != nullptr ? GeneralLevel(*profile, kManaGoods) : 0;
    const int32_t clockLevel = profile != nullptr ? GeneralLevel(*profile, kClockGoods) : 0;
    // The mana upgrade divides the need and the time upgrade multiplies the limit, so a higher
    // factor helps the player in both. A need of 100 with a factor of 1.25 becomes 80, and a time
    // of 120 with 1.5 becomes 180.
    mana_need = stage.mana / UpgradeFactor(config.mana_upgrades, manaLevel, "mana");
    level_time = stage.time * UpgradeFactor(config.time_upgrades, clockLevel, "time");
    if (mana_need <= 0.0f)
        LOG_WARNING("The stage \"%s\" needs no mana: the flask stays empty", stage.name.c_str());
    if (level_time <= 0.0f)
        LOG_WARNING("The stage \"%s\" has no time: the clock stays still", stage.name.c_str());
    ShowText(level_name_text, stage.title);

    user_time = mana = 0.0f;
    // The level works on copies. ComputeResults subtracts the profile's score from the panel's to
    // find what the level brought.
    score = profile != nullptr ? profile->score : 0;
    coins = profile != nullptr ? profile->money : 0;
    keys_collected = 0;

    ShowTotems();
    // Adding zero just redraws the score: no threshold can be crossed, and the zero position keeps
    // a flying text from appearing.
    AddScore(0, Vector3{});
    AddMana(0.0f);
    ShowNumber(coins_text, coins);
    SetKeysText(0, keys_needed);
    RestartFlask();

    panel_form->SetAnimation("start");
    panel_form->Update();
    // UpdateMedals starts from -1 and puts up the gold medal on its next call.
    medal_stage = -1;
    RaiseItems();
    // The sequences restart in Update, once the form has reached its working phase.
    reset_animations = true;
}

// Hides the marks and totems of every slot first, then brings back those of the chosen spells, so
// nothing remains from the last level. Chosen totems start as inactive pictures; UpdateTotems
// shows the buttons as the mana rises.
void GamePanel::ShowTotems() {
    const Profile* profile = Profile::GetCurrent();
    // The coin upgrade pays from level 2 on, so the coins on the slots show from the same level.
    // PayTotemCoins uses the same levels.
    const bool coinsShown = profile != nullptr && GeneralLevel(*profile, kCoinsGoods) >= 2;
    for (size_t i = 0; i < kSlots; ++i) {
        for (auto* marks : {&totem_level_1, &totem_level_2, &totem_level_3})
            if (i < marks->size()) SetShown((*marks)[i], false);
        SetShown(totem_buttons[i], false);
        SetShown(totem_inactive[i], false);
        SetShown(totem_coins[i], coinsShown);
    }
    totems_chosen = false;
    if (profile == nullptr) return;
    for (const int32_t spell : profile->chosen_totems) {
        const auto slot = std::find(totem_spells.begin(), totem_spells.end(), spell);
        if (slot == totem_spells.end()) {
            LOG_WARNING("No totem slot holds the chosen spell %d: it is left out", spell);
            continue;
        }
        const auto i = static_cast<size_t>(slot - totem_spells.begin());
        // A slot with a totem pays no coins when it is reached, so its coin is hidden again.
        SetShown(totem_coins[i], false);
        SetShown(totem_inactive[i], true);
        const int32_t level = TotemLevel(*profile, spell);
        // Levels 2, 3 and 4 show the first, second and third mark; any other level, the first
        // included, shows none.
        std::vector<GUIWindow*>* marks = level == 2   ? &totem_level_1
                                         : level == 3 ? &totem_level_2
                                         : level == 4 ? &totem_level_3
                                                      : nullptr;
        if (marks != nullptr && i < marks->size()) SetShown((*marks)[i], true);
        totems_chosen = true;
    }
}

void GamePanel::Show() {
    active = true;
    panel_form->Show();
    panel_form->Update();
    panel_form->MoveToFront(false);
}

void GamePanel::Hide() {
    // Flying point texts and the alarm sound would outlast the panel, so both end here.
    fly_bonuses.clear();
    active = false;
    if (panel_form->IsVisible()) panel_form->Hide();
    cSoundManager::Instance()->StopResource(time_ending_sound);
}

// The per-frame work. Without a current profile nothing moves, the clock included. UpdateTotems is
// not called from here.
void GamePanel::Update(float dt) {
    if (Profile::GetCurrent() == nullptr) return;
    // Each effect follows its window and is dropped once it has stopped emitting and its last
    // particle is gone, so the effect can fade out fully.
    std::erase_if(totem_effects, [](const std::unique_ptr<GUIModelAttachment>& effect) {
        effect->FollowWindow();
        const ParticleSystem* system = effect->GetParticleSystem();
        return system == nullptr || (!system->emitting && system->liveCount == 0);
    });
    if (InputManager::Instance()->IsKeyPressed(kEscapeKey)) OpenMenu();
    // The restart that Start asked for waits until the panel has finished appearing, and happens
    // once.
    if (reset_animations && panel_form->GetTransition() == GameForm::kWorking) {
        for (ModelAnimation* animation : {clock_shade, clock_arrow})
            if (animation != nullptr) animation->SetSequence("main");
        for (ModelAnimation* animation : FlaskAnimations())
            if (animation != nullptr) animation->SetSequence("main");
        reset_animations = false;
    }
    ++update_count;
    hints.Update(dt);
    std::erase_if(fly_bonuses, [dt](const std::unique_ptr<FlyBonus>& bonus) { return bonus->Update(dt); });
    // The other half of ShowCombo: a trophy room set aside for the pop-up comes back as soon as
    // the pop-up has gone.
    if (combo_form->GetTransition() == GameForm::kHidden && FlowMode() == kModeTrophyRoomAside)
        RequestMode(kModeTrophyRoomResumed);
    AdvanceClock(dt);
    UpdateMedals();
}

// Moves at most one stage per call, so after a long frame the medals still change in order over
// the next calls. With a level time of 180, gold ends after 60, silver after 90 and bronze after
// 120, and the looping alarm begins after 165.
void GamePanel::UpdateMedals() {
    // Single-precision bounds, each passed strictly.
    constexpr float kGold = 1.0f / 3.0f, kSilver = 0.5f, kBronze = 2.0f / 3.0f, kAlarm = 11.0f / 12.0f;
    const float f = Fraction(user_time, level_time);
    switch (medal_stage) {
    case -1:
        panel_form->SetAnimation("gold");
        medal_stage = 0;
        break;
    case 0:
        if (f <= kGold) break;
        panel_form->SetAnimation("gold_end");
        panel_form->SetAnimation("silver");
        medal_stage = 1;
        break;
    case 1:
        if (f <= kSilver) break;
        panel_form->SetAnimation("silver_end");
        panel_form->SetAnimation("bronze");
        medal_stage = 2;
        break;
    case 2:
        if (f <= kBronze) break;
        panel_form->SetAnimation("bronze_end");
        // The alarm animation runs once when bronze is lost and loops only in the last twelfth of
        // the time.
        panel_form->SetAnimationLoop("alarm", false);
        panel_form->SetAnimation("alarm");
        medal_stage = 3;
        break;
    case 3:
        if (f <= kAlarm) break;
        panel_form->SetAnimationLoop("alarm", true);
        panel_form->SetAnimation("alarm");
        // Keeps the looping sound to one start per level; Start clears the flag.
        if (!alarm_started) {
            alarm_started = true;
            if (!cSoundManager::Instance()->IsPlaying(time_ending_sound) && time_ending_sound)
                cSoundManager::Instance()->Play(time_ending_sound, true);
        }
        medal_stage = 4;
        break;
    default:
        break;
    }
}

void GamePanel::AdvanceClock(float dt) {
    user_time = std::clamp(user_time + dt, 0.0f, std::max(level_time, 0.0f));
    // The exact comparison works because the clamp gives back level_time itself once the time has
    // run out.
    if (user_time == level_time) lost = true;
    const float f = Fraction(user_time, level_time);
    // At zero there is nothing to move, and a level without time gives zero from Fraction, so the
    // hands stay put.
    if (f <= 0.0f) return;
    for (ModelAnimation* animation : {clock_arrow, clock_shade})
        if (animation != nullptr) animation->SetPosition(f * SpanOf(*animation));
}

// Adds the points, grants the score trophy when a threshold is crossed and, for a position other
// than zero, lets the points fly up from there.
void GamePanel::AddScore(int32_t points, const Vector3& position) {
    const auto old = static_cast<uint32_t>(score);
    const uint32_t now = old + static_cast<uint32_t>(points);
    constexpr std::array<std::pair<uint32_t, int32_t>, 3> kScores = {
        {{2000000, 3}, {1000000, 2}, {500000, 1}}};
    // The search goes from the highest threshold down and stops at the first one crossed: going
    // from 400000 to 1100000 passes two of them and grants only level 2.
    for (const auto& [threshold, level] : kScores)
        if (old < threshold && threshold <= now) {
            GrantTrophy("scores", level);
            break;
        }
    score += points;
    ShowNumber(score_text, score);
    if (position.x != 0.0f || position.y != 0.0f || position.z != 0.0f) AddFlyBonus(position, points);
}

void GamePanel::AddFlyBonus(const Vector3& position, int32_t points) {
    constexpr float kMergeDistance = 100.0f;
    // Points scored close together share one text. A bonus takes more points while it has not
    // begun to rise and the new position is less than 100 outside its bounding sphere; otherwise a
    // new text is made.
    for (const auto& bonus : fly_bonuses)
        if (bonus->GetState() < FlyBonus::kRising &&
            DistanceOutsideSphere(bonus->GetBounds(), position) < kMergeDistance) {
            bonus->Add(position, points);
            return;
        }
    fly_bonuses.push_back(std::make_unique<FlyBonus>(panel_form, position, points));
}

// Coins are counted in two places: the profile's total grows at once, flight or not, while the
// panel's counter grows by one for each coin that arrives.
void GamePanel::AddCoins(const Vector2& position, int32_t count, float delay, bool withSound) {
    if (withSound) PlayOnce(coin_start_sound);
    if (Profile* profile = Profile::GetCurrent(); profile != nullptr) {
        const int32_t old = profile->coins_total;
        profile->coins_total += count;
        // From the highest threshold, as the scores: one grant across two
        // thresholds gives the higher level.
        constexpr std::array<std::pair<int32_t, int32_t>, 3> kCoins = {{{1500, 3}, {1000, 2}, {500, 1}}};
        for (const auto& [threshold, level] : kCoins)
            if (old < threshold && threshold <= profile->coins_total) {
                GrantTrophy("coins", level);
                break;
            }
    }
    // The total above is already updated. A hidden panel, the no-flight position or a count of
    // zero or less just means that nothing flies.
    if (!panel_form->IsVisible() || position.x == kNoFlight || count <= 0) return;
    const Vector3 target = ModelCentre(panel_form->FindChild("coin"));
    const float speed = GameLogicConfig::Instance()->coin_speed;
    for (int32_t k = 0; k < count; ++k) {
        auto path = std::make_unique<MovePath>(false);
        path->SetLine(Vector3{position.x, position.y, 0.0f}, target);
        std::unique_ptr<ModelInstance> coin = CopyOfModel(kCoinModel);
        // A coin without a "rotate" sequence, or without a model at all, still flies and counts.
        if (coin != nullptr && coin->animation.GetSequences().contains("rotate")) {
            coin->animation.SetSequence("rotate");
            coin->animation.Play();
        }
        // Spreads the coins out: each starts 0.05 after the one before, so with a delay of 0.2 the
        // fourth coin has 0.35. It has to be set before each coin is added.
        items->SetPendingDelay(delay + 0.05f * static_cast<float>(k));
        items->AddWithParticles(kCoinArrival, std::move(path), std::move(coin), 12, speed);
    }
}

// Sends a collected key to the crystal as three items that fly together: particles, a coloured
// glow and the key itself. Only the glow carries the key arrival, so one call counts one key.
void GamePanel::UpdateKeys(int32_t colour, const Vector2& position) {
    const GameLogicConfig& config = *GameLogicConfig::Instance();
    const Vector3 start{position.x, position.y, 0.0f};
    const Vector3 centre = ModelCentre(crystal_place);
    const Vector3 target{centre.x, centre.y, 0.0f};
    // The middle of the curve gets a random height above the start, limited by y_max, so that keys
    // collected together take different ways.
    const float height =
        std::min(Random::Range(config.y_spread_min, config.y_spread_max) + start.y, config.y_max);
    const Vector3 control{(start.x + target.x) * 0.5f, height, 0.0f};
    std::array<std::unique_ptr<MovePath>, 3> paths;
    // Each item takes ownership of its path, so the same curve is built three times. The random
    // height is drawn once, before this loop, which keeps the three together.
    for (auto& path : paths) {
        path = std::make_unique<MovePath>(false);
        path->SetCurve(start, control, target, 30);
    }
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    if (colour >= 0 && static_cast<size_t>(colour) < config.key_colors.size())
        tint = config.key_colors[static_cast<size_t>(colour)];
    else
        LOG_WARNING("There is no key colour %d: the key glows white", colour);
    std::unique_ptr<ModelInstance> glow = CopyOfModel(kKeyGlowModel);
    if (glow != nullptr) {
        glow->color = tint;
        // The colour also picks the frame of the model, in the glow and in the key.
        glow->frame = static_cast<float>(colour);
    }
    std::unique_ptr<ModelInstance> key = CopyOfModel(kKeyModel);
    if (key != nullptr) key->frame = static_cast<float>(colour);
    items->AddWithParticles(FlyingItem::kNothing, std::move(paths[0]), nullptr, 11, config.speed);
    items->Add(kKeyArrival, std::move(paths[1]), std::move(glow), config.speed);
    items->Add(FlyingItem::kNothing, std::move(paths[2]), std::move(key), config.speed);
}

void GamePanel::OnItemArrived(const FlyingItem& item) {
    if (item.kind == kKeyArrival) {
        PlayOnce(crystal_finish_sound);
        ++keys_collected;
        SetKeysText(keys_collected, keys_needed);
        // The level is won when the last key lands, not when it is collected on the board.
        if (keys_collected >= keys_needed) won = true;
    } else if (item.kind == kCoinArrival) {
        PlayOnce(coin_finish_sound);
        ++coins;
        ShowNumber(coins_text, coins);
    }
}

void GamePanel::SetKeysText(int32_t collected, int32_t needed) {
    ShowNumber(keys_left, collected);
    ShowText(keys_center, u"/");
    ShowNumber(keys_right, needed);
}

void GamePanel::ShowNumber(GUIWindow* window, int32_t value) const {
    ShowText(window, IntToWideString(value));
}

// Fills the flask up to mana_need and rewards the moment it becomes full. With a need of 100 and
// 90 in it, adding 20 gives 110, which triggers the reward and is cut back to 100.
void GamePanel::AddMana(float amount) {
    const float old = mana;
    mana += amount;
    if (mana < mana_need) return;
    // A flask that was full already gives no second reward; it has to be drained below the need
    // first.
    if (old < mana_need) {
        ++mana_fills;
        // The second, third and fourth fill of a level give bronze, silver and gold; Start sets
        // the count back to zero.
        if (mana_fills >= 2 && mana_fills <= 4) GrantTrophy("mana", mana_fills - 1);
        // A trophy room set aside is brought back at this point, before the bonus animation
        // starts.
        if (logic != nullptr && logic->IsTrophyRoomSuspended()) logic->ResumeTrophyRoom();
        GrantBonus("mana");
        PlayOnce(mana_sound);
    }
    mana = mana_need;
}

// Takes mana away at once but lets the picture follow at 12 frames a second, and returns the
// amount the flask still shows. With a need of 200, 100 left and a span of 24, the target is frame
// 12; a flask at 24 reaches 18 after a dt of 0.5, so the result is 150. An amount of 0 just moves
// the picture.
float GamePanel::DrainMana(float amount) {
    mana = std::max(mana - amount, 0.0f);
    const float target = Fraction(mana, mana_need);
    const float dt = cTimerManager::Instance()->GetFrameTime();
    float shown = 0.0f;
    for (ModelAnimation* animation : FlaskAnimations())
        if (animation != nullptr)
            shown = std::max(shown, ApproachFrame(*animation, dt, target * SpanOf(*animation)));
    return mana_need * shown;
}

void GamePanel::RestartFlask() {
    for (ModelAnimation* animation : FlaskAnimations())
        if (animation != nullptr) animation->SetPosition(0.0f);
}

void GamePanel::SandBonus() {
    GrantBonus("sand");
}

// The points of a full flask or of the sand, shown in the panel's "<what>_bonus_score"
// with its animation "<what>".
void GamePanel::GrantBonus(const std::string& what) {
    // The zero position suppresses the flying text, as the points appear in the panel's own
    // window.
    AddScore(kBonusPoints, Vector3{});
    SetChildText(panel_form, what + "_bonus_score", u"+" + IntToWideString(kBonusPoints));
    panel_form->SetAnimation(what);
}

// Turns the mana into reached slots and, when their number changes, updates the totems, the coins
// and the payout. It keeps the flask moving on every call while the panel is active.
void GamePanel::UpdateTotems() {
    if (!active) return;
    const Profile* profile = Profile::GetCurrent();
    // The cast drops the fraction, so 70 of 100 gives 3.5 and reaches three slots.
    const auto reached = static_cast<int32_t>(5.0f * Fraction(mana, mana_need));
    const int32_t n = std::clamp(reached, 0, static_cast<int32_t>(kSlots));
    const auto slots = static_cast<size_t>(n);
    // No slot was gained or lost, so the windows are right as they are; only the flask still has
    // to catch up.
    if (n == active_totems) {
        DrainMana(0.0f);
        return;
    }
    int32_t readyIndex = 0;
    for (size_t i = 0; i < slots; ++i) {
        if (IsShown(totem_inactive[i])) {
            // A button already visible was made ready earlier. Without this test the effect and
            // the sound would start again at every change of the count. The index still goes up,
            // so the next totem gets the next sound.
            if (!IsShown(totem_buttons[i])) ReadyTotem(i, readyIndex);
            ++readyIndex;
        } else {
            SetShown(totem_coins[i], false);
        }
    }
    const bool coinsShown = profile != nullptr && GeneralLevel(*profile, kCoinsGoods) >= 2;
    // Slots above the mana lose their button, and their coin returns if the coin upgrade allows
    // it.
    for (size_t i = slots; i < kSlots; ++i) {
        SetShown(totem_buttons[i], false);
        SetShown(totem_coins[i], coinsShown);
    }
    // The loop above knows nothing of chosen spells, so the coins it showed on their slots are
    // hidden here.
    if (profile != nullptr)
        for (const int32_t spell : profile->chosen_totems) {
            const auto slot = std::find(totem_spells.begin(), totem_spells.end(), spell);
            if (slot == totem_spells.end()) continue;
            const auto j = static_cast<size_t>(slot - totem_spells.begin());
            SetShown(totem_coins[j], false);
            SetShown(totem_inactive[j], true);
            totems_chosen = true;
        }
    // Coins are paid on the way up only, and only when the highest slot reached has no ready
    // totem. A rise over several slots in one call pays once, for the highest.
    if (n > active_totems && n > 0 && !IsShown(totem_buttons[slots - 1])) PayTotemCoins(n);
    // Stored after the payout, which needs the previous count to see a rise.
    active_totems = n;
    DrainMana(0.0f);
}

void GamePanel::ReadyTotem(size_t slot, int32_t readyIndex) {
    GUIWindow* button = totem_buttons[slot];
    if (button == nullptr) return;
    Profile* profile = Profile::GetCurrent();
    const Vector3 place = ModelCentre(button);
    const bool hintShown = profile != nullptr && profile->IsHintShown(kHintTotemReady);
    if (!hintShown && logic != nullptr) {
        // ShowHint enters kModeHint, which stores the mode to return to; switching on to
        // kModeTotemHint keeps that value. The reverse order would store the wrong mode. In
        // kModeTotemHint the timed closing of UpdateHint does not apply, so the hint waits for the
        // player.
        logic->ShowHint(kHintTotemReady, Vector3{place.x - 40.0f, place.y, place.z}, 0);
        RequestMode(kModeTotemHint);
    }
    auto effect = std::make_unique<GUIModelAttachment>(
        button, ResourceHandle<ParticlesResource>("particle systems\\totem_active"), 0.0f);
    effect->SetPosition(place);
    totem_effects.push_back(std::move(effect));
    // More chosen totems than sounds share the last one.
    const auto sound =
        static_cast<size_t>(std::min(readyIndex, static_cast<int32_t>(totem_ready_sounds.size()) - 1));
    PlayOnce(totem_ready_sounds[sound]);
    // This also marks the slot as ready: UpdateTotems looks at the button's visibility to decide
    // whether to call again.
    button->SetVisible(true);
}

// The higher the slot, the more coins: at upgrade level 3 a slot is worth 2, so reaching the
// fourth pays 8. Levels below 2 pay nothing.
void GamePanel::PayTotemCoins(int32_t reached) {
    const Profile* profile = Profile::GetCurrent();
    const int32_t level = profile != nullptr ? GeneralLevel(*profile, kCoinsGoods) : 0;
    const int32_t perSlot = level == 2 ? 1 : level == 3 ? 2 : level == 4 ? 3 : 0;
    const int32_t count = perSlot * reached;
    if (count <= 0) return;
    const Vector3 place = ModelCentre(totem_buttons[static_cast<size_t>(reached - 1)]);
    AddCoins(Vector2{place.x, place.y}, count, 0.0f, true);
}

// Keeps at most one totem checked and derives selected_spell from it. During the totem hint the
// first click also moves the tutorial on, from the totem to a chip on the board.
void GamePanel::OnTotemClicked(GUIWindow* button) {
    if (FlowMode() == kModeTotemHint) {
        const Profile* profile = Profile::GetCurrent();
        // The second hint is already up, so a further click must not take the selection back: the
        // button is checked again and nothing else changes.
        if (profile != nullptr && profile->IsHintShown(kHintTotemClicked)) {
            button->SetProperty("checked", "true");
            return;
        }
        // Closing puts the interrupted mode back before the next hint opens; otherwise kModeHint
        // would store kModeTotemHint as the mode to return to. logic cannot be null here, since
        // FlowMode gives 0 without it.
        logic->CloseHint();
        const Chip* chip = ChipManager::Instance()->FindIdleChip(1, 1, false);
        if (chip != nullptr && chip->cell != nullptr) {
            const Vector2 cell = chip->cell->position;
            logic->ShowHint(kHintTotemClicked, Vector3{cell.x, cell.y, 0.0f}, 0);
            // The player may use only this cell until CloseTotemHint or the trophy room releases
            // it.
            Selector::Instance()->forcedCell = chip->cell;
            RequestMode(kModeTotemHint);
            Selector::Instance()->inputEnabled = true;
        } else {
            LOG_WARNING("No idle chip for the totem hint: the hint is skipped");
        }
    }
    // Cleared first, so a click that unchecks the button leaves no spell selected.
    selected_spell = -1;
    for (GUIWindow* other : totem_buttons)
        if (other != nullptr && other != button) other->SetProperty("checked", "false");
    if (button->GetProperty("checked") == "true") {
        checked_totem = button;
        const auto slot = std::find(totem_buttons.begin(), totem_buttons.end(), button);
        if (slot != totem_buttons.end())
            selected_spell = totem_spells[static_cast<size_t>(slot - totem_buttons.begin())];
    }
}

// Ends the selection after a spell. If one was selected it costs the whole flask; with none
// selected the mana stays.
void GamePanel::UncheckTotems() {
    if (selected_spell != -1) mana = 0.0f;
    selected_spell = -1;
    for (GUIWindow* button : totem_buttons)
        if (button != nullptr) button->SetProperty("checked", "false");
}

// Takes the selection back without a cost. The button is unchecked before the click handler runs,
// so that the handler finds it off and clears selected_spell.
void GamePanel::DeselectTotem() {
    if (checked_totem == nullptr) return;
    GUIWindow* button = checked_totem;
    button->SetProperty("checked", "false");
    OnTotemClicked(button);
    checked_totem = nullptr;
}

// Outside the totem hint this does nothing, so callers need not check the mode.
void GamePanel::CloseTotemHint() {
    if (FlowMode() != kModeTotemHint) return;
    logic->CloseHint();
    Selector::Instance()->forcedCell = nullptr;
}

// Picks the pop-up by the length of the chain: up to 5 is good, 6 and 7 are excellent, and more is
// perfect. A chain of 7 displays +1400; the points are only displayed here, not added.
void GamePanel::ShowCombo(int32_t chain) {
    const size_t index = chain <= 5 ? 0 : chain <= 7 ? 1 : 2;
    constexpr std::array<const char*, 3> kTexts = {"good_combo", "excellent_combo", "perfect_combo"};
    // The trophy has limits of its own, 5, 10 and 15, so a chain of 8 shows the perfect pop-up but
    // earns only bronze.
    const int32_t trophy = chain >= 15 ? 3 : chain >= 10 ? 2 : chain >= 5 ? 1 : 0;
    if (trophy > 0) {
        GrantTrophy("combo", trophy);
        // The room GrantTrophy may have opened steps aside until the pop-up is gone. If the trophy
        // was held already, no room is open and the flow falls back to its old mode.
        RequestMode(kModeTrophyRoomAside);
    }
    PlayOnce(combo_sounds[index]);
    combo_form = combo_forms[index];
    SetChildText(combo_form, "combo", Text(kTexts[index]) + IntToWideString(chain));
    SetChildText(combo_form, "combo_score", u"+" + IntToWideString(chain * 200));
    combo_form->Show();
    combo_form->Update();
}

// Records a trophy for the profile and opens the trophy room for it. Levels only rise, so callers
// may report the same achievement again; an unknown name is logged and a missing profile ignored.
void GamePanel::GrantTrophy(std::string_view name, int32_t level) {
    const auto found = std::find(kTrophies.begin(), kTrophies.end(), name);
    if (found == kTrophies.end()) {
        LOG_WARNING("There is no trophy \"%s\"", std::string(name).c_str());
        return;
    }
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr) return;
    const auto index = static_cast<size_t>(found - kTrophies.begin());
    // A profile may come with a shorter list; it is extended with zeros before the reference below
    // is taken.
    if (profile->trophy_levels.size() <= index) profile->trophy_levels.resize(Profile::kTrophies, 0);
    int32_t& held = profile->trophy_levels[index];
    if (held >= level) return;
    held = level;
    const char* medal = level == 1 ? "bronze_" : level == 2 ? "silver_" : "gold_";
    // Names the trophy to present by medal and index: silver for "luck", which has index 5, gives
    // "silver_5". It is set before the room is requested.
    cConfig::Instance()->SetProperty("trophy", medal + std::to_string(index));
    RequestMode(kModeTrophyRoom);
    // A combo pop-up still on screen keeps its place. The room waits aside, and Update resumes it
    // when the pop-up is hidden.
    if (combo_form != nullptr && combo_form->GetTransition() != GameForm::kHidden &&
        (FlowMode() == kModeTrophyRoom || FlowMode() == kModeTrophyRoomResumed))
        RequestMode(kModeTrophyRoomAside);
}

bool GamePanel::IsMenuOpen() const {
    return game_menu != nullptr && game_menu->IsVisible();
}

void GamePanel::RaiseItems() {
    items->MoveToFront(false);
}

void GamePanel::HidePopups() {
    if (hint_form->IsVisible()) hint_form->Hide();
    fly_bonuses.clear();
}

void GamePanel::CloseCombo() {
    // Hiding a pop-up that does not show would leave it in its disappear
    // phase for good, and hold every later trophy back.
    if (combo_form->IsVisible()) combo_form->Hide();
    cSoundManager::Instance()->StopResource(time_ending_sound);
}

bool GamePanel::IsFinalStage() const {
    return logic != nullptr && logic->IsLastStageOfGame();
}

void GamePanel::ShakeScreen() {
    if (logic != nullptr) logic->ShakeScreen();
}

// logic is set when the flow enters a level. Before that, requests are dropped and FlowMode
// answers 0, which is kModeNone.
void GamePanel::RequestMode(int32_t mode) {
    if (logic != nullptr) logic->SetMode(mode);
}

int32_t GamePanel::FlowMode() const {
    return logic != nullptr ? logic->GetMode() : 0;
}

void GamePanel::OpenMenu() {
    game_menu->MoveToFront(false);
    game_menu->Show();
}

void GamePanel::OnMenuClicked(GUIWindow* /*clicked*/) {
    OpenMenu();
}

void GamePanel::OnBackToGameClicked(GUIWindow* /*clicked*/) {
    game_menu->Hide();
}

void GamePanel::OnHelpClicked(GUIWindow* /*clicked*/) {
    help_window->MoveToFront(false);
    help_window->Show();
}

void GamePanel::OnFullScreenClicked(GUIWindow* /*clicked*/) {
    GUIWindow* box = game_menu->FindChild("full_screen");
    if (box == nullptr) return;
    // The setting is written before the render system checks the display mode and resets.
    cConfig::Instance()->SetProperty("video_fullscreen", box->GetProperty("checked"));
    RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
    system.CheckDisplayMode();
    system.Reset(3);
}

// Clears what would stay over the fade, the combo pop-up, the alarm sound and the menu, before the
// flow is asked to leave.
void GamePanel::OnExitToMenuClicked(GUIWindow* /*clicked*/) {
    if (combo_form->IsVisible()) combo_form->Hide();
    cSoundManager::Instance()->StopResource(time_ending_sound);
    game_menu->MoveToFront(true);
    game_menu->Hide();
    RequestMode(kModeExitToMenu);
}
