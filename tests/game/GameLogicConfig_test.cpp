// The game configuration read from hand-written files in a private "data"
// pack, and the sample configuration of the runnable folder.
#include "core/Directory.h"
#include "core/Singletone.h"
#include "game/GameBoardHost.h"
#include "game/GameLogicConfig.h"
#include "gui/GUISystem.h"
#include "gui/GUITextResource.h"
#include "gui/GUITextTable.h"
#include "render/RenderManagerTestSupport.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include "support/ProcessFolder.h"
#include "support/StderrCapture.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>; // path in the pack -> text

// Reads the game configuration from XML and checks the values and the warnings that come out.
// ConfigTest starts the headless GUI in a given folder, mounts the packs, makes one language's
// texts current and keeps what the first use of the configuration writes to stderr in log.
// GameLogicConfigTest adds a private folder filled with small hand-written files, so each test
// varies only the file it is about. The SampleConfig tests run the same start on the game's own
// folder, check that its stages, texts and dialogues fit together, and compare the board host's
// tuning with the configuration.
constexpr const char* kTexts = R"(<resources><resource name="en" type="text"><section name="s">
<text id="S1_TITLE" text="First"/><text id="L1" text="Grüß dich"/><text id="L2" text="Привет"/>
</section></resource></resources>)";

// Every file but the factors, so a case warns only about what it is about.
const Files kQuiet = {
    {"game_config/game_factors.xml", R"(<upgrade><time/><mana/></upgrade>)"},
    {"game_config/stages.xml", ""},
    {"game_data/colors.xml", "<key_colors/><chip_colors/>"},
    {"game_config/dialogs.xml", ""},
};

// The headless program up to the GUI system, in a working folder of its own.
class ConfigTest : public render_test::RenderManagerTest {
protected:
    // The singletons go before the working directory changes back, so they end in the folder they
    // were started in.
    void TearDown() override {
        SingletoneBase::DestroyAll();
        SetWorkingDirectory(m_previous);
        RenderManagerTest::TearDown();
    }

    // A new run in the folder: the GUI up, the packs mounted, the text table
    // of the language current; then the configuration is read, its log kept.
    const GameLogicConfig& Start(const std::string& folder, const char* language) {
        // A test may start several times. Only the first start notes the folder, or a later one
        // would record the test's own folder as the place to return to.
        if (m_previous.empty()) m_previous = GetWorkingDirectory();
        EXPECT_TRUE(SetWorkingDirectory(folder));
        StartWindowed(1024, 768);
        GUISystem& gui = *GUISystem::Instance();
        gui.Init();
        cResourceManager::Instance()->GetPack("data");
        cResourceManager::Instance()->GetPack("localization");
        // The language has to be current before the configuration is read, because stage titles
        // and dialogue lines are looked up while it loads.
        gui.GetTextTable()->SetResource(ResourceHandle<GUITextResource>(language));
        // The capture opens only after the GUI and the packs are up, so log holds the
        // configuration's messages and not theirs.
        StderrCapture capture;
        const GameLogicConfig& config = *GameLogicConfig::Instance();
        log = capture.Text();
        return config;
    }

    // Replaced by each start, so it describes the latest reading only. An empty log means a
    // reading without warnings.
    std::string log;

private:
    std::string m_previous;
};

class GameLogicConfigTest : public ConfigTest {
protected:
    // Writes the files over kQuiet's ("-" leaves one out), mounts
    // the pack with the English texts current, and reads the configuration;
    // the log goes to log.
    const GameLogicConfig& Read(const Files& files) {
        // The quiet set is copied and then overlaid path by path, so a test replaces a whole file
        // and leaves the others silent.
        Files all = kQuiet;
        for (const auto& [path, text] : files)
            all[path] = text;
        // Set after the overlay, so the English texts are the same in every case, whatever files
        // are passed.
        all["texts/en.resource"] = kTexts;
        for (const auto& [path, text] : all) {
            // This only skips the writing. A file left by an earlier Read in the same test stays
            // in the folder.
            if (text == "-") continue;
            const fs::path file = m_folder.Path() / "data" / path;
            fs::create_directories(file.parent_path());
            // The declaration is added here, so the test texts leave it out. The stream is a
            // temporary that closes at the end of the statement, which puts the file on disk
            // before the start below; an existing file is overwritten.
            std::ofstream(file) << "<?xml version=\"1.0\"?>\n" << text;
        }
        return Start(m_folder.Path().string(), "en");
    }

private:
    ProcessFolder m_folder{"game_config_test"};
};

