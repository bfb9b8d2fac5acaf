/*
 * Drives the board's Selector with simulated mouse, keyboard and frame steps, then checks the
 * chips, timers, sounds and reports that result. Most tests call the fixture's Start, which builds
 * and fills the 5 x 5 level, resets the Selector and runs one frame; they then click, drag or tap
 * keys and advance frames. Others set the Selector's fields and call one step of its cycle
 * directly, such as CheckMatches or UpdateSwaps. The fake host is the other end: tests set tuning,
 * levels and profile there and read back what was played or reported. A frame counts as 0.02 s, so
 * the frame numbers follow from times: 0.1 s is five frames, 9 s is 450.
 */
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ChipState.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"
#include "board/LinkManager.h"
#include "board/Selector.h"
#include "board/support/BoardTest.h"
#include "board/support/PlayBoard.h"
#include "board/support/TestBoard.h"
#include "e2e/gl/GlTestSupport.h"
#include "platform/InputDevice.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/NullGpuControl.h"
#include "render/RenderManager.h"
#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using board_test::BoardTest;
using board_test::PlayBoard;
namespace dik = platform::dik;
namespace headless = platform::headless;

// 5 x 5 cells, the last one blocked. The kinds leave no run; swapping cells
// 2 and 3 makes a run of 0 along row 0, swapping 12 and 13 makes none.
constexpr const char* kLevel = "grid\n.....\n.....\n.....\n.....\n....#\nend\n";
// Stored row by row, so the index is row * 5 + column: index 6 is row 1, column 1, kind 3. The -1
// at index 24 lies on the blocked cell. Several tests rely on single values here, so a changed
// kind can break a test that seems unrelated.
const std::vector<int32_t> kKinds = {0, 0, 4, 0, 3, 1, 3, 0, 2, 4, 2, 4, 1,
                                     3, 0, 3, 0, 2, 4, 1, 4, 1, 3, 0, -1};
// Row 0 as 3 4 0 0 3 and a run of 4 4 4 is none; this board has no move at all.
const std::vector<int32_t> kNoMoves = {0, 2, 4, 1, 3, 1, 3, 0, 2, 4, 2, 4, 1,
                                       3, 0, 3, 0, 2, 4, 1, 4, 1, 3, 0, -1};

// Keeps the order of playing and any repeats, so a test can compare a whole sequence and not just
// the presence of a sound.
std::vector<std::string> Names(const std::vector<board_test::FakeBoardHost::SoundPlay>& plays) {
    std::vector<std::string> names;
    for (const auto& play : plays)
        names.push_back(play.name);
    return names;
}

// Exact matches of the full sound path; a sound that was not played gives 0.
size_t Count(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<size_t>(std::count(names.begin(), names.end(), name));
}

// A spell whose target is chosen when the test says, active for a given number of updates.
class RecordingSpell : public Spell {
public:
    // Registered under the given slot number but built with a fixed name, so the same class can
    // stand in for whichever spell a test needs.
    RecordingSpell(int32_t spellIndex, Selector& owner) : Spell("test", "", spellIndex, owner) {}
    // As long as this is false the spell stays chosen without starting, which gives a test time to
    // click or cancel in between.
    bool SelectTarget() override { return targetChosen; }
    void Prepare() override {
        // The base class still does its own preparation; the counter only records that the call
        // came. Start is built the same way.
        Spell::Prepare();
        ++prepared;
    }
    void Cancel() override { ++cancelled; }
    bool OnClick(Cell* cell) override {
        // Records the cell and reports the click as handled, so a test can tell that it reached
        // the spell and not the selection.
        clicks.push_back(cell);
        return true;
    }
    void Start() override {
        Spell::Start();
        ++started;
    }
    void Update() override {
        ++updates;
        // Ends the spell by the base class's own flags: with updatesToRun at 3, the third update
        // sets done and clears active. Both are needed, as IsDone is what a test asks afterwards
        // and active is what marks the spell as running.
        if (updates >= updatesToRun) done = true;
        if (done) active = false;
    }

    bool targetChosen = false;
    int updatesToRun = 3;
    int prepared = 0;
    int cancelled = 0;
    int started = 0;
    int updates = 0;
    std::vector<Cell*> clicks;
};

// The fixture holds the play board on top of BoardTest, which supplies the fake host. Its helpers
// reach the Selector's fields directly, so a test can put it into a state that would take many
// frames of play to reach.
class SelectorTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        // The host is set up before the PlayBoard is constructed, so the board is created with the
        // quick play settings already in place.
        board_test::SetQuickPlay(host);
        play = std::make_unique<PlayBoard>();
    }
    void TearDown() override {
        // Takes things down in the reverse order of SetUp: the board goes while the host of
        // BoardTest still exists. The input reset keeps a key or button left down by a failed test
        // from reaching the next one.
        play.reset();
        headless::ResetInput();
        BoardTest::TearDown();
    }

    // The level filled with the kinds and started as the play screen starts it.
    void Start(const std::vector<int32_t>& kinds = kKinds) {
        // The order matters: ResetForLevel runs a match check at once, so cells and chips have to
        // be there first. The sounds are cleared last, after the reset has played the level start
        // and the first frame has run, so a test counts just the sounds it causes itself.
        play->Build(kLevel);
        play->Fill(kinds);
        Sel().ResetForLevel();
        play->Frame();
        host.sounds.clear();
    }

    // Dereferences the instance without a check, so it may be called only while a Selector exists.
    static Selector& Sel() { return *Selector::Instance(); }
    static Cell& At(size_t index) { return PlayBoard::CellAt(index); }
    static Chip* ChipIn(size_t index) { return PlayBoard::ChipAt(index); }
    // The spell slot replaced by a recording spell.
    static RecordingSpell& InstallSpell(int32_t index) {
        // The slot takes ownership and the old spell in it is destroyed. The returned reference
        // stays valid until that slot is replaced again, also after the spell has ended, so
        // counters can be read late.
        auto spell = std::make_unique<RecordingSpell>(index, Sel());
        RecordingSpell& recording = *spell;
        Sel().spells[static_cast<size_t>(index)] = std::move(spell);
        return recording;
    }
    std::vector<std::string> SoundNames() const { return Names(host.sounds); }

    std::unique_ptr<PlayBoard> play;
};

