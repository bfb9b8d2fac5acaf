// The game object's start-up: the language, the fonts and the text table
// that "game_init\game_init" chooses, from hand-written packs and from the
// runnable folder's sample packs.
#include "core/Directory.h"
#include "core/Singletone.h"
#include "framework/GameBase.h"
#include "framework/cLanguageManager.h"
#include "gui/GUIFont.h"
#include "gui/GUISystem.h"
#include "render/RenderManagerTestSupport.h"
#include "resources/cResourceManager.h"
#include "support/LocalePath.h"
#include "support/ProcessFolder.h"
#include "support/StderrCapture.h"
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Three fonts whose glyph files are missing: they are found by name, which
// is all the font table is looked at for here.
constexpr const char* kFonts = R"(<resources>
<resource name="fonts\a" type="font" fnt="fonts\glyphs\a"/>
<resource name="fonts\b" type="font" fnt="fonts\glyphs\b"/>
<resource name="fonts\c" type="font" fnt="fonts\glyphs\c"/>
</resources>)";
// Each table answers the id "T" with its own code, so one lookup tells which table is current.
// There is no "pt" here, which the unknown code case depends on.
constexpr const char* kTexts = R"(<resources>
<resource name="en" type="text"><section name="s"><text id="T" text="en"/></section></resource>
<resource name="ru" type="text"><section name="s"><text id="T" text="ru"/></section></resource>
<resource name="fr" type="text"><section name="s"><text id="T" text="fr"/></section></resource>
</resources>)";

// What the start-up leaves: the current code, the fonts by id (the font
// resource's name, empty for a font without resource) and the text table's name.
struct Outcome {
    std::string code;
    // Ids without a font stay out of the map, so a font set under an unexpected id below 16 fails
    // the comparison too.
    std::map<uint32_t, std::string> fonts;
    std::string texts;

    bool operator==(const Outcome&) const = default;
};

// The test library prints an Outcome through this when a comparison fails; it is found because it
// shares the namespace of the type.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    out << "{" << outcome.code << ", fonts {";
    for (const auto& [id, name] : outcome.fonts)
        out << " " << id << ":" << name;
    return out << " }, texts " << outcome.texts << "}";
}

// A test calls RunWith for a pack written by hand or Run for an existing folder, then compares
// Result and the log. Result reads the singletons, so it describes the latest run only.
class StartUpTest : public render_test::RenderManagerTest {
protected:
    void TearDown() override {
        // The game object goes while the singletons still exist.
        m_game.reset();
        SingletoneBase::DestroyAll();
        // The locale belongs to the whole process, so a Russian one set by a run would otherwise
        // reach the tests that follow.
        std::setlocale(LC_ALL, "C");
        if (!m_previous.empty()) SetWorkingDirectory(m_previous);
        RenderManagerTest::TearDown();
    }

    // A new run in the folder: the GUI up, the packs mounted, then a game
    // object made and initialised, its log kept.
    void Run(const std::string& folder) {
        m_game.reset();
        // Only the first run stores the folder. By the second case of a table the process already
        // stands in the private folder, and storing that would lose the way back.
        if (m_previous.empty()) m_previous = GetWorkingDirectory();
        ASSERT_TRUE(SetWorkingDirectory(folder));
        StartWindowed(1024, 768);
        GUISystem::Instance()->Init();
        cResourceManager::Instance()->GetPack("data");
        cResourceManager::Instance()->GetPack("localization");
        // Capturing starts after the packs are mounted, so the log holds what the constructor and
        // Init write, without the messages of the setup above.
        StderrCapture capture;
        m_game = std::make_unique<GameFramework::GameBase>();
        m_game->Init(0);
        log = capture.Text();
    }

    // A private "data" pack with the fonts, the texts and, unless it is
    // null, the description.
    void RunWith(const char* description) {
        const fs::path data = m_folder.Path() / "data";
        // Without this the description of the previous case would still be there for a case that
        // passes null.
        fs::remove_all(data);
        fs::create_directories(data / "game_init");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Run mounts the pack.
        std::ofstream(data / "fonts.resource") << "<?xml version=\"1.0\"?>\n" << kFonts;
        std::ofstream(data / "texts.resource") << "<?xml version=\"1.0\"?>\n" << kTexts;
        if (description != nullptr)
            std::ofstream(data / "game_init" / "game_init.xml") << "<?xml version=\"1.0\"?>\n" << description;
        Run(m_folder.Path().string());
    }

