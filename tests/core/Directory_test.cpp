/*
 * Tests folder creation, pattern listings, the stack of working folders and file deletion against
 * the real file system. The fixture makes a fresh folder the working folder, so the relative names
 * in the cases resolve inside it. Many paths use backslashes on purpose: the functions under test
 * have to accept them, while the checks go through std::filesystem with forward slashes.
 */
#include "CoreTempFolder.h"
#include "core/Directory.h"
#include "support/HeadlessTest.h"
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Works inside a fresh folder and returns to the folder it started in.
class DirectoryTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        m_previous = fs::current_path();
        fs::current_path(folder.Path());
    }
    void TearDown() override {
        // Leaves the folder before the fixture is destroyed, since the folder member then removes
        // it. A working folder that no longer exists would also break the next test's current_path
        // call.
        fs::current_path(m_previous);
        HeadlessTest::TearDown();
    }

    // Reduces the entries to their paths so that a whole listing, order included, can be compared
    // at once.
    static std::vector<std::string> Names(const std::vector<FilePath>& files) {
        std::vector<std::string> names;
        for (const auto& file : files)
            names.push_back(file.path);
        return names;
    }

    CoreTempFolder folder;

private:
    fs::path m_previous;
};

} // namespace

// The cases share one folder and run in order, each making a different branch. The last one asks
// for a folder that is already there, which must do no harm.
TEST_F(DirectoryTest, CreateDirectoryRecursiveMakesEveryMissingLevel) {
    const struct {
        const char* why;
        std::string path;
        const char* made; // relative to the test folder
    } cases[] = {
        {"two missing levels, with backslashes", folder.Path().string() + "\\one\\two", "one/two"},
        {"relative path from the working folder: the climb ends at its first name", "a\\b\\c", "a/b/c"},
        {"trailing separator", "x\\y\\", "x/y"},
        {"forward slashes", folder.Path().string() + "/p/q", "p/q"},
        {"existing folder", folder.Path().string(), "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        CreateDirectoryRecursive(c.path);
        EXPECT_TRUE(fs::is_directory(folder.Path() / c.made));
    }
    CreateDirectoryRecursive(""); // nothing to make, and no endless climb
}

TEST_F(DirectoryTest, CreateDirectoryRecursiveBelowAFileGivesUp) {
    CoreTempFolder::WriteFile(folder / "plain", "x");
    // A plain file stands where a parent folder would be needed. The call has to return, leave the
    // file alone and create nothing below it.
    CreateDirectoryRecursive(folder / "plain/sub/deeper");
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / "plain"));
    EXPECT_FALSE(fs::exists(folder.Path() / "plain/sub"));
}

// The files are created out of order, so the sorted result comes from the listing itself. The
// pattern *.* also matches noext, which has no dot, and a.dir counts as a folder despite its dot.
TEST_F(DirectoryTest, ListingSeparatesFoldersFromFilesInNameOrder) {
    for (const char* name : {"zeta.resource", "Alpha.TGA", "noext", "b.resource"})
        CoreTempFolder::WriteFile(name, "");
    for (const char* name : {"sub", "a.dir"})
        fs::create_directory(name);

    const DirectoryListing all("*.*");
    EXPECT_EQ(all.GetPattern(), "*.*");
    EXPECT_EQ(all.GetFolders(), (std::vector<std::string>{"a.dir", "sub"}));
    EXPECT_EQ(Names(all.GetFiles()),
              (std::vector<std::string>{"Alpha.TGA", "b.resource", "noext", "zeta.resource"}));
    // The extension is put in lower case, while the name and the path keep their case.
    EXPECT_EQ(all.GetFiles()[0].extension, "tga");
    EXPECT_EQ(all.GetFiles()[0].name, "Alpha");

    const DirectoryListing some("*.resource");
    EXPECT_TRUE(some.GetFolders().empty());
    EXPECT_EQ(Names(some.GetFiles()), (std::vector<std::string>{"b.resource", "zeta.resource"}));

    // Without a wildcard the pattern stands for the folder itself and not for what is in it.
    const DirectoryListing one("sub");
    EXPECT_EQ(one.GetFolders(), (std::vector<std::string>{"sub"}));
    EXPECT_TRUE(one.GetFiles().empty());

    fs::create_directory("sub/inner");
    CoreTempFolder::WriteFile("sub/file.txt", "");
    // Entries come back without the folder part of the pattern: file.txt, not sub\file.txt.
    const DirectoryListing below("sub\\*.*");
    EXPECT_EQ(below.GetFolders(), (std::vector<std::string>{"inner"}));
    EXPECT_EQ(Names(below.GetFiles()), (std::vector<std::string>{"file.txt"}));
}

TEST_F(DirectoryTest, ListingsThatFindNothingAreEmpty) {
    fs::create_directory("empty");
    // Neither an existing empty folder nor a missing one yields entries, so the special names .
    // and .. must not show up as folders.
    for (const char* pattern : {"empty\\*.*", "missing\\*.*", "*.nothing", "missing", "."}) {
        SCOPED_TRACE(pattern);
        const DirectoryListing listing(pattern);
        EXPECT_TRUE(listing.GetFolders().empty());
        EXPECT_TRUE(listing.GetFiles().empty());
    }
}

TEST_F(DirectoryTest, PushAndPopDirectoryNestAndReturn) {
    fs::create_directories("outer/inner");
    const std::string start = GetWorkingDirectory();
    EXPECT_TRUE(PushDirectory("outer"));
    EXPECT_TRUE(PushDirectory("inner"));
    EXPECT_EQ(fs::path(GetWorkingDirectory()), fs::path(start) / "outer" / "inner");
    PopDirectory();
    EXPECT_EQ(fs::path(GetWorkingDirectory()), fs::path(start) / "outer");
    EXPECT_FALSE(PushDirectory("missing")); // still pushed: the pop restores the same folder
    // Two pops are needed here: the first undoes the failed push and stays in outer, the second
    // returns to the start.
    PopDirectory();
    PopDirectory();
    EXPECT_EQ(GetWorkingDirectory(), start);

    // A failed change must leave the working folder alone, since the next relative path is
    // resolved from it.
    EXPECT_FALSE(SetWorkingDirectory("missing"));
    EXPECT_TRUE(SetWorkingDirectory("outer\\inner"));
    EXPECT_EQ(fs::path(GetWorkingDirectory()), fs::path(start) / "outer" / "inner");
}

TEST_F(DirectoryTest, DeleteFileByNameReportsWhetherItDeleted) {
    CoreTempFolder::WriteFile("gone.txt", "x");
    EXPECT_TRUE(DeleteFileByName("gone.txt"));
    EXPECT_FALSE(fs::exists("gone.txt"));
    EXPECT_FALSE(DeleteFileByName("gone.txt"));
}
