// The five spells with the sample gods, through the game's board host: each
// god's form is a spell form that plays its phases and ends by itself, the
// spell emptying the panel's mana as it appears and counting its use in the
// profile; a god stands still while the in-game menu is open.
#include "board/Selector.h"
#include "framework/GameOptions.h"
#include "framework/ScreenTestSupport.h"
#include "game/GameBoardHost.h"
#include "game/GameLogicConfig.h"
#include "game/GamePanel.h"
#include "game/SpellForm.h"
#include "game/profile/Profile.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Casting a spell touches more than its form: it empties the panel's mana and counts in the
// profile. So each test gets the sample data, the game's board host, a profile and a panel started
// on a stage.
class SpellFormTest : public screen_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartSample();
        BoardHost::Register(GameBoardHost::Instance());
        GUIWindowManager::Instance()->Register(new GUIWindow("game_panel_window", &User()));
        profile = std::make_unique<Profile>();
        profile->base_folder = m_user.Path().string();
        profile->SetName(u"Ann");
        profile->LoadOrCreate();
        StageInfo stage;
        stage.name = "level_01";
        stage.time = 120.0f;
        stage.mana = 50.0f;
        panel = GamePanel::Instance();
        panel->Start(stage);
        panel->Show();
    }
    void TearDown() override {
        // The base takes the screens down while the profile still exists; the profile goes last.
        ScreenTest::TearDown();
        profile.reset();
    }

    static Spell& SpellAt(int index) { return *Selector::Instance()->spells[static_cast<size_t>(index)]; }
    // The cast to a reference throws std::bad_cast if the window is some other kind of form, which
    // fails the test on the spot.
    static SpellForm& FormOf(int index) {
        return dynamic_cast<SpellForm&>(*User().FindChild("god_" + std::to_string(index)));
    }

    GamePanel* panel = nullptr;
    std::unique_ptr<Profile> profile;
    ProcessFolder m_user{"spell_form_test_user"};
};

TEST_F(SpellFormTest, EveryGodPlaysItsPhasesAndEndsByItself) {
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        // Spreads the upgrade levels over the gods: 2, 3, 4, 2, 3.
        profile->totem_upgrades[static_cast<size_t>(index)].bought = 2 + index % 3;
        profile->no_spell_levels = 3;
        const int32_t used = profile->spells_used;
        Spell& spell = SpellAt(index);
        ASSERT_TRUE(spell.GetForm().HasLayout());
        // Mana starts above zero, like no_spell_levels above, so that the reset can be told from a
        // value that was zero anyway.
        panel->mana = 5.0f;
        spell.Prepare();
        if (!spell.IsActive()) spell.Start(); // the reshuffle starts by itself
        ASSERT_TRUE(spell.IsActive());
        EXPECT_EQ(profile->spells_used, used + 1);
        EXPECT_EQ(profile->no_spell_levels, 0);
        std::vector<int32_t> phases;
        int frames = 0;
        // The cap of 200 frames, 4 s, keeps a god that does not end from hanging the test.
        while (spell.IsActive() && frames < 200) {
            Frame(20);
            spell.Update();
            const int32_t phase = spell.GetForm().GetPhase();
            // A phase is recorded when it changes, so the list gives the order and would also show
            // a phase entered twice.
            if (phases.empty() || phases.back() != phase) phases.push_back(phase);
            if (phase == BoardForm::kAppear) {
                EXPECT_FLOAT_EQ(panel->mana, 0.0f);
            }
            ++frames;
        }
        EXPECT_TRUE(spell.IsDone()) << "the god ends by itself";
        EXPECT_EQ(phases, (std::vector<int32_t>{BoardForm::kAppear, BoardForm::kWorking, BoardForm::kDisappear,
                                                BoardForm::kHidden}));
        // Appear 0.4 s, working 1 s, disappear 0.3 s at 20 ms a frame, less the phases' first updates.
        EXPECT_GE(frames, 76);
        // The three phases add up to 1.7 s, or 85 frames of 20 ms; the bounds 76 and 90 leave room
        // around that.
        EXPECT_LE(frames, 90);
        EXPECT_FALSE(FormOf(index).IsVisible());
        spell.Cancel();
    }
}

