/*
 * Runs a level from its intro until it is handed back to the flow, as a state machine over phase.
 * StartLevel loads the level and builds the board through m_board, Show enters the first phase,
 * and from then on IsWorkingDone calls at most one handler per frame, chosen by phase. Handlers
 * move on through SetPhase, which also runs the new phase's entry action, or write phase directly
 * when it has none. Render chooses what to draw from the same field. StartLevel comes before Show
 * because the phases work on the windows and paths it makes.
 */
#include "game/screens/GameScreen.h"
#include "board/ChipManager.h"
#include "board/ConnectionManager.h"
#include "board/ExplosionManager.h"
#include "board/MoveLineManager.h"
#include "board/MovePath.h"
#include "board/Sand.h"
#include "board/Selector.h"
#include "core/Matrix4.h"
#include "core/cLog.h"
#include "framework/MessageBoxes.h"
#include "game/GameLogic.h"
#include "game/GameLogicConfig.h"
#include "game/GameMode.h"
#include "game/GamePanel.h"
#include "game/profile/Profile.h"
#include "gui/GUIStatic.h"
#include "input/InputManager.h"
#include "platform/InputDevice.h"
#include "render/RenderManager.h"
#include "render/particle/ParticleResource.h"
#include "render/particle/ParticleSystem.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundSystem.h"
#include <algorithm>

namespace {

constexpr float kTrailRunSpeed = 900.0f;    // units per second, phase 0
constexpr float kTrailRevealSpeed = 300.0f; // units per second, phase 1
constexpr float kIntroTime = 1.0f;
// Brightness lost per second: from 1.0 down to kDimmed at 0.5 takes 1.25 seconds.
constexpr float kDimSpeed = 0.4f;
constexpr float kBrightenSpeed = 0.5f;
constexpr float kPathFadeSpeed = 0.5f;
constexpr float kDimmed = 0.5f;

// A "level complete" or "time is up" text. One whose layout starts no
// "working" animation would stay up for ever and hold the level's end, so
// it leaves the frame after it has appeared.
class LevelEndText : public GameForm {
public:
    LevelEndText(const char* name, const char* layout) : GameForm(name, nullptr), m_layout(layout) {
        Open(ResourceHandle<GUIFormResource>(layout));
    }

    [[nodiscard]] bool IsWorkingDone(float dt) override {
        // The base decides first. If it is not done but an animation has been started, the text
        // waits for it; if none was started, nothing would ever end the wait, so the text is done
        // now.
        if (GameForm::IsWorkingDone(dt)) return true;
        if (IsAnimationStarted()) return false;
        if (!m_warned)
            LOG_WARNING("The end text %s has no \"working\" animation; it is hidden at once", m_layout);
        m_warned = true;
        return true;
    }

private:
    // A bare pointer kept for the warning, so the string must outlive the form; the GameScreen
    // constructor passes literals.
    const char* m_layout;
    bool m_warned = false;
};

BoardStage BoardStageOf(const StageInfo& stage) {
    // Filled by position, so the order here has to match BoardStage.
    return BoardStage{stage.keys_count, stage.ice, stage.tough, stage.stone};
}

void PlayOnce(const ResourceHandle<cSoundResource>& sound) {
    cSoundManager::Instance()->Play(sound, false);
}

} // namespace

GameScreen::GameScreen(GameLogic* owner) : GameScreen(owner, std::make_unique<BoardDriver>()) {}

GameScreen::GameScreen(GameLogic* owner, std::unique_ptr<BoardDriver> driver)
    : GameForm("game_screen", nullptr), logic(owner), m_board(std::move(driver)) {
    press_key_text = new GUIStatic("press key", this);
    press_key_text->SetWorldMatrix(Matrix4::Translation(0.0f, 10.0f, 0.0f));
    press_key_text->SetAlignment("cb");
    press_key_text->SetProperty("font_id", "23");
    press_key_text->SetProperty("text_id", "HIT_MOUSE_BUTTON_TO_CONTINUE");
    press_key_text->SetVisible(false);
    complete_text = new LevelEndText("level_complete", "gui\\windows\\level_complete_text");
    failed_text = new LevelEndText("level_failed", "gui\\windows\\time_is_up_text");
    show_sound.SetByName("audio\\game\\level_show");
    lose_sound.SetByName("audio\\game\\level_lose");
    complete_sound.SetByName("audio\\game\\level_complete");
    rune_sound.SetByName("audio\\game\\rune_appear");
    m_runChip.SetByName("particle systems\\run_chip");
    SetTransition(kHidden);
}

