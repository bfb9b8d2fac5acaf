/*
 * Forwards each board operation to the singleton that does the work and keeps no state of its own.
 * Nothing here checks a sequence, so the caller decides the order of building, updating and
 * drawing. The singleton is looked up again on each call, so no pointer is held between frames.
 * Some operations live in a class their name does not suggest.
 */
#include "game/screens/BoardDriver.h"
#include "board/CellManager.h"
#include "board/ChipManager.h"
#include "board/ConnectionManager.h"
#include "board/ExplosionManager.h"
#include "board/LinkManager.h"
#include "board/MoveLineManager.h"
#include "board/ParticleManager.h"
#include "board/Sand.h"
#include "board/Selector.h"
#include "game/GamePanel.h"

// Nothing here compares cellCount with the list handed to BuildCells; keeping them in step is up
// to the caller.
void BoardDriver::SetupChips(const BoardStage& stage, size_t cellCount) {
    ChipManager::Instance()->SetupLevel(stage, cellCount);
}
void BoardDriver::BuildCells(const std::vector<LevelCellRecord>& cells, const BoardStage& stage) {
    CellManager::Instance()->Build(cells, stage);
}
void BoardDriver::BuildConnections(const std::vector<LevelConnectionRecord>& connections) {
    ConnectionManager::Instance()->BuildFromLevel(connections);
}
void BoardDriver::BuildMoveLines(const std::vector<LevelCellList>& lines) {
    MoveLineManager::Instance()->Build(lines);
}
void BoardDriver::BuildLinks(const std::vector<LevelCellList>& links) {
    LinkManager::Instance()->BuildFromLevel(links);
}
void BoardDriver::LinkNeighbours() {
    CellManager::Instance()->LinkNeighbours();
}
void BoardDriver::ClearExplosions() {
    ExplosionManager::Instance()->Clear();
}
void BoardDriver::ResetSelector() {
    Selector::Instance()->ResetForLevel();
}
void BoardDriver::StartPanel(const StageInfo& stage) {
    GamePanel::Instance()->Start(stage);
}
void BoardDriver::ResetSand() {
    Sand::Instance()->Reset();
}
// Refilling belongs to the selector, not to the chip manager.
void BoardDriver::UpdateRefill() {
    Selector::Instance()->UpdateRefill();
}

// Particles, the panel and the sand are given the frame time; the other updates are passed none.
void BoardDriver::UpdateParticles(float dt) {
    ParticleManager::Instance()->Update(dt);
}
void BoardDriver::UpdatePanel(float dt) {
    GamePanel::Instance()->Update(dt);
}
void BoardDriver::UpdateCellFlags() {
    CellManager::Instance()->UpdateFlags();
}
void BoardDriver::UpdateChips() {
    ChipManager::Instance()->Update();
}
void BoardDriver::UpdateSelector() {
    Selector::Instance()->Update();
}
// Totems belong to the panel but are not covered by this class's UpdatePanel call, so a frame
// needs both.
void BoardDriver::UpdateTotems() {
    GamePanel::Instance()->UpdateTotems();
}
void BoardDriver::UpdateExplosions() {
    ExplosionManager::Instance()->Update();
}
// The connection manager both updates and draws the lightnings.
void BoardDriver::UpdateLightnings() {
    ConnectionManager::Instance()->UpdateLightnings();
}
void BoardDriver::UpdateSand(float dt) {
    Sand::Instance()->Update(dt);
}

void BoardDriver::RenderLightnings() {
    ConnectionManager::Instance()->RenderLightnings();
}
void BoardDriver::RenderSand() {
    Sand::Instance()->Render();
}
void BoardDriver::RenderParticles() {
    ParticleManager::Instance()->Render();
}
void BoardDriver::RenderChips() {
    ChipManager::Instance()->Render();
}
void BoardDriver::RenderHintChips() {
    ChipManager::Instance()->RenderHintChips();
}
// Reaches into the selector's public selectedItem, so renaming or hiding that member breaks this
// call.
void BoardDriver::RenderSelection() {
    Selector::Instance()->selectedItem.Render();
}
void BoardDriver::RenderExplosions() {
    ExplosionManager::Instance()->Render();
}
