/*
 * Runs the logger against a temporary folder and compares its two outputs, the lines on stderr and
 * the text file. A typical test stores the settings, calls Init, logs, and then destroys the
 * singletons, which completes the file with its footer; only after that is the file read back.
 * Body checks the header and footer and hands back what lies between them. The two outputs are
 * compared separately because warnings and errors are laid out differently in each.
 */
#include "CoreTempFolder.h"
#include "core/cConfig.h"
#include "core/cLog.h"
#include "support/HeadlessTest.h"
#include <filesystem>
#include <regex>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

// ctime's text: weekday, month, day padded to two, time, year.
const std::string kDate = "[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9]{2}:[0-9]{2}:[0-9]{2} [0-9]{4}";

class LogTest : public HeadlessTest {
protected:
    // Settings as the settings store holds them after loading.
    void Configure(const std::string& log, const std::string& hardLog, const std::string& directory) {
        // The settings must be in place before cLog's Init, and the looping tests store them again
        // after each DestroyAll.
        cConfig* config = cConfig::Instance();
        // This name appears in the file name, unit.txt, and in the titles of the header and
        // footer.
        config->SetProperty("short_name", "unit");
        config->SetProperty("log", log);
        config->SetProperty("hard_log", hardLog);
        config->SetProperty("log_directory", directory);
    }

    // The file's bytes between the header and the footer, after checking both.
    static std::string Body(const std::string& file) {
        // The whole file has to match, so stray bytes before the header or after the footer fail.
        // The class [\s\S] also takes newlines, which a plain dot would not. The newline just
        // before the footer belongs to the layout and is not part of the returned body.
        const std::regex layout("======== unit Log: " + kDate +
                                " ========\n\n([\\s\\S]*)\n======== unit Log end: " + kDate + " ========\n");
        std::smatch match;
        if (!std::regex_match(file, match, layout)) {
            // A fatal assertion needs a void function, so the failure is recorded and an empty
            // body is returned.
            ADD_FAILURE() << "header or footer out of place in:\n" << file;
            return {};
        }
        return match[1];
    }

    // The setting is spelled with a backslash while LogFile builds its path through
    // std::filesystem; both must lead to the same place.
    [[nodiscard]] std::string LogFolder() const { return folder.Path().string() + "\\logs"; }
    [[nodiscard]] std::string LogFile() const { return (folder.Path() / "logs" / "unit.txt").string(); }

    CoreTempFolder folder;
};

// Source name and line are given by hand, so the expected texts do not change when this file is
// edited.
void LogEveryLevel() {
    LOG_AT(cLog::Message, "src\\a", 7, "hello %s", "there");
    LOG_AT(cLog::Warning, "src\\a", 8, "careful");
    LOG_AT(cLog::Error, "src\\a", 215, "broken %i", 3);
    LOG_AT(5, "src\\a", 9, "unknown level");
    LOG_AT(cLog::Message, "src\\a", 10, "ends in a break\n");
}

} // namespace

TEST_F(LogTest, EntriesOfEachLevelAreWrittenInTheirForms) {
    for (const char* hardLog : {"true", "false"}) {
        SCOPED_TRACE(std::string("hard_log ") + hardLog);
        // Ends the logger of the previous pass, so that Init below starts again with the new
        // hard_log value.
        SingletoneBase::DestroyAll();
        Configure("true", hardLog, LogFolder());
        cLog::Instance()->Init();
        testing::internal::CaptureStderr();
        LogEveryLevel();
        const std::string debugger = testing::internal::GetCapturedStderr();
        SingletoneBase::DestroyAll(); // the footer

        // Level 5 reaches stderr but not the file. Warnings and errors gain blank lines and an
        // exclamation mark here only: "careful" becomes "\nWarning: careful!\n\n". A text that
        // already ends in a break gets a second one in the file, but not on stderr.
        EXPECT_EQ(Body(CoreTempFolder::ReadFile(LogFile())), "hello there\n"
                                                             "\nWarning: careful!\n\n"
                                                             "\nsrc\\a(215): Error: broken 3!\n\n"
                                                             "ends in a break\n\n");
        EXPECT_EQ(debugger, "hello there\n"
                            "Warning: careful\n"
                            "src\\a(215): Error: broken 3\n"
                            "unknown level\n"
                            "ends in a break\n");
    }
}

