/*
 * Loads the sample levels through the resource system and builds a real board from each, then
 * checks that its cells lie on the screen and that a move exists. A second test writes levels to
 * memory and loads them directly, to follow the window layout that a level names from loading to
 * unloading. The board code works through shared manager instances, so what a test reads from them
 * belongs to the board built last.
 */
#include "LevelFiles.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/ConnectionManager.h"
#include "board/LevelResource.h"
#include "board/LinkManager.h"
#include "board/support/BoardTest.h"
#include "board/support/TestBoard.h"
#include "core/Random.h"
#include "core/cMemoryStream.h"
#include "core/cStream.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The built game's "data" pack, mounted with the level type as the program registers it.
class SampleLevelsTest : public board_test::BoardTest {};

TEST_F(SampleLevelsTest, EverySampleLevelLoadsAndBuildsABoardWithAMove) {
    // The middle of the 1024 x 768 screen, against which the cell positions are checked below. It
    // has to be set before the board is built.
    host.tuning.level_position = {512.0f, 384.0f};
    for (const char* name :
         {"levels\\level_01", "levels\\level_02", "levels\\level_03", "levels\\level_04"}) {
        SCOPED_TRACE(name);
        const ResourceHandle<LevelResource> level(name);
        // The handle is tested before anything is read through it; a level that fails to load ends
        // the test here.
        ASSERT_TRUE(level);
        ASSERT_TRUE(level->IsLoaded());
        EXPECT_FALSE(level->links.empty());
        EXPECT_FALSE(level->moveLines.empty());

        // Built inside the loop, so each board is gone before the next level's board uses the same
        // managers.
        board_test::TestBoard board(LevelData{level->cells, level->connections, level->moveLines,
                                              level->links, level->layoutName, level->trailer});
        const auto& cells = CellManager::Instance()->cells;
        // Place takes an index into this list, so the count must match the level before the loop
        // runs.
        ASSERT_EQ(cells.size(), level->cells.size());
        // Blocked cells get no chip; the others get a random kind, so the check for a move does
        // not rest on one fixed layout of chips.
        for (uint32_t i = 0; i < cells.size(); ++i)
            if (!cells[i]->IsBlocked()) board.Place(i, static_cast<int32_t>(Random::RangeInt(0, 4)));
        for (const auto& cell : cells) {
            EXPECT_GT(cell->position.x, 0.0f);
            EXPECT_LT(cell->position.x, 1024.0f);
            EXPECT_GT(cell->position.y, 0.0f);
            EXPECT_LT(cell->position.y, 768.0f);
        }
        // The found move is read from hintConnection, not from the return value: with a move on
        // the board FindMove returns false and leaves a connection there.
        EXPECT_FALSE(LinkManager::Instance()->FindMove());
        EXPECT_NE(LinkManager::Instance()->hintConnection, nullptr);
    }
}

TEST_F(SampleLevelsTest, TheLayoutALevelNamesIsHeldWhileTheLevelIsLoaded) {
    LevelData written = board_test::RowLevel(3);
    for (const char* name : {"gui\\windows\\demo", "gui\\windows\\no_such_form", ""}) {
        SCOPED_TRACE(name);
        written.layoutName = name;
        const std::string bytes = LevelFileBytes(written);
        cSharedPtr<cStream> stream(new cMemoryStream);
        stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
        LevelResource level("levels\\with_layout", ResourceDataSource(stream, ""));
        // A layout that can't be found does not fail the level: Load succeeds for each name, the
        // name is kept, and only the handle stays unset.
        ASSERT_TRUE(level.Load());
        EXPECT_EQ(level.layoutName, name);
        EXPECT_EQ(static_cast<bool>(level.layout), std::string(name) == "gui\\windows\\demo");
        if (level.layout) {
            // One reference means that the level's own handle is what holds the layout, so
            // dropping it in Unload lets the layout go.
            EXPECT_EQ(level.layout->GetRefCount(), 1);
        }
        level.Unload();
        EXPECT_FALSE(level.layout);
    }
}

} // namespace
