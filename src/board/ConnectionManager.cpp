/*
 * Turns the level's connection records into curves, gives each a ribbon mesh laid along its
 * points, and runs the lightnings shown on those ribbons. Firing puts a borrowed connection
 * pointer in a list; the update ages that list and drops what has run out, and the render draws
 * what is left. The list points into the connections, so the two have to be emptied together. A
 * ribbon is built from the finished forward path, so the path comes first.
 */
#include "board/ConnectionManager.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Connection.h"
#include "board/MovePath.h"
#include "core/MathUtils.h"
#include "core/cLog.h"
#include "render/RenderManager.h"
#include "render/model/Mesh.h"
#include "render/model/ModelInstance.h"
#include "render/shader/ShaderRef.h"
#include <algorithm>

namespace {

constexpr float kFlatness = 2.5f;
constexpr float kTolerance = 3.0f;
// The mesh flags of a ribbon: a triangle strip in system memory.
constexpr uint32_t kRibbonFlags = 0x100011;

Vector3 Point(const Vector2& v) {
    Vector3 point;
    point.FromVector2(v);
    return point;
}

// Vertex pairs across the path: 2i on the left of the direction of travel
// with u at the column's right edge, 2i + 1 on the right with u = 0; v runs
// with the distance along the path, one texture repeat per height.
void WriteRibbon(platform::gpu::Vertex* vertices, const std::vector<Vector3>& points, float height,
                 float columnWidth) {
    const size_t n = points.size();
    const float half = height * 0.5f;
    float distance = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) {
            Vector3 step;
            distance += points[i].Sub(points[i - 1], step).Length();
        }
        Vector3 direction;
        // The last point has no successor and takes the direction of the step before it, so a path
        // needs at least two points.
        if (i + 1 < n)
            points[i + 1].Sub(points[i], direction);
        else
            points[i].Sub(points[i - 1], direction);
        // The direction turned by a quarter: travel along (10, 0) gives the side (0, -10), still
        // as long as the step.
        Vector3 side{direction.y, -direction.x, 0.0f};
        if (height > 0.0f) {
            const float size = side.Length();
            // Brings the side to half the height: a step of length 10 under height 32 is scaled by
            // 16 / 10 to length 16. Two points in the same place give a side of length 0, which
            // must not be divided by.
            if (size / half >= kMathEpsilon) side.Scale(half / size, side);
        } else {
            side = {}; // no height: a flat ribbon along the path
        }
        // With height 32, a point 80 along the path gets v = 2.5, so the texture keeps its
        // proportions however long the path is.
        const float v = height > 0.0f ? distance / height : 0.0f;
        platform::gpu::Vertex& left = vertices[2 * i];
        platform::gpu::Vertex& right = vertices[2 * i + 1];
        left.x = points[i].x + side.x;
        left.y = points[i].y + side.y;
        left.z = points[i].z;
        right.x = points[i].x - side.x;
        right.y = points[i].y - side.y;
        right.z = points[i].z;
        left.nx = right.nx = 0.0f;
        left.ny = right.ny = 0.0f;
        left.nz = right.nz = 1.0f;
        left.u = columnWidth;
        right.u = 0.0f;
        left.v = right.v = v;
    }
}

} // namespace

ConnectionManager::ConnectionManager()
    : m_lightningSound("audio\\game\\chip_lightning"), m_lightningShader("connections\\lightning") {}

ConnectionManager::~ConnectionManager() = default;

