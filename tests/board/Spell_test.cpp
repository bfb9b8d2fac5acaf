/*
 * Exercises five spells from the moment one is chosen until it ends, on a small fixed board with a
 * fake host answering for the game. A case goes through Start, Choose and a click on a cell; the
 * reshuffle needs no click. The spell then shows its god's form, which, when it has a layout,
 * stays in its phase until Enter moves it on and runs a frame. Results are read back from what the
 * host recorded and from the chips, the selector and the chip manager. Start comes before the
 * other helpers in each case.
 */
#include "board/Cell.h"
#include "board/Chip.h"
#include "board/ChipExplosion.h"
#include "board/ChipManager.h"
#include "board/ChipState.h"
#include "board/Selector.h"
#include "board/SpellFireball.h"
#include "board/SpellSwap.h"
#include "board/support/BoardTest.h"
#include "board/support/PlayBoard.h"
#include "gui/GUIWindow.h"
#include "platform/headless/HeadlessInput.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using board_test::BoardTest;
using board_test::FakeBoardHost;
using board_test::PlayBoard;
namespace headless = platform::headless;

// 5 x 5 cells, the last one blocked; no run anywhere, and swapping cells 6
// and 18 (kinds 3 and 4) makes none either.
constexpr const char* kLevel = "grid\n.....\n.....\n.....\n.....\n....#\nend\n";
// Kinds go by cell index: cell 6 holds 3, cell 12 holds 1, cell 18 holds 4, and the -1 falls on
// the blocked cell 24.
const std::vector<int32_t> kKinds = {0, 0, 4, 0, 3, 1, 3, 0, 2, 4, 2, 4, 1,
                                     3, 0, 3, 0, 2, 4, 1, 4, 1, 3, 0, -1};

// These numbers index the selector's spells and the host's totem levels and end the form names, so
// kExplosion is spells[1], totemLevels[1] and "god_1"; they cannot be renumbered freely.
constexpr int kDiscard = 0, kExplosion = 1, kBomb = 2, kSwap = 3, kReshuffle = 4;

size_t Plays(const FakeBoardHost& host, const std::string& name) {
    return static_cast<size_t>(std::count_if(host.sounds.begin(), host.sounds.end(),
                                             [&](const FakeBoardHost::SoundPlay& play) { return play.name == name; }));
}

Vector3 Translation(const GUIWindow& window) {
    const Matrix4& m = window.GetWorldMatrix();
    return {m[12], m[13], m[14]};
}

class SpellTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        board_test::SetQuickPlay(host);
        // Each list is read by upgrade level: at level 3, list 0 gives 2 and list 2 gives 20. The
        // values differ from level 2 on, so a read at the wrong level shows.
        host.upgradeLists = {{0, 0, 1, 2, 3}, {}, {0, 0, 10, 20, 30}};
        play = std::make_unique<PlayBoard>();
    }
    void TearDown() override {
        // The board goes before BoardTest::TearDown destroys the singletons and forgets the host,
        // so its destruction still happens with both in place.
        play.reset();
        headless::ResetInput();
        BoardTest::TearDown();
    }

    // The looping cases run this again for a fresh board each turn. Only the sounds are cleared,
    // after the first frame; the host's other counters keep adding up.
    void Start() {
        play->Build(kLevel);
        play->Fill(kKinds);
        Sel().ResetForLevel();
        play->Frame();
        host.sounds.clear();
    }
    // The totem checked on the panel at a bought level; the selector follows in the next frame.
    void Choose(int spell, int32_t level) {
        host.totemLevels[static_cast<size_t>(spell)] = level;
        host.selectedSpell = spell;
        play->Frame();
    }
    // The god's form moves on to the phase, then one frame.
    void Enter(int spell, int32_t phase) {
        FakeBoardHost::Enter(God(spell), phase);
        play->Frame();
    }
    // Any spell ended and none chosen.
    void Finish(int spell) {
        // An active spell ends when its form is hidden; one that never started, such as after a
        // refused target, has only to be deselected. The last frame lets the selector see
        // selectedSpell at -1.
        if (Sel().spells[static_cast<size_t>(spell)]->IsActive()) Enter(spell, BoardForm::kHidden);
        host.selectedSpell = -1;
        play->Frame();
    }
    void ClickBeside() {
        play->MoveTo(5.0f, 5.0f);
        play->Press(0);
        play->Release(0);
    }

    // FindForm answers null for a name no form has, so this may be called only once the gods'
    // forms exist.
    FakeBoardHost::Form& God(int spell) const { return *host.FindForm("god_" + std::to_string(spell)); }
    static Selector& Sel() { return *Selector::Instance(); }
    static Spell& SpellAt(int spell) { return *Sel().spells[static_cast<size_t>(spell)]; }
    static SpellSwap& Swap() { return dynamic_cast<SpellSwap&>(SpellAt(kSwap)); }
    static Cell& At(size_t index) { return PlayBoard::CellAt(index); }
    static Chip* ChipIn(size_t index) { return PlayBoard::ChipAt(index); }
    static void ScoreAway(size_t index) {
        ChipIn(index)->Mark(1);
        ChipIn(index)->StartScore();
    }

    std::unique_ptr<PlayBoard> play;
};

