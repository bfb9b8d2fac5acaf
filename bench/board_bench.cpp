// The board's match questions on a 12 x 12 board with 24 row and column
// links and 4 rings (the sample level "levels\level_03"), filled so that no
// swap makes a run: the move search then tries every connection. Aims: below
// 100 us per FindMove and below 20 us per CountMatches, in the CPU column.
// The refill of the same board from empty, every chip made and entering,
// below 0.5 ms; the kind of a new chip in a full board, below 1 us.
// And the sand gauge's frame with 60 deposits landing at once: below 0.5 ms.
// The move cycle on the same level: the hinted swap clicked and the board
// played to rest; per frame at most 100 us on average and 1 ms at most, and
// no allocation on an idle frame.
#include "LevelFiles.h"
#include "Program.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"
#include "board/ExplosionManager.h"
#include "board/LinkManager.h"
#include "board/MoveLineManager.h"
#include "board/Sand.h"
#include "board/Selector.h"
#include "board/support/SandPanel.h"
#include "core/Singletone.h"
#include "core/cConfig.h"
#include "gui/GUICursor.h"
#include "gui/GUISystem.h"
#include "input/InputManager.h"
#include "platform/headless/HeadlessInput.h"
#include "support/HeadlessBackend.h"
#include "support/ProgramFolders.h"
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <sstream>
#include <vector>

// Every allocation of the program is counted, so a frame's can be told.
namespace {
std::atomic<uint64_t> g_allocations{0};
} // namespace

// The replaced pair is malloc and free throughout; GCC sees only the
// inlined halves and takes them for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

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

// The game's tuning at 60 frames a second, with every power-up bought.
class MoveCycleHost : public BoardHost {
public:
    explicit MoveCycleHost(const BoardTuning& tuning) : m_tuning(tuning) {}
    [[nodiscard]] const BoardTuning& GetTuning() const override { return m_tuning; }
    [[nodiscard]] float GetFrameTime() const override { return 1.0f / 60.0f; }
    [[nodiscard]] int32_t GetPowerUpLevel(int32_t /*index*/) const override { return 4; }
    [[nodiscard]] float GetUpgradeValue(int32_t /*index*/) const override { return 100.0f; }

private:
    BoardTuning m_tuning;
};

// One frame of play in the play screen's order, the cursor read first.
void PlayFrame() {
    InputManager::Instance()->Update(1.0f / 60.0f);
    if (GUICursor* cursor = GUISystem::Instance()->GetCursor(); cursor != nullptr) cursor->Update();
    CellManager::Instance()->UpdateFlags();
    ChipManager::Instance()->Update();
    Selector::Instance()->Update();
    ExplosionManager::Instance()->Update();
    ConnectionManager::Instance()->UpdateLightnings();
}

bool BoardAtRest() {
    const CellManager& cells = *CellManager::Instance();
    const ChipManager& chips = *ChipManager::Instance();
    return Selector::Instance()->IsIdle() && chips.allIdle && cells.allChipsIdle && !cells.lacksChip &&
           !chips.reshuffling && chips.explosions.empty();
}

void PressOn(const Cell& cell, bool down) {
    platform::headless::SetCursorPos(static_cast<int32_t>(std::lround(cell.position.x)),
                                     static_cast<int32_t>(std::lround(767.0f - cell.position.y)));
    platform::headless::SetMouseButton(0, down);
}

struct FrameTimes {
    double total = 0.0; // microseconds
    double max = 0.0;
    uint64_t frames = 0;
    uint64_t allocations = 0;
    uint64_t slow = 0; // frames above 1 ms

    void Run() {
        const uint64_t before = g_allocations.load(std::memory_order_relaxed);
        const auto start = std::chrono::steady_clock::now();
        PlayFrame();
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        total += us;
        max = std::max(max, us);
        if (us > 1000.0) ++slow;
        ++frames;
    }
};

// The hinted swap clicked (a board without a move reshuffles by itself),
// then frames until the board is at rest.
void PlayMove(FrameTimes& times) {
    if (!LinkManager::Instance()->FindMove()) {
        const Connection& hint = *LinkManager::Instance()->hintConnection;
        for (int c = 0; c < 2; ++c) {
            PressOn(*hint.GetCell(c), true);
            times.Run();
            PressOn(*hint.GetCell(c), false);
            times.Run();
        }
    }
    for (int i = 0; i < 5000 && !BoardAtRest(); ++i)
        times.Run();
}

void MoveCycle(benchmark::State& state) {
    const ProgramFolders folders("board_bench");
    Board board(state);
    if (!board.Ready()) return;
    MoveCycleHost host(BoardHost::Get().GetTuning());
    BoardHost::Register(&host);
    for (const auto& cell : CellManager::Instance()->cells)
        cell->SetChip(nullptr);
    const auto& cells = CellManager::Instance()->cells;
    ChipManager::Instance()->SetupLevel(BoardStage{3, 3, 3, 3}, cells.size());
    MoveLineManager::Instance()->Build(board.level.moveLines);
    ChipManager::Instance()->spawning = true;
    Selector& selector = *Selector::Instance();
    for (int i = 0; i < 2000; ++i) {
        CellManager::Instance()->UpdateFlags();
        ChipManager::Instance()->Update();
        if (selector.UpdateRefill() && !CellManager::Instance()->lacksChip) break;
    }
    selector.ResetForLevel();
    FrameTimes times;
    for (int i = 0; i < 2000 && !BoardAtRest(); ++i)
        times.Run();
    // The first moves make the effects' copies that later ones reuse.
    for (int move = 0; move < 10; ++move)
        PlayMove(times);
    times = {};
    uint64_t moves = 0;
    for (auto _ : state) {
        PlayMove(times);
        ++moves;
    }
    FrameTimes idle;
    for (int i = 0; i < 100; ++i)
        idle.Run();
    BoardHost::Forget(&host);
    const double frames = static_cast<double>(std::max<uint64_t>(times.frames, 1));
    state.counters["frame_mean_us"] = times.total / frames;
    state.counters["frame_max_us"] = times.max;
    state.counters["frames_over_1ms"] = static_cast<double>(times.slow);
    state.counters["frames_per_move"] = frames / static_cast<double>(std::max<uint64_t>(moves, 1));
    state.counters["allocs_per_frame"] = static_cast<double>(times.allocations) / frames;
    state.counters["idle_frame_allocs"] = static_cast<double>(idle.allocations) / 100.0;
}
BENCHMARK(MoveCycle)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace
