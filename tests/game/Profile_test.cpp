// The player profile's defaults, body and test profile, the best-score
// table's lists and records, and the panel's trophy step.
#include "UserDataTestSupport.h"
#include "core/TextUtils.h"
#include "core/cConfig.h"
#include "core/cMemoryStream.h"
#include "game/GameLogicConfig.h"
#include "game/GamePanel.h"
#include "game/profile/Profile.h"
#include "game/profile/ZorvatineTopScore.h"
#include "support/StderrCapture.h"
#include <vector>

namespace {

using namespace user_data_test;

using ProfileTest = UserDataTest;

// The string is built from pointer and size, so zero bytes inside the body are kept.
std::string BodyOf(const Profile& profile) {
    cMemoryStream stream;
    profile.WriteBody(stream);
    return {reinterpret_cast<const char*>(stream.GetData()), stream.GetSize()};
}

bool ReadInto(Profile& profile, const std::string& body) {
    cMemoryStream stream;
    stream.Write(body.data(), static_cast<uint32_t>(body.size()));
    // Writing leaves the position at the end, so without the seek ReadBody would find nothing to
    // read.
    stream.Seek(0, cStream::SeekBegin);
    return profile.ReadBody(stream);
}

TEST_F(ProfileTest, ANewPlayerHasTheDefaultsAndTheAccessCodeMakesATestProfile) {
    Profile plain;
    plain.SetName(u"Ann");
    // The stored default profile has nine bytes in front of its body, which WriteBody does not
    // produce.
    EXPECT_EQ(BodyOf(plain), DefaultProfile().substr(9));
    EXPECT_FALSE(plain.is_test_profile);

    // Without a setting the code is 20406080. A setting of its own replaces it, so in the third
    // case the former code is an ordinary name. The second case is one digit short and must not
    // match either.
    const struct {
        const char* setting; // null: not set
        std::u16string name;
        bool test;
    } cases[] = {
        {nullptr, u"20406080", true},
        {nullptr, u"2040608", false},
        {"1234", u"20406080", false},
        {"1234", u"1234", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.name) + " with the setting " + (c.setting ? c.setting : "unset"));
        cConfig::Instance()->SetProperty("test_profile_code", c.setting ? c.setting : "");
        // Making the creator puts the default code into the configuration when none is set. That
        // has to happen before SetName, which compares the name with this property.
        const GameProfileCreator creator(User());
        EXPECT_EQ(cConfig::Instance()->GetProperty("test_profile_code"), c.setting ? c.setting : "20406080");
        Profile profile;
        // Marked before SetName, so the check below shows that turning into a test profile does
        // not clear the dialogues.
        profile.seen_dialogs["arrival"] = true;
        profile.SetName(c.name);
        EXPECT_EQ(profile.is_test_profile, c.test);
        EXPECT_EQ(profile.money, c.test ? 10000 : 0);
        EXPECT_EQ(profile.furthest_location, c.test ? 6 : 0);
        EXPECT_EQ(profile.location_intro_done, c.test);
        EXPECT_TRUE(profile.seen_dialogs["arrival"]) << "seen dialogues stay seen";
    }
}

