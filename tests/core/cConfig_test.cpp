/*
 * Runs the settings store against real files in a temporary per-user folder. A test writes a file
 * by hand, starts the store as the program does, binds variables and then compares variables,
 * properties or the saved bytes. Loading comes before binding, so values from the file wait in the
 * store until a variable asks for them. The store is a singleton, and destroying it plays the end
 * of a run. Bound variables are locals of the test, so saving is possible only while they live.
 */
#include "CommaLocale.h"
#include "CoreTempFolder.h"
#include "core/XmlAttributes.h"
#include "core/cConfig.h"
#include "core/cXmlDocument.h"
#include "platform/System.h"
#include "support/FileSizeLimit.h"
#include "support/HeadlessTest.h"
#include "support/StderrCapture.h"
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// A settings file laid out by hand, one item per (id, value).
std::string SettingsFile(std::initializer_list<std::pair<const char*, const char*>> items) {
    // Items sit in a config element inside another one. The same helper builds input files and
    // expected output, so blanks, line ends and the missing final line break are all part of what
    // Save must reproduce. Values are not escaped, so callers pass plain text.
    std::string text = std::string(kDeclaration) + "<config>\n\t<config>";
    for (const auto& [id, value] : items) {
        text += std::string("\n\t\t<item id=\"") + id + "\" value=\"" + value + "\"/>";
    }
    return text + "\n\t</config>\n</config>";
}

// Every test gets its own per-user folder.
class ConfigTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The old value is copied into a string, because the pointer from getenv may not survive
        // the setenv below.
        if (const char* old = std::getenv("XDG_DATA_HOME")) m_oldDataHome = old;
        // The store would otherwise read and overwrite the settings of the user who runs the
        // tests.
        setenv("XDG_DATA_HOME", m_home.Path().c_str(), 1);
    }
    void TearDown() override {
        // The base goes first, while the variable still points to the temporary folder.
        HeadlessTest::TearDown();
        // A variable that was not set before is removed, since an empty one is not the same as
        // none.
        if (m_oldDataHome)
            setenv("XDG_DATA_HOME", m_oldDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    // The store as the program starts it.
    cConfig& Start() {
        cConfig* config = cConfig::Instance();
        // The names come before Load, because the folder and the name of the file are built from
        // them.
        config->SetProperty("short_name", "amber_voyage");
        config->SetProperty("application_name", "Zorvatine Relics");
        config->Load();
        return *config;
    }
    // The next run: every singleton goes, as at process exit.
    static void Restart() { SingletoneBase::DestroyAll(); }

    // The store reports this folder with backslashes, so tests that compare its properties build
    // that spelling themselves.
    [[nodiscard]] std::string Folder() const { return m_home / "Brightfen Studio/amber_voyage"; }
    [[nodiscard]] std::string File() const { return Folder() + "/amber_voyage.xml"; }
    void WriteFile(const std::string& bytes) const {
        // A new home folder is empty, and writing the file needs its folder first.
        std::filesystem::create_directories(Folder());
        CoreTempFolder::WriteFile(File(), bytes);
    }
    [[nodiscard]] std::string ReadFile() const { return CoreTempFolder::ReadFile(File()); }

    CoreTempFolder m_home;

private:
    std::optional<std::string> m_oldDataHome;
};

} // namespace

// Before Load both directories are the program's own folder. After Load they are the per-user
// folder, while exe_directory stays. A name that has no value in the file or the store leaves its
// variable at 64 when it is bound.
TEST_F(ConfigTest, NoFileLeavesTheDefaults) {
    cConfig* config = cConfig::Instance();
    EXPECT_EQ(config->GetProperty("engine_directory"), platform::GetExecutableFolder());
    EXPECT_EQ(config->GetProperty("log_directory"), platform::GetExecutableFolder());

    int32_t volume = 64;
    Start().Bind("music_volume", &volume);
    EXPECT_EQ(volume, 64);
    const std::string perUser = m_home.Path().string() + "\\Brightfen Studio\\amber_voyage";
    const struct {
        const char* key;
        std::string text;
    } expected[] = {
        {"application_name", "Zorvatine Relics"},
        {"company name", "Brightfen Studio"},
        {"exe_directory", platform::GetExecutableFolder()},
        {"engine_directory", perUser},
        {"log_directory", perUser},
        {"log", "true"},
        {"hard_log", "true"},
        {"never heard of", ""},
    };
    for (const auto& e : expected)
        EXPECT_EQ(config->GetProperty(e.key), e.text) << e.key;
    EXPECT_FALSE(std::filesystem::exists(File())) << "loading writes nothing";
}

