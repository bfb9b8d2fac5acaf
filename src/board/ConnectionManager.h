#pragma once
#include "board/LevelFile.h"
#include "core/Singletone.h"
#include "render/shader/ShaderResource.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <memory>
#include <vector>

class Cell;
class Connection;

// The connections of the current level, in the level's order, and the
// lightnings that are showing.
class ConnectionManager : public Singletone<ConnectionManager> {
public:
    // Holds the lightning's sound and shader.
    ConnectionManager();
    ~ConnectionManager() override;

    // Replaces the connections by one per record, between the cell manager's
    // cells (which must be built and centred), and empties the lightnings.
    // A record naming a cell beyond the cells is skipped with an error entry.
    void BuildFromLevel(const std::vector<LevelConnectionRecord>& records);
    // The first connection joining the two cells, in either order; null when none does.
    [[nodiscard]] Connection* Find(const Cell* a, const Cell* b) const;
    // Per frame: ages the showing lightnings by the frame time and drops
    // those whose time has run out (a time of exactly 0 shows one frame more).
    void UpdateLightnings();
    // Draws the showing lightnings in the order they were fired.
    void RenderLightnings();
    // Restarts the connection's lightning time; a connection not yet showing
    // joins the list with one play of the lightning sound.
    void FireLightning(Connection& connection);

    std::vector<std::unique_ptr<Connection>> connections;
    std::vector<Connection*> lightnings; // borrowed from connections

private:
    void BuildLightning(Connection& connection) const;

    ResourceHandle<cSoundResource> m_lightningSound;
    ResourceHandle<ShaderResource> m_lightningShader;
};