TEST_F(SpellTest, TheSelectorMakesTheFiveGodsWithTheirLayoutsAsSpellForms) {
    Start();
    for (int spell = 0; spell < 5; ++spell) {
        SCOPED_TRACE(spell);
        const FakeBoardHost::Form& form = God(spell);
        EXPECT_EQ(form.layout, "spells\\gods\\god_" + std::to_string(spell));
        EXPECT_EQ(form.kind, BoardForm::Kind::kSpell);
    }
    EXPECT_EQ(host.forms.at(0)->kind, BoardForm::Kind::kPlain) << "the no-more-moves text";
    EXPECT_NE(dynamic_cast<SpellDiscard*>(&SpellAt(kDiscard)), nullptr);
    EXPECT_NE(dynamic_cast<SpellExplosion*>(&SpellAt(kExplosion)), nullptr);
    EXPECT_NE(dynamic_cast<SpellBomb*>(&SpellAt(kBomb)), nullptr);
    EXPECT_NE(dynamic_cast<SpellReshuffle*>(&SpellAt(kReshuffle)), nullptr);
}

// Which cells each spell takes at each level: plain, frozen, stone, tough,
// key, beside the board. A taken cell starts a fireball spell and is the
// swap's first pick; 6 and 1 (11) are the tips shown instead; - nothing.
TEST_F(SpellTest, TargetsEachSpellTakesByLevel) {
    // A letter's position in outcomes matches the index into targets. For the swap at level 3,
    // "AA11A-" has '1' at index 2, so a stone chip is not picked and tip 11 is expected.
    struct Case {
        int spell;
        int32_t level;
        const char* outcomes;
    };
    const Case cases[] = {
        {kBomb, 2, "A6666-"},      {kBomb, 3, "AA66A-"},      {kBomb, 4, "AAAAA-"},
        {kExplosion, 2, "AAAAA-"}, {kExplosion, 4, "AAAAA-"}, {kDiscard, 2, "AAAAA-"},
        {kSwap, 2, "A1111-"},      {kSwap, 3, "AA11A-"},      {kSwap, 4, "AAAAA-"},
    };
    const char* targets[] = {"plain", "frozen", "stone", "tough", "key", "beside"};
    for (const Case& c : cases) {
        for (size_t t = 0; t < 6; ++t) {
            SCOPED_TRACE(std::to_string(c.spell) + " at level " + std::to_string(c.level) + " on " + targets[t]);
            Start();
            Chip& chip = *ChipIn(6);
            if (t == 1) chip.SetItemValue(Chip::kIce, 1);
            if (t == 2) chip.SetItemValue(Chip::kKind, Chip::kStoneKind);
            if (t == 3) chip.SetItemValue(Chip::kTough, 1);
            if (t == 4) chip.SetItemValue(Chip::kKey, 1);
            Choose(c.spell, c.level);
            if (t == 5)
                ClickBeside();
            else
                play->Click(At(6));
            Spell& spell = SpellAt(c.spell);
            // One click gives the swap only its first pick and does not activate it, so being
            // taken is read from GetFirst; the other spells here become active at once.
            const bool taken = c.spell == kSwap ? Swap().GetFirst() == &At(6) : spell.IsActive();
            const char outcome = c.outcomes[t];
            EXPECT_EQ(taken, outcome == 'A');
            const int32_t tip = outcome == '6' ? 6 : outcome == '1' ? 11 : Spell::kNoTip;
            EXPECT_EQ(spell.GetTip(), tip);
            if (c.spell != kSwap && outcome == 'A') {
                EXPECT_EQ(dynamic_cast<FireballSpell&>(spell).GetTarget(), &At(6));
            }
            Finish(c.spell);
        }
    }
}

