// The profile list, the profile files and the best-score file on the disk:
// hand-laid files read and written back, damaged and cut files, and saves
// that fail or are killed halfway.
#include "UserDataTestSupport.h"
#include "core/TextUtils.h"
#include "framework/UserFile.h"
#include "game/profile/Profile.h"
#include "game/profile/ZorvatineTopScore.h"
#include "support/FileSizeLimit.h"
#include "support/StderrCapture.h"
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace user_data_test;

// These paths are relative to the "usersdata" folder, which Path() puts in front of them. The same
// names with ".bak", ".damaged" or ".tmp" appended are the backup, the file set aside and the
// temporary file.
constexpr const char* kList = "profiles.pmf";
constexpr const char* kScores = "topscores.hsf";
// In a name of plain Latin letters each letter gives its decimal code, with nothing between them:
// A is 65 and n is 110, so "Ann" becomes 65110110, and "Bob" becomes 66, 111, 98.
const std::string kAnn = "profiles/65110110.prf";
const std::string kBob = "profiles/6611198.prf";

// The best-score file of a new table over kStages, with the ten default scores.
std::string DefaultScores() {
    // The list header serves here too: both formats share the magic and the version, so only the
    // content after the first 9 bytes tells them apart.
    Bytes bytes = ListHeader();
    bytes.U32(1);                            // one entry
    bytes.U32(0).U32(0).Wide(u"").F32(0.0f); // reserved words, name, value
    bytes.U32(10);
    // The points rise because the table is compared byte for byte and the scores are written from
    // the lowest up. A list in another order would fail every comparison with this file.
    for (const int32_t points : {10, 100, 500, 1000, 5000, 10000, 50000, 100000, 500000, 1000000})
        bytes.I32(points).Wide(u"Brightfen Studio");
    // Each record is a key, a score, a time and two names. Keys 0 and 1 are the two stages of the
    // first location and 1000 is the first stage of the second. Only the first stage has its own
    // numbers in kStages, so the others get 100 and 100.0.
    bytes.U32(3);
    bytes.I32(0).I32(250).F32(60.5f).Wide(u"Expert").Wide(u"Expert");
    bytes.I32(1).I32(100).F32(100.0f).Wide(u"Expert").Wide(u"Expert");
    bytes.I32(1000).I32(100).F32(100.0f).Wide(u"Expert").Wide(u"Expert");
    return bytes;
}

// A table of one score and no stage records.
std::string OneScore(const std::u16string& player, int32_t points) {
    // The values 7, 9, "x" and 1.5 differ from the defaults, so a reader that drops or resets a
    // field shows up when the file is written back.
    Bytes bytes = ListHeader();
    bytes.U32(1).U32(7).U32(9).Wide(u"x").F32(1.5f);
    bytes.U32(1).I32(points).Wide(player).U32(0);
    // Room for the count bound of 44 bytes an entry.
    return bytes.Raw(std::string(8, '\0'));
}

// The names come out in the order the container holds them, which is the order of their UTF-16
// code units and not the order of creation. Tests that compare the result with a vector therefore
// check the sorting as well.
std::vector<std::u16string> Names(const cProfileManager& profiles) {
    std::vector<std::u16string> names;
    for (const auto& entry : profiles.profile_list)
        names.push_back(entry.first);
    return names;
}

// A null current profile gives a readable marker, so a test can compare the result in every case
// without dereferencing the pointer first.
std::u16string CurrentName(const cProfileManager& profiles) {
    return profiles.current != nullptr ? profiles.current->name : u"(none)";
}

// The cast is unchecked: it holds only as long as the creator makes Profile objects. An unknown
// name throws from at(), which fails the test at once.
Profile& ProfileOf(cProfileManager& profiles, const std::u16string& name) {
    return static_cast<Profile&>(*profiles.profile_list.at(name));
}

// One damaged version of a file: the text names the case in the failure trace, and the bytes are
// the whole content to plant, kept so that the set-aside copy can be compared with them.
struct Damage {
    const char* why;
    std::string bytes;
};

// Each test plants files, starts the managers on them and then compares both memory and disk. A
// loop over cases has to end each round with Clear(), or files of one case would decide the next.
class UserFilesTest : public UserDataTest {
protected:
    // Starts on the planted files and keeps the log.
    cUserData& StartLogged() {
        // The capture covers the start alone and ends with this function, so log holds what was
        // reported while reading. Each call replaces the text of the one before.
        StderrCapture capture;
        cUserData& data = Start();
        log = capture.Text();
        return data;
    }
    // A clean folder for the next case.
    void Clear() {
        // The managers must go first, because they write their files when they are destroyed.
        // Removing the folder before that would leave fresh files behind for the next case.
        Stop();
        fs::remove_all(Path(""));
    }
    std::string log;
};