TEST_F(SelectorTest, ResetForLevelPlaysTheStartAndRunsOneCheck) {
    play->Build(kLevel);
    play->Fill(kKinds);
    // Stale values are planted first; without them the checks below would also pass if the reset
    // left these fields alone.
    Sel().failedSwap = true;
    Sel().tip = 3;
    Sel().ResetForLevel();
    EXPECT_EQ(Names(host.sounds), std::vector<std::string>{"audio\\game\\level_start"});
    EXPECT_EQ(Sel().chainCount, -1) << "a board without runs";
    EXPECT_TRUE(Sel().settled);
    EXPECT_FALSE(Sel().failedSwap);
    EXPECT_EQ(Sel().tip, Selector::kNoTip);
    EXPECT_TRUE(Sel().IsIdle());

    play->Frame();
    // Leaves a selection with a growing animation behind. The assertion after it makes sure there
    // is something to clear, as the later check for an empty list would otherwise prove nothing.
    play->Click(At(6));
    ASSERT_FALSE(Sel().selectedItem.scaleAnimations.empty());
    play->Build(kLevel); // the next level: the selected cell is gone
    play->Fill(kKinds);
    Sel().ResetForLevel();
    EXPECT_EQ(Sel().selectedItem.selectedCell, nullptr);
    EXPECT_TRUE(Sel().selectedItem.scaleAnimations.empty()) << "they held the cells of the level that ended";
}

// Cell 6 is iced, cell 7 a stone, cell 8 plain and cell 24 blocked. Mode 0 refuses the iced chip,
// mode 1 takes it but refuses the stone, modes 2 and 3 take the stone, and even mode 3 does not
// return the blocked cell.
TEST_F(SelectorTest, TheClickedCellForASpellFollowsItsMode) {
    Start();
    ChipIn(6)->SetItemValue(Chip::kIce, 1);
    ChipIn(7)->SetItemValue(Chip::kKind, Chip::kStoneKind);
    struct Case {
        size_t cell;
        int32_t mode;
        bool found;
    };
    const Case cases[] = {{6, 0, false}, {6, 1, true}, {7, 1, false}, {7, 2, true},
                          {7, 3, true},  {8, 0, true}, {24, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell) + " in mode " + std::to_string(c.mode));
        play->MoveTo(At(c.cell));
        // This frame also takes in the button release at the end of the case before, so the press
        // that follows counts as a new one.
        play->Frame();
        EXPECT_EQ(Sel().GetClickedCell(c.mode), nullptr) << "the button is not pressed";
        headless::SetMouseButton(0, true);
        play->Frame();
        EXPECT_EQ(Sel().GetClickedCell(c.mode), c.found ? &At(c.cell) : nullptr);
        play->Frame();
        EXPECT_EQ(Sel().GetClickedCell(c.mode), nullptr) << "only in the frame the button went down";
        headless::SetMouseButton(0, false);
    }
}

TEST_F(SelectorTest, SpellPowerIsTheUpgradeValueAtTheTotemsBoughtLevel) {
    // Spell 0 reads list 2 and spell 1 reads list 0, with the totem level as a zero-based index:
    // level 1 in {10, 20} gives 20, level 2 in {1, 2, 3} gives 3. Spell 2 gives 0 although its
    // totem has level 4.
    host.upgradeLists = {{1.0f, 2.0f, 3.0f}, {}, {10.0f, 20.0f}};
    host.totemLevels = {1, 2, 4, 0, 0};
    EXPECT_FLOAT_EQ(Sel().GetSpellPower(0), 20.0f) << "list 2 at level 1";
    EXPECT_FLOAT_EQ(Sel().GetSpellPower(1), 3.0f) << "list 0 at level 2";
    EXPECT_FLOAT_EQ(Sel().GetSpellPower(2), 0.0f) << "no power for the other spells";
    // List 2 has two values, so index 2 is just past its end and the answer has to be 0 instead of
    // a read outside the list.
    host.totemLevels[0] = 2;
    EXPECT_FLOAT_EQ(Sel().GetSpellPower(0), 0.0f) << "a level past the list";
}