TEST_F(SpellTest, ABombCastsOnlyAsItsGodBeginsToDisappear) {
    Start();
    Choose(kBomb, 4);
    EXPECT_EQ(God(kBomb).phase, BoardForm::kHidden) << "checking the totem shows nothing yet";
    play->MoveTo(At(6));
    // Press and Release are kept apart to look between them: the press shows the god and plays its
    // sound, while the mana is emptied only by the update that comes with the release.
    play->Press(0);
    Spell& bomb = SpellAt(kBomb);
    FakeBoardHost::Form& god = God(kBomb);
    ASSERT_TRUE(bomb.IsActive());
    EXPECT_TRUE(Sel().IsSpellActive());
    EXPECT_EQ(god.shows, 1);
    EXPECT_EQ(god.level, 4);
    EXPECT_FALSE(god.loops.at("working")) << "the god works once";
    EXPECT_EQ(host.spellUses, 1);
    EXPECT_EQ(host.closedTotemHints, 1);
    EXPECT_EQ(Plays(host, "audio\\game\\totem_destroy"), 1u);
    EXPECT_EQ(host.manaEmptied, 0) << "not before the form's update sees it appear";

    play->Release(0);
    EXPECT_EQ(host.manaEmptied, 1) << "the god appears";
    Enter(kBomb, BoardForm::kWorking);
    EXPECT_TRUE(ChipIn(6)->IsIdle());
    EXPECT_EQ(Plays(host, "audio\\game\\totem_destroy_explosion"), 0u);
    EXPECT_EQ(host.shakes, 0);

    Enter(kBomb, BoardForm::kDisappear);
    EXPECT_EQ(Plays(host, "audio\\game\\totem_destroy_explosion"), 1u);
    EXPECT_EQ(host.shakes, 1);
    EXPECT_TRUE(ChipIn(6)->IsScoring()) << "destroyed as if scored";
    play->Frame();
    EXPECT_EQ(Plays(host, "audio\\game\\totem_destroy_explosion"), 1u) << "once";
    EXPECT_EQ(host.manaEmptied, 1);

    // Hidden ends the spell: the host's UncheckTotems sets selectedSpell to -1, and the selector
    // drops its chosen spell.
    Enter(kBomb, BoardForm::kHidden);
    EXPECT_FALSE(bomb.IsActive());
    EXPECT_EQ(host.uncheckedTotems, 1);
    EXPECT_EQ(Sel().chosenSpell, nullptr);
    EXPECT_FALSE(Sel().IsSpellActive());
}

TEST_F(SpellTest, TheExplosionAndTheDiscardStrikeWithTheirPowerAtTheTarget) {
    for (const int spell : {kExplosion, kDiscard}) {
        SCOPED_TRACE(spell);
        Start();
        Choose(spell, 3);
        play->Click(At(12));
        ASSERT_TRUE(SpellAt(spell).IsActive());
        Enter(spell, BoardForm::kWorking);
        Enter(spell, BoardForm::kDisappear);
        const auto& queued = ChipManager::Instance()->explosions;
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0]->centre.x, At(12).position.x);
        EXPECT_EQ(queued[0]->centre.y, At(12).position.y);
        const auto* discard = dynamic_cast<const ChipExplosionDiscard*>(queued[0].get());
        if (spell == kExplosion) {
            EXPECT_EQ(discard, nullptr);
            EXPECT_FLOAT_EQ(queued[0]->radius, 2.0f) << "list 0 at level 3";
            EXPECT_EQ(Plays(host, "audio\\game\\totem_explosion_explosion"), 1u);
        } else {
            ASSERT_NE(discard, nullptr);
            EXPECT_FLOAT_EQ(discard->radius, 20.0f) << "list 2 at level 3";
            EXPECT_EQ(discard->kind, 1) << "the target's colour";
            EXPECT_EQ(Plays(host, "audio\\game\\totem_discard_explosion"), 1u);
        }
        Finish(spell);
    }
}

