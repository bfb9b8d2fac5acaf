/*
 * Drives the shared board managers for tests without a real mouse, keyboard or play screen. The
 * constructor readies GUI and input, Build loads a level into the managers, and Fill or
 * FillByRefill puts chips into its cells. Mouse and key helpers only change the headless device
 * state; the Frame that follows carries it through input and GUI to the selector. The managers are
 * singletons, so board state lives in them and not in this object, which keeps just its copy of
 * the level.
 */
#include "board/support/PlayBoard.h"
#include "LevelFiles.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ConnectionManager.h"
#include "board/ExplosionManager.h"
#include "board/LinkManager.h"
#include "board/MoveLineManager.h"
#include "board/Selector.h"
#include "board/support/FakeBoardHost.h"
#include "gui/GUISystem.h"
#include "input/InputManager.h"
#include "platform/headless/HeadlessInput.h"
#include <cmath>

namespace board_test {

namespace headless = platform::headless;

void SetQuickPlay(FakeBoardHost& host) {
    // Half of the 1024 by 768 screen set in the PlayBoard constructor, so the two must change
    // together.
    host.tuning.level_position = {512.0f, 384.0f};
    host.tuning.chip_swap_time = 0.1f;
    host.tuning.chip_speed = 2000.0f;
    host.tuning.hint_time = 100.0f;
    host.tuning.chain_reaction_time = 0.1f;
    host.tuning.lightning_time = 0.05f;
    host.keysNeeded = 100;
}

PlayBoard::PlayBoard() {
    GUISystem& gui = *GUISystem::Instance();
    gui.Init();
    gui.SetScreenSize(1024.0f, 768.0f);
    headless::ResetInput();
    InputManager::Instance()->Init(false);
}

void PlayBoard::Build(const std::string& text) {
    Build(ParseLevelText(text, "play board"));
}

void PlayBoard::Build(const LevelData& data) {
    // The managers are built from this member copy, so the argument may be a temporary, as it is
    // in the text overload.
    level = data;
    BoardHost& host = BoardHost::Get();
    ChipManager::Instance()->SetupLevel(host.GetCurrentStage(), level.cells.size());
    CellManager::Instance()->Build(level.cells, host.GetCurrentStage());
    ConnectionManager::Instance()->BuildFromLevel(level.connections);
    LinkManager::Instance()->BuildFromLevel(level.links);
    // Neighbours are linked only after cells, connections and links have all been built.
    CellManager::Instance()->LinkNeighbours();
    MoveLineManager::Instance()->Build(level.moveLines);
    ChipManager::Instance()->spawning = true;
}

void PlayBoard::Fill(const std::vector<int32_t>& kinds) {
    for (size_t i = 0; i < kinds.size(); ++i) {
        // The index still advances past a skipped cell: {3, -1, 5} puts chips in cells 0 and 2.
        if (kinds[i] < 0) continue;
        Cell& cell = CellAt(i);
        ChipManager::Instance()->CreateChip(cell, cell.position, kinds[i]);
    }
}

void PlayBoard::FillByRefill(int limit) {
    Selector& selector = *Selector::Instance();
    for (int i = 0; i < limit; ++i) {
        CellManager::Instance()->UpdateFlags();
        ChipManager::Instance()->Update();
        // UpdateRefill stands first so that it runs on each pass; the && would skip it if the flag
        // came first. Using up the limit returns in the same silent way as success.
        if (selector.UpdateRefill() && !CellManager::Instance()->lacksChip) return;
    }
}

void PlayBoard::Frame() {
    InputManager::Instance()->Update(BoardHost::Get().GetFrameTime());
    GUISystem::Instance()->Update();
    CellManager::Instance()->UpdateFlags();
    ChipManager::Instance()->Update();
    Selector::Instance()->Update();
    ExplosionManager::Instance()->Update();
    ConnectionManager::Instance()->UpdateLightnings();
    ChipManager::Instance()->Render();
}

void PlayBoard::Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

bool PlayBoard::IsBoardIdle() {
    const CellManager& cells = *CellManager::Instance();
    return Selector::Instance()->IsIdle() && ChipManager::Instance()->allIdle && cells.allChipsIdle &&
           !cells.lacksChip && !ChipManager::Instance()->reshuffling &&
           ChipManager::Instance()->explosions.empty();
}

bool PlayBoard::Settle(int limit) {
    for (int i = 0; i < limit; ++i) {
        // The frame comes before the check, so input set just beforehand is processed even on a
        // board that is already idle.
        Frame();
        if (IsBoardIdle()) return true;
    }
    return false;
}

void PlayBoard::MoveTo(const Cell& cell) {
    MoveTo(cell.position.x, cell.position.y);
}

// Rounds to the nearest pixel and flips y: 0 becomes row 767 and 384 becomes row 383.
void PlayBoard::MoveTo(float x, float y) {
    // The GUI screen's y runs up from the bottom row of the 768 client pixels.
    headless::SetCursorPos(static_cast<int32_t>(std::lround(x)),
                           static_cast<int32_t>(std::lround(767.0f - y)));
}

// The cursor moves without a frame of its own, so the new position and the press arrive together
// in the first of two frames.
void PlayBoard::Click(const Cell& cell, int button) {
    MoveTo(cell);
    Press(button);
    Release(button);
}

void PlayBoard::Press(int button) {
    headless::SetMouseButton(static_cast<size_t>(button), true);
    Frame();
}

void PlayBoard::Release(int button) {
    headless::SetMouseButton(static_cast<size_t>(button), false);
    Frame();
}

void PlayBoard::Tap(uint8_t dik) {
    headless::SetKey(dik, true);
    // Without this frame the key would be up again before the input manager had looked at it.
    Frame();
    headless::SetKey(dik, false);
    Frame();
}

Cell& PlayBoard::CellAt(size_t index) {
    return *CellManager::Instance()->cells.at(index);
}

Chip* PlayBoard::ChipAt(size_t index) {
    return CellAt(index).chip;
}

} // namespace board_test