TEST_F(SelectorTest, AClickOnAChipThatCannotBePickedSelectsNothing) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        size_t cell;
    };
    const Case cases[] = {
        {"stone", [] { ChipIn(6)->SetItemValue(Chip::kKind, Chip::kStoneKind); }, 6},
        {"iced", [] { ChipIn(6)->SetItemValue(Chip::kIce, 1); }, 6},
        {"moving", [] { At(20).SwapAlong(*ConnectionManager::Instance()->Find(&At(20), &At(21))); }, 20},
        {"blocked", [] {}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Builds a fresh board for each case, so the stone or ice of one case does not carry over
        // to the next. The blocked case needs no preparation because the level text already blocks
        // cell 24.
        Start();
        c.prepare();
        play->Click(At(c.cell));
        EXPECT_EQ(Sel().selectedItem.selectedCell, nullptr);
        EXPECT_EQ(Count(SoundNames(), "audio\\game\\chip_select"), 0u);
    }
}

TEST_F(SelectorTest, AClickSelectsWithTheSoundAndGrowsTheChipAndASecondClickLetsItGo) {
    Start();
    play->Click(At(6));
    EXPECT_EQ(Sel().selectedItem.selectedCell, &At(6));
    EXPECT_EQ(SoundNames(), std::vector<std::string>{"audio\\game\\chip_select"});
    // Ten frames are 0.2 s, enough for the chip to reach its full size. Elements 0 and 5 of the
    // matrix are the x and y scale; 12 is the x position, which scaling must not shift.
    play->Frames(10);
    const Matrix4& grown = ChipIn(6)->GetTransform();
    EXPECT_NEAR(grown[0], 1.1f, 1e-5f);
    EXPECT_NEAR(grown[5], 1.1f, 1e-5f);
    EXPECT_FLOAT_EQ(grown[12], At(6).position.x) << "the position row stays";

    play->Click(At(6));
    EXPECT_EQ(Sel().selectedItem.selectedCell, nullptr);
    // After shrinking back to 1.0 the finished animations must also be gone from the list, not
    // merely stop having an effect.
    play->Frames(10);
    EXPECT_NEAR(ChipIn(6)->GetTransform()[0], 1.0f, 1e-5f);
    EXPECT_TRUE(Sel().selectedItem.scaleAnimations.empty());
}

// The world matrices of the draws one SelectedItem::Render makes.
std::vector<std::array<float, 16>> HighlightDraws() {
    gl_test::BeginGuiFrame();
    // The headless device keeps a running list of draws. Remembering its length and reading from
    // there on leaves out whatever was drawn earlier, so the helper can be called twice in one
    // test.
    const size_t before = platform::headless::GpuDraws().size();
    Selector::Instance()->selectedItem.Render();
    RenderManager::Instance()->GetRenderSystem().EndScene();
    std::vector<std::array<float, 16>> worlds;
    const auto& draws = platform::headless::GpuDraws();
    for (size_t i = before; i < draws.size(); ++i) {
        std::array<float, 16> world{};
        const auto& m = draws[i].state.Transform(platform::gpu::ts::World).m;
        std::copy(std::begin(m), std::end(m), world.begin());
        worlds.push_back(world);
    }
    return worlds;
}

TEST_F(SelectorTest, TheHighlightIsDrawnOverTheSelectedChipOnly) {
    Start();
    EXPECT_TRUE(HighlightDraws().empty()) << "nothing selected";
    play->Click(At(6));
    play->Frames(10);
    // Both draws must use the matrix of the grown chip, with its position and its scale of 1.1; a
    // highlight built from the cell alone would have scale 1.0 and fail.
    const auto worlds = HighlightDraws();
    ASSERT_EQ(worlds.size(), 2u) << "the effect, then the frame";
    for (const auto& world : worlds) {
        EXPECT_FLOAT_EQ(world[12], At(6).position.x);
        EXPECT_FLOAT_EQ(world[13], At(6).position.y);
        EXPECT_NEAR(world[0], 1.1f, 1e-5f) << "the grown chip's matrix";
    }
}

TEST_F(SelectorTest, ARightClickLetsTheSelectionGoAndWithNothingSelectedDoesNothing) {
    Start();
    // The second argument is the mouse button: 1 is the right one, and without it the click is a
    // left one.
    play->Click(At(6), 1);
    EXPECT_TRUE(Sel().selectedItem.scaleAnimations.empty()) << "no chip to shrink";
    play->Click(At(6));
    play->Click(At(6), 1);
    EXPECT_EQ(Sel().selectedItem.selectedCell, nullptr);
    // Beside the board: nothing to pick and nothing to let go.
    play->MoveTo(20.0f, 20.0f);
    play->Press(0);
    play->Release(0);
    EXPECT_EQ(Sel().selectedItem.selectedCell, nullptr);
}

