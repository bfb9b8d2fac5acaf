#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ChipState.h"
#include "board/LevelResource.h"
#include "board/LinkManager.h"
#include "board/MoveLineManager.h"
#include "board/MovePath.h"
#include "board/support/BoardTest.h"
#include "board/support/TestBoard.h"
#include "core/Random.h"
#include "resources/ResourceHandle.h"
#include "support/StderrCapture.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

using board_test::BoardTest;
using board_test::RowLevel;
using board_test::TestBoard;
using Node = MoveLineManager::Node;

// Cells at the points, joined by straight connections, with the lines given.
LevelData Level(const std::vector<Vector2>& points, const std::vector<std::pair<uint32_t, uint32_t>>& joins,
                const std::vector<LevelCellList>& lines) {
    LevelData level;
    for (const Vector2& point : points) {
        LevelCellRecord cell;
        cell.x = point.x;
        cell.y = point.y;
        level.cells.push_back(cell);
    }
    for (const auto& [a, b] : joins)
        level.connections.push_back({a, b, {}, {}, 0});
    level.moveLines = lines;
    return level;
}

// The board of a level with its move lines built, the chip manager set up
// for it and spawning, and chips that move.
class MoveLineTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        host.tuning.chip_speed = 300.0f;
        host.tuning.chip_acceleration = 1500.0f;
        host.tuning.level_position = {512.0f, 384.0f};
    }

    void Start(const LevelData& level) {
        ChipManager::Instance()->SetupLevel(host.stage, level.cells.size());
        ChipManager::Instance()->spawning = true;
        board = std::make_unique<TestBoard>(level);
        Lines().Build(level.moveLines);
    }

    static MoveLineManager& Lines() { return *MoveLineManager::Instance(); }
    static Cell* CellAt(uint32_t index) { return CellManager::Instance()->cells.at(index).get(); }

    // Updates the chips until all are idle; false when they never are.
    static bool Settle(int limit = 1000) {
        for (int i = 0; i < limit; ++i) {
            ChipManager::Instance()->Update();
            if (ChipManager::Instance()->allIdle) return true;
        }
        return false;
    }

    // Refills and updates, a frame at a time, until every playable cell
    // holds a chip and all are idle; false when that never comes.
    static bool FillUntilStill(int limit = 2000) {
        for (int frame = 0; frame < limit; ++frame) {
            std::vector<Cell*> filled;
            Lines().Refill(filled);
            ChipManager::Instance()->Update();
            CellManager::Instance()->UpdateFlags();
            if (!CellManager::Instance()->lacksChip && ChipManager::Instance()->allIdle &&
                !ChipManager::Instance()->reshuffling)
                return true;
        }
        return false;
    }

    static std::vector<Cell*> Cells(const std::vector<uint32_t>& indices) {
        std::vector<Cell*> cells;
        for (const uint32_t index : indices)
            cells.push_back(CellAt(index));
        return cells;
    }

    static void ExpectAt(const Vector3& point, const Vector2& expected) {
        EXPECT_NEAR(point.x, expected.x, 0.001f);
        EXPECT_NEAR(point.y, expected.y, 0.001f);
    }

    std::unique_ptr<TestBoard> board;
};

TEST_F(MoveLineTest, LinesFromOneCellMergeIntoOneTree) {
    Start(Level({{0, 0}, {0, 40}, {0, 80}, {40, 80}}, {{0, 1}, {1, 2}, {1, 3}}, {{0, 1, 2}, {0, 1, 3}}));
    ASSERT_EQ(Lines().roots.size(), 1u);
    const Node& root = *Lines().roots[0];
    EXPECT_EQ(root.cell, CellAt(0));
    ASSERT_EQ(root.children.size(), 1u);
    const Node& middle = *root.children[0];
    EXPECT_EQ(middle.cell, CellAt(1));
    EXPECT_EQ(middle.parent, &root);
    ASSERT_EQ(middle.children.size(), 2u);
    EXPECT_EQ(middle.children[0]->cell, CellAt(2));
    EXPECT_EQ(middle.children[1]->cell, CellAt(3));
    EXPECT_EQ(middle.children[1]->depth, 2u);

    ASSERT_EQ(Lines().entries.size(), 1u);
    const MoveLineManager::Entry& entry = Lines().entries[0];
    EXPECT_EQ(entry.root, &root);
    EXPECT_FLOAT_EQ(entry.spacing.x, 0.0f);
    EXPECT_FLOAT_EQ(entry.spacing.y, -40.0f) << "from the first child to the root, the connection's length";
    ExpectAt({entry.firstChildPosition.x, entry.firstChildPosition.y, 0.0f}, CellAt(1)->position);

    ASSERT_EQ(Lines().linePaths.size(), 2u);
    const MovePath& second = *Lines().linePaths[1];
    ExpectAt(second.points.front(), CellAt(0)->position);
    ExpectAt(second.points.back(), CellAt(3)->position);
    EXPECT_NEAR(second.length, 40.0f + 40.0f * std::sqrt(2.0f), 0.01f);
}