TEST_F(SpellTest, TheReshuffleStartsWhenChosenAndReshufflesAtDisappear) {
    Start();
    // Choosing is enough to start this spell, so the form is shown in the very frame that Choose
    // runs, and the mana goes one frame later.
    Choose(kReshuffle, 2);
    Spell& reshuffle = SpellAt(kReshuffle);
    EXPECT_TRUE(reshuffle.IsActive()) << "no target needed";
    EXPECT_EQ(God(kReshuffle).shows, 1);
    EXPECT_EQ(Plays(host, "audio\\game\\totem_reshuffle"), 1u);
    play->Frame();
    EXPECT_EQ(host.manaEmptied, 1);
    Enter(kReshuffle, BoardForm::kWorking);
    EXPECT_FALSE(ChipManager::Instance()->reshuffling);
    Enter(kReshuffle, BoardForm::kDisappear);
    EXPECT_TRUE(ChipManager::Instance()->reshuffling);
    EXPECT_EQ(ChipIn(0)->GetStateType(), ChipState::kReshuffle);
    const size_t before = host.sounds.size();
    Enter(kReshuffle, BoardForm::kHidden);
    EXPECT_EQ(host.sounds.size(), before) << "the reshuffle has no cast sound";
    EXPECT_EQ(host.uncheckedTotems, 1);
}

TEST_F(SpellTest, FireballsFlyFromTheirPlacesToTheTargetAndTheSpellWindowStandsOnIt) {
    GUIWindow fireball("fireball", nullptr);
    fireball.SetProperty("object", "fireball");
    // The starting place matters: the fireball's matrix later holds the offset from here, so for a
    // cell at x = 300 it would end at 300 - 100 = 200.
    fireball.SetWorldMatrix(Matrix4::Translation(100.0f, 600.0f, 0.0f));
    GUIWindow glow("glow", nullptr);
    glow.SetProperty("object", "spell");
    GUIWindow target("target", nullptr);
    // A form copies its children when it is created, so the windows have to be registered before
    // Start; "god_1" is the explosion's form.
    host.formChildren["god_1"] = {&fireball, &glow, &target};
    Start();
    EXPECT_FALSE(target.IsVisible()) << "hidden when the spell is made";
    Choose(kExplosion, 2);
    play->Click(At(12));
    const Vector3 cell{At(12).position.x, At(12).position.y, 0.0f};
    EXPECT_EQ(Translation(glow).x, cell.x);
    EXPECT_EQ(Translation(glow).y, cell.y);
    EXPECT_EQ(Translation(fireball).x, 0.0f) << "placed at the origin at the start";
    Enter(kExplosion, BoardForm::kWorking);
    // A fireball without a model has flown all the way at once.
    EXPECT_FLOAT_EQ(Translation(fireball).x, cell.x - 100.0f);
    EXPECT_FLOAT_EQ(Translation(fireball).y, cell.y - 600.0f);
    Finish(kExplosion);
}

TEST_F(SpellTest, TheSwapsFirstPickTwiceUndoesItAndASecondCellStartsIt) {
    Start();
    Choose(kSwap, 2);
    SpellSwap& swap = Swap();
    FakeBoardHost::Form& god = God(kSwap);
    // The form is made visible without Show, so its phase is still hidden and shows stays at 0
    // until the spell starts.
    EXPECT_TRUE(god.visible) << "the god waits on screen";
    EXPECT_EQ(god.phase, BoardForm::kHidden);
    EXPECT_TRUE(god.loops.at("chip_1_working"));
    play->Click(At(6));
    EXPECT_EQ(swap.GetFirst(), &At(6));
    EXPECT_EQ(Plays(host, "audio\\game\\totem_swap_select"), 1u);
    play->Click(At(6));
    EXPECT_EQ(swap.GetFirst(), nullptr);
    EXPECT_EQ(god.animations, (std::vector<std::string>{"appear", "chip_1_appear", "chip_1_disappear"}));
    EXPECT_FALSE(swap.IsActive());

    play->Click(At(6));
    // The picks need not be neighbours. Afterwards the 4 in cell 6 touches only the 4 in cell 11,
    // and the 3 in cell 18 only the 3 in cell 13: pairs, not runs, so both chips stay to be
    // checked.
    play->Click(At(18));
    EXPECT_TRUE(swap.IsActive());
    EXPECT_EQ(god.shows, 1);
    Chip* first = ChipIn(6);
    Chip* second = ChipIn(18);
    Enter(kSwap, BoardForm::kWorking);
    EXPECT_EQ(ChipIn(6), first) << "nothing moves before the god disappears";
    Enter(kSwap, BoardForm::kDisappear);
    // The cells exchange their chips at the cast itself; the chips then still have to travel,
    // which is why they are in the kSwap state and the pair is queued.
    EXPECT_EQ(ChipIn(6), second);
    EXPECT_EQ(ChipIn(18), first);
    EXPECT_EQ(first->GetStateType(), ChipState::kSwap);
    EXPECT_EQ(second->GetStateType(), ChipState::kSwap);
    ASSERT_EQ(Sel().queuedSwaps.size(), 1u);
    EXPECT_EQ(Sel().queuedSwaps[0].first, &At(6));
    EXPECT_EQ(swap.GetFirst(), nullptr);
    Finish(kSwap);
    EXPECT_TRUE(play->Settle());
    EXPECT_EQ(ChipIn(6)->GetPosition().x, At(6).position.x) << "each chip travelled to its new cell";
    EXPECT_EQ(ChipIn(6)->GetPosition().y, At(6).position.y);
}