TEST_F(ConfigTest, SavesExactlyTheBoundSettingsInBindingOrder) {
    int32_t volume = 80;
    float gamma = 0.5f;
    bool fullscreen = true;
    cConfig& config = Start();
    config.SetProperty("trophy", "gold"); // set for this run only, never saved
    config.Bind("music_volume", &volume);
    config.Bind("gamma", &gamma);
    config.Bind("video_fullscreen", &fullscreen);
    ASSERT_TRUE(config.Save()) << "the folder is made when it is missing";
    EXPECT_EQ(ReadFile(),
              SettingsFile({{"music_volume", "80"}, {"gamma", "0.500000"}, {"video_fullscreen", "true"}}));
    // Save writes to a temporary file beside the real one, and nothing of it may remain after
    // success.
    EXPECT_FALSE(std::filesystem::exists(File() + ".tmp"));
}

// Saved text comes from the variables and not from the file: "1" goes in and "true" comes out, and
// "0.25" returns as "0.250000".
TEST_F(ConfigTest, SettingsFromTheFileReachBoundVariables) {
    WriteFile(SettingsFile({{"music_volume", "30"}, {"video_fullscreen", "1"}, {"gamma", "0.25"}}));
    int32_t volume = 80;
    bool fullscreen = false;
    float gamma = 1.0f;
    cConfig& config = Start();
    config.Bind("music_volume", &volume);
    config.Bind("video_fullscreen", &fullscreen);
    config.Bind("gamma", &gamma);
    EXPECT_EQ(volume, 30);
    EXPECT_TRUE(fullscreen) << "\"1\" reads as true";
    EXPECT_EQ(gamma, 0.25f);

    config.SetProperty("music_volume", "45");
    EXPECT_EQ(volume, 45) << "setting by name writes through to the variable";
    ASSERT_TRUE(config.Save());
    EXPECT_EQ(ReadFile(),
              SettingsFile({{"music_volume", "45"}, {"video_fullscreen", "true"}, {"gamma", "0.250000"}}));

    // The store that config refers to is gone after this, so the code below uses the one that
    // Start returns. The new variable begins at 0, so 45 can only come from the file.
    Restart();
    int32_t again = 0;
    Start().Bind("music_volume", &again);
    EXPECT_EQ(again, 45);
}

// A key without variable can be read by name during this run. Save writes bound keys only, so
// "log" and "unknown" vanish from the file.
TEST_F(ConfigTest, UnboundKeysFromTheFileLastOneRun) {
    WriteFile(SettingsFile({{"log", "false"}, {"unknown", "x"}, {"music_volume", "30"}}));
    int32_t volume = 0;
    cConfig& config = Start();
    EXPECT_EQ(config.GetProperty("log"), "false");
    EXPECT_EQ(config.GetProperty("unknown"), "x");
    config.Bind("music_volume", &volume);
    ASSERT_TRUE(config.Save());
    EXPECT_EQ(ReadFile(), SettingsFile({{"music_volume", "30"}}));
}

TEST_F(ConfigTest, ABoundKeyIsSavedOnce) {
    int32_t first = 12;
    int32_t second = 0;
    cConfig& config = Start();
    config.Bind("sound_volume", &first);
    config.Bind("sound_volume", &second);
    EXPECT_EQ(second, 12) << "the second variable receives the first one's value";
    // The existing 12 is overwritten, and the new value goes through to the variable that was
    // bound last.
    config.SetDefault("sound_volume", true, "20");
    EXPECT_EQ(second, 20);
    ASSERT_TRUE(config.Save());
    EXPECT_EQ(ReadFile(), SettingsFile({{"sound_volume", "20"}}));
}