using Upgrades = std::vector<float>;

// Turns a colour into a plain list, so one comparison covers all four parts and a failure prints
// them. The parts are compared exactly, which suits values such as 0 and 1.
Upgrades Parts(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}
Upgrades Parts(const Vector2& point) {
    return {point.x, point.y};
}

TEST_F(GameLogicConfigTest, OnlySandFactorsLeaveEveryOtherFactorAtItsDefault) {
    const auto& config =
        Read({{"game_config/game_factors.xml",
               R"(<sand_factors column_count="64" mass="0.5"/><upgrade><time/><mana/></upgrade>)"}});
    // 64 and 0.5 come from the file. The two checks after them are sand factors the element leaves
    // out, which keep defaults other than zero.
    EXPECT_EQ(config.column_count, 64);
    EXPECT_FLOAT_EQ(config.mass, 0.5f);
    EXPECT_FLOAT_EQ(config.max_diff, 0.25f);
    EXPECT_FLOAT_EQ(config.dust_acceleration, 1000.0f);
    for (float value : {config.chip_speed, config.chip_acceleration, config.chip_swap_time, config.hint_time,
                        config.chain_reaction_time, config.level_position.x, config.level_position.y,
                        config.coin_speed, config.lightning_height, config.lightning_time,
                        config.y_spread_min, config.y_spread_max, config.y_max, config.speed})
        EXPECT_EQ(value, 0.0f);
    EXPECT_EQ(log, "");
}