// The body is written by hand in the order ReadBody expects, with tables too short, too long or
// holding bad entries. After reading, the upgrade tables have five entries, the trophies ten and
// the hint flags 28: short tables are filled with zeros or false, long ones are cut.
TEST_F(ProfileTest, ReadingBringsTablesToTheirSizesAndDropsWhatTheShopLacks) {
    Bytes body;
    body.U32(1).U32(2).I32(300).I32(400);
    // The count is of pairs, so 2 is followed by four numbers.
    body.U32(2).I32(1).I32(2).I32(3).I32(4); // two general upgrades
    body.U32(0);                             // no power-up upgrades
    body.U32(7);                             // seven totem upgrades
    for (int i = 0; i < 7; ++i)
        body.I32(i).I32(i);
    body.U32(5).I32(4).I32(5).I32(-1).I32(0).I32(1); // totems: 5 and -1 the shop lacks, 1 beyond three
    body.U32(2).I32(2).I32(3);                       // power-ups: 3 the shop lacks
    body.I32(2).I32(3).I32(1);
    body.U32(3).I32(3).I32(2).I32(1); // three trophy levels
    body.I32(9).U8(7).I32(4).I32(5);  // any non-zero byte is true
    body.U32(2).I32(1000).I32(1001).I32(77);
    body.U32(2).I32(1000).I32(3).I32(1000).I32(1); // a level id twice: the first stays
    body.U32(1).Text("kept");
    body.U32(3).U8(1).U8(0).U8(2); // three hint flags
    // The same dialogue twice, true and then false; as with the medals the first entry stays,
    // which is why "a" is expected to be seen.
    body.U32(2).Text("a").U8(1).Text("a").U8(0);
    body.U32(1).Text("minigame_0").U8(1);

    Profile profile;
    profile.SetName(u"Ann");
    // Set before reading so that the check below can tell a field left alone from one reset to
    // false.
    profile.replaying = true;
    StderrCapture capture;
    ASSERT_TRUE(ReadInto(profile, body));
    const std::string log = capture.Text();
    EXPECT_EQ(profile.spare_words[1], 2u);
    EXPECT_EQ(profile.money, 300);
    EXPECT_EQ(profile.general_upgrades, (std::vector<UpgradePair>{{1, 2}, {3, 4}, {0, 0}, {0, 0}, {0, 0}}));
    EXPECT_EQ(profile.powerup_upgrades.size(), 5u);
    EXPECT_EQ(profile.totem_upgrades.size(), 5u);
    // The bad entries go and the others close up in their order: 4, 5, -1, 0, 1 becomes 4, 0, 1,
    // so the 1 still gets in although it was fifth in the body.
    EXPECT_EQ(profile.chosen_totems, (std::vector<int32_t>{4, 0, 1}));
    EXPECT_EQ(profile.chosen_powerups, (std::vector<int32_t>{2}));
    EXPECT_EQ(profile.trophy_levels, (std::vector<int32_t>{3, 2, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(profile.location_intro_done);
    EXPECT_EQ(profile.medals.at(1000), 3);
    // Three flags were stored and the other 25 are added as false. The third was stored as the
    // byte 2 and still reads as true.
    EXPECT_EQ(profile.hint_flags.size(), 28u);
    EXPECT_TRUE(profile.hint_flags[0] && !profile.hint_flags[1] && profile.hint_flags[2] &&
                !profile.hint_flags[3]);
    // 27 is the last valid number. If reading left the table at its three stored flags, there
    // would be no place for this mark.
    profile.MarkHintShown(27);
    EXPECT_TRUE(profile.IsHintShown(27)) << "a hint past the three stored flags is kept";
    // The two numbers just outside the range 0 to 27.
    for (const int32_t outside : {-1, 28}) {
        profile.MarkHintShown(outside);
        EXPECT_FALSE(profile.IsHintShown(outside)) << outside;
    }
    EXPECT_EQ(profile.hint_flags.size(), 28u) << "a number outside the flags marks nothing";
    EXPECT_TRUE(profile.seen_dialogs.at("a"));
    EXPECT_TRUE(profile.played_minigames.at("minigame_0"));
    EXPECT_TRUE(profile.replaying) << "not stored, so not read";
    EXPECT_NE(log.find("chose 5 totems"), std::string::npos) << log;
    EXPECT_NE(log.find("chose 2 power-ups"), std::string::npos) << log;

    // A cut body changes nothing.
    Profile untouched;
    untouched.money = 5;
    // Nothing at all, three bytes of the first four-byte number, half the body, and all but the
    // last byte. The half body still holds the 300 for the money, so finding 5 afterwards shows
    // that no field is assigned before the whole body has been read.
    for (const size_t cut : {size_t{0}, size_t{3}, body.Get().size() / 2, body.Get().size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(ReadInto(untouched, body.Get().substr(0, cut)));
        EXPECT_EQ(untouched.money, 5);
    }
}

// Rename changes the name of the current object without checking it against the code. Selecting
// the profile again reads it, and there the name is recognised, but the stored money of 12 wins
// over the 10000 that a new test profile starts with.
TEST_F(ProfileTest, RenamingToTheAccessCodeMakesATestProfileOnlyWhenRead) {
    cProfileManager& profiles = *Start().profiles;
    ASSERT_NE(profiles.Create(u"Ann"), nullptr);
    ASSERT_TRUE(profiles.Select(u"Ann"));
    Profile::GetCurrent()->money = 12;
    ASSERT_TRUE(profiles.Rename(u"Ann", u"20406080"));
    EXPECT_EQ(Profile::GetCurrent()->money, 12) << "not reset";
    EXPECT_FALSE(Profile::GetCurrent()->is_test_profile);
    ASSERT_TRUE(profiles.Select(u"20406080"));
    EXPECT_TRUE(Profile::GetCurrent()->is_test_profile);
    EXPECT_EQ(Profile::GetCurrent()->money, 12) << "its stored values";
}

TEST_F(ProfileTest, UpgradeValuesComeFromTheConfigurationAtTheBoughtLevel) {
    // One row for each power-up and one column for each bought level, level 0 included. Power-up 1
    // at level 3 reads the fourth entry of the second row, 20. Level 0 gives 0 without a warning,
    // while power-up 2, level 5 and power-up -1 lie outside the table and give 0 with one.
    GameLogicConfig::Instance()->upgrades = {{0, 0, 1, 2, 3}, {0, 0, 10, 20, 30}};
    Profile profile;
    const struct {
        int32_t powerup;
        int32_t bought;
        float value;
        bool warned;
    } cases[] = {
        {1, 3, 20.0f, false}, {0, 4, 3.0f, false}, {1, 0, 0.0f, false},
        {2, 2, 0.0f, true},   {1, 5, 0.0f, true},  {-1, 1, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.powerup) + " at " + std::to_string(c.bought));
        // Each pair gets the same level, so the power-up number alone decides which row is read.
        for (UpgradePair& pair : profile.powerup_upgrades)
            pair.bought = c.bought;
        // A new capture for each case keeps a warning of an earlier case from counting here.
        StderrCapture capture;
        EXPECT_EQ(profile.GetUpgradeValue(c.powerup), c.value);
        EXPECT_EQ(capture.Text().find("no upgrade value") != std::string::npos, c.warned);
    }
}

TEST_F(ProfileTest, TheCurrentProfileIsClearedWithItsObject) {
    auto profile = std::make_unique<Profile>();
    profile->base_folder = User();
    profile->SetName(u"Ann");
    // This makes the object the current profile. Its destructor has to take that back, or
    // GetCurrent would return a pointer to a deleted object.
    profile->LoadOrCreate();
    EXPECT_EQ(Profile::GetCurrent(), profile.get());
    profile.reset();
    EXPECT_EQ(Profile::GetCurrent(), nullptr);
}

TEST_F(ProfileTest, TrophyLevelsOnlyRise) {
    cProfileManager& profiles = *Start().profiles;
    ASSERT_NE(profiles.Create(u"Ann"), nullptr);
    ASSERT_TRUE(profiles.Select(u"Ann"));
    Profile& profile = *Profile::GetCurrent();
    GamePanel& panel = *GamePanel::Instance();
    panel.GrantTrophy("scores", 3);
    // Lower than the 3 already granted, so it must change nothing.
    panel.GrantTrophy("scores", 2);
    panel.GrantTrophy("luck", 1);
    panel.GrantTrophy("mana", 2);
    // Started only now, so the captured text belongs to the unknown name. That name is logged and
    // leaves the levels as they were.
    StderrCapture capture;
    panel.GrantTrophy("fame", 3);
    EXPECT_NE(capture.Text().find("There is no trophy \"fame\""), std::string::npos);
    // The names stand for fixed places in the list: "scores" is 3, "luck" is 5 and "mana" is 9.
    EXPECT_EQ(profile.trophy_levels, (std::vector<int32_t>{0, 0, 0, 3, 0, 1, 0, 0, 0, 2}));
}

using TopScoreTest = UserDataTest;

TEST_F(TopScoreTest, ANewTableHoldsTheDefaultsAndBecomesCurrent) {
    const ZorvatineTopScore table;
    EXPECT_EQ(ZorvatineTopScore::GetCurrent(), &table);
    // A fatal check, because begin and rbegin of an empty table could not be dereferenced below.
    // The scores are sorted upwards, so the first entry is the lowest.
    ASSERT_EQ(table.best_scores.size(), 10u);
    EXPECT_EQ(table.best_scores.begin()->first, 10);
    EXPECT_EQ(table.best_scores.rbegin()->first, 1000000);
    for (const auto& entry : table.best_scores)
        EXPECT_EQ(entry.second, u"Brightfen Studio");
    ASSERT_EQ(table.stage_records.size(), 3u);
    const StageRecord& first = table.stage_records.at(0);
    EXPECT_EQ(first.best_score, 250);
    EXPECT_EQ(first.best_time, 60.5f);
    EXPECT_EQ(first.score_holder, u"Expert");
    const StageRecord& plain = table.stage_records.at(1000);
    EXPECT_EQ(plain.best_score, 100);
    EXPECT_EQ(plain.best_time, 100.0f);
    EXPECT_EQ(plain.time_holder, u"Expert");
}

// A new score goes behind those equal to it, and a full table gives up its first entry. With a
// second 10 the older one therefore leaves and Ann's stays. With 2000000 the 10 leaves and the
// next default, 100, becomes the lowest.
TEST_F(TopScoreTest, AddKeepsTheTenBestAndTheNewerOfEqualScores) {
    const struct {
        const char* why;
        int32_t points;
        int32_t lowest;
        std::u16string lowestHolder;
    } cases[] = {
        {"a first game of 15 removes the 10", 15, 15, u"Ann"},
        {"equal to the lowest replaces it", 10, 10, u"Ann"},
        {"below all ten changes nothing", 9, 10, u"Brightfen Studio"},
        {"a high score removes the lowest", 2000000, 100, u"Brightfen Studio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ZorvatineTopScore table;
        table.Add(u"Ann", c.points);
        ASSERT_EQ(table.best_scores.size(), 10u);
        EXPECT_EQ(table.best_scores.begin()->first, c.lowest);
        EXPECT_EQ(table.best_scores.begin()->second, c.lowestHolder);
    }
    ZorvatineTopScore table;
    table.Add(u"Ann", 500);
    table.Add(u"Bob", 500);
    // The default table already has a 500, so three entries share the key. The range returns them
    // from oldest to newest, the order on which the newest-first records list depends.
    const auto equal = table.best_scores.equal_range(500);
    std::vector<std::u16string> order;
    for (auto entry = equal.first; entry != equal.second; ++entry)
        order.push_back(entry->second);
    EXPECT_EQ(order, (std::vector<std::u16string>{u"Brightfen Studio", u"Ann", u"Bob"}))
        << "in insertion order";
}

TEST_F(TopScoreTest, StageRecordsTakeOnlyBetterResults) {
    ZorvatineTopScore table;
    // Equals the stored score of 100 and time of 100.0, and only a strictly better value takes a
    // record over.
    table.UpdateStageRecord(1000, u"Ann", 100, 100.0f);
    EXPECT_EQ(table.stage_records.at(1000).score_holder, u"Expert") << "ties change nothing";
    EXPECT_EQ(table.stage_records.at(1000).time_holder, u"Expert");
    table.UpdateStageRecord(1000, u"Ann", 101, 100.0f);
    // Score and time are judged apart: 50 does not beat Ann's 101, but 99.5 beats 100.0, so one
    // stage ends up with two holders.
    table.UpdateStageRecord(1000, u"Bob", 50, 99.5f);
    const StageRecord& record = table.stage_records.at(1000);
    EXPECT_EQ(record.best_score, 101);
    EXPECT_EQ(record.score_holder, u"Ann");
    EXPECT_EQ(record.best_time, 99.5f);
    EXPECT_EQ(record.time_holder, u"Bob");
    // This stage has no record yet. Its first result is taken without comparison, so even a score
    // of 0 and a time of 1e30 count.
    table.UpdateStageRecord(5003, u"Cid", 0, 1e30f);
    EXPECT_EQ(table.stage_records.at(5003).best_score, 0);
    EXPECT_EQ(table.stage_records.at(5003).time_holder, u"Cid") << "a new record takes any time";
}

// First place gives level 3, second 2 and third 1, and the player's best entry decides. Among the
// defaults only 1000000 is above 600000, which makes that score second. Names are compared
// exactly, so "ann" earns nothing for "Ann".
TEST_F(TopScoreTest, TheRecordsTrophyFollowsTheHighestPlaceAmongTheTopThree) {
    const struct {
        const char* why;
        std::vector<std::pair<std::u16string, int32_t>> added;
        int32_t level;
    } cases[] = {
        {"second place", {{u"Ann", 600000}}, 2},
        {"first and third", {{u"Ann", 2000000}, {u"Ann", 200000}}, 3},
        {"third place", {{u"Ann", 200000}}, 1},
        {"fourth place", {{u"Ann", 60000}}, 0},
        {"another name only", {{u"ann", 2000000}}, 0},
    };
    cProfileManager& profiles = *Start().profiles;
    ASSERT_NE(profiles.Create(u"Ann"), nullptr);
    ASSERT_TRUE(profiles.Select(u"Ann"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Trophy levels only rise, so the 3 from the "first and third" case would otherwise hide
        // the lower levels expected after it.
        Profile::GetCurrent()->trophy_levels.assign(Profile::kTrophies, 0);
        ZorvatineTopScore table;
        for (const auto& [player, points] : c.added)
            table.Add(player, points);
        table.CheckRecordsTrophy(u"Ann");
        EXPECT_EQ(Profile::GetCurrent()->trophy_levels[4], c.level);
    }
}

// Each new table makes itself current, and its destruction gives the place back to the earlier
// one, so a table in an inner scope does not leave a dangling pointer behind.
TEST_F(TopScoreTest, TheCurrentTableFallsBackToTheOneMadeBefore) {
    ZorvatineTopScore first;
    {
        ZorvatineTopScore second;
        EXPECT_EQ(ZorvatineTopScore::GetCurrent(), &second);
    }
    EXPECT_EQ(ZorvatineTopScore::GetCurrent(), &first);
}

} // namespace