TEST_F(SelectorTest, ASwapThatMakesARunMovesBothChipsAndScores) {
    Start();
    // The pointers are kept from before the swap, so the test can follow the chips themselves
    // while the cells change what they hold.
    Chip* first = ChipIn(2);
    Chip* second = ChipIn(3);
    play->Click(At(2));
    play->Click(At(3));
    EXPECT_EQ(Count(SoundNames(), "audio\\game\\chip_swap"), 1u);
    // The cells exchange their chips at once; what still runs is the movement, shown by the swap
    // state and by the queued entry that waits for it. Code reading a cell during the animation
    // already sees the new chip.
    EXPECT_EQ(ChipIn(2), second);
    EXPECT_EQ(ChipIn(3), first);
    EXPECT_EQ(first->GetStateType(), ChipState::kSwap);
    EXPECT_EQ(Sel().queuedSwaps.size(), 1u);
    EXPECT_EQ(Sel().selectedItem.selectedCell, nullptr);
    EXPECT_FALSE(Sel().failedSwap);

    ASSERT_TRUE(play->Settle());
    EXPECT_EQ(Sel().chainCount, 1);
    play->Frames(6); // 0.1 s of idle board
    EXPECT_EQ(Sel().chainCount, 0) << "the chain ended on the idle board";

    // On a board at rest, a chain's 0.1 s take five or six frames.
    Sel().chainCount = 2;
    // Four frames use up 0.08 s of the 0.1 s, so the chain must still stand. A timer that ran
    // twice per frame would have used 0.16 s and ended it. Whether the fifth or the sixth frame
    // ends it depends on float rounding.
    Sel().chainTimer = 0.1f;
    play->Frames(4);
    EXPECT_EQ(Sel().chainCount, 2) << "the chain timer runs once per idle frame";
    play->Frames(2);
    EXPECT_EQ(Sel().chainCount, 0);
    EXPECT_TRUE(host.combos.empty());
    EXPECT_FALSE(std::any_of(host.reports.begin(), host.reports.end(), [](const auto& report) {
        return report.what == "score" && report.value == 200.0f;
    })) << "no chain bonus for one check";
    // Cells 0 to 23 must hold a chip again; 24 is left out because it is blocked.
    for (size_t cell = 0; cell < 24; ++cell)
        EXPECT_NE(ChipIn(cell), nullptr) << "refilled: cell " << cell;
}

TEST_F(SelectorTest, ASwapWithoutARunGoesBackAndRemembersWhereTheFirstChipWas) {
    Start();
    Chip* first = ChipIn(12);
    Chip* second = ChipIn(13);
    play->Click(At(12));
    play->Click(At(13));
    EXPECT_EQ(Count(SoundNames(), "audio\\game\\chip_unswap"), 1u);
    EXPECT_EQ(Count(SoundNames(), "audio\\game\\chip_swap"), 0u);
    // Unlike a scoring swap, the cells hold their old chips straight after the second click. The
    // movement there and back is played by the unswap state alone.
    EXPECT_EQ(ChipIn(12), first);
    EXPECT_EQ(ChipIn(13), second);
    EXPECT_EQ(first->GetStateType(), ChipState::kUnswap);
    EXPECT_TRUE(Sel().failedSwap);
    EXPECT_FLOAT_EQ(Sel().failedSwapPosition.x, At(12).position.x);
    EXPECT_FLOAT_EQ(Sel().failedSwapPosition.y, At(12).position.y);
    EXPECT_FLOAT_EQ(Sel().failedSwapPosition.z, 0.0f);
    ASSERT_TRUE(play->Settle());
    EXPECT_EQ(ChipIn(12), first);
    EXPECT_FLOAT_EQ(first->GetPosition().x, At(12).position.x);
}

TEST_F(SelectorTest, DraggingOntoANeighbourSwapsWhileHeldAndOntoAnotherChipSelectsIt) {
    Start();
    // Presses on cell 2 and moves to cell 3 without letting go: the swap has to come from the
    // move, not from the release.
    play->MoveTo(At(2));
    play->Press(0);
    play->MoveTo(At(3));
    play->Frame();
    EXPECT_EQ(Count(SoundNames(), "audio\\game\\chip_swap"), 1u) << "the button is still held";
    headless::SetMouseButton(0, false);
    ASSERT_TRUE(play->Settle());

    // Cell 6 is row 1, column 1 and cell 18 is row 3, column 3, so no swap is possible and the
    // selection moves on to 18. The release over 18 must not count as a second click, which would
    // let it go.
    play->MoveTo(At(6));
    play->Press(0);
    play->MoveTo(At(18));
    play->Frame();
    EXPECT_EQ(Sel().selectedItem.selectedCell, &At(18)) << "not a neighbour";
    play->Release(0);
    EXPECT_EQ(Sel().selectedItem.selectedCell, &At(18));

    play->Click(At(10));
    EXPECT_EQ(Sel().selectedItem.selectedCell, &At(10)) << "a click on a non-neighbour selects it";
}

TEST_F(SelectorTest, WithAForcedCellOnlyClicksOnItCount) {
    Start();
    // Cell 2 can be picked on this board without a forced cell, as the swap tests show, so it is
    // the forced cell that turns the first click away.
    Sel().forcedCell = &At(3);
    play->Click(At(2));
    EXPECT_EQ(Sel().selectedItem.selectedCell, nullptr);
    play->Click(At(3));
    EXPECT_EQ(Sel().selectedItem.selectedCell, &At(3));
}