// The elements stand side by side at the top level without a common root, and each one fills only
// its own group of fields.
TEST_F(GameLogicConfigTest, EverySectionIsReadFromItsOwnElement) {
    const auto& config =
        Read({{"game_config/game_factors.xml",
               R"(<game_logic_factors hint_time="8" chain_reaction_time="0.25" level_position="512 384"/>
<game_panel_factors coin_speed="600"/><chip_factors chip_speed="300" chip_acceleration="1.5e3" chip_swap_time="0.2"/>
<connection_factors lightning_height="24" lightning_time="0.4"/>
<key_factors y_spread_min="1" y_spread_max="2" y_max="3" speed="4x"/><upgrade><time/><mana/></upgrade>)"}});
    EXPECT_FLOAT_EQ(config.hint_time, 8.0f);
    EXPECT_FLOAT_EQ(config.chain_reaction_time, 0.25f);
    EXPECT_EQ(Parts(config.level_position), Upgrades({512, 384}));
    EXPECT_FLOAT_EQ(config.coin_speed, 600.0f);
    EXPECT_FLOAT_EQ(config.chip_speed, 300.0f);
    // The exponent form is understood: 1.5e3 becomes 1500.
    EXPECT_FLOAT_EQ(config.chip_acceleration, 1500.0f);
    EXPECT_FLOAT_EQ(config.chip_swap_time, 0.2f);
    EXPECT_FLOAT_EQ(config.lightning_height, 24.0f);
    EXPECT_FLOAT_EQ(config.lightning_time, 0.4f);
    // The speed is written as "4x" and read as 4, so a number is taken from the start of the text
    // and the rest is ignored.
    EXPECT_EQ(Upgrades({config.y_spread_min, config.y_spread_max, config.y_max, config.speed}),
              Upgrades({1, 2, 3, 4}));
}

// Each list element gives five values: two leading zeros, then upgrade_1 to upgrade_3, with zero
// for a missing one. So upgrade_3="2" alone gives 0, 0, 0, 0, 2. The names "time" and "mana" have
// lists of their own, and other names are collected in file order.
TEST_F(GameLogicConfigTest, UpgradeListsByElementName) {
    const auto& config = Read({{"game_config/game_factors.xml", R"(<upgrade>
<time upgrade_1="1" upgrade_2="2" upgrade_3="3"/><clock upgrade_1="4" upgrade_2="5" upgrade_3="6"/>
<mana upgrade_3="2"/><coins upgrade_2="7"/><time upgrade_1="9"/></upgrade>)"}});
    EXPECT_EQ(config.time_upgrades, Upgrades({0, 0, 1, 2, 3, 0, 0, 9, 0, 0})); // a second "time" appends
    EXPECT_EQ(config.mana_upgrades, Upgrades({0, 0, 0, 0, 2}));
    // Only "clock" and "coins" count here. They are reached by index and not by name, so their
    // order in the file matters.
    ASSERT_EQ(config.GetUpgrades().size(), 2u);
    EXPECT_EQ(config.GetUpgrades()[0], Upgrades({0, 0, 4, 5, 6}));
    EXPECT_EQ(config.GetUpgrades()[1], Upgrades({0, 0, 0, 7, 0}));
    EXPECT_EQ(log, "");
}

TEST_F(GameLogicConfigTest, MissingUpgradeListsGiveFiveZerosWithAWarning) {
    struct Case {
        const char* factors;
        const char* warned;
    };
    // The cases leave out both lists, then each in turn. In the last one an unrelated "hint"
    // element stands in the place of "mana" and must not count as it. Each case rewrites the
    // factors file and starts again.
    for (const Case& c : {Case{"<chip_factors/>", "time mana"}, Case{"<upgrade><mana/></upgrade>", "time"},
                          Case{"<upgrade><time/><hint/></upgrade>", "mana"}}) {
        SCOPED_TRACE(c.factors);
        const auto& config = Read({{"game_config/game_factors.xml", c.factors}});
        EXPECT_EQ(config.time_upgrades, Upgrades(5, 0.0f));
        EXPECT_EQ(config.mana_upgrades, Upgrades(5, 0.0f));
        for (const char* list : {"time", "mana"}) {
            // The warning is checked in both directions: it must appear for a missing list and
            // stay away for one that is present, even when that element has no attributes and so
            // also gives five zeros.
            const bool warned = std::string(c.warned).find(list) != std::string::npos;
            EXPECT_EQ(log.find(std::string("no upgrade list \"") + list + "\"") != std::string::npos, warned)
                << log;
        }
    }
}

// The attributes "start" and "enable_goods" are repeated within one element, which standard XML
// forbids. The format relies on a parser that keeps repeats in order, so a strict one could not
// read these files.
TEST_F(GameLogicConfigTest, LocationsAndStagesInFileOrder) {
    const auto& config = Read({{"game_config/stages.xml", R"(
<location start="comic_1" minigame="minigame_2" start="comic_2">
  <stage name="level_01" back="b" text_id="S1" dialog="d" time="90.5" mana="40" coins_0="1" coins_1="2" coins_2="3"
         coins_3="4" keys_count="2" keys="1" ice="5" tough="6" stone="7" music="m" enable_goods="g1" other="x"
         enable_goods="g2"/>
  <stage name="level_02" text_id="NONE" time="1" mana="1" coins_0="0" coins_1="0" coins_2="0" coins_3="0"
         keys_count="0" keys="0" ice="0" tough="0" stone="0"/>
</location>
<location/>)"}});
    ASSERT_EQ(config.locations.size(), 2u);
    const LocationInfo& first = config.locations[0];
    EXPECT_EQ(first.start, (std::vector<std::string>{"comic_1", "comic_2"}));
    EXPECT_EQ(first.minigame, "minigame_2");
    ASSERT_EQ(first.stages.size(), 2u);
    const StageInfo& stage = first.stages[0];
    EXPECT_EQ(stage.name, "level_01");
    EXPECT_EQ(stage.back, "b");
    EXPECT_EQ(stage.text_id, "S1");
    EXPECT_EQ(stage.dialog, "d");
    // The title is found under the text id with "_TITLE" added: "S1" leads to "S1_TITLE", whose
    // text is "First".
    EXPECT_EQ(stage.title, u"First");
    EXPECT_FLOAT_EQ(stage.time, 90.5f);
    EXPECT_FLOAT_EQ(stage.mana, 40.0f);
    // The list follows the order of the attributes in the file, where keys_count is 2 and keys is
    // 1; swapping those two fields would show here.
    EXPECT_EQ(std::vector<int32_t>({stage.coins_0, stage.coins_1, stage.coins_2, stage.coins_3,
                                    stage.keys_count, stage.keys, stage.ice, stage.tough, stage.stone}),
              std::vector<int32_t>({1, 2, 3, 4, 2, 1, 5, 6, 7}));
    EXPECT_EQ(stage.music, "m");
    EXPECT_EQ(stage.enable_goods, (std::vector<std::string>{"g1", "g2"}));
    // The id "NONE" gives an empty title, and the empty log at the end shows that it brings no
    // warning.
    EXPECT_EQ(first.stages[1].title, u"");
    // A location without stages still takes its place in the list, so the positions match the
    // file.
    EXPECT_TRUE(config.locations[1].stages.empty());
    EXPECT_EQ(config.locations[1].minigame, "");
    EXPECT_EQ(log, "");
}

TEST_F(GameLogicConfigTest, AStageWithoutANumericAttributeGetsZeroAndAWarningNamingIt) {
    const auto& config = Read({{"game_config/stages.xml",
                                R"(<location><stage name="level_09" time="30" coins_0="x"/></location>)"}});
    // Using at() makes a missing location or stage throw here instead of reading outside the
    // lists.
    const StageInfo& stage = config.locations.at(0).stages.at(0);
    EXPECT_FLOAT_EQ(stage.time, 30.0f);
    EXPECT_EQ(stage.mana, 0.0f);
    EXPECT_EQ(stage.coins_0, 0);
    EXPECT_EQ(stage.stone, 0);
    // These are the nine numeric attributes the stage leaves out. Each needs a warning of its own
    // that names both the stage and the attribute.
    for (const char* name :
         {"mana", "coins_1", "coins_2", "coins_3", "keys_count", "keys", "ice", "tough", "stone"})
        EXPECT_NE(log.find(std::string("Stage \"level_09\" has no \"") + name + "\""), std::string::npos)
            << name;
    // The quotes are part of the search, so only the attribute's name in a warning can match.
    EXPECT_EQ(log.find("\"time\""), std::string::npos);
    EXPECT_EQ(log.find("\"coins_0\""), std::string::npos); // present, though no number
}

// Channels are divided by 255 and alpha is set to 1, as the files give only three numbers: "255 0
// 255" becomes 1, 0, 1, 1.
TEST_F(GameLogicConfigTest, ColoursAreScaledWithOpaqueAlpha) {
    const auto& config = Read({{"game_data/colors.xml", R"(<chip_colors><c color="255 0 255"/></chip_colors>
<key_colors><k color="0 255 0"/><k/><k color="255 128"/></key_colors>)"}});
    ASSERT_EQ(config.chip_colors.size(), 1u);
    EXPECT_EQ(Parts(config.chip_colors[0]), Upgrades({1, 0, 1, 1}));
    // The element without a colour is kept as an entry, so the colours after it do not move to
    // another index.
    ASSERT_EQ(config.key_colors.size(), 3u);
    EXPECT_EQ(Parts(config.key_colors[0]), Upgrades({0, 1, 0, 1}));
    EXPECT_EQ(Parts(config.key_colors[1]), Upgrades({0, 0, 0, 1})); // without "color": black, warned
    // "255 128" has two of three numbers. Green is 128 / 255, about 0.502, and the missing blue is
    // zero.
    EXPECT_FLOAT_EQ(config.key_colors[2].g, 128.0f / 255.0f);
    EXPECT_EQ(config.key_colors[2].b, 0.0f);
    EXPECT_NE(log.find("A colour of \"key_colors\" has no \"color\""), std::string::npos) << log;
}

TEST_F(GameLogicConfigTest, AColoursFileWithoutOneListWarnsAndKeepsTheOther) {
    const auto& config =
        Read({{"game_data/colors.xml", R"(<chip_colors><c color="255 255 255"/></chip_colors>)"}});
    EXPECT_TRUE(config.key_colors.empty());
    EXPECT_EQ(config.chip_colors.size(), 1u);
    EXPECT_NE(log.find("game_data\\colors has no \"key_colors\""), std::string::npos) << log;
    // Searched without quotes, so no mention of the list that is present can slip through.
    EXPECT_EQ(log.find("chip_colors"), std::string::npos);
}

TEST_F(GameLogicConfigTest, MissingFilesLeaveDefaultsAndAreReportedNotFound) {
    const auto& config = Read({{"game_config/game_factors.xml", "-"},
                               {"game_config/stages.xml", "-"},
                               {"game_data/colors.xml", "-"},
                               {"game_config/dialogs.xml", "-"}});
    // The defaults stay as they were: 128 columns, where the sand test reads 64 from its file.
    EXPECT_EQ(config.column_count, 128);
    // Without the factors file the upgrade lists still have their five zeros, so they can be
    // indexed as usual.
    EXPECT_EQ(config.time_upgrades, Upgrades(5, 0.0f));
    EXPECT_TRUE(config.locations.empty());
    EXPECT_TRUE(config.key_colors.empty());
    EXPECT_TRUE(config.dialogues.empty());
    // Resources are reported by their name in the pack, with a backslash and no extension, unlike
    // the paths the files are written under.
    for (const char* name :
         {"game_config\\game_factors", "game_config\\stages", "game_data\\colors", "game_config\\dialogs"})
        EXPECT_NE(log.find(std::string("Resource:") + name + " not found"), std::string::npos) << name;
}

// The two "talk" elements have another dialogue between them, and their lines are still joined in
// file order: two and two make four. The hero "guide" speaks in both but is listed once, at his
// first appearance.
TEST_F(GameLogicConfigTest, DialoguesOfOneNameMergeAndListEachHeroOnce) {
    const auto& config = Read({{"game_config/dialogs.xml", R"(
<dialog name="talk"><line hero="guide" text="L1"/><line hero="hero" text="L2"/></dialog>
<dialog name="other"><line/></dialog>
<dialog name="talk"><line hero="guide" text="MISSING"/><line hero="chief" text="L1"/></dialog>)"}});
    ASSERT_EQ(config.dialogues.size(), 2u);
    const DialogueInfo& talk = config.dialogues.at("talk");
    EXPECT_EQ(talk.heroes, (std::vector<std::string>{"guide", "hero", "chief"}));
    ASSERT_EQ(talk.lines.size(), 4u);
    // Dialogue lines are kept as UTF-8 text, so the umlaut and the Cyrillic line check that the
    // bytes arrive unchanged. Stage titles, in contrast, are 16-bit strings.
    EXPECT_EQ(talk.lines[0].text, "Grüß dich");
    EXPECT_EQ(talk.lines[1].text, "Привет");
    // An id that is not in the text table gives an empty text, and the line itself stays.
    EXPECT_EQ(talk.lines[2].text, "");
    EXPECT_EQ(talk.lines[3].hero, "chief");
    const DialogueInfo& other = config.dialogues.at("other");
    // A line with neither hero nor text is kept too, with both fields empty.
    ASSERT_EQ(other.lines.size(), 1u);
    EXPECT_EQ(other.lines[0].hero, "");
    EXPECT_EQ(other.lines[0].text, "");
}

// The runnable folder's sample configuration, in both sample languages.
using SampleConfig = ConfigTest;

TEST_F(SampleConfig, LoadsWithoutWarningAndFindsEveryTextInBothLanguages) {
    // Texts are resolved at loading, so each language needs a start of its own. A missing id
    // leaves an empty string, which is what the checks on titles and lines below look for.
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        const GameLogicConfig& config = Start(GAME_DIR, language);
        EXPECT_EQ(log, "");

        EXPECT_EQ(Parts(config.level_position), Upgrades({512, 384}));
        // The sum is tested because either a starting speed or an acceleration is enough to make
        // the chips move.
        EXPECT_GT(config.chip_speed + config.chip_acceleration, 0.0f);
        EXPECT_GE(config.GetUpgrades().size(), 4u);
        EXPECT_EQ(config.key_colors.size(), 5u);
        EXPECT_EQ(config.chip_colors.size(), 5u);
        ASSERT_EQ(config.locations.size(), 6u);
        EXPECT_EQ(config.locations[0].start, (std::vector<std::string>{"gui\\comics\\comics_0\\comics_0_0",
                                                                       "gui\\comics\\comics_0\\comics_0_1"}));
        EXPECT_TRUE(config.locations[1].start.empty());
        EXPECT_EQ(config.locations[0].minigame, "");
        EXPECT_EQ(config.locations[1].minigame, "minigame_0");
        // The stage map's journal holds these counts; the stages share the four sample levels.
        const std::vector<size_t> counts = {4, 6, 9, 9, 13, 14};
        // Declared outside the loop over locations, so an id used twice is found even when its two
        // stages are in different locations.
        std::set<std::string> textIds;
        for (size_t i = 0; i < config.locations.size(); ++i) {
            EXPECT_EQ(config.locations[i].stages.size(), counts[i]) << i;
            for (const StageInfo& stage : config.locations[i].stages) {
                // The stage's name is also the name of its level file, and several stages may
                // share one; only the text id has to be unique.
                EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(GAME_DIR) / "data" / "levels" /
                                                    (stage.name + ".blf")))
                    << stage.name;
                EXPECT_TRUE(textIds.insert(stage.text_id).second)
                    << "the profile marks dialogues by " << stage.text_id;
                EXPECT_FALSE(stage.title.empty()) << stage.text_id;
                // A stage may go without a dialogue, but one that names a dialogue must name one
                // that was loaded.
                if (!stage.dialog.empty()) {
                    EXPECT_EQ(config.dialogues.count(stage.dialog), 1u) << stage.dialog;
                }
            }
        }
        // The sample's dialogues may use only these heroes. A new speaker has to be added here as
        // well.
        const std::vector<std::string> known = {"hero", "old_man", "shaman", "guide", "chief"};
        ASSERT_FALSE(config.dialogues.empty());
        for (const auto& [name, dialogue] : config.dialogues) {
            EXPECT_FALSE(dialogue.heroes.empty()) << name;
            for (const std::string& hero : dialogue.heroes)
                EXPECT_NE(std::find(known.begin(), known.end(), hero), known.end()) << hero;
            for (const DialogueLine& line : dialogue.lines)
                EXPECT_FALSE(line.text.empty()) << name;
        }
    }
}

TEST_F(SampleConfig, TheBoardHostTakesItsTuningFromTheConfiguration) {
    const GameLogicConfig& config = Start(GAME_DIR, "en");
    // Opened after the configuration has been read, so only messages from the host's own setup are
    // caught.
    StderrCapture capture;
    const BoardTuning& tuning = GameBoardHost::Instance()->GetTuning();
    EXPECT_EQ(capture.Text(), ""); // the chips move
    EXPECT_EQ(Parts(tuning.level_position), Upgrades({512, 384}));
    // The two lists must name the fields in the same order, since they are compared by position.
    // The values are compared exactly, as they should be passed on without any arithmetic.
    EXPECT_EQ(Upgrades({tuning.chip_speed, tuning.chip_acceleration, tuning.chip_swap_time, tuning.hint_time,
                        tuning.chain_reaction_time, tuning.lightning_height, tuning.lightning_time,
                        tuning.max_diff, tuning.leak_speed, tuning.mass_speed, tuning.col_speed, tuning.mass,
                        tuning.dust_speed, tuning.dust_acceleration}),
              Upgrades({config.chip_speed, config.chip_acceleration, config.chip_swap_time, config.hint_time,
                        config.chain_reaction_time, config.lightning_height, config.lightning_time,
                        config.max_diff, config.leak_speed, config.mass_speed, config.col_speed, config.mass,
                        config.dust_speed, config.dust_acceleration}));
    EXPECT_EQ(tuning.column_count, config.column_count);
}

// Every chance of a new chip fires on some sample level.
TEST_F(SampleConfig, SomeStageLimitsEachKindOfSpecialChipAndTheHostGivesTheKeyBonusList) {
    const GameLogicConfig& config = Start(GAME_DIR, "en");
    // Collects the highest value of each limit over all stages. The four maxima may come from
    // different stages, so this does not describe a real one.
    StageInfo most;
    for (const LocationInfo& location : config.locations)
        for (const StageInfo& stage : location.stages) {
            most.keys_count = std::max(most.keys_count, stage.keys_count);
            most.ice = std::max(most.ice, stage.ice);
            most.tough = std::max(most.tough, stage.tough);
            most.stone = std::max(most.stone, stage.stone);
        }
    EXPECT_GT(most.keys_count, 0);
    EXPECT_GT(most.ice, 0);
    EXPECT_GT(most.tough, 0);
    EXPECT_GT(most.stone, 0);
    // The list at index 3 is used below, so at least four must exist before it is read.
    ASSERT_GE(config.upgrades.size(), 4u);
    EXPECT_EQ(GameBoardHost::Instance()->GetUpgradeList(3), config.upgrades[3]);
    // An index just outside either end gives an empty list and not an error; the one past the end
    // is the count itself.
    EXPECT_TRUE(GameBoardHost::Instance()->GetUpgradeList(-1).empty());
    EXPECT_TRUE(
        GameBoardHost::Instance()->GetUpgradeList(static_cast<int32_t>(config.upgrades.size())).empty());
}

} // namespace