TEST_F(SpellTest, TheSwapSurvivesChipsScoredAwayBetweenItsPicksAndBeforeItsCast) {
    Start();
    Choose(kSwap, 2);
    SpellSwap& swap = Swap();
    play->Click(At(6));
    // The first chip is lost between the picks, so the click on 18 counts as a new first pick and
    // a third click is needed to start the spell.
    ScoreAway(6);
    play->Click(At(18));
    EXPECT_EQ(swap.GetFirst(), &At(18)) << "the first pick went (another chip fell in): this one takes its place";
    EXPECT_FALSE(swap.IsActive());

    play->Click(At(12));
    ASSERT_TRUE(swap.IsActive());
    Chip* first = ChipIn(18);
    // The second chip begins to leave while the spell is already running; the cast then exchanges
    // nothing, and the chip in cell 18 stays idle.
    ScoreAway(12);
    Enter(kSwap, BoardForm::kWorking);
    Enter(kSwap, BoardForm::kDisappear);
    EXPECT_EQ(ChipIn(18), first) << "nothing exchanged with a chip that is leaving";
    EXPECT_TRUE(Sel().queuedSwaps.empty());
    EXPECT_TRUE(first->IsIdle());
    Finish(kSwap);
}

TEST_F(SpellTest, CancellingAChosenSpellHidesItsForm) {
    Start();
    Choose(kSwap, 2);
    EXPECT_TRUE(God(kSwap).visible);
    host.selectedSpell = -1;
    play->Frame();
    EXPECT_FALSE(God(kSwap).visible) << "in its hidden phase it is only made invisible";
    EXPECT_EQ(God(kSwap).hides, 0);
    Choose(kSwap, 2);
    // Two picks put the form into its appear phase. A cancel by Hide would raise hides and move it
    // to disappear, so the checks below would notice it.
    play->Click(At(6));
    play->Click(At(18));
    EXPECT_EQ(God(kSwap).phase, BoardForm::kAppear);
    play->Press(1); // a running spell is not cancelled
    play->Release(1);
    EXPECT_TRUE(SpellAt(kSwap).IsActive());
    EXPECT_EQ(God(kSwap).hides, 0);
    Enter(kSwap, BoardForm::kHidden);
    EXPECT_EQ(Sel().chosenSpell, nullptr);
    EXPECT_FALSE(God(kSwap).visible);
}

TEST_F(SpellTest, WithoutItsLayoutASpellPlaysItsPhasesOnSuccessiveUpdates) {
    // Has to be set before Start, since each form copies the flag when made. No Enter is used in
    // this case: the spell moves the form itself, one phase for each update.
    host.formsHaveLayout = false;
    Start();
    Choose(kBomb, 2);
    play->MoveTo(At(6));
    play->Press(0);
    ASSERT_TRUE(SpellAt(kBomb).IsActive());
    play->Release(0);
    EXPECT_EQ(host.manaEmptied, 1) << "appear";
    EXPECT_EQ(host.shakes, 0);
    play->Frame();
    EXPECT_EQ(host.shakes, 0) << "working";
    play->Frame();
    // The cast and the end fall in the same frame, so the chip is scoring while the spell is
    // already inactive.
    EXPECT_EQ(host.shakes, 1) << "disappear";
    EXPECT_TRUE(ChipIn(6)->IsScoring());
    EXPECT_FALSE(SpellAt(kBomb).IsActive());
    EXPECT_EQ(host.uncheckedTotems, 1) << "the cycle goes on";
}

} // namespace
