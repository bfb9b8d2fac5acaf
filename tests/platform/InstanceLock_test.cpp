/*
 * Checks a named lock that one holder at a time can have, across processes and within one, and
 * that is backed by a file in the runtime folder. The fixture points XDG_RUNTIME_DIR at a new
 * temporary folder and puts the old value back afterwards. ChildCanAcquire forks a process to ask
 * whether the lock is free from outside, while other cases use a second lock object, a killed
 * holder or a started program.
 */
#include "platform/InstanceLock.h"
#include "platform/System.h"
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Each case gets its own runtime folder, so that cases run side by side by
// CTest never see each other's locks.
class InstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        // Copied at once, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (old != nullptr) m_oldRuntime = old;
        std::string pattern = (fs::temp_directory_path() / "instance-lock-XXXXXX").string();
        // mkdtemp replaces the X's in place and creates the folder, so pattern holds the real path
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_runtime = pattern;
        setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
    }
    void TearDown() override {
        // The optional keeps "was not set" apart from "was set to an empty string", and each is
        // restored as it was.
        if (m_oldRuntime)
            setenv("XDG_RUNTIME_DIR", m_oldRuntime->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(m_runtime);
    }

    // Whether a fresh lock of that name could be taken by another process.
    static bool ChildCanAcquire(const std::string& name) {
        // The answer travels back as the exit code: 0 for acquired, 1 for refused.
        const pid_t child = fork();
        if (child == 0) {
            InstanceLock lock;
            // _exit skips destructors and exit handlers, so the child does not run the test
            // program's own shutdown. A lock it took goes away with the process.
            _exit(lock.Acquire(name) ? 0 : 1);
        }
        int status = 0;
        // Waiting until the child is gone means that its lock cannot disturb what the caller does
        // next.
        waitpid(child, &status, 0);
        // A child that died from a signal counts as a refusal.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::optional<std::string> m_oldRuntime;
    std::string m_runtime;
};

TEST_F(InstanceLockTest, AnotherProcessCannotTakeItUntilReleased) {
    InstanceLock lock;
    ASSERT_TRUE(lock.Acquire("Gamemy_project"));
    EXPECT_TRUE(lock.IsHeld());
    EXPECT_FALSE(ChildCanAcquire("Gamemy_project"));
    EXPECT_TRUE(ChildCanAcquire("Othermy_project")) << "another name is another lock";

    lock.Release();
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_TRUE(ChildCanAcquire("Gamemy_project"));
}

TEST_F(InstanceLockTest, ASecondLockInTheSameProcessFailsToo) {
    InstanceLock first;
    InstanceLock second;
    // The lock must belong to the object, not to the process; a lock owned by the process as a
    // whole would let the second Acquire through.
    ASSERT_TRUE(first.Acquire("Game"));
    EXPECT_FALSE(second.Acquire("Game"));
    EXPECT_FALSE(second.IsHeld());
    // Tells why the last Acquire failed: somebody else has the lock. A later success clears it
    // again.
    EXPECT_TRUE(second.IsHeldElsewhere());
    first.Release();
    EXPECT_TRUE(second.Acquire("Game"));
    EXPECT_FALSE(second.IsHeldElsewhere());
}

TEST_F(InstanceLockTest, DestructorReleases) {
    {
        InstanceLock lock;
        ASSERT_TRUE(lock.Acquire("Game"));
    }
    EXPECT_TRUE(ChildCanAcquire("Game"));
}

TEST_F(InstanceLockTest, AProcessThatDiesReleasesItsLock) {
    // The pipe tells the parent when the child has the lock; without it the parent could try first
    // and win.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        InstanceLock lock;
        const char acquired = lock.Acquire("Game") ? 'y' : 'n';
        (void)!write(ready[1], &acquired, 1);
        pause(); // holds the lock until killed
        _exit(0);
    }
    // With the parent's write end closed, the read below ends with 0 bytes if the child dies
    // early, instead of waiting for ever.
    close(ready[1]);
    char acquired = 0;
    ASSERT_EQ(read(ready[0], &acquired, 1), 1);
    close(ready[0]);
    ASSERT_EQ(acquired, 'y');

    InstanceLock lock;
    EXPECT_FALSE(lock.Acquire("Game"));
    kill(holder, SIGKILL); // no destructor, no release: the system must let go
    // kill returns before the process is necessarily gone; after waitpid its descriptors are
    // closed and the lock is free.
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(lock.Acquire("Game"));
}