TEST_F(LogTest, AFatalEntryIsWrittenThenThrown) {
    // The value "1" switches the file on just as "true" does, which the read at the end confirms.
    Configure("1", "true", LogFolder());
    cLog::Instance()->Init();
    testing::internal::CaptureStderr();
    try {
        LOG_AT(cLog::Fatal, "src\\b", 42, "no device %i", 2);
        ADD_FAILURE() << "a fatal entry returned";
    } catch (const std::runtime_error& error) {
        // The exception carries the formatted text alone, without the location and prefix that
        // both outputs show.
        EXPECT_STREQ(error.what(), "no device 2");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "src\\b(42): PROGRAM ABORTING! no device 2\n");
    SingletoneBase::DestroyAll();
    EXPECT_EQ(Body(CoreTempFolder::ReadFile(LogFile())), "src\\b(42): PROGRAM ABORTING! no device 2\n");
}

TEST_F(LogTest, InitStartsTheFileAfreshAndEarlierEntriesMissIt) {
    fs::create_directories(folder.Path() / "logs");
    // If Init appended instead of starting over, this line would stand before the header and Body
    // would fail.
    CoreTempFolder::WriteFile(LogFile(), "an older run\n");
    Configure("true", "false", LogFolder());
    testing::internal::CaptureStderr();
    LOG_MESSAGE("before init");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "before init\n");
    cLog::Instance()->Init();
    LOG_MESSAGE("after init");
    SingletoneBase::DestroyAll();
    EXPECT_EQ(Body(CoreTempFolder::ReadFile(LogFile())), "after init\n");
}

TEST_F(LogTest, WithLogOffNoFileIsWrittenButTheFolderIsMade) {
    fs::create_directories(folder.Path() / "logs");
    CoreTempFolder::WriteFile(LogFile(), "kept");
    // The folder "deeper" does not exist yet, so finding it later shows that Init made it although
    // the log is off.
    Configure("false", "true", LogFolder() + "\\deeper");
    cLog::Instance()->Init();
    testing::internal::CaptureStderr();
    LOG_ERROR("only the debugger");
    // The line begins with a source location, so only the part after it is searched for.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Error: only the debugger"), std::string::npos);
    SingletoneBase::DestroyAll();
    EXPECT_TRUE(fs::is_directory(folder.Path() / "logs" / "deeper"));
    EXPECT_FALSE(fs::exists(folder.Path() / "logs" / "deeper" / "unit.txt"));
    EXPECT_EQ(CoreTempFolder::ReadFile(LogFile()), "kept");
}

TEST_F(LogTest, AnUnwritableFolderLeavesTheDebuggerLineOnly) {
    // A plain file where the folder should be: nothing below it can be made.
    CoreTempFolder::WriteFile(folder / "plain", "x");
    for (const char* hardLog : {"true", "false"}) {
        SCOPED_TRACE(std::string("hard_log ") + hardLog);
        SingletoneBase::DestroyAll();
        Configure("true", hardLog, folder.Path().string() + "\\plain\\logs");
        // Capturing starts before Init, so a report of the failed open is caught whether Init or a
        // later entry makes it.
        testing::internal::CaptureStderr();
        cLog::Instance()->Init();
        LOG_WARNING("still running");
        LOG_MESSAGE("and again");
        SingletoneBase::DestroyAll();
        const std::string debugger = testing::internal::GetCapturedStderr();
        EXPECT_NE(debugger.find("Could not open file"), std::string::npos) << debugger;
        EXPECT_NE(debugger.find("Warning: still running\n"), std::string::npos) << debugger;
        EXPECT_NE(debugger.find("and again\n"), std::string::npos) << debugger;
    }
}

TEST_F(LogTest, AFatalEntryStillThrowsWhenTheFileCannotBeOpened) {
    CoreTempFolder::WriteFile(folder / "plain", "x");
    // Here the configured folder is itself the plain file, so no log file can be made below it.
    Configure("true", "true", folder.Path().string() + "\\plain");
    cLog::Instance()->Init();
    testing::internal::CaptureStderr();
    EXPECT_THROW(LOG_FATAL("gone"), std::runtime_error);
    (void)testing::internal::GetCapturedStderr();
}

TEST_F(LogTest, ALongTextIsCutAt1023Characters) {
    Configure("true", "true", LogFolder());
    cLog::Instance()->Init();
    const std::string longText(5000, 'x');
    testing::internal::CaptureStderr();
    // The long text is an argument, so the limit applies to the formatted result. The newline is
    // added after the cut, which makes 1024 characters in each output.
    LOG_MESSAGE("%s", longText.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(1023, 'x') + "\n");
    SingletoneBase::DestroyAll();
    EXPECT_EQ(Body(CoreTempFolder::ReadFile(LogFile())), std::string(1023, 'x') + "\n");
}