GameScreen::~GameScreen() {
    rune_trails.clear();
}

std::string GameScreen::RuneName(int32_t offset, const char* suffix) const {
    // Without a flow the index counts as -1. At stage index 3, offset 0 with "_loop" gives
    // rune_3_loop and offset 1 gives rune_4_loop.
    const int32_t n = logic != nullptr ? logic->GetStageIndex() : -1;
    return "rune_" + std::to_string(n + offset) + suffix;
}

int32_t GameScreen::FlowMode() const {
    return logic != nullptr ? logic->mode : kModeNone;
}

bool GameScreen::IsHintNew(int32_t hint) {
    const Profile* profile = Profile::GetCurrent();
    // The range is tested before IsHintShown is asked, so a number outside the hints counts as not
    // new. Without a profile no hint is new.
    return profile != nullptr && hint >= 0 && hint < static_cast<int32_t>(Profile::kHints) &&
           !profile->IsHintShown(hint);
}

void GameScreen::StartLevel(const StageInfo* next) {
    rune_name = RuneName(0, "");
    stage = next;
    // EndLevel turns spawning off, so it has to be on again before the next board is built.
    ChipManager::Instance()->spawning = true;
    LoadLevel();
    // Needs no null test: LoadLevel makes a new background window even without a stage or a level.
    background_window->SetAnimation(rune_name);
    const std::string loop = RuneName(0, "_loop");
    background_window->SetAnimationLoop(loop, true);
    background_window->SetAnimation(loop);
    m_board->UpdateRefill();
    m_board->UpdateLightnings();
    // The prompt was made in the constructor, before the windows LoadLevel has just added, so it
    // is raised again for each level.
    press_key_text->MoveToFront(false);
    if (stage == nullptr) return;
    music = ResourceHandle<cSoundResource>("audio\\music\\" + stage->music);
    cSoundSystem::Instance()->PlayMusic(music);
}

void GameScreen::LoadLevel() {
    delete path_window;
    delete background_window;
    // Cleared because a level without a layout makes no new one; later uses test it for null.
    // background_window is assigned again just below.
    path_window = nullptr;
    const std::string back = stage != nullptr ? stage->back : std::string();
    background_window = new GameForm("background", this);
    // Folder and file share one name, so a back of "cave" opens backgrounds\cave\cave.
    background_window->Open(ResourceHandle<GUIFormResource>("backgrounds\\" + back + "\\" + back));
    background_window->SetAnimationLoop("main", true);
    background_window->SetAnimation("main");
    background_window->Show();
    background_color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    const std::string name = "levels\\" + (stage != nullptr ? stage->name : std::string());
    level.SetByName(name);
    // Without its level the board stays empty and the level is lost in its
    // first frame of play, so the flow goes back to the stage map.
    level_missing = !level || !level->IsLoaded();
    if (level_missing) LOG_ERROR("The level %s could not be loaded; it is lost at once", name.c_str());
    if (!level_missing && level->layout) {
        path_window = new GameForm("path", this);
        path_window->Open(level->layout);
    }
    BuildBoard();
}

void GameScreen::BuildBoard() {
    static const LevelResource kNoLevel{"", {}};
    // A missing level goes through the same build steps with an empty source, so no step needs its
    // own test. The source is a reference, which is why kNoLevel is static and not a temporary.
    const LevelResource& source = level_missing ? kNoLevel : *level;
    const BoardStage board = stage != nullptr ? BoardStageOf(*stage) : BoardStage{};
    m_board->SetupChips(board, source.cells.size());
    m_board->BuildCells(source.cells, board);
    m_board->BuildConnections(source.connections);
    m_board->BuildMoveLines(source.moveLines);
    m_board->BuildLinks(source.links);
    m_board->LinkNeighbours();
    m_board->ClearExplosions();
    m_board->ResetSelector();
    if (stage != nullptr) m_board->StartPanel(*stage);
    m_board->ResetSand();
}