    static Outcome Result() {
        Outcome outcome;
        outcome.code = cLanguageManager::Instance()->GetCurrent()->code;
        const GUISystem& gui = *GUISystem::Instance();
        // Ids from 16 up are not looked at; a test that needs one, such as 22 in the sample, asks
        // the font table itself.
        for (uint32_t id = 0; id < 16; ++id) {
            // A font whose resource was not found still occupies its id and is recorded with an
            // empty name, which differs from no font at all.
            if (const GUIFont* font = gui.GetFontTable()->GetFont(id); font != nullptr)
                outcome.fonts[id] = font->GetResource() ? font->GetResource()->GetName() : "";
        }
        if (const GUITextResource* texts = gui.GetTextTable()->GetResource(); texts != nullptr)
            outcome.texts = texts->GetName();
        return outcome;
    }

    std::string log;

private:
    ProcessFolder m_folder{"start_up_test"};
    std::string m_previous;
    std::unique_ptr<GameFramework::GameBase> m_game;
};

TEST_F(StartUpTest, TheDescriptionChoosesTheLanguageItsFontsAndItsTexts) {
    struct Case {
        const char* what;
        // An empty string differs from null: the file exists with nothing but the XML declaration,
        // so no "not found" line is expected.
        const char* description; // null: no file
        Outcome expected;
        const char* logged; // a part of the log, or null
    };
    // The elements are walked in order with "ru" current at first. An active_language changes the
    // code, and the first lang whose name equals the current code sets the fonts and ends the
    // walk. With fr then en active, the fr block is passed over and en gives its fonts. A lang
    // standing before its active_language is compared with "ru" and passed over, so en ends up
    // without fonts.
    const Case cases[] = {
        {"no description", nullptr, {"ru", {}, "ru"}, "Resource:game_init\\game_init not found"},
        {"no elements", "", {"ru", {}, "ru"}, nullptr},
        {"the default language's own fonts",
         R"(<lang name="ru"><select type="font" name="fonts\a"/></lang>)",
         {"ru", {{0, "fonts\\a"}}, "ru"},
         nullptr},
        {"a code in capitals, after an element of another kind",
         R"(<other lang="fr"/><active_language lang="EN"/>
            <lang name="en"><select type="font" name="fonts\a"/><select type="font" name="fonts\b"/></lang>)",
         {"en", {{0, "fonts\\a"}, {1, "fonts\\b"}}, "en"},
         nullptr},
        {"no lang attribute",
         R"(<active_language/><lang name="en"><select type="font" name="fonts\c"/></lang>)",
         {"en", {{0, "fonts\\c"}}, "en"},
         nullptr},
        {"two active languages before any lang",
         R"(<active_language lang="fr"/><active_language lang="en"/>
            <lang name="fr"><select type="font" name="fonts\c"/></lang>
            <lang name="en"><select type="font" name="fonts\b"/></lang>)",
         {"en", {{0, "fonts\\b"}}, "en"},
         nullptr},
        {"a matching lang ends the walk",
         R"(<active_language lang="en"/><lang name="en"><select type="font" name="fonts\a"/></lang>
            <active_language lang="fr"/><lang name="fr"><select type="font" name="fonts\c"/></lang>)",
         {"en", {{0, "fonts\\a"}}, "en"},
         nullptr},
        {"a lang before its active language",
         R"(<lang name="en"><select type="font" name="fonts\a"/></lang><active_language lang="en"/>)",
         {"en", {}, "en"},
         nullptr},
        {"a lang name in other case is skipped",
         R"(<active_language lang="en"/><lang name="EN"><select type="font" name="fonts\a"/></lang>
            <lang name="en"><select type="font" name="fonts\b"/></lang>)",
         {"en", {{0, "fonts\\b"}}, "en"},
         nullptr},
        {"an id still advances the running number",
         R"(<active_language lang="en"/><lang name="en">
            <select type="font" name="fonts\a" id="5"/><select type="font" name="fonts\b"/></lang>)",
         {"en", {{1, "fonts\\b"}, {5, "fonts\\a"}}, "en"},
         nullptr},
        {"ids by their leading digits",
         R"(<active_language lang="en"/><lang name="en"><select type="font" name="fonts\a" id="3rd"/>
            <select type="font" name="fonts\b" id="-4"/><select type="font" name="fonts\c"/></lang>)",
         {"en", {{0, "fonts\\b"}, {2, "fonts\\c"}, {3, "fonts\\a"}}, "en"},
         nullptr},
        {"an id the table refuses",
         R"(<active_language lang="en"/><lang name="en">
            <select type="font" name="fonts\a" id="99999999999"/><select type="font" name="fonts\b"/></lang>)",
         {"en", {{1, "fonts\\b"}}, "en"},
         "refused"},
        {"only selections of type font, a font named default",
         R"(<active_language lang="en"/><lang name="en"><select name="fonts\a"/>
            <select type="sound" name="fonts\b"/><font name="fonts\c"/><select type="font"/></lang>)",
         {"en", {{0, ""}}, "en"},
         "Resource:default not found"},
        {"an unknown code",
         R"(<active_language lang="pt"/><lang name="pt"><select type="font" name="fonts\c"/></lang>)",
         {"pt", {{0, "fonts\\c"}}, ""},
         "Resource:pt not found"},
    };
    // Selections without an id take their position among the font selections. With ids "3rd", "-4"
    // and none, the fonts land on 3, 0 and 2: "-4" has no leading digits and counts as 0, and the
    // third keeps its position 2. A refused id uses up its position as well, so the next font gets
    // 1. Selections of another type use up none, which is why the nameless font gets 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunWith(c.description);
        EXPECT_EQ(Result(), c.expected);
        if (c.logged != nullptr) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        }
    }
}

