/*
 * Drives single chips through their public calls and checks the counters, layers, draws and state
 * numbers that result. SetItemValue moves the ChipManager counters at once, while the layers
 * follow on a Refresh or RefreshLayers. What is drawn is read from the headless GPU's record, of
 * which only the entries added since a remembered size count. The counters, the selector and the
 * clock are shared singletons, so the tests reset them or compare differences where an earlier
 * step could show through.
 */
#include "app/cTimerManager.h"
#include "board/Cell.h"
#include "board/Chip.h"
#include "board/ChipLayers.h"
#include "board/ChipManager.h"
#include "board/MovePath.h"
#include "board/Selector.h"
#include "board/support/BoardTest.h"
#include "board/support/TestBoard.h"
#include "core/Random.h"
#include "e2e/gl/GlTestSupport.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/NullGpuControl.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using board_test::BoardTest;

// The two numbers of a counter that change as chips change; the limit is left out. The defaulted
// comparison lets one expectation check both.
struct Counts {
    int32_t onBoard = 0;
    int32_t created = 0;
    bool operator==(const Counts&) const = default;
};

Counts Of(const ChipCounter& counter) {
    return {counter.onBoard, counter.created};
}

class ChipTest : public BoardTest {
protected:
    // A chip in use at (100, 200).
    static std::unique_ptr<Chip> MakeChip(int32_t kind, bool hint = false) {
        auto chip = std::make_unique<Chip>(hint);
        chip->Init({100.0f, 200.0f}, kind);
        chip->SetShown(true);
        return chip;
    }

    // The draws one Render makes, as the widest x of each drawn quad.
    static std::vector<float> DrawWidths(Chip& chip) {
        gl_test::BeginGuiFrame();
        // The record also holds earlier draws, so its size marks where those of this Render begin.
        const size_t before = platform::headless::GpuDraws().size();
        chip.Render();
        RenderManager::Instance()->GetRenderSystem().EndScene();
        std::vector<float> widths;
        const auto& draws = platform::headless::GpuDraws();
        for (size_t i = before; i < draws.size(); ++i) {
            // The vertices are relative to the chip's centre: a chip at x 100 still gives 24, half
            // its width. Starting from 0 is enough, as a centred quad reaches to the right of it.
            float widest = 0.0f;
            for (const auto& vertex : draws[i].vertices)
                widest = std::max(widest, vertex.x);
            widths.push_back(widest);
        }
        return widths;
    }
};