void GameScreen::Show() {
    GameForm::Show();
    if (Profile* profile = Profile::GetCurrent(); profile != nullptr) {
        if (!profile->chosen_totems.empty()) ++profile->no_spell_levels;
        profile->spells_used = 0;
    }
    // StartRuneTrails appends one trail per path and UpdateRuneTrails pairs the two lists by
    // index, so trails left from an earlier level would shift the pairs.
    rune_trails.clear();
    phase = kRuneRun;
    SetPhase(kRuneRun);
    MoveToFront(true);
    ConnectionManager::Instance();
    Sand::Instance();
    ChipManager::Instance();
    Selector::Instance();
    ExplosionManager::Instance();
    GamePanel::Instance();
    tip_timer = kTipDelay;
    // Only the alpha is zero; UpdateEndRunes fades the prompt in from here.
    press_key_text->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f}, true);
    GamePanel::Instance()->RaiseItems();
}

void GameScreen::Hide() {
    GameForm::Hide();
    GamePanel::Instance()->Hide();
}

bool GameScreen::Update() {
    // The menu stops the level whole: not even the background animates.
    if (IsVisible() && GamePanel::Exists() && GamePanel::Instance()->IsMenuOpen()) return false;
    return GameForm::Update();
}

void GameScreen::Shake() {
    // A shake under way runs on instead of starting over.
    if (!IsAnimationPlaying("shake")) SetAnimation("shake");
}

bool GameScreen::IsRunePlaying() const {
    return IsAnimationPlaying(rune_name);
}

// Holds the one-time action of entering a phase; the work of each frame belongs to the handlers
// that IsWorkingDone calls. For a phase without a case here only the number is stored.
void GameScreen::SetPhase(int32_t next) {
    phase = next;
    switch (next) {
    case kRuneRun:
        intro_timer = kIntroTime;
        // The path starts fully transparent, so kReveal can show its window without a jump and
        // then fade it in.
        path_color = Color{1.0f, 1.0f, 1.0f, 0.0f};
        background_color = Color{1.0f, 1.0f, 1.0f, 1.0f};
        if (background_window != nullptr) background_window->SetColor(background_color, true);
        SetPathColor();
        StartRuneTrails();
        break;
    case kReveal:
        if (path_window != nullptr) path_window->Show();
        break;
    case kResumed:
        // kEndRunes plays the two names chosen here, so kResumed has to be entered before it; at
        // stage index 3 they are rune_3_play and rune_4_loop. IsWorkingDone has no handler for
        // kResumed, so the level stays in it until another phase is set.
        rune_name = RuneName(0, "_play");
        next_rune_loop = RuneName(1, "_loop");
        cSoundSystem::Instance()->PlayMusic(music);
        break;
    case kGuideFirst:
    case kGuideSecond:
        if (logic != nullptr) logic->ShowHint(0, Vector3{}, next == kGuideFirst ? 0 : 1);
        break;
    case kWon:
        PlayOnce(complete_sound);
        complete_text->Show();
        complete_text->MoveToFront(false);
        break;
    case kEndRunes:
        // Lets UpdateEndRunes, which runs every frame, start the rune animation just once.
        end_runes_pending = true;
        break;
    case kLost:
        PlayOnce(lose_sound);
        failed_text->Show();
        failed_text->MoveToFront(false);
        break;
    default:
        break;
    }
}

void GameScreen::StartRuneTrails() {
    const ParticleSystem* source = m_runChip ? m_runChip->GetTemplate() : nullptr;
    // Without the template there are no trails, and kRuneRun then lasts only as long as
    // intro_timer.
    if (source == nullptr) return;
    for (const std::unique_ptr<MovePath>& path : MoveLineManager::Instance()->linePaths) {
        auto trail = std::make_unique<ParticleSystem>(*source);
        if (!path->points.empty()) trail->position = path->points.front();
        trail->emitting = true;
        trail->loop = false;
        // UpdateRuneRun advances the path at the same speed, so a trail emits for as long as its
        // run takes: 1800 units give 2 seconds.
        trail->emissionDuration = path->length / kTrailRunSpeed;
        rune_trails.push_back(std::move(trail));
    }
}

