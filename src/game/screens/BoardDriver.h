#pragma once
#include "board/BoardTuning.h"
#include "board/LevelFile.h"
#include <vector>

struct StageInfo;

// The board's operations as the play screen calls them, one call each, so
// that a test can watch their order. Every call goes to the board's
// singletons, which are made on first use.
class BoardDriver {
public:
    BoardDriver() = default;
    BoardDriver(const BoardDriver&) = delete;
    BoardDriver& operator=(const BoardDriver&) = delete;
    virtual ~BoardDriver() = default;

    // Building a level.
    virtual void SetupChips(const BoardStage& stage, size_t cellCount);
    virtual void BuildCells(const std::vector<LevelCellRecord>& cells, const BoardStage& stage);
    virtual void BuildConnections(const std::vector<LevelConnectionRecord>& connections);
    virtual void BuildMoveLines(const std::vector<LevelCellList>& lines);
    virtual void BuildLinks(const std::vector<LevelCellList>& links);
    virtual void LinkNeighbours();
    virtual void ClearExplosions();
    virtual void ResetSelector();
    virtual void StartPanel(const StageInfo& stage);
    virtual void ResetSand();
    virtual void UpdateRefill();

    // A frame of the board.
    virtual void UpdateParticles(float dt);
    virtual void UpdatePanel(float dt);
    virtual void UpdateCellFlags();
    virtual void UpdateChips();
    virtual void UpdateSelector();
    virtual void UpdateTotems();
    virtual void UpdateExplosions();
    virtual void UpdateLightnings();
    virtual void UpdateSand(float dt);

    // Drawing.
    virtual void RenderLightnings();
    virtual void RenderSand();
    virtual void RenderParticles();
    virtual void RenderChips();
    virtual void RenderHintChips();
    virtual void RenderSelection();
    virtual void RenderExplosions();
};
