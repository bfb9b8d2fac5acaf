// The board's match questions on a 12 x 12 board with 24 row and column
// links and 4 rings (the sample level "levels\level_03"), filled so that no
// swap makes a run: the move search then tries every connection. Aims: below
// 100 us per FindMove and below 20 us per CountMatches, in the CPU column.
// The refill of the same board from empty, every chip made and entering,
// below 0.5 ms; the kind of a new chip in a full board, below 1 us.
// And the sand gauge's frame with 60 deposits landing at once: below 0.5 ms.
#include "LevelFiles.h"
#include "Program.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ConnectionManager.h"
#include "board/LinkManager.h"
#include "board/MoveLineManager.h"
#include "board/Sand.h"
#include "board/support/SandPanel.h"
#include "core/Singletone.h"
#include "core/cConfig.h"
#include "support/HeadlessBackend.h"
#include "support/ProgramFolders.h"
#include <algorithm>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// The program started headless and the sample level built with chips of
// kind (row + 2 column) mod 5, which leave no move; the chips live as long
// as the board.
class Board {
public:
    explicit Board(benchmark::State& state) {
        ResetHeadlessBackend();
        cConfig::Instance()->SetProperty("exe_directory", BOARD_BENCH_GAME_DIR);
        if (!StartProgram()) {
            state.SkipWithError("the program did not start");
            return;
        }
        level = ReadLevel();
        CellManager::Instance()->Build(level.cells, BoardStage{});
        ConnectionManager::Instance()->BuildFromLevel(level.connections);
        LinkManager::Instance()->BuildFromLevel(level.links);
        CellManager::Instance()->LinkNeighbours();
        const auto& cells = CellManager::Instance()->cells;
        const int columns = 12;
        for (size_t i = 0, slot = 0; slot < 144; ++slot) {
            const int row = static_cast<int>(slot) / columns;
            const int column = static_cast<int>(slot) % columns;
            if ((row == 0 || row == 11) && (column == 0 || column == 11)) continue; // the blocked corners
            m_chips.push_back(std::make_unique<Chip>());
            m_chips.back()->SetItemValue(Chip::kKind, (row + 2 * column) % 5);
            cells.at(i++)->SetChip(m_chips.back().get());
        }
        m_ready = LinkManager::Instance()->links.size() == 28 && LinkManager::Instance()->FindMove();
        if (!m_ready) state.SkipWithError("the board is not the one measured: 28 links and no move");
    }
    ~Board() { SingletoneBase::DestroyAll(); }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    [[nodiscard]] bool Ready() const { return m_ready; }

    static LevelData ReadLevel() {
        std::ifstream file(BOARD_BENCH_LEVEL);
        std::stringstream text;
        text << file.rdbuf();
        return ParseLevelText(text.str(), BOARD_BENCH_LEVEL);
    }

    LevelData level;

private:
    std::vector<std::unique_ptr<Chip>> m_chips;
    bool m_ready = false;
};

void FindMoveWithoutAMove(benchmark::State& state) {
    const ProgramFolders folders("board_bench");
    const Board board(state);
    if (!board.Ready()) return;
    for (auto _ : state)
        benchmark::DoNotOptimize(LinkManager::Instance()->FindMove());
}
BENCHMARK(FindMoveWithoutAMove)->Unit(benchmark::kMicrosecond);

void CountMatches(benchmark::State& state) {
    const ProgramFolders folders("board_bench");
    const Board board(state);
    if (!board.Ready()) return;
    for (auto _ : state)
        benchmark::DoNotOptimize(LinkManager::Instance()->CountMatches(false));
}
BENCHMARK(CountMatches)->Unit(benchmark::kMicrosecond);

// The test chips go and the chip manager's pool fills the board, one new
// chip per cell, each choosing its kind and entering along its move line.
void RefillAnEmptyBoard(benchmark::State& state) {
    const ProgramFolders folders("board_bench");
    Board board(state);
    if (!board.Ready()) return;
    for (const auto& cell : CellManager::Instance()->cells)
        cell->SetChip(nullptr);
    MoveLineManager::Instance()->Build(board.level.moveLines);
    ChipManager& chips = *ChipManager::Instance();
    const auto& cells = CellManager::Instance()->cells;
    const auto playable = static_cast<size_t>(
        std::count_if(cells.begin(), cells.end(), [](const auto& cell) { return !cell->IsBlocked(); }));
    std::vector<Cell*> filled;
    for (auto _ : state) {
        state.PauseTiming();
        chips.SetupLevel(BoardStage{3, 3, 3, 3}, cells.size());
        chips.spawning = true;
        filled.clear();
        state.ResumeTiming();
        MoveLineManager::Instance()->Refill(filled);
    }
    if (filled.size() != playable) state.SkipWithError("the board was not filled");
}
BENCHMARK(RefillAnEmptyBoard)->Unit(benchmark::kMicrosecond);

void ChooseNewKind(benchmark::State& state) {
    const ProgramFolders folders("board_bench");
    const Board board(state);
    if (!board.Ready()) return;
    const Cell& middle = *CellManager::Instance()->cells.at(5 * 12 + 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(MoveLineManager::Instance()->ChooseNewKind(middle));
}
BENCHMARK(ChooseNewKind)->Unit(benchmark::kNanosecond);

// The default sand factors and a gauge of 400 x 60 units under the board.
class SandHost : public BoardHost {
public:
    [[nodiscard]] GUIWindow* GetSandAnchor() const override { return anchor; }
    [[nodiscard]] float GetFrameTime() const override { return 0.02f; }
    void PlaySound(const ResourceHandle<cSoundResource>& /*sound*/, bool /*loop*/) override {}

    GUIWindow* anchor = nullptr;
};

// One frame of the sand in which 60 scored chips' sand lands, 0.015 of the
// full height each (the gauge goes from empty to 0.9 and pays nothing),
// spread unevenly over the width; their grains start falling too. Reports
// the slope limit's passes in that frame.
void SandUpdateWithSixtyDeposits(benchmark::State& state) {
    const ProgramFolders folders("board_bench");
    ResetHeadlessBackend();
    cConfig::Instance()->SetProperty("exe_directory", BOARD_BENCH_GAME_DIR);
    if (!StartProgram()) {
        state.SkipWithError("the program did not start");
        return;
    }
    {
        const board_test::SandPanel panel({512.0f, 100.0f}, {400.0f, 60.0f});
        SandHost host;
        host.anchor = panel.anchor;
        BoardHost::Register(&host);
        Sand& sand = *Sand::Instance();
        int64_t passes = 0;
        for (auto _ : state) {
            state.PauseTiming();
            sand.Reset();
            for (int j = 0; j < 60; ++j)
                sand.AddDust({312.0f + static_cast<float>((j * 37) % 60) * (400.0f / 59.0f), 50.0f, 0.0f},
                             0.015f);
            state.ResumeTiming();
            sand.Update(0.02f);
            passes += sand.GetRelaxPasses();
        }
        state.counters["relax_passes"] =
            benchmark::Counter(static_cast<double>(passes), benchmark::Counter::kAvgIterations);
        BoardHost::Forget(&host);
    }
    SingletoneBase::DestroyAll();
}
BENCHMARK(SandUpdateWithSixtyDeposits)->Unit(benchmark::kMicrosecond);

} // namespace