void ConnectionManager::BuildFromLevel(const std::vector<LevelConnectionRecord>& records) {
    // The lightnings go first, since they hold plain pointers to the connections freed on the next
    // line.
    lightnings.clear();
    connections.clear();
    const auto& cells = CellManager::Instance()->cells;
    for (const LevelConnectionRecord& record : records) {
        if (record.cellA >= cells.size() || record.cellB >= cells.size()) {
            LOG_ERROR("Connection between cells %u and %u skipped: the board has %zu cells", record.cellA,
                      record.cellB, cells.size());
            continue;
        }
        auto connection =
            std::make_unique<Connection>(record, cells[record.cellA].get(), cells[record.cellB].get());
        const auto& control = connection->controlAB;
        connection->pathAB = std::make_unique<MovePath>(true);
        connection->pathAB->SetBezier(Point(control[0]), Point(control[1]), Point(control[2]),
                                      Point(control[3]), kFlatness, kTolerance);
        connection->pathBA = std::make_unique<MovePath>(true);
        // Derived from the finished forward path, so pathAB has to be set before this; the one
        // length stored below serves both directions.
        connection->pathBA->SetReversed(*connection->pathAB);
        connection->length = connection->pathAB->length;
        BuildLightning(*connection);
        connections.push_back(std::move(connection));
    }
}

void ConnectionManager::BuildLightning(Connection& connection) const {
    const std::vector<Vector3>& points = connection.pathAB->points;
    const auto vertexCount = static_cast<uint32_t>(points.size() * 2);
    auto* mesh = new Mesh("connection_model", vertexCount, vertexCount, kRibbonFlags);
    std::vector<uint32_t> indices(vertexCount);
    // The vertices are already written in strip order, so the indices simply count up: 10 points
    // give 20 vertices and the indices 0 to 19.
    for (uint32_t i = 0; i < vertexCount; ++i)
        indices[i] = i;
    mesh->GetIndexBuffer()->SetIndices(0, vertexCount, sizeof(uint32_t), indices.data());
    connection.lightningModel = std::make_unique<ModelInstance>(cModelRef(mesh), 0u);
    ModelInstance& model = *connection.lightningModel;
    model.SetShader(ShaderRef(m_lightningShader));
    // A shader without a frame grid counts as one column, so u stays finite.
    const uint32_t columns = std::max(model.GetShaderBinding().GetNetSize().first, 1u);
    uint32_t start = 0;
    uint32_t count = vertexCount;
    auto* vertices = static_cast<platform::gpu::Vertex*>(model.GetVertexBuffer()->Lock(&start, &count));
    // Without a lock the vertices stay unwritten and the rest of the setup still runs. A frame
    // grid of 4 columns makes u end at 0.25, the width of one frame.
    if (vertices != nullptr)
        WriteRibbon(vertices, points, BoardHost::Get().GetTuning().lightning_height,
                    1.0f / static_cast<float>(columns));
    model.GetVertexBuffer()->Unlock();
    // The vertices already hold board positions taken from the path, so nothing is left to move.
    connection.lightningMatrix = Matrix4::Identity;
    model.SetMatrix(connection.lightningMatrix);
}

Connection* ConnectionManager::Find(const Cell* a, const Cell* b) const {
    // Both tests accept the same cell, so asking for a cell twice gives the first connection that
    // touches it.
    for (const auto& connection : connections)
        if (connection->HasCell(a) && connection->HasCell(b)) return connection.get();
    return nullptr;
}

void ConnectionManager::FireLightning(Connection& connection) {
    // Set before the list is searched, so firing a showing lightning again renews its time without
    // a second entry or sound.
    connection.lightningTimer = BoardHost::Get().GetTuning().lightning_time;
    if (std::find(lightnings.begin(), lightnings.end(), &connection) != lightnings.end()) return;
    BoardHost::Get().PlaySound(m_lightningSound, false);
    lightnings.push_back(&connection);
}

void ConnectionManager::UpdateLightnings() {
    const float dt = BoardHost::Get().GetFrameTime();
    for (auto it = lightnings.begin(); it != lightnings.end();) {
        Connection& connection = **it;
        connection.lightningTimer -= dt;
        connection.lightningModel->Update();
        // The test follows the subtraction: a time of 0.05 with frames of 0.02 leaves 0.03, 0.01
        // and then -0.01, so the third update drops it. Erasing yields the next entry, which is
        // why only the other branch steps on.
        it = connection.lightningTimer < 0.0f ? lightnings.erase(it) : it + 1;
    }
}

void ConnectionManager::RenderLightnings() {
    RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
    for (Connection* connection : lightnings) {
        system.SetWorldTransform(&connection->lightningMatrix);
        connection->lightningModel->Render();
    }
}