TEST_F(SelectorTest, WithInputOffTheBoardStillFallsAndMatchesButNothingIsPickedOrHinted) {
    host.tuning.hint_time = 0.1f;
    Start();
    Sel().inputEnabled = false;
    play->Click(At(6));
    EXPECT_EQ(Sel().selectedItem.selectedCell, nullptr);
    // A run made by hand is found, scored and refilled.
    ChipIn(2)->SetItemValue(Chip::kKind, 0);
    // Exchanges the kinds of cells 2 and 3 by hand, so row 0 reads 0 0 0 4 3 and has its run
    // without any click.
    ChipIn(3)->SetItemValue(Chip::kKind, 4);
    ChipIn(2)->Refresh();
    ASSERT_TRUE(play->Settle());
    EXPECT_TRUE(std::any_of(host.reports.begin(), host.reports.end(),
                            [](const auto& report) { return report.what == "score"; }));
    // Twenty frames are 0.4 s, four times the hint time, so a hint that was merely late would have
    // shown by now.
    play->Frames(20);
    EXPECT_FALSE(ChipManager::Instance()->GetHintChip(0)->IsShown());
}

TEST_F(SelectorTest, WhileASpellIsActiveNothingElseOfTheCycleRuns) {
    Start();
    RecordingSpell& spell = InstallSpell(2);
    // The host's slot number is how a spell gets chosen: the next frame picks it up and calls
    // Prepare once. It is not active yet, as its target is still open.
    host.selectedSpell = 2;
    play->Frame();
    EXPECT_EQ(spell.prepared, 1);
    EXPECT_EQ(Sel().chosenSpell, &spell);
    play->Click(At(6));
    EXPECT_EQ(spell.clicks, std::vector<Cell*>{&At(6)}) << "the click goes to the spell";
    EXPECT_EQ(Sel().selectedItem.selectedCell, nullptr);

    // A run waits while the spell runs.
    ChipIn(2)->SetItemValue(Chip::kKind, 0);
    ChipIn(3)->SetItemValue(Chip::kKind, 4);
    ChipIn(2)->Refresh();
    // The target now counts as chosen, so the next frame starts the spell and closes the totem
    // hint. The run was set up just before, so it is there to be found the whole time the spell is
    // active.
    spell.targetChosen = true;
    spell.updatesToRun = 4;
    play->Frame();
    EXPECT_EQ(spell.started, 1);
    EXPECT_EQ(host.closedTotemHints, 1);
    EXPECT_TRUE(Sel().IsSpellActive());
    play->Frames(3);
    EXPECT_TRUE(ChipIn(2)->IsIdle()) << "no match checked while the spell runs";
    play->Frame();
    EXPECT_EQ(spell.updates, 4);
    EXPECT_EQ(host.uncheckedTotems, 1);
    EXPECT_EQ(Sel().chosenSpell, nullptr);
    // Cancel is also called when a spell ends normally, so a count of 1 here does not mean that it
    // was broken off.
    EXPECT_EQ(spell.cancelled, 1);
    EXPECT_TRUE(ChipIn(2)->IsIdle()) << "the frame the spell ended in was the spell's";
    play->Frame();
    EXPECT_TRUE(ChipIn(2)->IsScoring()) << "the cycle resumes in the next frame";
}

TEST_F(SelectorTest, ARightClickCancelsAChosenSpellButNotARunningOne) {
    Start();
    RecordingSpell& spell = InstallSpell(3);
    host.selectedSpell = 3;
    play->Frame();
    // The target is still open, so the right click drops the spell and deselects its totem in the
    // host.
    play->Click(At(6), 1);
    EXPECT_EQ(spell.cancelled, 1);
    EXPECT_EQ(host.deselectedTotems, 1);
    EXPECT_EQ(Sel().chosenSpell, nullptr);

    // The slot is set again to choose the same spell a second time; the counters go on from the
    // first round, so the deselect count has to stay at 1.
    host.selectedSpell = 3;
    play->Frame();
    spell.targetChosen = true;
    spell.updatesToRun = 5;
    play->Frame();
    ASSERT_TRUE(Sel().IsSpellActive());
    play->Click(At(6), 1);
    EXPECT_EQ(host.deselectedTotems, 1) << "ignored while the spell runs";
    play->Frames(5);
    EXPECT_TRUE(spell.IsDone()) << "the running spell was updated to its end";
    EXPECT_EQ(host.uncheckedTotems, 1);
}