TEST_F(UserFilesTest, AFirstRunWritesAnEmptyListAndTheDefaultTable) {
    Start();
    EXPECT_EQ(Read(kList), ListFile({}, u""));
    // 17 bytes are 5 of magic, 4 of version, 4 for the count of names and 4 for the length of the
    // current name.
    EXPECT_EQ(Read(kList).size(), 17u);
    EXPECT_EQ(Read(kScores), DefaultScores());
    ASSERT_NE(ZorvatineTopScore::GetCurrent(), nullptr);
    EXPECT_EQ(ZorvatineTopScore::GetCurrent()->best_scores.size(), 10u);
}

TEST_F(UserFilesTest, HandLaidFilesAreReadAndWrittenBackByteForByte) {
    // The files are built once and kept, so the same strings serve as the input and as the
    // expected output after the save.
    const std::string list = ListFile({u"Ann", u"Bob"}, u"Ann");
    const std::string ann = DefaultProfile(1234);
    const std::string scores = OneScore(u"Ann", 4321);
    Plant(kList, list);
    Plant(kAnn, ann);
    Plant(kScores, scores);

    cUserData& data = Start();
    EXPECT_EQ(Names(*data.profiles), (std::vector<std::u16string>{u"Ann", u"Bob"}));
    EXPECT_EQ(CurrentName(*data.profiles), u"Ann");
    // The static current profile and the manager's own pointer are two ways to the same object and
    // have to agree after loading.
    ASSERT_EQ(Profile::GetCurrent(), data.profiles->current);
    EXPECT_EQ(Profile::GetCurrent()->money, 1234);
    const ZorvatineTopScore& table = *ZorvatineTopScore::GetCurrent();
    EXPECT_EQ(table.reserved[0], 7u);
    EXPECT_EQ(table.name, u"x");
    ASSERT_EQ(table.best_scores.size(), 1u);
    EXPECT_TRUE(table.stage_records.empty()) << "the stored lists replace the defaults";
    // Loading the list only makes the entry for Bob. A profile's file is written when it is
    // selected or saved, and only Ann is current here.
    EXPECT_FALSE(Exists(kBob)) << "a profile never selected has no file yet";

    // The padding after the entry is not part of it.
    ASSERT_TRUE(data.SaveAll());
    EXPECT_EQ(Read(kList), list);
    EXPECT_EQ(Read(kAnn), ann);
    EXPECT_EQ(Read(kScores), scores.substr(0, scores.size() - 8));
    // The backup still has the 8 bytes of padding that the new file lost, which shows that it is
    // the earlier file itself and not a second copy of the newly written content.
    EXPECT_EQ(Read(std::string(kScores) + ".bak"), scores) << "the save before is the backup";
}

TEST_F(UserFilesTest, TheDefaultFilesAreReadAndWrittenBackByteForByte) {
    const std::string list = ListFile({u"Ann"}, u"Ann");
    Plant(kList, list);
    Plant(kAnn, DefaultProfile());
    Plant(kScores, DefaultScores());
    cUserData& data = Start();
    EXPECT_EQ(CurrentName(*data.profiles), u"Ann");
    // 60.5 has an exact binary form, so comparing the floats for equality is sound.
    EXPECT_EQ(ZorvatineTopScore::GetCurrent()->stage_records.at(0).best_time, 60.5f);
    ASSERT_TRUE(data.SaveAll());
    EXPECT_EQ(Read(kList), list);
    EXPECT_EQ(Read(kAnn), DefaultProfile());
    EXPECT_EQ(Read(kScores), DefaultScores());

    // However the entries were emptied, the file keeps one.
    data.top_scores->entries.clear();
    ASSERT_TRUE(data.SaveAll());
    // Saving an empty list also puts a fresh default entry back in memory, so the table in memory
    // and the one on disk stay alike.
    EXPECT_EQ(data.top_scores->entries.size(), 1u);
    EXPECT_EQ(Read(kScores), DefaultScores());
}