TEST_F(InstanceLockTest, AStartedProgramDoesNotInheritTheLock) {
    InstanceLock lock;
    ASSERT_TRUE(lock.Acquire("Game"));
    // The shell becomes the sleep with its output away from ours, so the test
    // runner does not wait for it; the lock descriptor is all it could inherit.
    ASSERT_TRUE(StartProgram("/bin/sh", {"-c", "exec sleep 2 </dev/null >/dev/null 2>&1"}));
    // The sleep lasts two seconds, so it should still be running when the child tries the lock.
    lock.Release();
    EXPECT_TRUE(ChildCanAcquire("Game")) << "the program still running must not hold the lock";
}

TEST_F(InstanceLockTest, NameBecomesOneSafeFileInTheRuntimeFolder) {
    // Slashes, control characters and the NUL become underscores, while dots and spaces stay. So
    // "../../etc/x" turns into the single name ".._.._etc_x" and cannot climb out of the folder.
    // The explicit length 8 keeps the NUL inside the last name.
    const struct {
        std::string name;
        std::string file;
    } cases[] = {
        {"Zorvatine Relicsmy_project", "Zorvatine Relicsmy_project.lock"},
        {"a/b", "a_b.lock"},
        {"../../etc/x", ".._.._etc_x.lock"},
        {"tab\there\nline", "tab_here_line.lock"},
        {std::string("nul\0byte", 8), "nul_byte.lock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        InstanceLock lock;
        ASSERT_TRUE(lock.Acquire(c.name));
        EXPECT_TRUE(fs::exists(fs::path(m_runtime) / c.file));
    }
    // Counted after the locks are gone, so the files outlast a release. Five names must give five
    // entries: none shared a file.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(m_runtime))
        ++files;
    EXPECT_EQ(files, std::size(cases)) << "nothing outside the runtime folder, nothing below it";
}

TEST_F(InstanceLockTest, WithoutARuntimeFolderTheTemporaryFolderHoldsIt) {
    // The fallback folder is shared by all processes, so the process id keeps runs side by side
    // apart.
    const std::string name = "instance-lock-test-" + std::to_string(getpid());
    const fs::path file = fs::path("/tmp") / (name + ".lock");
    // Unset, empty and relative values all count as no runtime folder. The cast gives the list one
    // element type, since nullptr and string literals would not agree on one.
    for (const char* runtime : {static_cast<const char*>(nullptr), "", "relative/folder"}) {
        SCOPED_TRACE(runtime == nullptr ? "unset" : runtime);
        if (runtime == nullptr)
            unsetenv("XDG_RUNTIME_DIR");
        else
            setenv("XDG_RUNTIME_DIR", runtime, 1);
        // Destroyed at the end of each pass, which lets the next pass take the same name.
        InstanceLock lock;
        ASSERT_TRUE(lock.Acquire(name));
        EXPECT_TRUE(fs::exists(file));
        EXPECT_FALSE(ChildCanAcquire(name));
    }
    // This file lies outside m_runtime, so TearDown would not remove it.
    fs::remove(file);
}

TEST_F(InstanceLockTest, AcquireFailsWhenTheLockFileCannotBeMade) {
    // An absolute path to a folder that does not exist is neither created nor replaced by the
    // temporary folder: Acquire fails.
    setenv("XDG_RUNTIME_DIR", (m_runtime + "/missing").c_str(), 1);
    InstanceLock lock;
    EXPECT_FALSE(lock.Acquire("Game"));
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_FALSE(lock.IsHeldElsewhere()) << "nobody holds it: it could not be made";
}

} // namespace