void GameScreen::UpdateRuneTrails(float dt, float speed) {
    const auto& paths = MoveLineManager::Instance()->linePaths;
    for (size_t i = 0; i < rune_trails.size() && i < paths.size(); ++i) {
        // The path does the moving and the trail copies its position, so a path must be advanced
        // before its trail is updated.
        paths[i]->Update(dt * speed);
        rune_trails[i]->position = paths[i]->position;
        rune_trails[i]->Update();
    }
}

void GameScreen::Dim(float dt) {
    // At the lower end the clamp returns kDimmed itself, which lets UpdateReveal compare for
    // equality.
    const float r = std::clamp(background_color.r - dt * kDimSpeed, kDimmed, 1.0f);
    background_color.r = background_color.g = background_color.b = r;
    background_window->SetColor(background_color, true);
}

void GameScreen::FadePathOut(float dt) {
    // Takes one unit of alpha per second, so an opaque path is gone after a second. The clamp ends
    // at exactly 0, the value UpdateEndRunes waits for.
    path_color.a = std::clamp(path_color.a - dt, 0.0f, 1.0f);
    SetPathColor();
}

void GameScreen::SetPathColor() {
    if (path_window != nullptr) path_window->SetColor(path_color, true);
}

bool GameScreen::IsWorkingDone(float dt) {
    // While the flow leaves for the menu the level stands still: a win or a
    // loss would otherwise take the flow out of its exit.
    if (FlowMode() != kModeExitToMenu && background_window != nullptr) {
        // Read once per frame, so a phase set by a handler gets its own handler in the next frame.
        // The handlers use background_window without a test and rely on the condition above.
        switch (phase) {
        case kRuneRun:
            UpdateRuneRun(dt);
            break;
        case kReveal:
            UpdateReveal(dt);
            break;
        case kPlay:
            UpdatePlay(dt);
            break;
        case kSettle:
            UpdateSettle(dt);
            break;
        case kFinish:
            UpdateFinish(dt);
            break;
        case kTip:
            UpdateTip();
            break;
        case kGuideFirst:
        case kGuideSecond:
            UpdateGuide(dt);
            break;
        case kWon:
        case kLost:
            EndLevel(phase);
            break;
        case kEndRunes:
            UpdateEndRunes(dt);
            break;
        default:
            break;
        }
    }
    // No phase ends the working state by itself; the result is the base form's alone.
    return GameForm::IsWorkingDone(dt);
}

void GameScreen::UpdateRuneRun(float dt) {
    intro_timer -= dt;
    UpdateRuneTrails(dt, kTrailRunSpeed);
    const bool emitting =
        std::any_of(rune_trails.begin(), rune_trails.end(),
                    [](const std::unique_ptr<ParticleSystem>& trail) { return trail->emitting; });
    // Both waits must be over: a 450-unit path emits for only 0.5 s, yet the phase still lasts the
    // full second of intro_timer.
    if (intro_timer < 0.0f && !emitting) SetPhase(kReveal);
}

void GameScreen::UpdateReveal(float dt) {
    Dim(dt);
    path_color.a += dt * kPathFadeSpeed;
    // Play needs both fades complete. The path takes about 2 s at 0.5 per second and the
    // background 1.25 s, so the path is normally the last.
    if (path_color.a > 1.0f) {
        path_color.a = 1.0f;
        if (background_color.r == kDimmed) {
            phase = kPlay;
            PlayOnce(show_sound);
        }
    }
    SetPathColor();
    UpdateRuneTrails(dt, kTrailRevealSpeed);
}