TEST_F(UserFilesTest, ADamagedListIsSetAsideAndItsBackupRead) {
    // Bob is the current profile on purpose: a list rebuilt from the profile files would select
    // Ann, the first by name, so only a list read from the backup can give Bob.
    const std::string good = ListFile({u"Ann", u"Bob"}, u"Bob");
    // The offsets follow the layout: 5 bytes of magic, 4 of version, 4 of count, then each name as
    // a 4-byte length and 2 bytes a unit. Cutting at 9 + 4 + 4 + 3 = 20 ends inside the second
    // letter of "Ann"; dropping the last 4 + 6 bytes removes exactly the current name "Bob".
    const Damage cases[] = {
        {"empty", ""},
        {"3 bytes", "ZWP"},
        {"another magic", "ZWPRF" + good.substr(5)},
        {"version 115", ListHeader(115).Get() + good.substr(9)},
        {"version 117", ListHeader(117).Get() + good.substr(9)},
        {"count beyond the size", ListHeader().U32(1000).Wide(u"Ann").Wide(u"")},
        {"a name length of 2^31", ListHeader().U32(1).U32(0x80000000u).Raw("A\0n\0")},
        {"cut mid-name", good.substr(0, 9 + 4 + 4 + 3)},
        {"cut before the current name", good.substr(0, good.size() - 4 - 6)},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.why);
        Plant(kList, damage.bytes);
        Plant(std::string(kList) + ".bak", good);
        // The two profiles hold different money, so the amount read later also tells which of the
        // two files was loaded.
        Plant(kAnn, DefaultProfile(11));
        Plant(kBob, DefaultProfile(22));
        cUserData& data = StartLogged();
        EXPECT_EQ(Names(*data.profiles), (std::vector<std::u16string>{u"Ann", u"Bob"}));
        EXPECT_EQ(CurrentName(*data.profiles), u"Bob");
        EXPECT_EQ(Profile::GetCurrent()->money, 22);
        EXPECT_NE(log.find("Error: The profile list file"), std::string::npos) << log;
        EXPECT_EQ(Read(std::string(kList) + ".damaged"), damage.bytes) << "the damaged file is kept";
        // The list is whole again on the disk right after the start, without waiting for a save,
        // so a second start would find nothing damaged.
        EXPECT_EQ(Read(kList), good);
        Clear();
    }
}

TEST_F(UserFilesTest, ADamagedFileDoesNotReplaceOneSetAsideBefore) {
    for (const char* bytes : {"first", "second", "third"}) {
        // The file is planted after the previous round's Stop(), since that writes a good table
        // over the old content. Clear() would not do here: it would also delete the set-aside
        // files that this test counts.
        Plant(kScores, bytes);
        StartLogged();
        Stop();
    }
    // The first set-aside file takes the plain suffix and later ones get a number starting at 1,
    // so the oldest copy keeps its name.
    EXPECT_EQ(Read(std::string(kScores) + ".damaged"), "first");
    EXPECT_EQ(Read(std::string(kScores) + ".damaged.1"), "second");
    EXPECT_EQ(Read(std::string(kScores) + ".damaged.2"), "third");
    EXPECT_NE(log.find(".damaged.2"), std::string::npos) << log;
}

TEST_F(UserFilesTest, AListWithoutABackupIsRebuiltFromTheProfileFiles) {
    // Twenty bytes end inside the name "Ann", and no ".bak" is planted, so the profile files are
    // the only source left.
    Plant(kList, ListFile({u"Ann"}, u"Ann").substr(0, 20));
    Plant(kAnn, DefaultProfile(11));
    Plant("profiles/u04110064.prf", DefaultProfile(33)); // "Бd"
    // The hexadecimal form is for names that need it. Here 0x41 is "A", whose own file name would
    // be the decimal 65.prf, so turning the file name into a name and back does not give u0041.prf
    // again, and the file is passed over.
    Plant("profiles/u0041.prf", DefaultProfile(44));     // no name has this file name
    Plant("profiles/notes.txt", "x");
    cUserData& data = StartLogged();
    EXPECT_EQ(Names(*data.profiles), (std::vector<std::u16string>{u"Ann", u"Бd"}));
    EXPECT_EQ(CurrentName(*data.profiles), u"Ann") << "the first in name order";
    EXPECT_EQ(Profile::GetCurrent()->money, 11);
    EXPECT_NE(log.find("has no readable backup"), std::string::npos) << log;
    // Of the four files planted in the folder two count: Ann and the Cyrillic name. The text file
    // and the file that matches no name are left out.
    EXPECT_NE(log.find("rebuilt from 2 profile files"), std::string::npos) << log;
    EXPECT_EQ(Read(kList), ListFile({u"Ann", u"Бd"}, u"Ann"));
    EXPECT_EQ(Read("profiles/u0041.prf"), DefaultProfile(44)) << "files the list does not name stay";
}