TEST_F(MoveLineTest, LinesFromTwoCellsMakeTwoTreesThatShareACell) {
    Start(Level({{0, 0}, {0, 40}, {0, 80}, {40, 80}, {200, 200}, {40, 0}}, {{0, 1}, {1, 2}, {1, 3}, {5, 1}},
                {{0, 1, 2}, {5, 1, 3}}));
    ASSERT_EQ(Lines().roots.size(), 2u);
    EXPECT_EQ(Lines().roots[0]->cell, CellAt(0));
    EXPECT_EQ(Lines().roots[1]->cell, CellAt(5));
    EXPECT_EQ(Lines().roots[0]->children[0]->cell, CellAt(1));
    EXPECT_EQ(Lines().roots[1]->children[0]->cell, CellAt(1));
    EXPECT_EQ(Lines().roots[1]->children[0]->children[0]->cell, CellAt(3));
    EXPECT_EQ(Lines().entries.size(), 2u);
}

TEST_F(MoveLineTest, ALineNamingACellBeyondTheCellsIsLeftOutAndAMissingConnectionIsSkipped) {
    LevelData level = RowLevel(3);
    level.moveLines = {{0, 1, 9}, {0, 2}};
    StderrCapture capture;
    Start(level);
    EXPECT_NE(capture.Text().find("Move line 0 names cell 9 of 3; the line is left out"), std::string::npos);
    EXPECT_NE(capture.Text().find("Move line 1: no connection joins its cells 0 and 1"), std::string::npos);
    ASSERT_EQ(Lines().linePaths.size(), 2u);
    EXPECT_TRUE(Lines().linePaths[0]->points.empty());
    ASSERT_EQ(Lines().roots.size(), 1u);
    EXPECT_EQ(Lines().roots[0]->children.at(0)->cell, CellAt(2));
    std::vector<Cell*> filled;
    Lines().Refill(filled);
    EXPECT_EQ(filled, Cells({2, 0}));
    EXPECT_TRUE(Settle());
}

// The deepest cell first; the new chips start at the root, one spacing
// further out each, hidden until they pass the root.
TEST_F(MoveLineTest, ARefillOfAnEmptyTreeFillsTheDeepestCellFirst) {
    Start(RowLevel(4));
    const MoveLineManager::Entry& entry = Lines().entries.at(0);
    const Vector2 root = entry.rootPosition;
    EXPECT_FLOAT_EQ(entry.spacing.x, -40.0f);

    Random::Reset();
    std::vector<Cell*> filled{CellAt(2)};
    Lines().Refill(filled);
    EXPECT_EQ(filled, Cells({2, 3, 1, 0})) << "once each";
    EXPECT_EQ(Random::GetDrawCount(), 4u) << "one kind each, no chances";
    for (uint32_t k = 0; k < 4; ++k) {
        const Chip* chip = CellAt(3 - k)->chip;
        ASSERT_NE(chip, nullptr);
        ExpectAt(chip->GetPosition(), {root.x - 40.0f * static_cast<float>(k), root.y});
        EXPECT_FALSE(chip->IsShown());
        EXPECT_EQ(chip->GetStateType(), ChipState::kMove);
    }

    // One frame at 300 + 1500 x 0.02 units per second: each chip has left
    // its spawn point towards the root, none has come from the origin. The
    // root's own chip has no way to go but its spawn point and is in place.
    ChipManager::Instance()->Update();
    for (uint32_t k = 0; k < 3; ++k)
        ExpectAt(CellAt(3 - k)->chip->GetPosition(), {root.x - 40.0f * static_cast<float>(k) + 6.6f, root.y});
    ExpectAt(CellAt(0)->chip->GetPosition(), root);
    ASSERT_TRUE(Settle());
    for (uint32_t i = 0; i < 4; ++i) {
        ExpectAt(CellAt(i)->chip->GetPosition(), CellAt(i)->position);
        EXPECT_TRUE(CellAt(i)->chip->IsShown());
    }
    EXPECT_EQ(LinkManager::Instance()->CountMatches(false), 0);
}