void GameScreen::UpdatePlay(float dt) {
    Dim(dt);
    GamePanel& panel = *GamePanel::Instance();
    // The menu, the trophy room and a message box freeze the board, the tip timer and the win and
    // loss tests; only the dimming above goes on.
    if (panel.IsMenuOpen() || (logic != nullptr && logic->IsTrophyRoomShown()) || IsMessageBoxOpen()) return;
    m_board->UpdateParticles(dt);
    // During the totem hint the panel stands still while the board goes on.
    if (FlowMode() != kModeTotemHint) m_board->UpdatePanel(dt);
    m_board->UpdateCellFlags();
    m_board->UpdateChips();
    m_board->UpdateSelector();
    m_board->UpdateTotems();
    m_board->UpdateExplosions();
    m_board->UpdateLightnings();
    m_board->UpdateSand(dt);
    tip_timer -= dt;
    if (!Selector::Instance()->IsSpellActive()) UpdateTutorialTips();
    if (level_missing) panel.lost = true;
    const Profile* profile = Profile::GetCurrent();
    const bool testWin = profile != nullptr && profile->is_test_profile &&
                         InputManager::Instance()->IsKeyReleased(platform::dik::Next);
    // The win is tested first, so a panel with both flags set counts as won, as it does in
    // UpdateFinish. Coming after the tips, an end also replaces a tip phase set in this frame.
    if (panel.won || testWin) {
        cSoundSystem::Instance()->FadeOutMusic();
        SetPhase(kWon);
    } else if (panel.lost) {
        SetPhase(kLost);
    }
}

// Runs in the frame after SetPhase has entered kWon or kLost. It stops what must not outlast play,
// namely the combo, the spawning of chips and the selection, and then leads on to kSettle.
void GameScreen::EndLevel(int32_t ended) {
    GamePanel& panel = *GamePanel::Instance();
    panel.CloseCombo();
    ChipManager::Instance()->spawning = false;
    Selector::Instance()->selectedItem.selectedCell = nullptr;
    if (ended == kWon) {
        panel.HidePopups();
        phase = kSettle;
        return;
    }
    // The flow's loss mode sets the settling phase.
    if (logic != nullptr)
        logic->SetMode(kModeLevelLost);
    else
        phase = kSettle;
    panel.HidePopups();
}

void GameScreen::UpdateBoardQuietly(float dt, bool withTotems) {
    Selector& selector = *Selector::Instance();
    m_board->UpdateExplosions();
    m_board->UpdateParticles(dt);
    m_board->UpdateCellFlags();
    // Input is off just for the selector's update: the selector still has to run so that it can
    // become idle, which UpdateSettle waits for. Afterwards input is on, whatever it was before.
    selector.inputEnabled = false;
    m_board->UpdateSelector();
    selector.inputEnabled = true;
    m_board->UpdateChips();
    if (withTotems) m_board->UpdateTotems();
    m_board->UpdateSand(dt);
}

void GameScreen::UpdateSettle(float dt) {
    if (logic != nullptr && logic->IsTrophyMode()) return;
    UpdateBoardQuietly(dt, false);
    // The sand reset and the reshuffle wait for an idle selector, so they do not cut into a move
    // still in progress.
    if (!Selector::Instance()->IsIdle()) return;
    m_board->ResetSand();
    ChipManager::Instance()->Reshuffle(1);
    phase = kFinish;
}

void GameScreen::UpdateFinish(float dt) {
    const bool trophy = logic != nullptr && logic->IsTrophyMode();
    if (trophy) return;
    FadePathOut(dt);
    // The sand is drawn by Render, inside the frame.
    UpdateBoardQuietly(dt, true);
    // The flow gets the level back only when the chips are at rest and, further down, when the end
    // text has gone.
    if (!ChipManager::Instance()->allIdle) return;
    const GamePanel& panel = *GamePanel::Instance();
    if (panel.lost && !panel.won) {
        if (failed_text->IsVisible()) return;
        if (path_window != nullptr) path_window->SetVisible(false);
        // Set before SetMode, so a phase that the flow may set during the change is not
        // overwritten.
        phase = kDone;
        if (logic != nullptr) logic->SetMode(kModeStageMap);
        return;
    }
    if (complete_text->IsVisible()) return;
    phase = kDone;
    if (logic == nullptr) return;
    logic->SetMode(kModeLevelResults);
    logic->SetMode(kModeResultsScreen);
}