TEST_F(UserFilesTest, ADamagedBestScoreFileIsSetAsideAndItsBackupRead) {
    // Backup and main file hold different players and points, so finding "Bob" later proves that
    // the backup was read and not a part of the damaged file.
    const std::string backup = OneScore(u"Bob", 777);
    const std::string good = OneScore(u"Annabel of the long name", 555);
    // In the last case 13 bytes are the header and count, and 18 are the two words, the name "x"
    // and the value. Then come the score count, the points and the name length at 4 bytes each,
    // and 20 bytes that are 10 of the 24 letters of the player's name.
    const Damage cases[] = {
        {"empty", ""},
        {"3 bytes", "ZWP"},
        {"another magic", std::string(good).replace(0, 5, "ZWPRF")},
        {"version 115", ListHeader(115).Get() + good.substr(9)},
        {"version 117", ListHeader(117).Get() + good.substr(9)},
        {"count beyond the size", ListHeader().U32(2).Get() + good.substr(13)},
        // 97612894 x 44 is 2^32 + 40: 40 in 32-bit arithmetic.
        {"count x 44 past 32 bits", ListHeader().U32(97612894).Get() + good.substr(13)},
        {"a name length of 2^31",
         ListHeader().U32(1).U32(0).U32(0).U32(0x80000000u).Raw(std::string(40, 'A'))},
        {"cut mid-entry, in a name", good.substr(0, 13 + 18 + 4 + 4 + 4 + 20)},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.why);
        // Each kind of damage runs twice: with a backup its table must be used, without one a
        // table with the ten default scores must be made.
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(withBackup ? "with its backup" : "without a backup");
            Plant(kScores, damage.bytes);
            if (withBackup) Plant(std::string(kScores) + ".bak", backup);
            cUserData& data = StartLogged();
            ASSERT_EQ(data.top_scores->entries.size(), 1u);
            const ZorvatineTopScore& table = *ZorvatineTopScore::GetCurrent();
            // The static current table has to be the entry the manager kept. A pointer left on a
            // table from the failed read would go unnoticed if only its content were checked.
            EXPECT_EQ(data.top_scores->entries[0].get(), &table);
            if (withBackup) {
                ASSERT_EQ(table.best_scores.size(), 1u);
                EXPECT_EQ(table.best_scores.begin()->second, u"Bob");
            } else {
                EXPECT_EQ(table.best_scores.size(), 10u) << "a fresh table";
                // The fresh table is on the disk at once, before any save is asked for.
                EXPECT_EQ(Read(kScores), DefaultScores());
            }
            EXPECT_NE(log.find("Error: The best-score file"), std::string::npos) << log;
            EXPECT_EQ(Read(std::string(kScores) + ".damaged"), damage.bytes);
            Clear();
        }
    }
}

TEST_F(UserFilesTest, ADamagedProfileIsSetAsideAndItsBackupOrTheDefaultsUsed) {
    const std::string good = DefaultProfile(5);
    // The cut at 100 falls in the second upgrade list: the first 25 bytes are the header and four
    // numbers, the first list takes 44, and the second list's pairs start at byte 73. The last
    // case replaces bytes 25 to 28, the count of the first upgrade list. Dropping 4 bytes at the
    // end removes the count of the last map.
    const Damage cases[] = {
        {"empty", ""},
        {"3 bytes", "ZWP"},
        {"another magic", std::string(good).replace(0, 5, "ZWPMF")},
        {"version 101", DefaultProfile(5, 101)},
        {"version 103", DefaultProfile(5, 103)},
        {"cut mid-body", good.substr(0, 100)},
        {"cut before the last map", good.substr(0, good.size() - 4)},
        {"a count of 2^31", good.substr(0, 9 + 16) + Bytes().U32(0x80000000u).Get() + good.substr(29)},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.why);
        for (const bool withBackup : {true, false}) {
            SCOPED_TRACE(withBackup ? "with its backup" : "without a backup");
            Plant(kList, ListFile({u"Ann"}, u"Ann"));
            Plant(kAnn, damage.bytes);
            if (withBackup) Plant(kAnn + ".bak", DefaultProfile(77));
            StartLogged();
            ASSERT_NE(Profile::GetCurrent(), nullptr);
            // The damaged files are built with money 5, so 77 means the backup, 0 the defaults,
            // and 5 would mean that part of a rejected file got through.
            EXPECT_EQ(Profile::GetCurrent()->money, withBackup ? 77 : 0);
            EXPECT_EQ(Read(kAnn), DefaultProfile(withBackup ? 77 : 0))
                << "the profile is written on selection";
            EXPECT_EQ(Read(kAnn + ".damaged"), damage.bytes);
            EXPECT_NE(log.find("Error: The profile file"), std::string::npos) << log;
            Clear();
        }
    }
}