TEST_F(MoveLineTest, TheSpawnPointIsPushedPastChipsStillEntering) {
    Start(RowLevel(4));
    std::vector<Cell*> filled;
    Lines().Refill(filled);
    const MoveLineManager::Entry& entry = Lines().entries.at(0);
    Lines().Refill(filled);
    // Past the three chips bound for cells 3, 2 and 1. The root's own chip
    // has a path of its spawn point alone, whose marked points count as passed.
    EXPECT_FLOAT_EQ(entry.spawnPoint.x, entry.rootPosition.x - 3 * 40.0f);
    EXPECT_EQ(filled.size(), 4u);
    ASSERT_TRUE(Settle());
    Lines().Refill(filled);
    EXPECT_FLOAT_EQ(entry.spawnPoint.x, entry.rootPosition.x) << "nothing entering";
}

TEST_F(MoveLineTest, WithSpawningOffARefillOnlyResetsTheSpawnPoints) {
    Start(RowLevel(4));
    ChipManager::Instance()->spawning = false;
    Lines().entries[0].spawnPoint = {1.0f, 2.0f};
    Random::Reset();
    std::vector<Cell*> filled;
    Lines().Refill(filled);
    EXPECT_TRUE(filled.empty());
    EXPECT_EQ(Random::GetDrawCount(), 0u);
    EXPECT_FLOAT_EQ(Lines().entries[0].spawnPoint.x, Lines().entries[0].rootPosition.x);
    for (uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(CellAt(i)->chip, nullptr);
}

// Tree 0 waits for the chip still moving in its cell 2, while tree 1 moves
// its chips down and makes one new chip at the top.
TEST_F(MoveLineTest, ATreeWaitsForAMovingChipAndAddsNoneOfItsCells) {
    LevelData level = RowLevel(8);
    level.moveLines = {{0, 1, 2, 3}, {4, 5, 6, 7}};
    Start(level);
    std::vector<Cell*> filled;
    Lines().Refill(filled);
    ASSERT_EQ(filled.size(), 8u);
    ASSERT_TRUE(Settle());

    CellAt(3)->chip->Release();
    CellAt(7)->chip->Release();
    Chip* moving = CellAt(2)->chip;
    auto away = std::make_unique<MovePath>(false);
    away->SetLine({CellAt(2)->position.x, CellAt(2)->position.y, 0.0f},
                  {CellAt(2)->position.x, CellAt(2)->position.y + 400.0f, 0.0f});
    moving->StartMove(std::move(away), {}, {}, false);
    const std::vector<Chip*> before{CellAt(4)->chip, CellAt(5)->chip, CellAt(6)->chip};

    filled.clear();
    Lines().Refill(filled);
    EXPECT_EQ(filled, Cells({7, 6, 5, 4}));
    const Node& waiting = *Lines().roots[0]->children[0]->children[0]->children[0];
    EXPECT_EQ(waiting.cell, CellAt(3));
    EXPECT_EQ(waiting.awaited, moving);
    EXPECT_EQ(CellAt(3)->chip, nullptr);
    EXPECT_EQ(CellAt(5)->chip, before[0]);
    EXPECT_EQ(CellAt(6)->chip, before[1]);
    EXPECT_EQ(CellAt(7)->chip, before[2]);

    ASSERT_TRUE(Settle());
    filled.clear();
    Lines().Refill(filled);
    EXPECT_EQ(filled, Cells({3, 2, 1, 0}));
    EXPECT_EQ(waiting.awaited, nullptr);
    EXPECT_EQ(CellAt(3)->chip, moving);
    ASSERT_TRUE(Settle());
    for (uint32_t i = 0; i < 8; ++i)
        ExpectAt(CellAt(i)->chip->GetPosition(), CellAt(i)->position);
}

TEST_F(MoveLineTest, ANewKindNeverCompletesARunUnlessEveryKindWould) {
    Start(RowLevel(3));
    board->Place(0, 2);
    board->Place(2, 2);
    for (int i = 0; i < 50; ++i) {
        const uint64_t before = Random::GetDrawCount();
        const int32_t kind = Lines().ChooseNewKind(*CellAt(1));
        EXPECT_NE(kind, 2);
        EXPECT_GE(kind, 0);
        EXPECT_LT(kind, 5);
        EXPECT_EQ(Random::GetDrawCount() - before, 1u);
    }

    // A centre cell with a link for every kind through it and two chips of that kind.
    std::vector<Vector2> points{{0, 0}};
    std::vector<std::pair<uint32_t, uint32_t>> joins;
    LevelData star;
    for (uint32_t k = 0; k < 5; ++k) {
        const float angle = 0.6f * static_cast<float>(k);
        points.push_back({40.0f * std::cos(angle), 40.0f * std::sin(angle)});
        points.push_back({-40.0f * std::cos(angle), -40.0f * std::sin(angle)});
        joins.push_back({2 * k + 1, 0});
        joins.push_back({0, 2 * k + 2});
    }
    star = Level(points, joins, {});
    for (uint32_t k = 0; k < 5; ++k)
        star.links.push_back({2 * k + 1, 0, 2 * k + 2});
    Start(star);
    for (uint32_t k = 0; k < 5; ++k) {
        board->Place(2 * k + 1, static_cast<int32_t>(k));
        board->Place(2 * k + 2, static_cast<int32_t>(k));
    }
    Random::Reset();
    const auto expected = static_cast<int32_t>(Random::Next() % 5);
    Random::Reset();
    EXPECT_EQ(Lines().ChooseNewKind(*CellAt(0)), expected);
    EXPECT_EQ(Random::GetDrawCount(), 1u);
}

// The values on the board, sorted.
std::vector<ChipItemValues> BoardValues() {
    std::vector<ChipItemValues> values;
    for (const auto& cell : CellManager::Instance()->cells)
        if (cell->chip != nullptr) values.push_back(cell->chip->items);
    std::sort(values.begin(), values.end());
    return values;
}

// A full board reshuffled: the refill waits while chips fly off, then brings
// every saved entry back, as the mode changed it.
TEST_F(MoveLineTest, EveryModeOfReshuffleBringsEverySavedEntryBack) {
    host.stage = {3, 3, 3, 3};
    host.powerUpLevels = {2, 2, 2};
    for (const int32_t mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        LevelData level = RowLevel(24);
        level.links.clear(); // no runs: the chips stay as they come
        level.moveLines = {
            {0, 1, 2, 3, 4, 5}, {6, 7, 8, 9, 10, 11}, {12, 13, 14, 15, 16, 17}, {18, 19, 20, 21, 22, 23}};
        Start(level);
        std::vector<Cell*> filled;
        Lines().Refill(filled);
        ASSERT_TRUE(Settle());
        ChipManager& chips = *ChipManager::Instance();
        chips.Reshuffle(mode);
        std::vector<ChipItemValues> saved = chips.freeItems;
        std::sort(saved.begin(), saved.end());
        ASSERT_EQ(saved.size(), 24u);
        filled.clear();
        Lines().Refill(filled);
        EXPECT_TRUE(filled.empty()) << "no tree fills while chips fly off";
        ASSERT_TRUE(FillUntilStill());
        EXPECT_EQ(BoardValues(), saved);
        EXPECT_TRUE(chips.freeItems.empty());
    }
}

// Every sample level from empty, with the limits its stage has in the
// sample configuration, until the board is full and still: no run is left,
// every chip sits in its own cell. Then the end of play, and the next level
// on the same pool.
TEST_F(MoveLineTest, EverySampleLevelFillsFromEmptyWithoutARun) {
    struct Case {
        const char* name;
        BoardStage stage; // keys_count, ice, tough, stone
    };
    const Case cases[] = {{"levels\\level_01", {3, 2, 1, 2}},
                          {"levels\\level_02", {2, 3, 2, 1}},
                          {"levels\\level_03", {4, 4, 3, 1}},
                          {"levels\\level_04", {5, 5, 4, 3}}};
    std::array<int, 4> made{}; // stones, then by item slot: keys, tough, ice
    for (const auto& [name, stage] : cases) {
        SCOPED_TRACE(name);
        host.stage = stage;
        const ResourceHandle<LevelResource> resource(name);
        ASSERT_TRUE(resource && resource->IsLoaded());
        Start(LevelData{resource->cells, resource->connections, resource->moveLines, resource->links,
                        resource->layoutName, resource->trailer});
        ASSERT_TRUE(FillUntilStill());
        EXPECT_EQ(LinkManager::Instance()->CountMatches(false), 0);
        std::set<const Chip*> chips;
        for (const auto& cell : CellManager::Instance()->cells) {
            if (cell->IsBlocked()) continue;
            EXPECT_TRUE(chips.insert(cell->chip).second) << "a chip in two cells";
            ExpectAt(cell->chip->GetPosition(), cell->position);
            EXPECT_EQ(cell->chip->cell, cell.get());
            made[0] += cell->chip->GetKind() == Chip::kStoneKind ? 1 : 0;
            for (const int slot : {Chip::kKey, Chip::kTough, Chip::kIce})
                made[static_cast<size_t>(slot)] += cell->chip->GetItemValue(slot) != 0 ? 1 : 0;
        }
        ChipManager::Instance()->ClearChips();
    }
    for (size_t slot = 0; slot < 4; ++slot)
        EXPECT_GT(made[slot], 0) << "no chip of sort " << slot << " was made"; // stone, key, tough, ice
}

} // namespace