// Runs chains of 1 to 9 checks, with input on and off, on a row of three cells. CheckMatches and
// UpdateChainTimer are called directly, so no frame plays the queued sounds or ends the chain in
// between.
TEST_F(SelectorTest, ChainsQueueComboSoundsAddTheBonusAndEndWithThePopup) {
    for (int checks = 1; checks <= 9; ++checks) {
        for (const bool input : {true, false}) {
            SCOPED_TRACE(std::to_string(checks) + (input ? " input on" : " input off"));
            board_test::TestBoard board(board_test::RowLevel(3));
            host.reports.clear();
            host.combos.clear();
            Selector& selector = Sel();
            selector.comboQueue.clear();
            selector.chainCount = 0;
            selector.inputEnabled = input;
            for (int i = 0; i < checks; ++i) {
                // Empties the row and fills it with three equal chips again, so each check finds a
                // fresh run and lengthens the chain by one.
                for (uint32_t cell = 0; cell < 3; ++cell)
                    board.CellAt(cell).SetChip(nullptr);
                board.Fill({1, 1, 1});
                selector.CheckMatches();
                EXPECT_TRUE(selector.checkAgain);
            }
            EXPECT_EQ(selector.chainCount, checks);
            ASSERT_EQ(selector.comboQueue.size(), static_cast<size_t>(checks - 1));
            // The first check queues no sound, so check i has entry i - 2. The number wraps after
            // eight: check 2 gives sound 2, check 8 gives sound 8, and check 9 gives 8 % 8 + 1 =
            // 1.
            for (int i = 2; i <= checks; ++i) {
                EXPECT_EQ(selector.comboQueue[static_cast<size_t>(i - 2)].sound,
                          static_cast<uint32_t>((i - 1) % 8 + 1));
                EXPECT_FLOAT_EQ(selector.comboQueue[static_cast<size_t>(i - 2)].delay, 0.05f);
            }
            const auto bonuses =
                std::count_if(host.reports.begin(), host.reports.end(), [](const auto& report) {
                    return report.what == "score" && report.value == 200.0f;
                });
            // The bonus of 200 starts with the third check: a chain of 4 brings two and a chain of
            // 9 brings seven. The lower bound of 0 is for a chain of 1, where checks - 2 is
            // negative.
            EXPECT_EQ(bonuses, std::max(0, checks - 2));
            int idleFrames = 0;
            // The limit of 20 keeps the test from hanging if the chain does not end; the bounds
            // below then fail instead.
            while (selector.chainCount != 0 && idleFrames < 20) {
                selector.UpdateChainTimer();
                ++idleFrames;
            }
            EXPECT_GE(idleFrames, 5) << "0.1 s of idle board at 0.02 s a frame";
            EXPECT_LE(idleFrames, 6);
            // The popup gets the length of the chain and needs at least four checks: 4 with input
            // on reports 4, while 3, or 4 with input off, reports nothing.
            EXPECT_EQ(host.combos,
                      (checks > 3 && input) ? std::vector<int32_t>{checks} : std::vector<int32_t>{});
            selector.UpdateChainTimer();
            EXPECT_EQ(host.combos.size(), (checks > 3 && input) ? 1u : 0u) << "an ended chain stays ended";
        }
    }
}

TEST_F(SelectorTest, QueuedComboSoundsPlayWhenTheirDelayRunsOut) {
    Start();
    // The sound with the longer delay is queued first. At 0.02 s a frame, sound 8 is due in the
    // first frame, while sound 3 goes from 0.05 to 0.03, then 0.01, and plays in the third. So the
    // delay decides the order, not the place in the queue.
    Sel().comboQueue.push_back({3, 0.05f});
    Sel().comboQueue.push_back({8, 0.01f});
    play->Frame();
    EXPECT_EQ(SoundNames(), std::vector<std::string>{"audio\\game\\combo_8"});
    play->Frame();
    EXPECT_EQ(SoundNames().size(), 1u) << "0.01 s left";
    play->Frame();
    EXPECT_EQ(SoundNames(), (std::vector<std::string>{"audio\\game\\combo_8", "audio\\game\\combo_3"}));
    EXPECT_TRUE(Sel().comboQueue.empty());
    // An entry without a matching sound still has to leave the queue, or it would stay there for
    // good.
    Sel().comboQueue.push_back({9, 0.0f});
    play->Frame();
    EXPECT_EQ(SoundNames().size(), 2u) << "there is no tenth combo sound";
    EXPECT_TRUE(Sel().comboQueue.empty());
}

TEST_F(SelectorTest, QueuedSwapsAndFallsWaitForTheirChipsAndThenCheck) {
    Start();
    Selector& selector = Sel();
    // Starts the movement and queues the swap separately, as a player's swap would do in one go.
    // Row 4 becomes 1 4 3 0, which makes no run, so the later check can settle the board.
    At(20).SwapAlong(*ConnectionManager::Instance()->Find(&At(20), &At(21)));
    selector.QueueSwap(&At(20), &At(21));
    selector.settled = false;
    selector.UpdateSwaps();
    EXPECT_EQ(selector.queuedSwaps.size(), 1u) << "still moving";
    EXPECT_FALSE(selector.settled);
    for (int i = 0; i < 10; ++i) {
        // Moves the chips without running the Selector, so the queue is still untouched when
        // UpdateSwaps is called the second time. Ten rounds are 0.2 s.
        CellManager::Instance()->UpdateFlags();
        ChipManager::Instance()->Update();
    }
    selector.UpdateSwaps();
    EXPECT_TRUE(selector.queuedSwaps.empty());
    EXPECT_TRUE(selector.settled) << "a check ran and found nothing";

    // The chips of both cells are at rest, so the wait ends at once: the list is emptied and a
    // check settles the board again.
    selector.refillCells = {&At(0), &At(1)};
    selector.settled = false;
    selector.UpdateFalling();
    EXPECT_TRUE(selector.refillCells.empty()) << "neither chip is moving";
    EXPECT_TRUE(selector.settled);
}

TEST_F(SelectorTest, ABoardWithoutMovesShowsTheTextAndReshufflesOnce) {
    Start(kNoMoves);
    ASSERT_FALSE(host.forms.empty());
    const auto& form = *host.forms[0];
    EXPECT_EQ(form.name, "no more moves");
    EXPECT_EQ(form.layout, "gui\\windows\\no_more_moves_text");
    // The start's check found nothing: the first frame searched.
    EXPECT_EQ(form.shows, 1);
    EXPECT_TRUE(ChipManager::Instance()->reshuffling);
    EXPECT_EQ(Count(Names(host.sounds), "audio\\game\\no_more_moves"), 0u) << "cleared by Start";
}