TEST_F(ChipTest, ItemValuesKeepTheCountersInStep) {
    struct Case {
        const char* name;
        std::function<void(Chip&)> change;
        // A pointer to member lets each row name the counter to read from the manager after its
        // change.
        ChipCounter ChipManager::*counter;
        Counts expected;
    };
    const std::vector<Case> cases{
        {"a stone", [](Chip& c) { c.SetItemValue(Chip::kKind, 9); }, &ChipManager::stoneCounter, {1, 1}},
        {"a stone turned colour",
         [](Chip& c) {
             c.SetItemValue(Chip::kKind, 9);
             // Turning back into a colour lowers onBoard but not created, hence {0, 1}. A third
             // change to a stone then gives {1, 2}.
             c.SetItemValue(Chip::kKind, 2);
         },
         &ChipManager::stoneCounter,
         {0, 1}},
        {"a stone again",
         [](Chip& c) {
             c.SetItemValue(Chip::kKind, 9);
             c.SetItemValue(Chip::kKind, 2);
             c.SetItemValue(Chip::kKind, 9);
         },
         &ChipManager::stoneCounter,
         {1, 2}},
        {"the same value twice",
         [](Chip& c) {
             c.SetItemValue(Chip::kIce, 1);
             // The counter follows changes of the value, not calls, so the repeated 1 adds
             // nothing.
             c.SetItemValue(Chip::kIce, 1);
         },
         &ChipManager::iceCounter,
         {1, 1}},
        {"tough", [](Chip& c) { c.SetItemValue(Chip::kTough, 1); }, &ChipManager::toughCounter, {1, 1}},
        {"a double key made single",
         [](Chip& c) {
             c.SetItemValue(Chip::kKey, 2);
             // A double key counts as one: setting 2 gives {1, 1}, and going down to 1 already
             // takes it off the board count. Going on to 0, as in the next row, must then stop at
             // 0 and not reach -1.
             c.SetItemValue(Chip::kKey, 1);
         },
         &ChipManager::keyCounter,
         {0, 1}},
        {"then none, not below 0",
         [](Chip& c) {
             c.SetItemValue(Chip::kKey, 2);
             c.SetItemValue(Chip::kKey, 1);
             c.SetItemValue(Chip::kKey, 0);
         },
         &ChipManager::keyCounter,
         {0, 1}},
        {"a key released twice",
         [](Chip& c) {
             c.SetItemValue(Chip::kKey, 1);
             c.SetItemValue(Chip::kKey, 0);
             c.SetItemValue(Chip::kKey, 1);
             // The counts run {1, 1}, {0, 1}, {1, 2} over the three sets, and this release makes
             // them {0, 2}. The second release finds no key left to take off.
             c.Release();
             c.Release();
         },
         &ChipManager::keyCounter,
         {0, 2}},
        {"all five at once count nothing",
         [](Chip& c) {
             // Setting all the values in one call bypasses the counters, even for a stone with a
             // key, ice and toughness.
             c.SetItemValues({9, 1, 1, 1, 0});
         },
         &ChipManager::stoneCounter,
         {0, 0}},
        {"the bomb is not counted",
         [](Chip& c) { c.SetItemValue(Chip::kBomb, 2); },
         &ChipManager::keyCounter,
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChipManager* manager = ChipManager::Instance();
        // The manager outlives the cases, so without this reset the counts of one row would add to
        // the next.
        for (ChipCounter* counter :
             {&manager->stoneCounter, &manager->iceCounter, &manager->toughCounter, &manager->keyCounter})
            *counter = {};
        const auto chip = MakeChip(1);
        c.change(*chip);
        EXPECT_EQ(Of(manager->*c.counter), c.expected);
    }
}

TEST_F(ChipTest, UncountLowersBothCountsNotBelowZero) {
    // The values are onBoard 2, created 1 and limit 5. Unlike a value set back to 0, Uncount
    // lowers created as well: {2, 1} becomes {1, 0} and then {0, 0}, with the limit untouched.
    ChipCounter counter{2, 1, 5, 0};
    ChipManager::Uncount(counter);
    EXPECT_EQ(Of(counter), (Counts{1, 0}));
    ChipManager::Uncount(counter);
    EXPECT_EQ(Of(counter), (Counts{0, 0}));
    EXPECT_EQ(counter.limit, 5);
}

TEST_F(ChipTest, EachItemShowsItsLayerAndAClearedOneStaysHidden) {
    // Item values and layers are numbered apart: key, ice, tough and bomb show in layers 2 to 5.
    // Layer 1 is the chip itself, and layer 0 is a second way to the key layer.
    struct Case {
        int slot;
        int layerSlot;
    };
    for (const Case c :
         {Case{Chip::kKey, 2}, Case{Chip::kIce, 3}, Case{Chip::kTough, 4}, Case{Chip::kBomb, 5}}) {
        SCOPED_TRACE(c.layerSlot);
        const auto chip = MakeChip(1);
        for (int slot = 2; slot < Chip::kLayerSlots; ++slot)
            EXPECT_EQ(chip->GetLayer(slot), nullptr) << "made on demand";
        ASSERT_NE(chip->GetLayer(1), nullptr);
        EXPECT_TRUE(chip->GetLayer(1)->IsVisible());
        chip->SetItemValue(c.slot, 1);
        chip->Refresh();
        ChipItem* layer = chip->GetLayer(c.layerSlot);
        ASSERT_NE(layer, nullptr);
        EXPECT_TRUE(layer->IsVisible());
        EXPECT_EQ(chip->GetLayer(0), c.layerSlot == 2 ? layer : nullptr) << "slot 0 is the key layer again";
        chip->SetItemValue(c.slot, 0);
        // Clearing a value hides its layer but does not delete it, so the pointer taken above
        // stays usable and the next item can use the same layer.
        chip->RefreshLayers();
        EXPECT_EQ(chip->GetLayer(c.layerSlot), layer) << "kept";
        EXPECT_FALSE(layer->IsVisible());
    }
}

TEST_F(ChipTest, TheMainLayerShowsTheColourFrameAndTheKeyModelForAKey) {
    const auto chip = MakeChip(3);
    // The reference is read again after the Refresh below: the main layer changes its model and
    // frame in place and is not replaced.
    const auto& main = dynamic_cast<const ChipMain&>(*chip->GetLayer(1));
    EXPECT_FLOAT_EQ(main.GetCurrentModel().frame, 3.0f);
    EXPECT_EQ(main.GetCurrentModel().GetModel()->GetName(), "chips\\chips\\i_chip");
    // A stone's kind is 9 but its picture is frame 7, so the frame equals the kind for colours
    // only.
    chip->SetItemValue(Chip::kKind, 9);
    chip->SetItemValue(Chip::kKey, 1);
    chip->Refresh();
    EXPECT_FLOAT_EQ(main.GetCurrentModel().frame, 7.0f) << "a stone";
    EXPECT_FLOAT_EQ(main.GetHighlight().frame, 7.0f);
    EXPECT_EQ(main.GetCurrentModel().GetModel()->GetName(), "chips\\chips\\i_key_single");
    EXPECT_TRUE(Selector::Instance()->boardChanged) << "a refresh tells the selector";
}

// The texture coordinates a chip's draw samples: its quad's corners through
// the texture matrix of stage 0 at the draw. The chip pictures are a grid of
// 4 x 2 frames, frame 0 at the bottom left.
TEST_F(ChipTest, EachKindAndItsKeyDrawOnlyTheirOwnFrameOfThePictures) {
    struct Case {
        int32_t kind;
        int32_t key;
        int column, row;
    };
    // The column is the frame modulo 4 and the row the frame divided by 4. Kind 5 is frame 5,
    // column 1 of row 1, and a stone is frame 7, column 3 of row 1.
    for (const Case c : {Case{0, 0, 0, 0}, Case{3, 0, 3, 0}, Case{5, 0, 1, 1}, Case{6, 1, 2, 1},
                         Case{Chip::kStoneKind, 0, 3, 1}}) {
        SCOPED_TRACE(c.kind);
        const auto chip = MakeChip(c.kind);
        chip->SetItemValue(Chip::kKey, c.key);
        chip->Refresh();
        auto& main = dynamic_cast<ChipMain&>(*chip->GetLayer(1));
        main.Update();
        gl_test::BeginGuiFrame();
        const size_t before = platform::headless::GpuDraws().size();
        main.Render(1);
        RenderManager::Instance()->GetRenderSystem().EndScene();
        const auto& draws = platform::headless::GpuDraws();
        // There must be exactly one new draw, or the last entry used below might belong to
        // something else.
        ASSERT_EQ(draws.size(), before + 1);
        const auto& m = draws.back().state.Transform(platform::gpu::ts::Texture0).m;
        float uLow = 1e9f, uHigh = -1e9f, vLow = 1e9f, vHigh = -1e9f;
        for (const auto& vertex : draws.back().vertices) {
            // Multiplies the row (u, v, 1) by the matrix, so m[8] and m[9] are the offsets that
            // pick the frame.
            const float u = vertex.u * m[0] + vertex.v * m[4] + m[8];
            const float v = vertex.u * m[1] + vertex.v * m[5] + m[9];
            uLow = std::min(uLow, u);
            uHigh = std::max(uHigh, u);
            vLow = std::min(vLow, v);
            vHigh = std::max(vHigh, v);
        }
        EXPECT_FLOAT_EQ(uLow, 0.25f * static_cast<float>(c.column));
        EXPECT_FLOAT_EQ(uHigh, 0.25f * static_cast<float>(c.column + 1));
        // The offset falls by half a picture for each row: row 0 spans 0 to 0.5 and row 1 spans
        // -0.5 to 0.
        EXPECT_FLOAT_EQ(vLow, -0.5f * static_cast<float>(c.row));
        EXPECT_FLOAT_EQ(vHigh, -0.5f * static_cast<float>(c.row) + 0.5f);
    }
}

TEST_F(ChipTest, AHintChipIsHalfTransparentKeyIncluded) {
    const auto chip = MakeChip(2, true);
    chip->SetItemValue(Chip::kKey, 1);
    chip->SetItemValue(Chip::kIce, 1);
    chip->RefreshLayers();
    EXPECT_FALSE(chip->IsFree()) << "a hint chip is never in the pool";
    const auto& main = dynamic_cast<const ChipMain&>(*chip->GetLayer(1));
    EXPECT_FLOAT_EQ(main.GetCurrentModel().color.a, 0.5f);
    EXPECT_FLOAT_EQ(dynamic_cast<const ChipIce&>(*chip->GetLayer(3)).GetModel().color.a, 0.5f);
    const auto& key = dynamic_cast<const ChipKey&>(*chip->GetLayer(2));
    // With no members the loop below would pass without checking anything.
    ASSERT_FALSE(key.GetCrystal().GetMembers().empty());
    for (const auto& member : key.GetCrystal().GetMembers())
        EXPECT_FLOAT_EQ(member->color.a, 0.5f);

    // The counterpart: the same kind without the hint flag is opaque, so the half transparency
    // comes from the flag.
    const auto plain = MakeChip(2);
    EXPECT_FLOAT_EQ(dynamic_cast<const ChipMain&>(*plain->GetLayer(1)).GetCurrentModel().color.a, 1.0f);
}

TEST_F(ChipTest, AKeyCloneDrawsOnceAndShowsNothingForItsDelay) {
    const auto chip = MakeChip(1);
    // Compared as a difference, because making the chip may have drawn numbers already.
    const uint64_t draws = Random::GetDrawCount();
    chip->SetItemValue(Chip::kKey, 1);
    chip->Refresh();
    EXPECT_EQ(Random::GetDrawCount(), draws + 1);
    const auto& key = dynamic_cast<const ChipKey&>(*chip->GetLayer(2));
    const float delay = key.GetDelay();
    EXPECT_GE(delay, 0.0f);
    EXPECT_LT(delay, 0.5f);

    int frames = 0;
    // The delay is over once it falls below 0. For a delay of 0.25 s that takes 0.25 / 0.02 =
    // 12.5, so 12 + 1 = 13 updates, the number expected after the loop.
    for (; key.GetDelay() >= 0.0f; ++frames) {
        EXPECT_EQ(DrawWidths(*chip).size(), 1u) << "only the chip, frame " << frames;
        chip->Update(true);
    }
    EXPECT_EQ(frames, static_cast<int>(delay / board_test::FakeBoardHost::kFrameTime) + 1);
    EXPECT_EQ(DrawWidths(*chip).size(), 3u) << "the chip, the crystal and its shine";
}

TEST_F(ChipTest, LayersDrawWithTheKeyOnTop) {
    const auto chip = MakeChip(1);
    // This call also makes the layers: layer 2 is used right below without a Refresh in between.
    chip->SetItemValues({1, 1, 1, 1, 0});
    while (dynamic_cast<const ChipKey&>(*chip->GetLayer(2)).GetDelay() >= 0.0f)
        chip->Update(true);
    chip->Update(true); // the crystal's first update
    // The chip, its tough and ice overlays at 24 units, then the key's
    // crystal and shine, which start their growth at 12, drawn through slot 2 only.
    EXPECT_EQ(DrawWidths(*chip), (std::vector<float>{24.0f, 24.0f, 24.0f, 12.0f, 12.0f}));
}

TEST_F(ChipTest, ReleaseFreesTheChipAndItsCell) {
    board_test::TestBoard board(board_test::RowLevel(3));
    Chip& chip = board.Place(1, 2);
    chip.SetItemValue(Chip::kKey, 1);
    chip.SetItemValue(Chip::kIce, 1);
    chip.Release();
    EXPECT_EQ(board.CellAt(1).chip, nullptr);
    EXPECT_EQ(chip.cell, nullptr);
    EXPECT_TRUE(chip.IsFree());
    // Asking takes the mark away. The release of a chip that is already free must not set it
    // again, or the chip would be handed back twice.
    EXPECT_TRUE(chip.TakeRelease());
    chip.Release();
    EXPECT_FALSE(chip.TakeRelease()) << "a free chip released again is not handed back twice";
    EXPECT_FALSE(chip.IsShown());
    EXPECT_EQ(chip.GetItemValue(Chip::kKey), 0);
    EXPECT_EQ(chip.GetItemValue(Chip::kIce), 1) << "the other values stay";
    EXPECT_TRUE(chip.IsIdle());
}

// The states are seen here as numbers: 2 is an unswap, 3 a move, 4 a score and 5 the flight of a
// reshuffle. An unswap is refused during a move or a score but breaks off a flight, a move is
// refused during a flight, and a score breaks off a move.
TEST_F(ChipTest, StateStartsFollowTheTransitionTable) {
    const auto chip = MakeChip(1);
    MovePath path(false);
    path.SetLine({100.0f, 200.0f, 0.0f}, {140.0f, 200.0f, 0.0f});

    // The move gets a copy of its own, as the unswaps below still point to the original.
    chip->StartMove(std::make_unique<MovePath>(path), {}, {}, false);
    chip->StartUnswap(&path);
    EXPECT_EQ(chip->GetStateType(), 3) << "a moving chip keeps moving";
    EXPECT_FALSE(chip->PassedSecondMarker()) << "a path without events";

    chip->Mark(5);
    chip->StartScore();
    chip->StartUnswap(&path);
    EXPECT_EQ(chip->GetStateType(), 4) << "a scoring chip keeps scoring";

    const auto flying = MakeChip(1);
    flying->SetItemValue(Chip::kKey, 1);
    flying->StartReshuffle();
    EXPECT_EQ(flying->GetItemValue(Chip::kKey), 0) << "the key travels in the reshuffle's entry";
    EXPECT_EQ(ChipManager::Instance()->keyCounter.onBoard, 1) << "and stays counted";
    flying->StartMove(std::make_unique<MovePath>(path), {}, {}, false);
    EXPECT_EQ(flying->GetStateType(), 5) << "a chip flying off drops the path";
    flying->StartUnswap(&path);
    EXPECT_EQ(flying->GetStateType(), 2);

    // A chip that was never given a place and a kind by Init counts as free.
    Chip freeChip;
    freeChip.StartReshuffle();
    EXPECT_TRUE(freeChip.IsIdle()) << "a free chip does not fly";
}

TEST_F(ChipTest, AGlowingKeySparklesOnceAndIgnoresAnotherGlowMeanwhile) {
    const auto chip = MakeChip(1);
    EXPECT_FALSE(chip->StartKeyGlow(0.0f)) << "no key";
    chip->SetItemValue(Chip::kKey, 1);
    chip->Refresh();
    const auto& key = dynamic_cast<const ChipKey&>(*chip->GetLayer(2));
    // The models' animations run on the timer manager's frame time: a frame
    // of 0.02 s on the headless clock, as the host's.
    cTimerManager::Instance()->UpdateFrameTime();
    const auto frame = [&] {
        // The order matters: the clock goes on by 20 ms, the timer manager turns that into the
        // frame time, and only then does the chip's update use it.
        platform::headless::AdvanceClock(20);
        cTimerManager::Instance()->UpdateFrameTime();
        chip->Update(true);
    };
    // Waits until the key has appeared, so that the glow is not mixed up with the delay before it.
    while (key.GetDelay() >= 0.0f)
        frame();
    EXPECT_TRUE(chip->StartKeyGlow(0.0f));
    EXPECT_TRUE(key.IsGlowing());
    EXPECT_FALSE(key.GetSparkle().IsPlaying());
    frame();
    EXPECT_TRUE(key.GetSparkle().IsPlaying()) << "\"working\" from its start";
    // Had this second call taken effect, its 100 s would last far beyond the 200 frames allowed
    // below.
    EXPECT_TRUE(chip->StartKeyGlow(100.0f)) << "a glowing key ignores the call";
    int frames = 0;
    while (key.IsGlowing() && frames < 200) {
        frame();
        ++frames;
    }
    EXPECT_FALSE(key.GetSparkle().IsPlaying());
    // 0.8 s are 40 frames of 0.02 s, and the bounds leave some room on either side.
    EXPECT_GT(frames, 30);
    EXPECT_LT(frames, 60) << "the sparkle ran its 0.8 s once, not after a 100 s wait";

    // A wait of 0.1 s covers five frames of 0.02 s. The sparkle is still off before each of them
    // and runs after the sixth.
    chip->StartKeyGlow(0.1f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(key.GetSparkle().IsPlaying()) << "waiting, frame " << i;
        frame();
    }
    frame();
    EXPECT_TRUE(key.GetSparkle().IsPlaying());
}

} // namespace
