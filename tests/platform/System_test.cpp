/*
 * Checks the operating system helpers: folders, debug output, last error, ids and starting
 * programs. The tests work on the real process, so the environment variables and the current
 * folder, which later tests would also see, are put back after use. Where a result comes from
 * another thread or program, the test joins the thread or polls for a file with a deadline.
 */
#include "platform/System.h"
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : m_name(name) {
        // Copied into a string, because the pointer from getenv may not survive the setenv that
        // follows. An empty optional means the variable was unset, so the destructor unsets it
        // again instead of leaving it empty.
        if (const char* old = std::getenv(name)) m_old = old;
        Set(value);
    }
    ~ScopedEnvironment() { Set(m_old ? m_old->c_str() : nullptr); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    // Null removes the variable, while "" sets it to an empty value; the folder test needs both
    // cases.
    void Set(const char* value) {
        if (value == nullptr)
            unsetenv(m_name);
        else
            setenv(m_name, value, 1);
    }
    // Only the pointer is kept, so the name has to outlive the object; the tests pass literals.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(System, AppDataFolderFollowsTheXdgRules) {
    const struct {
        const char* why;
        const char* dataHome; // null: unset
        const char* home;
        std::string expected;
    } cases[] = {
        {"data home set", "/data/home", "/home/player", "/data/home"},
        {"trailing separator dropped", "/data/home/", "/home/player", "/data/home"},
        {"data home empty", "", "/home/player", "/home/player/.local/share"},
        {"data home unset", nullptr, "/home/player", "/home/player/.local/share"},
        {"relative data home is invalid", "relative/data", "/home/player", "/home/player/.local/share"},
        {"home with trailing separator", nullptr, "/home/player/", "/home/player/.local/share"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The guards need names: an unnamed temporary would restore the variable before
        // GetAppDataFolder is called.
        const ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        const ScopedEnvironment home("HOME", c.home);
        EXPECT_EQ(GetAppDataFolder(), c.expected);
    }
}

TEST(System, ExecutablePathNamesThisProgramAndItsFolder) {
    const std::string path = GetExecutablePath();
    const std::string folder = GetExecutableFolder();
    // Ties the test to the name of its executable, so renaming the test program means changing
    // this too.
    EXPECT_EQ(fs::path(path).filename(), "platform_tests");
    EXPECT_EQ(fs::path(path).parent_path().string(), folder);
    EXPECT_NE(folder.back(), '/');
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST(System, CurrentFolderChangesOnlyToAFolderThatExists) {
    const std::string before = GetCurrentFolder();
    // The temporary folder may be reached through a symbolic link, while the current folder is
    // reported with links resolved. Without canonical the comparison below could fail.
    const std::string target = fs::canonical(fs::temp_directory_path()).string();

    EXPECT_FALSE(SetCurrentFolder(target + "/no-such-folder-for-platform-tests"));
    EXPECT_EQ(GetCurrentFolder(), before);
    ASSERT_TRUE(SetCurrentFolder(target));
    EXPECT_EQ(GetCurrentFolder(), target);
    // Later tests share the current folder. The check above is an EXPECT, so this runs even when
    // it fails.
    ASSERT_TRUE(SetCurrentFolder(before));
}

TEST(System, DebugOutputIsOneLinePerCall) {
    ::testing::internal::CaptureStderr();
    OutputDebugString("first");
    OutputDebugString("second\n");
    OutputDebugString("");
    // A line break is added only where the text does not end in one: "second\n" gets no second
    // break, and the empty string becomes an empty line.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "first\nsecond\n\n");
}

TEST(System, LastErrorBelongsToTheCallingThread) {
    SetLastError(1407);
    // Starts at 1, so that the 0 seen later has to come from the new thread.
    uint32_t seenThere = 1;
    std::thread([&seenThere] {
        seenThere = GetLastError();
        SetLastError(5);
    }).join();
    EXPECT_EQ(seenThere, 0u);
    EXPECT_EQ(GetLastError(), 1407u);
}

TEST(System, IdsAreThisProcessAndThread) {
    EXPECT_EQ(GetCurrentProcessId(), static_cast<uint32_t>(getpid()));
    // Starts as this thread's own id, so the comparison fails unless the other thread stores a
    // different one.
    uint64_t other = GetCurrentThreadId();
    std::thread([&other] { other = GetCurrentThreadId(); }).join();
    EXPECT_NE(other, GetCurrentThreadId());
    // Holds on Linux for the main thread only, so the test has to run there.
    EXPECT_EQ(GetCurrentThreadId(), static_cast<uint64_t>(getpid()))
        << "the main thread's id is the process id";
}

TEST(System, StartProgramRunsItWithItsArgumentsWithoutWaiting) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("start-program-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path written = folder / "out";
    const fs::path gate = folder / "gate";

    // The program waits for the gate, so StartProgram returning proves it did not wait.
    const std::string script = "while [ ! -e \"$1\" ]; do sleep 0.01; done; printf '%s' \"$2\" > \"$3\"";
    // With -c, the shell takes the argument after the script as $0, hence the extra "sh"; the
    // gate, the text and the output file become $1 to $3. The space in "two words" shows that an
    // argument arrives unsplit.
    ASSERT_TRUE(StartProgram("/bin/sh", {"-c", script, "sh", gate.string(), "two words", written.string()}));
    EXPECT_FALSE(fs::exists(written));
    std::ofstream(gate.string()).put('x');

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::string text;
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(written.string());
        // The shell creates the output file before printf fills it, so the file may still be empty
        // when found; only the full text ends the loop.
        if (in && std::getline(in, text) && text == "two words") break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(text, "two words");
    fs::remove_all(folder);
}

TEST(System, StartProgramFailsForAProgramThatIsNotThere) {
    // Cleared first, so that a nonzero value has to come from the failed start.
    SetLastError(0);
    EXPECT_FALSE(StartProgram("/no/such/program", {}));
    EXPECT_NE(GetLastError(), 0u);
}

} // namespace