TEST_F(SpellFormTest, TheSampleFireballsFlyWithTheirModelsWorkingAnimation) {
    // Without a target the fireballs fly to the origin: each ends translated
    // by minus its model's place in the layout, the quad centred at (436, 576).
    Spell& explosion = SpellAt(1);
    GUIWindow& fireball = *explosion.GetForm().FindChildrenByObject("fireball").at(0);
    explosion.Prepare();
    explosion.Start();
    float halfway = 0.0f;
    int32_t phase = BoardForm::kAppear;
    while (phase != BoardForm::kDisappear && explosion.IsActive()) {
        Frame(20);
        explosion.Update();
        phase = explosion.GetForm().GetPhase();
        const float x = fireball.GetWorldMatrix()[12];
        // Keeps the first x past -200, with 0 meaning none yet. The middle of the way is -436 / 2
        // = -218, so a fireball that jumped straight to its end would read about -436 here and
        // fail the check against -260.
        if (halfway == 0.0f && x < -200.0f) halfway = x;
    }
    EXPECT_LT(halfway, -200.0f) << "on its way";
    EXPECT_GT(halfway, -260.0f) << "one frame's way at most past the middle";
    // The last working frame's progress, a frame short of the end of the second it works.
    EXPECT_NEAR(fireball.GetWorldMatrix()[12] / -436.0f, 1.0f, 0.025f);
    // One frame is 20 ms of the 1 s flight, 0.02 of the way, so a tolerance of 0.025 accepts
    // stopping one frame short but not two.
    EXPECT_NEAR(fireball.GetWorldMatrix()[13] / -576.0f, 1.0f, 0.025f);
}

TEST_F(SpellFormTest, TheLayoutsGiveEachSpellItsWindows) {
    struct Case {
        int index;
        std::vector<std::pair<const char*, size_t>> objects;
    };
    const Case cases[] = {
        {0, {{"fireball", 2}, {"spell", 1}}},
        {1, {{"fireball", 2}, {"spell", 1}}},
        {2, {{"fireball", 2}, {"spell", 1}}},
        {3, {{"chip1", 1}, {"chip2", 1}, {"fireball1", 1}, {"fireball2", 1}, {"ray", 1}}},
        {4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const BoardForm& form = SpellAt(c.index).GetForm();
        GUIWindow* target = form.FindChild("target");
        ASSERT_NE(target, nullptr);
        EXPECT_FALSE(target->IsVisible()) << "hidden when the spell is made";
        for (const auto& [object, count] : c.objects)
            EXPECT_EQ(form.FindChildrenByObject(object).size(), count) << object;
    }
}

TEST_F(SpellFormTest, SetLevelShowsThePartsOfThatUpgrade) {
    (void)Selector::Instance();
    // FormOf can find the god because the selector, asked for just before, has made the spells and
    // their forms.
    SpellForm& form = FormOf(0);
    // Level 2 shows aura_0, level 3 aura_1 and level 4 aura_2, one at a time; the god itself is
    // visible at all three.
    for (const int32_t level : {2, 3, 4}) {
        SCOPED_TRACE(level);
        form.SetLevel(level);
        EXPECT_TRUE(form.FindChild("god")->IsVisible());
        for (int part = 0; part < 3; ++part)
            EXPECT_EQ(form.FindChild("aura_" + std::to_string(part))->IsVisible(), part == level - 2) << part;
    }
}

TEST_F(SpellFormTest, AGodStandsStillWhileTheInGameMenuIsOpen) {
    Spell& bomb = SpellAt(2);
    bomb.Prepare();
    bomb.Start();
    ASSERT_NE(panel->game_menu, nullptr);
    panel->game_menu->SetVisible(true);
    ASSERT_TRUE(panel->IsMenuOpen());
    // These 100 frames are 2 s, longer than the 1.7 s a god plays in all, so without the pause the
    // bomb would be done by now. It must still be in its first phase.
    for (int frame = 0; frame < 100; ++frame) {
        Frame(20);
        bomb.Update();
    }
    EXPECT_EQ(bomb.GetForm().GetPhase(), BoardForm::kAppear);
    EXPECT_TRUE(bomb.IsActive());
    panel->game_menu->SetVisible(false);
    // The same 2 s are enough once the menu is closed, so the god goes on from where it stood.
    for (int frame = 0; frame < 100 && bomb.IsActive(); ++frame) {
        Frame(20);
        bomb.Update();
    }
    EXPECT_TRUE(bomb.IsDone());
}

} // namespace