// The text, the sound and the reshuffle are separate results: with the text still up it is not
// shown again, yet the sound plays and the board reshuffles. With input off, or on an empty board,
// none of the three happens.
TEST_F(SelectorTest, TheNoMoreMovesTestAsATable) {
    struct Case {
        const char* name;
        bool input;
        bool shown; // the text is still up from before
        bool empty; // no chip on the board
        int shows, sounds;
        bool reshuffled;
        const std::vector<int32_t>* kinds = &kNoMoves;
    };
    const Case cases[] = {
        {"a move exists", true, false, false, 0, 0, false, &kKinds},
        {"input on", true, false, false, 1, 1, true},
        {"text still up", true, true, false, 0, 1, true},
        {"input off", false, false, false, 0, 0, false},
        {"empty board", true, false, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play->Build(kLevel);
        play->Fill(c.empty ? std::vector<int32_t>{} : *c.kinds);
        // CheckNoMoreMoves is called without a frame before it, so the flags that a frame would
        // refresh are brought up to date by hand.
        CellManager::Instance()->UpdateFlags();
        ChipManager::Instance()->UpdateIdleFlags();
        Selector& selector = Sel();
        auto& form = *host.forms.at(0);
        form.shows = 0;
        form.visible = c.shown;
        host.sounds.clear();
        selector.inputEnabled = c.input;
        // This flag lets the search run. The call clears it in each case, also when a move exists,
        // and so the second call below must change nothing.
        selector.settled = true;
        selector.checkAgain = false;
        selector.boardChanged = false;
        selector.CheckNoMoreMoves();
        EXPECT_EQ(form.shows, c.shows);
        EXPECT_EQ(Count(Names(host.sounds), "audio\\game\\no_more_moves"), static_cast<size_t>(c.sounds));
        EXPECT_EQ(ChipManager::Instance()->freeItems.empty(), !c.reshuffled);
        EXPECT_EQ(selector.checkAgain, c.reshuffled);
        EXPECT_EQ(selector.boardChanged, c.reshuffled);
        EXPECT_FALSE(selector.settled);
        selector.CheckNoMoreMoves();
        EXPECT_EQ(form.shows, c.shows) << "settled was consumed";
    }
}

TEST_F(SelectorTest, TheHintComesHintTimeAfterTheLastCheck) {
    host.tuning.hint_time = 0.1f;
    Start();
    Chip& ghost = *ChipManager::Instance()->GetHintChip(0);
    int frames = 1; // Start's frame after the check
    // The limit of 20 frames turns a hint that does not come into a failed check instead of an
    // endless loop.
    while (!ghost.IsShown() && frames < 20) {
        play->Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 5, 1) << "0.1 s after the check";
    const Connection* hint = LinkManager::Instance()->hintConnection;
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(ghost.GetKind(), hint->GetCell(0)->chip->GetKind());
    EXPECT_NEAR(Sel().hintTimer, 0.1f, 1e-6f) << "restarted";

    int searches = 0;
    float last = Sel().hintTimer;
    for (int frame = 0; frame < 30; ++frame) {
        play->Frame();
        // The timer counts down, so a rise from one frame to the next means a restart. Thirty
        // frames are 0.6 s: six restarts at five frames each, or five if rounding makes each take
        // six.
        if (Sel().hintTimer > last) ++searches;
        last = Sel().hintTimer;
    }
    EXPECT_GE(searches, 5) << "renewed every 0.1 s on the idle board";
    EXPECT_LE(searches, 6);
}

TEST_F(SelectorTest, KeysGlowOnlyWithFewerThanSixMissingAndTheRippleComesAfterNineSeconds) {
    struct Case {
        int32_t missing;
        bool glows;
    };
    for (const Case c : {Case{10, false}, Case{5, true}}) {
        SCOPED_TRACE(c.missing);
        Start();
        host.keysNeeded = 20;
        // With 20 keys needed, 10 missing means 10 collected and 5 missing means 15.
        host.keysCollected = 20 - c.missing;
        std::vector<int> glowFrames;
        int rippleFrame = -1;
        bool rippling = ChipManager::Instance()->IsRippleRunning(); // one of the last case may still run
        float last = Sel().keyGlowTimer;
        for (int frame = 1; frame <= 900; ++frame) {
            play->Frame();
            // This timer counts up, so a drop marks the frame of a glow. At 8 s that is about
            // frame 400 and then 801; a third would come near 1202, after the 900 frames of the
            // loop.
            if (Sel().keyGlowTimer < last) glowFrames.push_back(frame);
            last = Sel().keyGlowTimer;
            const bool now = ChipManager::Instance()->IsRippleRunning();
            // Looks for the change from not running to running, so a ripple left over from the
            // case before is not taken for the start of this one.
            if (rippleFrame < 0 && now && !rippling) rippleFrame = frame;
            rippling = now;
        }
        if (c.glows) {
            ASSERT_EQ(glowFrames.size(), 2u) << "every 8 s of idle board";
            EXPECT_NEAR(glowFrames[0], 400, 2);
            EXPECT_NEAR(glowFrames[1] - glowFrames[0], 401, 2);
        } else {
            EXPECT_TRUE(glowFrames.empty());
            EXPECT_FLOAT_EQ(Sel().keyGlowTimer, 0.0f);
        }
        EXPECT_NEAR(rippleFrame, 450, 2) << "the ripple after 9 s";
    }
}

TEST_F(SelectorTest, AMoveResetsTheIdleTimersWhenTheBoardIsIdleAgain) {
    Start();
    play->Frames(200); // 4 s of idle board
    EXPECT_NEAR(Sel().rippleTimer, 4.0f, 0.05f);
    play->Click(At(12));
    // Cells 12 and 13 make no run, so the chips return and the board's kinds stay as they were; it
    // is the movement alone that resets the timers.
    play->Click(At(13)); // the unswap runs 0.1 s
    ASSERT_TRUE(play->Settle());
    play->Frame();
    EXPECT_LT(Sel().rippleTimer, 0.1f);
    EXPECT_LT(Sel().keyGlowTimer, 0.1f);
}

// F5 steps the kind from 4 to stone and from stone to 0. F6 steps the bomb up to 3 and then back
// to 0, but leaves 5 untouched. F7 wraps from 3, F8 from 2, and F9 switches ice on and off.
TEST_F(SelectorTest, TheTestProfilesKeysChangeTheSelectedChip) {
    struct Case {
        uint8_t key;
        int slot;
        int32_t before, after;
    };
    const Case cases[] = {
        {dik::F5, Chip::kKind, Chip::kStoneKind, 0},
        {dik::F5, Chip::kKind, 4, Chip::kStoneKind},
        {dik::F5, Chip::kKind, 2, 3},
        {dik::F6, Chip::kBomb, 3, 0},
        {dik::F6, Chip::kBomb, 1, 2},
        {dik::F6, Chip::kBomb, 5, 5},
        {dik::F7, Chip::kKey, 3, 0},
        {dik::F7, Chip::kKey, 0, 1},
        {dik::F8, Chip::kTough, 0, 1},
        {dik::F8, Chip::kTough, 2, 0},
        {dik::F9, Chip::kIce, 0, 1},
        {dik::F9, Chip::kIce, 1, 0},
    };
    host.testProfile = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " from " + std::to_string(c.before));
        Start();
        play->Click(At(6));
        ASSERT_EQ(Sel().selectedItem.selectedCell, &At(6));
        Chip& chip = *ChipIn(6);
        // Writes the slot directly, after the click: a chip that was already stone or iced could
        // not have been selected.
        chip.items[static_cast<size_t>(c.slot)] = c.before;
        Sel().boardChanged = false;
        // The key is down for exactly one frame, so the value moves a single step.
        headless::SetKey(c.key, true);
        play->Frame();
        headless::SetKey(c.key, false);
        EXPECT_EQ(chip.GetItemValue(c.slot), c.after);
    }
}