TEST_F(UserFilesTest, DeletingTheCurrentProfileSelectsItsNeighbourInNameOrder) {
    // The rows cover a middle profile (the next one takes over), the last one (the previous one
    // does), one that is not current (the selection stays) and the only one (no profile is left).
    const struct {
        std::vector<std::u16string> profiles;
        std::u16string current;
        std::u16string deleted;
        std::u16string after;
    } cases[] = {
        {{u"Ann", u"Bob", u"Cid"}, u"Bob", u"Bob", u"Cid"},
        {{u"Ann", u"Bob", u"Cid"}, u"Cid", u"Cid", u"Bob"},
        {{u"Ann", u"Bob", u"Cid"}, u"Ann", u"Cid", u"Ann"},
        {{u"Ann"}, u"Ann", u"Ann", u"(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.current) + " current, " + ToUtf8(c.deleted) + " deleted");
        // Every row starts the managers anew on the folder emptied by Clear(), so the profiles
        // created below are the only ones.
        cProfileManager& profiles = *Start().profiles;
        for (const std::u16string& name : c.profiles)
            ASSERT_NE(profiles.Create(name), nullptr);
        ASSERT_TRUE(profiles.Select(c.current));
        // FileNameOf gives the name with its extension, so adding the folder is enough to find the
        // file.
        const std::string deletedFile = "profiles/" + ProfileBase::FileNameOf(c.deleted);
        EXPECT_TRUE(profiles.Delete(c.deleted));
        EXPECT_EQ(CurrentName(profiles), c.after);
        EXPECT_EQ(Profile::GetCurrent(), profiles.current);
        EXPECT_FALSE(Exists(deletedFile));
        EXPECT_FALSE(Exists(deletedFile + ".bak"));
        // A second deletion of the same name must fail, which also shows that the entry is really
        // gone from the list and not just its file.
        EXPECT_EQ(profiles.profile_list.count(c.deleted), 0u);
        EXPECT_FALSE(profiles.Delete(c.deleted)) << "an unknown name";
        if (c.profiles.size() == 1) {
            EXPECT_EQ(Read(kList), ListFile({}, u"")) << "an empty current name";
        }
        Clear();
    }
}

TEST_F(UserFilesTest, CreatingWritesTheListAndSelectingWritesTheProfile) {
    Plant(kList, ListFile({}, u""));
    // The list does not name Ann, so this file belongs to nobody. Were it kept, the new profile
    // would start with 99 of money once it was selected.
    Plant(kAnn, DefaultProfile(99)); // a stale file of a deleted profile
    cProfileManager& profiles = *Start().profiles;
    Profile* ann = static_cast<Profile*>(profiles.Create(u"Ann"));
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(profiles.Create(u"Ann"), nullptr) << "a name in use";
    EXPECT_FALSE(Exists(kAnn)) << "the stale file is deleted";
    EXPECT_EQ(Read(kList), ListFile({u"Ann"}, u""));
    EXPECT_EQ(profiles.current, nullptr) << "the caller selects it";

    ASSERT_TRUE(profiles.Select(u"Ann"));
    EXPECT_EQ(Read(kAnn), DefaultProfile());
    EXPECT_EQ(Read(kList), ListFile({u"Ann"}, u"Ann"));
    // A failed selection must leave the current profile as it was, not clear it.
    EXPECT_FALSE(profiles.Select(u"Nobody"));
    EXPECT_EQ(profiles.current, ann);

    // Memory holds 40 and the disk 41. Selecting writes 40 over the file before reading it; if it
    // only read the file, money would be 41 and unsaved progress would be lost.
    ann->money = 40;
    Plant(kAnn, DefaultProfile(41));
    ASSERT_TRUE(profiles.Select(u"Ann"));
    EXPECT_EQ(ann->money, 40) << "selecting the current profile saves it, then reads it back";
}

// The list changes write the list; the current profile's file is written
// where the profile changes (a save, a selection away from it), not again
// after each list change.
TEST_F(UserFilesTest, ListChangesLeaveTheCurrentProfilesFileAlone) {
    cProfileManager& profiles = *Start().profiles;
    for (const char16_t* name : {u"Ann", u"Bob", u"Cid"})
        ASSERT_NE(profiles.Create(name), nullptr);
    ASSERT_TRUE(profiles.Select(u"Ann"));
    // In memory Ann has 0 money. If any of the three changes below saved her, the 41 in the file
    // would be overwritten and the comparison would fail.
    Plant(kAnn, DefaultProfile(41)); // stands for a file newer than the copy in memory
    ASSERT_NE(profiles.Create(u"Dee"), nullptr);
    ASSERT_TRUE(profiles.Rename(u"Dee", u"Eve"));
    ASSERT_TRUE(profiles.Delete(u"Eve"));
    EXPECT_EQ(Read(kAnn), DefaultProfile(41));
    EXPECT_EQ(Read(kList), ListFile({u"Ann", u"Bob", u"Cid"}, u"Ann"));

    // Deleting the current profile reads its neighbour and writes the list.
    Plant(kBob, DefaultProfile(7));
    // Bob was never selected in this run, so his file is read now and gives the 7 planted just
    // before.
    ASSERT_TRUE(profiles.Delete(u"Ann"));
    EXPECT_EQ(static_cast<Profile*>(profiles.current)->money, 7);
    // The file is changed behind the manager's back, so that finding 7 in it again can only come
    // from the save and not from an old write.
    Plant(kBob, DefaultProfile(8));
    ASSERT_TRUE(profiles.Save());
    EXPECT_EQ(Read(kBob), DefaultProfile(7)) << "an explicit save writes the current profile";
    EXPECT_EQ(Read(kList), ListFile({u"Bob", u"Cid"}, u"Bob"));
}

TEST_F(UserFilesTest, NamesThatOnceSharedAFileKeepTheirOwn) {
    cProfileManager& profiles = *Start().profiles;
    // With decimal codes alone the first two names would share a file: h is 104 and the soft sign
    // 1100, the Cyrillic capital is 1041 and d is 100, and both give 1041100. The last two differ
    // only in case.
    for (const char16_t* name : {u"hь", u"Бd", u"a", u"A"}) {
        ASSERT_NE(profiles.Create(name), nullptr);
        ASSERT_TRUE(profiles.Select(name));
        // The money is set after the selection, and each value is written when the next name is
        // selected; the last one is written by Stop(). The first letter's code serves as a value
        // that differs for each name.
        static_cast<Profile*>(profiles.current)->money = static_cast<int32_t>(name[0]);
    }
    // Deleting one of the pair must not take the other's file along, which the reading of the
    // remaining names below confirms.
    ASSERT_TRUE(profiles.Delete(u"Бd"));
    Stop();
    cProfileManager& again = *Start().profiles;
    EXPECT_EQ(Names(again), (std::vector<std::u16string>{u"A", u"a", u"hь"}));
    for (const char16_t* name : {u"hь", u"a", u"A"}) {
        ASSERT_TRUE(again.Select(name));
        EXPECT_EQ(ProfileOf(again, name).money, static_cast<int32_t>(name[0]));
    }
}

TEST_F(UserFilesTest, NamesOfNoOrTooManyUnitsAreRefusedAndSkipped) {
    // A letter outside the short decimal form takes the most room in a file name, so a name of the
    // greatest length made of it gives the longest file name to create.
    const std::u16string longest(ProfileBase::kLongestName, u'ы');
    const std::u16string tooLong(ProfileBase::kLongestName + 1, u'ы');
    Plant(kList, ListFile({u"", longest, tooLong}, u""));
    // The capture lives to the end of the test, so its text covers the start and the refused calls
    // alike.
    StderrCapture capture;
    cProfileManager& profiles = *Start().profiles;
    EXPECT_EQ(Names(profiles), (std::vector<std::u16string>{longest}));
    EXPECT_EQ(profiles.Create(u""), nullptr);
    EXPECT_EQ(profiles.Create(tooLong), nullptr);
    EXPECT_FALSE(profiles.Rename(longest, tooLong));
    // No current profile was found, so the one valid name was selected at the start, and selecting
    // it wrote the file.
    EXPECT_TRUE(Exists("profiles/" + ProfileBase::FileNameOf(longest))) << "its file name fits";
    EXPECT_NE(capture.Text().find("no profile can have"), std::string::npos);
}

TEST_F(UserFilesTest, RenamingMovesTheProgressToTheNewFile) {
    Plant(kList, ListFile({u"Ann", u"Bob"}, u"Bob"));
    Plant(kAnn, DefaultProfile(321));
    cProfileManager& profiles = *Start().profiles;
    EXPECT_FALSE(profiles.Rename(u"Ann", u"Bob")) << "the new name is in use";
    // Renaming reports failure for a name in use, but success when there is nothing to do: an
    // absent name or the same name twice. The list must be unchanged after all three calls.
    EXPECT_TRUE(profiles.Rename(u"Nobody", u"Zed")) << "an absent name: success, nothing changes";
    EXPECT_TRUE(profiles.Rename(u"Ann", u"Ann"));
    EXPECT_EQ(Names(profiles), (std::vector<std::u16string>{u"Ann", u"Bob"}));

    // Ann was never loaded: her progress goes along to the new file.
    ASSERT_TRUE(profiles.Rename(u"Ann", u"Cy"));
    EXPECT_EQ(Names(profiles), (std::vector<std::u16string>{u"Bob", u"Cy"}));
    EXPECT_FALSE(Exists(kAnn));
    // "Cy" is 67 and 121. The content is the old file's, although Ann was not the current profile
    // and no test code loaded her.
    EXPECT_EQ(Read("profiles/67121.prf"), DefaultProfile(321));
    EXPECT_EQ(Read(kList), ListFile({u"Bob", u"Cy"}, u"Bob"));

    // The current profile keeps being the current one under its new name.
    static_cast<Profile*>(profiles.current)->money = 8;
    ASSERT_TRUE(profiles.Rename(u"Bob", u"Al"));
    EXPECT_EQ(CurrentName(profiles), u"Al");
    EXPECT_EQ(Read("profiles/65108.prf"), DefaultProfile(8));
    EXPECT_FALSE(Exists(kBob));
}

TEST_F(UserFilesTest, ProfilesButNoneCurrentSelectTheFirstInNameOrder) {
    // The list is out of order and its current name matches no profile. Reading sorts the names,
    // the first one is selected, and the corrected list is written back.
    Plant(kList, ListFile({u"Bob", u"Ann"}, u"Nobody"));
    cProfileManager& profiles = *Start().profiles;
    EXPECT_EQ(CurrentName(profiles), u"Ann");
    EXPECT_EQ(Read(kList), ListFile({u"Ann", u"Bob"}, u"Ann"));
}

TEST_F(UserFilesTest, ASaveThatFailsHalfwayKeepsTheOldFile) {
    cUserData& data = Start();
    ASSERT_NE(data.profiles->Create(u"Ann"), nullptr);
    ASSERT_TRUE(data.profiles->Select(u"Ann"));
    // The contents are taken before the changes in memory, as they are what each file must still
    // hold after the failed save.
    const std::string list = Read(kList);
    const std::string ann = Read(kAnn);
    const std::string scores = Read(kScores);
    Profile::GetCurrent()->money = 500;
    ZorvatineTopScore::GetCurrent()->Add(u"Ann", 2000000);

    // The disk fills up after 20 bytes, in the middle of each file. (The log
    // cannot be captured meanwhile: the capture is a file too.)
    bool savedAll = true;
    {
        // All three files are longer than 20 bytes; the shortest, the list with Ann as its one and
        // current name, has 33. The limit ends with the block, and the result is checked after it
        // so that a failure message can be written.
        const FileSizeLimit limit(20);
        ASSERT_TRUE(limit.IsSet());
        savedAll = data.SaveAll();
    }
    EXPECT_FALSE(savedAll);
    EXPECT_EQ(Read(kList), list);
    EXPECT_EQ(Read(kAnn), ann);
    EXPECT_EQ(Read(kScores), scores);
    EXPECT_FALSE(Exists(std::string(kScores) + ".tmp")) << "the cut temporary file is removed";

    // The failed save must leave the changes in memory, so the next one, without the limit, writes
    // them in full.
    ASSERT_TRUE(data.SaveAll());
    EXPECT_EQ(Read(kAnn), DefaultProfile(500));
}

TEST_F(UserFilesTest, WithoutAUserFolderTheWorkingFolderHoldsTheFiles) {
    StderrCapture capture;
    // Start() is not used because it passes the test's user folder. SetUp has made the test's own
    // folder the working one, so the files still land there.
    cUserData::Instance()->SetCreator(std::make_unique<GameProfileCreator>(""));
    EXPECT_NE(capture.Text().find("No user-data folder is known"), std::string::npos);
    EXPECT_TRUE(fs::exists(GetWorkingDirectory() + "/usersdata/profiles.pmf"));
    EXPECT_TRUE(fs::exists(GetWorkingDirectory() + "/usersdata/topscores.hsf"));
}

// The writer child dies after the given step of its first save.
UserFile::SaveStep s_killAfter = UserFile::SaveStep::Written;
void KillAtStep(UserFile::SaveStep step) {
    // SIGKILL cannot be caught, so no destructor runs and no buffer is flushed: the files stay
    // exactly as the step left them.
    if (step == s_killAfter) raise(SIGKILL);
}

// The table is keyed by points, so looking for a player means going through all scores.
bool HasScoreOf(const ZorvatineTopScore& table, const std::u16string& player) {
    for (const auto& entry : table.best_scores)
        if (entry.second == player) return true;
    return false;
}

TEST_F(UserFilesTest, AWriterKilledAfterAnyStepLeavesFilesThatReadBack) {
    using UserFile::SaveStep;
    enum class Kind { Profile, List, Scores };
    // Three kinds of file and four steps make twelve children. Each case plants the old content
    // first, so that old and new can be told apart afterwards.
    for (const Kind kind : {Kind::Profile, Kind::List, Kind::Scores}) {
        for (const SaveStep step :
             {SaveStep::Written, SaveStep::Flushed, SaveStep::BackedUp, SaveStep::Replaced}) {
            SCOPED_TRACE("file " + std::to_string(static_cast<int>(kind)) + ", killed after step " +
                         std::to_string(static_cast<int>(step)));
            Plant(kList, ListFile({u"Ann"}, u"Ann"));
            Plant(kAnn, DefaultProfile(10));
            Plant(kScores, OneScore(u"Ann", 555));
            // The parent has no managers running at this point, so the child reads the planted
            // files itself and nothing in the parent can write to them meanwhile.
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                cUserData& data = *cUserData::Instance();
                data.SetCreator(std::make_unique<GameProfileCreator>(User()));
                s_killAfter = step;
                // The hook goes in only after the start, so that a write made while loading cannot
                // set it off. The first save after this line is the one under test.
                UserFile::SetStepHook(&KillAtStep);
                switch (kind) {
                case Kind::Profile:
                    Profile::GetCurrent()->money = 20;
                    Profile::GetCurrent()->Store();
                    break;
                case Kind::List:
                    data.profiles->Create(u"Bob");
                    break;
                case Kind::Scores:
                    ZorvatineTopScore::GetCurrent()->Add(u"Cid", 999);
                    data.top_scores->Save();
                    break;
                }
                // Reached only if the step never came. Leaving this way skips the test framework's
                // and the fixture's clean-up in the child, and the parent then fails on the exit
                // status 3.
                _exit(3);
            }
            int status = 0;
            // The child must have ended before the parent starts on the files, or both would work
            // in the same folder.
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

            // The new content once it has taken the name, else the old; nothing lost.
            const bool replaced = step == SaveStep::Replaced;
            cUserData& data = StartLogged();
            // An interrupted save is not damage: whatever temporary or backup file it leaves, the
            // next start has to read the files without reporting an error.
            EXPECT_EQ(log.find("Error"), std::string::npos) << log;
            EXPECT_EQ(Names(*data.profiles), kind == Kind::List && replaced
                                                 ? (std::vector<std::u16string>{u"Ann", u"Bob"})
                                                 : (std::vector<std::u16string>{u"Ann"}));
            EXPECT_EQ(Profile::GetCurrent()->money, kind == Kind::Profile && replaced ? 20 : 10);
            const ZorvatineTopScore& table = *ZorvatineTopScore::GetCurrent();
            EXPECT_TRUE(HasScoreOf(table, u"Ann"));
            EXPECT_EQ(HasScoreOf(table, u"Cid"), kind == Kind::Scores && replaced);
            Clear();
        }
    }
}

} // namespace