// Items for what the program sets itself would send the log and every later
// save away from the file that the next start reads.
TEST_F(ConfigTest, ItemsForTheProgramsOwnSettingsChangeNothingButAWarning) {
    const std::string perUser = m_home.Path().string() + "\\Brightfen Studio\\amber_voyage";
    const struct {
        const char* key;
        std::string kept;
    } cases[] = {
        {"exe_directory", platform::GetExecutableFolder()},
        {"engine_directory", perUser},
        {"log_directory", perUser},
        {"short_name", "amber_voyage"},
        {"company name", "Brightfen Studio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The store of the row before has loaded its own file already, so each row needs a new
        // one.
        Restart();
        WriteFile(SettingsFile({{c.key, "/tmp/elsewhere"}, {"music_volume", "30"}}));
        int32_t volume = 64;
        // The capture has to begin before Start, because the warning is written while the file is
        // loaded.
        StderrCapture log;
        cConfig& config = Start();
        const std::string text = log.Text();
        config.Bind("music_volume", &volume);
        EXPECT_EQ(config.GetProperty(c.key), c.kept);
        EXPECT_EQ(config.GetUserFolder(), perUser);
        EXPECT_NE(text.find(std::string("the item \"") + c.key + "\" is set by the program; it is ignored"),
                  std::string::npos)
            << text;
        EXPECT_EQ(volume, 30) << "the other items are read";
        // A value different from the 30 in the file proves that Save wrote to this very file. Had
        // it gone elsewhere, the old item and the 30 would still be here.
        volume = 45;
        ASSERT_TRUE(config.Save());
        EXPECT_EQ(ReadFile(), SettingsFile({{"music_volume", "45"}})) << "saved where it was read";
    }
}

// The item in the first row is complete before the error comes, yet its 5 is not used: a file that
// cannot be parsed counts for nothing as a whole. The other rows parse or fail in different
// places, with the same outcome.
TEST_F(ConfigTest, DamagedOrIncompleteFilesKeepTheDefaults) {
    const struct {
        const char* why;
        std::string file;
    } cases[] = {
        {"a syntax error",
         std::string(kDeclaration) + "<config><config><item id=\"music_volume\" value=\"5\"/></x>\n"},
        {"no inner config element",
         std::string(kDeclaration) + "<config><item id=\"music_volume\" value=\"5\"/></config>"},
        {"items without id or value",
         std::string(kDeclaration) +
             "<config><config><item value=\"5\"/><item id=\"music_volume\"/></config></config>"},
        {"not XML at all", "\x01\x02garbage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Restart();
        WriteFile(c.file);
        int32_t volume = 64;
        // Whatever loading prints about the damaged files is collected and dropped, to keep the
        // test output readable.
        testing::internal::CaptureStdout();
        Start().Bind("music_volume", &volume);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(volume, 64);
        EXPECT_EQ(cConfig::Instance()->GetProperty("log"), "true");
    }
}

// Save must finish the temporary file before it touches the real one. Both failures strike during
// that first step, so the old file still holds 30 afterwards.
TEST_F(ConfigTest, AFailedSaveLeavesTheOldFileIntact) {
    const std::string old = SettingsFile({{"music_volume", "30"}});
    WriteFile(old);
    int32_t volume = 99;
    cConfig& config = Start();
    config.Bind("music_volume", &volume);
    // Binding has just put the 30 from the file into the variable. It is set to 99 again so that a
    // save would change the file.
    volume = 99;

    // The temporary file cannot be made: a folder stands in its place.
    std::filesystem::create_directory(File() + ".tmp");
    EXPECT_FALSE(config.Save());
    EXPECT_EQ(ReadFile(), old);
    // The folder has to go, or the next save would fail for the same reason and never reach the
    // size limit.
    std::filesystem::remove(File() + ".tmp");

    // The disk fills up after 40 bytes, in the middle of the document.
    bool saved40 = true;
    {
        // The limit ends with this block. The result is kept in a variable and checked outside, so
        // that the checks and their output are not subject to the limit themselves.
        const FileSizeLimit limit(40);
        ASSERT_TRUE(limit.IsSet());
        saved40 = config.Save();
    }
    EXPECT_FALSE(saved40);
    EXPECT_EQ(ReadFile(), old);
    EXPECT_FALSE(std::filesystem::exists(File() + ".tmp")) << "the cut temporary file is removed";

    // The same store can still save once the obstacle is gone, so a failure leaves no lasting
    // state behind.
    ASSERT_TRUE(config.Save());
    EXPECT_EQ(ReadFile(), SettingsFile({{"music_volume", "99"}}));
}

TEST_F(ConfigTest, NumbersIgnoreTheUserLocale) {
    const CommaLocale locale;
    ASSERT_TRUE(locale.Active()) << CommaLocale::kMissing;
    char formatted[32];
    std::snprintf(formatted, sizeof formatted, "%.1f", 0.5);
    // This proves that the C library really writes a comma now. If it did not, the rest would pass
    // without testing anything.
    ASSERT_STREQ(formatted, "0,5") << "the locale is in force";

    WriteFile(SettingsFile({{"gamma", "0.25"}}));
    float gamma = 1.0f;
    cConfig& config = Start();
    config.Bind("gamma", &gamma);
    EXPECT_EQ(gamma, 0.25f);
    gamma = 1.5f;
    ASSERT_TRUE(config.Save());
    EXPECT_EQ(ReadFile(), SettingsFile({{"gamma", "1.500000"}}));

    // The readers for XML attributes are checked as well. Under the comma rule "2.75" would end at
    // the point and give 2, and the second number of "0.5 1.25" would not be found where it is.
    cXmlNode node("n");
    node.AddAttribute("f")->SetValue("2.75");
    node.AddAttribute("v")->SetValue("0.5 1.25");
    EXPECT_EQ(GetXmlFloat(&node, "f", 0.0f), 2.75f);
    EXPECT_EQ(GetXmlVector2(&node, "v", {}).y, 1.25f);
}