TEST_F(SelectorTest, TheTestProfilesKeysNeedTheProfileAndNoControlKey) {
    Start();
    // Selects the chip first, so the profile or the Control key is the reason that F5 leaves its
    // kind at 3.
    play->Click(At(6));
    play->Tap(dik::F5);
    EXPECT_EQ(ChipIn(6)->GetKind(), 3) << "not the test profile";
    host.testProfile = true;
    headless::SetKey(dik::LControl, true);
    play->Tap(dik::F5);
    headless::SetKey(dik::LControl, false);
    EXPECT_EQ(ChipIn(6)->GetKind(), 3) << "Control held";
    play->Tap(dik::F4);
    ASSERT_FALSE(host.reports.empty());
    EXPECT_EQ(host.reports.back().what, "mana");
    EXPECT_FLOAT_EQ(host.reports.back().value, 25.0f);
    // Gives the levels something to lose; F3 sets all ten back to 0 and then awards the three
    // trophies listed below.
    host.trophyLevels.fill(2);
    play->Tap(dik::F3);
    EXPECT_EQ(host.trophyLevels, (std::array<int32_t, 10>{}));
    EXPECT_EQ(host.trophies,
              (std::vector<std::pair<std::string, int32_t>>{{"mana", 1}, {"coins", 3}, {"combo", 2}}));
}

TEST_F(SelectorTest, ZXAndCReshuffleInTheirModes) {
    host.testProfile = true;
    host.powerUpLevels = {2, 2, 2};
    for (const uint8_t key : {dik::Z, dik::X, dik::C}) {
        SCOPED_TRACE(key);
        Start();
        ChipIn(6)->SetItemValue(Chip::kKind, Chip::kStoneKind);
        ChipIn(6)->Refresh();
        play->Frame();
        headless::SetKey(key, true);
        play->Frame();
        headless::SetKey(key, false);
        EXPECT_TRUE(ChipManager::Instance()->reshuffling);
        // The list holds the item values of the chips taken up for the reshuffle. It is read
        // before the board settles, while the reshuffle still runs.
        const auto& saved = ChipManager::Instance()->freeItems;
        const bool stoneKept = std::any_of(saved.begin(), saved.end(), [](const ChipItemValues& values) {
            return values[Chip::kKind] == Chip::kStoneKind;
        });
        EXPECT_EQ(stoneKept, key == dik::Z) << "modes 2 and 3 turn stones into colours";
        ASSERT_TRUE(play->Settle());
    }
}

} // namespace