TEST_F(StartUpTest, RussianSwitchesTextsAndLocaleWhileNumbersKeepTheirPoint) {
    // This stays alive for the whole test, since the start-up and the checks below use the locales
    // it provides.
    const LocalePath locales({"en_US", "ru_RU"});
    if (!locales.Failed().empty()) GTEST_SKIP() << "localedef could not build " << locales.Failed();
    RunWith(R"(<active_language lang="ru"/><lang name="ru"><select type="font" name="fonts\a"/></lang>)");
    EXPECT_EQ(Result(), (Outcome{"ru", {{0, "fonts\\a"}}, "ru"}));
    EXPECT_EQ(GUISystem::Instance()->GetTextTable()->GetText("T"), u"ru");
    // A null second argument only asks for the current locale and changes nothing.
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "ru_RU.UTF-8");
    EXPECT_STREQ(std::setlocale(LC_COLLATE, nullptr), "ru_RU.UTF-8");
    // Russian writes a decimal comma. Were this category switched as well, strtod would stop at
    // the point in "0.5" and return 0, and snprintf would write "0,500000".
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_DOUBLE_EQ(std::strtod("0.5", nullptr), 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%f", 0.5);
    EXPECT_STREQ(text, "0.500000");
}

TEST_F(StartUpTest, TheSampleDescriptionSetsTheEnglishTextsAndTheLayoutsFonts) {
    // The default language's locale too: the game object selects it first.
    const LocalePath locales({"en_US", "ru_RU"});
    if (!locales.Failed().empty()) GTEST_SKIP() << "localedef could not build " << locales.Failed();
    Run(GAME_DIR);
    // Every font's shader names an opacity image that does not exist, by
    // design, and its lookup says so.
    std::string other;
    // Collects each log line that is not the expected one. The lines are joined without breaks, so
    // the whole log is printed with a failure.
    for (size_t start = 0, end = 0; start < log.size(); start = end + 1) {
        // A last line without a newline makes find return npos; limited to the size, end + 1
        // passes the end and stops the loop, while npos + 1 would wrap to 0 and start over.
        end = std::min(log.find('\n', start), log.size());
        if (log.compare(start, end - start, "Resource:32bit not found") != 0)
            other += log.substr(start, end - start);
    }
    EXPECT_EQ(other, "") << log;
    EXPECT_EQ(Result(),
              (Outcome{"en", {{0, "fonts\\regular"}, {1, "fonts\\bold"}, {2, "fonts\\capitals"}}, "en"}));
    // Each font loaded, with glyphs for the English texts.
    for (uint32_t id = 0; id < 3; ++id)
        EXPECT_TRUE(GUISystem::Instance()->GetFontTable()->GetFont(id)->HasGlyph(u'e')) << id;
    // The flying points' font, beyond the ids Result looks at.
    const GUIFont* points = GUISystem::Instance()->GetFontTable()->GetFont(22);
    // This has to stop the test on null, because the lines below dereference the font.
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->GetResource()->GetName(), "fonts\\bonus");
    // A font can be registered without its glyphs, so the name alone would not show that it
    // loaded.
    EXPECT_TRUE(points->HasGlyph(u'+') && points->HasGlyph(u'7'));
    EXPECT_FALSE(GUISystem::Instance()->GetTextTable()->GetText("EXIT_TITLE").empty());
}

} // namespace