void GameScreen::UpdateTip() {
    // No board update is called in this phase, so the board stands still as long as the hint is
    // up.
    if (logic != nullptr && logic->IsHintShown()) return;
    if (logic != nullptr) logic->mode = kModeLevel;
    phase = kPlay;
}

// Steps the board much as play does, but without the panel, the tips or the win and loss tests.
// The first part ends when a cell becomes selected, the second when the selection is gone again.
void GameScreen::UpdateGuide(float dt) {
    if (GamePanel::Instance()->IsMenuOpen()) return;
    m_board->UpdateParticles(dt);
    m_board->UpdateCellFlags();
    m_board->UpdateSelector();
    m_board->UpdateChips();
    m_board->UpdateTotems();
    m_board->UpdateExplosions();
    m_board->UpdateLightnings();
    m_board->UpdateSand(dt);
    Selector& selector = *Selector::Instance();
    const bool selected = selector.selectedItem.selectedCell != nullptr;
    if (phase == kGuideFirst) {
        if (selected) SetPhase(kGuideSecond);
        return;
    }
    if (selected) return;
    if (logic != nullptr) logic->CloseHint();
    // Cleared on leaving the guide so that it does not carry over into play.
    selector.forcedCell = nullptr;
    phase = kPlay;
}

void GameScreen::UpdateEndRunes(float dt) {
    const float r = std::clamp(background_color.r + dt * kBrightenSpeed, kDimmed, 1.0f);
    background_color.r = background_color.g = background_color.b = r;
    background_window->SetColor(background_color, true);
    FadePathOut(dt);
    // The rest runs in stages over many frames: both fades finish, the pending branch starts the
    // runes once, IsRunePlaying holds until the rune animation is over, and then the prompt fades
    // in. A dimmed background needs 1 second to get from 0.5 to 1.0.
    if (path_color.a > 0.0f || background_color.r < 1.0f) return;
    if (end_runes_pending) {
        PlayOnce(rune_sound);
        background_window->SetAnimation(rune_name);
        background_window->SetAnimationLoop(next_rune_loop, true);
        background_window->SetAnimation(next_rune_loop);
        end_runes_pending = false;
        return;
    }
    if (IsRunePlaying()) return;
    press_key_text->SetVisible(true);
    Color color = press_key_text->GetColor();
    color.a = std::clamp(color.a + dt, 0.0f, 1.0f);
    press_key_text->SetColor(color, true);
    // The button counts from the prompt's first frame, before it is fully opaque.
    if (!InputManager::Instance()->IsKeyDown(key::MouseLeft)) return;
    if (path_window != nullptr) path_window->SetVisible(false);
    if (logic != nullptr) logic->SetMode(kModeFadeToStageMap);
}

bool GameScreen::Render() {
    if (!GameForm::Render()) return false;
    switch (phase) {
    case kRuneRun:
    case kReveal:
        // Trail positions are taken straight from the paths, so a world transform left over from
        // drawing the form must not shift them.
        RenderManager::Instance()->GetRenderSystem().SetWorldTransform(&Matrix4::Identity);
        for (const std::unique_ptr<ParticleSystem>& trail : rune_trails)
            trail->Render();
        return true;
    // The level has been handed to the flow by now, so the board is no longer drawn.
    case kDone:
        return true;
    case kPlay:
    case kTip:
    case kGuideFirst:
    case kGuideSecond:
        m_board->RenderLightnings();
        m_board->RenderSand();
        RenderBoard(true);
        return true;
    // Reached by kSettle, kFinish, kResumed, kWon, kLost and kEndRunes. The player picks nothing
    // in these phases, so the selection is left out.
    default:
        RenderBoard(false);
        return true;
    }
}

void GameScreen::RenderBoard(bool withSelection) {
    m_board->RenderParticles();
    m_board->RenderChips();
    m_board->RenderHintChips();
    if (withSelection) m_board->RenderSelection();
    m_board->RenderExplosions();
    m_board->UpdateTotems();
}
