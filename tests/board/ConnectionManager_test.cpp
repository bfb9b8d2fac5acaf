/*
 * Builds small boards in a row and checks the connections made between neighbouring cells: their
 * paths in both directions, the lookup by cells, the lightning ribbon laid along a path and the
 * list of lightnings on show. The manager is a singleton that is filled when a board is built, so
 * level data and ribbon height have to be set before that. Lightnings then run from FireLightning
 * through repeated calls of UpdateLightnings until their time is over.
 */
#include "board/Cell.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"
#include "board/MovePath.h"
#include "board/support/BoardTest.h"
#include "board/support/TestBoard.h"
#include "render/model/Mesh.h"
#include "render/model/ModelInstance.h"
#include <vector>

namespace {

using board_test::RowLevel;
using board_test::TestBoard;

class ConnectionManagerTest : public board_test::BoardTest {
protected:
    static ConnectionManager& Connections() { return *ConnectionManager::Instance(); }

    // Copies the vertices out of the ribbon's buffer. The pointer from Lock holds only until
    // Unlock, so the copy has to be made in between.
    static std::vector<platform::gpu::Vertex> Ribbon(const Connection& connection) {
        ModelInstance& model = *connection.lightningModel;
        uint32_t start = 0;
        uint32_t count = model.GetModel()->GetVertexCount();
        const auto* vertices =
            static_cast<const platform::gpu::Vertex*>(model.GetVertexBuffer()->Lock(&start, &count));
        std::vector<platform::gpu::Vertex> out(vertices, vertices + model.GetModel()->GetVertexCount());
        model.GetVertexBuffer()->Unlock();
        return out;
    }
};

TEST_F(ConnectionManagerTest, AStraightConnectionRunsFromCellToCellBothWays) {
    TestBoard board(RowLevel(2));
    const Connection& joint = *Connections().connections.at(0);
    const MovePath& there = *joint.pathAB;
    EXPECT_FLOAT_EQ(joint.length, 40.0f);
    EXPECT_FLOAT_EQ(joint.pathBA->length, 40.0f);
    ASSERT_EQ(there.points.size(), 3u);
    for (const Vector3& point : there.points)
        EXPECT_FLOAT_EQ(point.y, board.CellAt(0).position.y) << "on the segment";
    EXPECT_FLOAT_EQ(there.points.front().x, board.CellAt(0).position.x);
    EXPECT_FLOAT_EQ(there.points.back().x, board.CellAt(1).position.x);
    EXPECT_FLOAT_EQ(joint.pathBA->points.front().x, board.CellAt(1).position.x);
    // The way back uses the same curve from the other end, so its first control point is the last
    // one of the way there.
    EXPECT_EQ(joint.controlBA[0].x, joint.controlAB[3].x);
}

TEST_F(ConnectionManagerTest, FindTakesTheCellsInEitherOrderAndGetOtherTheOtherEnd) {
    TestBoard board(RowLevel(3));
    Cell& a = board.CellAt(0);
    Cell& b = board.CellAt(1);
    Cell& c = board.CellAt(2);
    Connection* joint = Connections().Find(&a, &b);
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(Connections().Find(&b, &a), joint);
    EXPECT_EQ(Connections().Find(&a, &c), nullptr);
    EXPECT_EQ(joint->GetOther(&b), &a);
    EXPECT_EQ(joint->GetOther(&a), &b);
    EXPECT_EQ(joint->GetCell(1), &b);
    EXPECT_TRUE(joint->HasCell(&b));
    EXPECT_FALSE(joint->HasCell(&c));
}

TEST_F(ConnectionManagerTest, TheControlPointsBendThePath) {
    LevelData level = RowLevel(2);
    // The offsets move the inner control points 30 units off the straight line. They are set
    // before the board is built, which is when the paths are made; the path then needs more than
    // three points and is longer than 40.
    level.connections[0].offsetA = {0.0f, 30.0f};
    level.connections[0].offsetB = {0.0f, 30.0f};
    TestBoard board(level);
    const Connection& joint = *Connections().connections.at(0);
    EXPECT_GT(joint.pathAB->points.size(), 3u);
    EXPECT_GT(joint.length, 40.0f);
    EXPECT_FLOAT_EQ(joint.controlAB[1].y, board.CellAt(0).position.y + 30.0f);
    EXPECT_FLOAT_EQ(joint.pathBA->length, joint.length);
}

TEST_F(ConnectionManagerTest, TheRibbonOfAThreePointPathIsLaidAcrossIt) {
    // The height is the ribbon's full width, 5 units to each side of the path. It also scales v,
    // which is the distance along the path divided by the height: 20 units to the middle point
    // give 2, and 40 to the end give 4.
    host.tuning.lightning_height = 10.0f;
    TestBoard board(RowLevel(2)); // centred on (0, 0): the cells at x -20 and 20
    const Connection& joint = *Connections().connections.at(0);
    const Mesh& mesh = *joint.lightningModel->GetModel();
    EXPECT_EQ(mesh.GetName(), "connection_model");
    EXPECT_EQ(mesh.GetFlags(), 0x100011u);
    EXPECT_EQ(mesh.GetPrimitiveKind(), 1u) << "a strip";
    EXPECT_EQ(mesh.GetIndexCount(), 6u);
    // Each path point gives two vertices, one on either side, with u 1 and 0. Three points make
    // six vertices, and as a strip they need just six indices.
    const struct {
        float x, y, u, v;
    } expected[] = {{-20, -5, 1, 0}, {-20, 5, 0, 0}, {0, -5, 1, 2},
                    {0, 5, 0, 2},    {20, -5, 1, 4}, {20, 5, 0, 4}};
    const auto ribbon = Ribbon(joint);
    ASSERT_EQ(ribbon.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(ribbon[i].x, expected[i].x);
        EXPECT_FLOAT_EQ(ribbon[i].y, expected[i].y);
        EXPECT_FLOAT_EQ(ribbon[i].z, 0.0f);
        EXPECT_FLOAT_EQ(ribbon[i].u, expected[i].u);
        EXPECT_FLOAT_EQ(ribbon[i].v, expected[i].v);
        EXPECT_FLOAT_EQ(ribbon[i].nz, 1.0f);
    }
}

TEST_F(ConnectionManagerTest, WithoutAHeightTheRibbonLiesFlatOnThePath) {
    // With a height of 0 or less both edges fall onto the path, and v stays 0 where a division by
    // the height would have no use.
    for (const float height : {0.0f, -4.0f}) {
        SCOPED_TRACE(height);
        host.tuning.lightning_height = height;
        TestBoard board(RowLevel(2));
        const auto ribbon = Ribbon(*Connections().connections.at(0));
        // Steps by two, as vertices i and i + 1 are the two edges at one path point.
        for (size_t i = 0; i < ribbon.size(); i += 2) {
            EXPECT_FLOAT_EQ(ribbon[i].x, ribbon[i + 1].x);
            EXPECT_FLOAT_EQ(ribbon[i].y, ribbon[i + 1].y);
            EXPECT_FLOAT_EQ(ribbon[i].v, 0.0f);
        }
    }
}

TEST_F(ConnectionManagerTest, AFiredLightningPlaysOnceAndShowsUntilItsTimeRunsOut) {
    // 0.5 and 0.25 are exact in binary, so two updates bring the timer to exactly 0, the limit
    // case checked below.
    host.tuning.lightning_time = 0.5f;
    host.frameTime = 0.25f;
    TestBoard board(RowLevel(3));
    Connection& first = *Connections().connections[0];
    Connection& second = *Connections().connections[1];

    first.FireLightning();
    // Takes the timer down to 0.25, so that the 0.5 after the second firing can only come from a
    // fresh start.
    Connections().UpdateLightnings();
    first.FireLightning();
    EXPECT_FLOAT_EQ(first.lightningTimer, 0.5f) << "fired again: the time starts anew";
    EXPECT_EQ(Connections().lightnings, (std::vector<Connection*>{&first}));
    EXPECT_EQ(host.sounds.size(), 1u) << "no second sound";

    second.FireLightning();
    EXPECT_EQ(Connections().lightnings, (std::vector<Connection*>{&first, &second}));
    EXPECT_EQ(host.sounds.size(), 2u);
    EXPECT_FALSE(host.sounds.back().loop);

    Connections().UpdateLightnings();
    Connections().UpdateLightnings();
    EXPECT_FLOAT_EQ(first.lightningTimer, 0.0f);
    EXPECT_EQ(Connections().lightnings.size(), 2u) << "a time of exactly 0 still shows";
    // The third update takes both timers below 0, and only that removes the lightnings from the
    // list.
    Connections().UpdateLightnings();
    EXPECT_TRUE(Connections().lightnings.empty());

    first.FireLightning();
    // The list holds plain pointers to connections, so it has to be emptied when a new level
    // replaces them.
    Connections().BuildFromLevel(RowLevel(3).connections);
    EXPECT_TRUE(Connections().lightnings.empty()) << "a new level";
}

TEST_F(ConnectionManagerTest, ARecordNamingACellBeyondTheBoardIsSkipped) {
    TestBoard board(RowLevel(2));
    StderrCapture log;
    // The board has cells 0 and 1 only. The second record names cell 5 and is dropped with a
    // message, while the valid one before it is still built.
    Connections().BuildFromLevel({{0, 1, {}, {}, 0}, {1, 5, {}, {}, 0}});
    EXPECT_EQ(Connections().connections.size(), 1u);
    EXPECT_NE(log.Text().find("Connection between cells 1 and 5 skipped"), std::string::npos);
}

} // namespace
