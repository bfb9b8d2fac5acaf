/*
 * Mounts packs through cResourceManager, from folders and from archive files, and checks the
 * names, types and bytes that reach the registries. Archives are tested from both sides:
 * ReadArchiveParts takes apart what BuildPack wrote, and HandLaidArchive builds files without
 * BuildPack, whole or damaged in one place. The manager and registries are shared state, so a test
 * that mounts a second time goes through Remount, which destroys the singletons and registers
 * CountedResource again. Pack names are relative and resolve in the test's own working folder.
 */
#include "CountedResource.h"
#include "ResourceTestSupport.h"
#include "core/cFileStream.h"
#include "core/cMemoryStream.h"
#include "core/cXmlNode.h"
#include "resources/ResourceHandle.h"
#include "resources/StringVector.h"
#include "resources/cArchiver.h"
#include "resources/cDataResource.h"
#include "resources/cResourcePack.h"
#include "resources/cXmlResource.h"
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <map>
#include <random>
#include <sys/ioctl.h>
#include <thread>
#include <utility>

namespace {

// The archive's first field, written by HandLaidArchive and checked by ReadArchiveParts.
constexpr uint32_t kMagic = 0x5A464452;

// Reads the low byte first in the file by walking from the highest offset down: bytes 10 01 00 00
// give 0x110, or 272. A read past the end makes at() throw, which fails the test instead of
// returning stray memory.
uint32_t U32At(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes.at(offset + static_cast<size_t>(i)));
    return value;
}

// Null data becomes an empty string, since a string cannot be built from a null pointer.
std::string BytesOf(const cMemoryStream& stream) {
    const uint8_t* data = stream.GetData();
    return data == nullptr ? std::string()
                           : std::string(reinterpret_cast<const char*>(data), stream.GetSize());
}

// The parts of an archive file, read back field by field.
struct ArchiveParts {
    std::string blockMethod;
    // Size of the table block as it lies in the file, so the compressed size when a method was
    // used.
    uint32_t blockSize = 0;
    // The three tables that the entries point into by index.
    std::vector<std::string> methods, types, names;
    std::vector<PackEntry> entries;
    // Offset just past the last directory record, where the entry data is expected to start.
    uint32_t directoryEnd = 0;
};

// Walks the file in its fixed order: magic, method name, block size, table block, entry count,
// records. With the method name "Zlib" the size is at offset 12, the block at 16 and the first
// record at 20 plus the block size. The checks are EXPECT because ASSERT works only in functions
// that return void.
ArchiveParts ReadArchiveParts(const std::string& file) {
    ArchiveParts parts;
    EXPECT_EQ(U32At(file, 0), kMagic);
    const uint32_t length = U32At(file, 4);
    parts.blockMethod = file.substr(8, length);
    parts.blockSize = U32At(file, 8 + length);
    cMemoryStream stored, block;
    stored.Write(file.data() + 12 + length, parts.blockSize);
    EXPECT_TRUE(cArchiver::Instance()->Decompress(stored, block, parts.blockMethod));
    // The three tables follow one another in the block, so they are read in this order from a
    // single rewind.
    block.Seek(0, cStream::SeekBegin);
    EXPECT_TRUE(ReadStringVector(block, parts.methods));
    EXPECT_TRUE(ReadStringVector(block, parts.types));
    EXPECT_TRUE(ReadStringVector(block, parts.names));
    size_t at = 12 + length + parts.blockSize;
    const uint32_t count = U32At(file, at);
    at += 4;
    // A record is five 32-bit fields, hence the step of 20.
    for (uint32_t i = 0; i < count; ++i, at += 20) {
        parts.entries.push_back({U32At(file, at), U32At(file, at + 4), U32At(file, at + 8),
                                 U32At(file, at + 12), U32At(file, at + 16)});
    }
    parts.directoryEnd = static_cast<uint32_t>(at);
    return parts;
}

// Every registered resource: its type and the bytes its Save writes.
std::map<std::string, std::pair<std::string, std::string>> Registered() {
    // The map sorts by name and holds copies, so a snapshot can outlive the registry and be
    // compared with a later one.
    std::map<std::string, std::pair<std::string, std::string>> all;
    for (const auto& [name, resource] : GetResourceNameRegistry()) {
        cMemoryStream saved;
        resource->Save(saved);
        all[name] = {resource->GetTypeName(), BytesOf(saved)};
    }
    return all;
}

// Stretches of 4096 bytes alternate, starting with noise; in the others each letter fills 64
// bytes. Index 4096 gives 64 % 26 = 12, the letter m. Sizes up to 4096 are therefore pure noise,
// and another seed changes only the noise.
std::string Pattern(size_t size, uint32_t seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        // Half noise, half runs: something zlib can shrink but not trivially.
        bytes[i] =
            (i / 4096) % 2 == 0 ? static_cast<char>(random() & 0xFF) : static_cast<char>('a' + (i / 64) % 26);
    }
    return bytes;
}

// Both sums stay below 65521, so each fits its 16-bit half of the result.
uint32_t Adler32(const std::string& bytes) {
    uint32_t a = 1, b = 0;
    for (const char byte : bytes) {
        a = (a + static_cast<uint8_t>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// "Zlib" entry data by hand: size prefix, zlib header 78 01, one stored
// deflate block, big-endian Adler-32.
std::string HandLaidZlib(const std::string& data) {
    // The block length has 16 bits, so data may not exceed 65535 bytes. The framing adds 15 bytes:
    // 13 bytes of data become 28.
    const auto length = static_cast<uint16_t>(data.size());
    const auto adler = Adler32(data);
    return Bytes()
        .U32(static_cast<uint32_t>(data.size()))
        .Raw({0x78, 0x01, 0x01, static_cast<uint8_t>(length & 0xFF), static_cast<uint8_t>(length >> 8),
              static_cast<uint8_t>(~length & 0xFF), static_cast<uint8_t>((~length >> 8) & 0xFF)})
        .Raw(data)
        .Raw({static_cast<uint8_t>(adler >> 24), static_cast<uint8_t>(adler >> 16),
              static_cast<uint8_t>(adler >> 8), static_cast<uint8_t>(adler)})
        .Get();
}

// Serves as file content and as the stored entry of the hand-laid archive, where its 38 bytes set
// the second entry's offset.
const std::string kLayoutXml = "<layout><window name=\"main\"/></layout>";
const std::string kReadmeBytes = "hello archive";

// An archive of two entries laid out by hand from the format: a stored
// table block, an "xml" entry stored and a "data" entry in "Zlib". The
// fields can be damaged one by one.
struct HandLaidArchive {
    uint32_t magic = kMagic;
    uint32_t nameCount = 2; // the table holds two names
    // Added only to the size written in the header; the block and the entry offsets keep their
    // true values.
    int64_t blockSizeDelta = 0;
    // Added only to the written count, so the directory still holds its two records.
    uint32_t entryCountDelta = 0;
    // Only the name written in the header; Build does not encode the block, so blockOverride has
    // to supply matching bytes.
    std::string blockMethod;
    std::string blockOverride; // replaces the table block when set
    // Changes the finished records just before they are written.
    std::function<void(std::vector<PackEntry>&)> damage;
    // Number of bytes to keep; npos keeps the whole file.
    size_t cutTo = std::string::npos;

    [[nodiscard]] std::string Build() const {
        Bytes tables;
        tables.U32(2).Str("").Str("Zlib");
        tables.U32(2).Str("xml").Str("data");
        // Two names follow whatever count is written, so a larger nameCount promises names that
        // are not there.
        tables.U32(nameCount).Str("gui\\Menu\\layout").Str("\\readme");
        const std::string block = blockOverride.empty() ? tables.Get() : blockOverride;
        const std::string zlib = HandLaidZlib(kReadmeBytes);

        // The 16 bytes are four 32-bit fields: magic, method name length, block size and entry
        // count. Two records of 20 bytes follow, then the data.
        const uint32_t headerEnd = 16 + static_cast<uint32_t>(blockMethod.size() + block.size());
        const uint32_t dataStart = headerEnd + 2 * 20;
        // The second entry starts right after the 38 bytes of the first, and its three indexes of
        // 1 select "data", "\readme" and "Zlib". It ends exactly at the end of the file.
        std::vector<PackEntry> entries = {
            {dataStart, static_cast<uint32_t>(kLayoutXml.size()), 0, 0, 0},
            {dataStart + static_cast<uint32_t>(kLayoutXml.size()), static_cast<uint32_t>(zlib.size()), 1, 1,
             1},
        };
        if (damage) damage(entries);

        Bytes file;
        file.U32(magic).Str(blockMethod);
        // The sum is made in signed 64 bits, so a negative delta would work as well.
        file.U32(static_cast<uint32_t>(static_cast<int64_t>(block.size()) + blockSizeDelta)).Raw(block);
        file.U32(static_cast<uint32_t>(entries.size()) + entryCountDelta);
        for (const PackEntry& e : entries)
            file.U32(e.offset).U32(e.size).U32(e.typeIndex).U32(e.nameIndex).U32(e.methodIndex);
        file.Raw(kLayoutXml).Raw(zlib);
        return file.Get().substr(0, cutTo);
    }
};

class PackTest : public ResourceFolderTest {
protected:
    // The base set-up comes first because it creates and enters the folder that pack names are
    // relative to.
    void SetUp() override {
        ResourceFolderTest::SetUp();
        CountedResource::RegisterWith(*cResourceManager::Instance());
    }
    // Mounts the pack anew in a fresh manager.
    static void Remount(const std::string& pack) {
        // Destroying the singletons drops the registered types too, so CountedResource has to be
        // registered again before the mount.
        SingletoneBase::DestroyAll();
        CountedResource::RegisterWith(*cResourceManager::Instance());
        cResourceManager::Instance()->GetPack(pack);
    }
    // The tests mount the pack before calling this, as the archive is built from its resources.
    static std::string BuildToMemory(const std::string& pack) {
        cMemoryStream out;
        EXPECT_TRUE(cResourceManager::Instance()->BuildPack(pack, out, cArchiver::kModeDefault));
        return BytesOf(out);
    }
};

} // namespace

TEST_F(PackTest, NamesFolderFilesByTheirFolderAsSpelledAndTheirLowerCasedName) {
    // The folder part keeps its spelling, while the file name is lowered and loses its last
    // extension: Layout.Main.XML becomes layout.main.
    WriteFile("data/audio/game/Chip_Swap.WAV", "RIFF");
    WriteFile("data/Gui/MainMenu/Layout.Main.XML", kLayoutXml);
    // Of the four elements, only the two complete "resource" ones should register. The one without
    // a name is logged, and the description file itself gets no entry.
    WriteFile("data/Gui/Descriptions.resource",
              "<resources>\n"
              "  <resource name=\"gui\\described_one\" type=\"xml\"/>\n"
              "  <other name=\"gui\\not_a_resource\" type=\"xml\"/>\n"
              "  <resource type=\"xml\"/>\n"
              "  <resource name=\"gui\\described_two\" type=\"counted\" note=\"from the file\"/>\n"
              "</resources>\n");
    // Without any resource element inside, the file is registered as plain data under its own
    // name.
    WriteFile("data/Empty.resource", "<resources><note/></resources>");
    WriteFile("data/logo.tga", "tga");
    // Both files would be named "\a". One entry is expected, and the path check below shows that
    // it comes from a.tga.
    WriteFile("data/a.jpg", "jpg");
    WriteFile("data/a.tga", "tga");
    WriteFile("data/x.LVL", "upper-case extension");
    WriteFile("data/y.lvl", "lower-case extension");
    cResourceManager::Instance()->RegisterExtension("LVL",
                                                    "counted"); // never matches: extensions are lowered
    testing::internal::CaptureStderr();
    cResourceManager::Instance()->GetPack("data");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("without \"name\" or \"type\""), std::string::npos) << log;

    const std::map<std::string, std::string> expected = {
        {"audio\\game\\chip_swap", "data"},
        {"Gui\\MainMenu\\layout.main", "xml"},
        {"gui\\described_one", "xml"},
        {"gui\\described_two", "counted"},
        {"\\empty", "data"},
        {"\\logo", "data"},
        {"\\a", "data"},
        {"\\x", "data"},
        {"\\y", "data"},
    };
    // Copied into a sorted map, so the comparison does not depend on the registry's own order.
    std::map<std::string, std::string> found;
    for (const auto& [name, resource] : GetResourceNameRegistry())
        found[name] = resource->GetTypeName();
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(GetResourceNameRegistry().at("\\a")->GetDataSource().path.ends_with("a.tga"));
    // Shows that the XML element itself reached ReadDescription, not just its name and type.
    EXPECT_EQ(ResourceRegistry<CountedResource>::GetMap().at("gui\\described_two")->described,
              "from the file");

    // Sub-folders come before a folder's own files; that is the archive's order.
    const ArchiveParts parts = ReadArchiveParts(BuildToMemory("data"));
    EXPECT_EQ(parts.names, (std::vector<std::string>{"Gui\\MainMenu\\layout.main", "gui\\described_one",
                                                     "gui\\described_two", "audio\\game\\chip_swap",
                                                     "\\empty", "\\a", "\\logo", "\\x", "\\y"}));
    // Each type is listed once, in the order in which the names above first use it.
    EXPECT_EQ(parts.types, (std::vector<std::string>{"xml", "counted", "data"}));
    EXPECT_EQ(parts.methods, (std::vector<std::string>{"", "Zlib"}));
}

TEST_F(PackTest, AnArchiveWrittenFromAFolderMountsWithTheSameNamesTypesAndBytes) {
    WriteFile("data/Audio/Game/Chip_Swap.WAV", Pattern(3000, 1));
    WriteFile("data/Gui/MainMenu/Layout.XML", kLayoutXml);
    // This file yields gui\described in place of a resource of its own, so six files give six
    // resources.
    WriteFile("data/Gui/Descriptions.resource",
              "<resources><resource name=\"gui\\described\" type=\"counted\"/></resources>");
    WriteFile("data/Big/Noise.bin", Pattern(600000, 2));
    WriteFile("data/Levels/One.cnt", "level one");
    WriteFile("data/logo.tga", "tga");
    cResourceManager::Instance()->GetPack("data");
    const auto fromFolder = Registered();
    ASSERT_EQ(fromFolder.size(), 6u);
    ASSERT_EQ(fromFolder.at("Big\\noise").second.size(), 600000u);
    {
        // The inner scope closes the stream, so the archive is complete on disk before it is read
        // back.
        cFileStream out("my_data", 2, 6, 2);
        ASSERT_TRUE(cResourceManager::Instance()->BuildPack("data", out, cArchiver::kModeDefault));
    }
    const ArchiveParts parts = ReadArchiveParts(ReadFile("my_data"));
    ASSERT_EQ(parts.entries.size(), 6u);
    EXPECT_EQ(parts.blockMethod, "Zlib");
    // 16 bytes of fixed fields, 4 for the name "Zlib", the block and six records of 20 bytes: the
    // data starts with no gap after the directory.
    EXPECT_EQ(parts.entries[0].offset, 16 + 4 + parts.blockSize + 20 * 6);
    EXPECT_EQ(parts.entries[0].offset, parts.directoryEnd);

    // The mount is dropped before the folder is deleted. The archive then takes the folder's name,
    // so the same GetPack call now meets a file and must give the same result.
    SingletoneBase::DestroyAll();
    std::filesystem::remove_all(Root() / "data");
    std::filesystem::rename(Root() / "my_data", Root() / "data");
    Remount("data");
    EXPECT_EQ(Registered(), fromFolder);
    cResource* big = GetResourceNameRegistry().at("Big\\noise");
    EXPECT_EQ(big->GetDataSource().method, "Zlib");
    // An entry inside an archive has no file path of its own.
    EXPECT_TRUE(big->GetDataSource().path.empty());
    EXPECT_LT(big->GetDataSource().GetSize(), 600000u); // the stored, compressed size

    ResourceHandle<cXmlResource> layout("Gui\\MainMenu\\layout");
    ASSERT_TRUE(layout);
    EXPECT_NE(layout->GetDocument().GetRoot().FindChild("layout"), nullptr);
}

TEST_F(PackTest, AnEmptyPackWritesOnlyItsTables) {
    std::filesystem::create_directories(Root() / "empty");
    cResourceManager::Instance()->GetPack("empty");
    const std::string file = BuildToMemory("empty");
    const ArchiveParts parts = ReadArchiveParts(file);
    EXPECT_EQ(parts.methods, (std::vector<std::string>{"", "Zlib"}));
    EXPECT_TRUE(parts.types.empty());
    EXPECT_TRUE(parts.names.empty());
    EXPECT_TRUE(parts.entries.empty());
    // Only the four fixed fields, the method name and the table block remain; no record or data
    // follows the zero count.
    EXPECT_EQ(file.size(), 16 + parts.blockMethod.size() + parts.blockSize);
}

TEST_F(PackTest, MountsAnArchiveLaidOutByHand) {
    WriteFile("data", HandLaidArchive{}.Build());
    cResourceManager::Instance()->GetPack("data");
    ResourceHandle<cXmlResource> layout("gui\\Menu\\layout");
    ASSERT_TRUE(layout);
    // The backslash separates levels: the window element inside the layout element.
    EXPECT_EQ(layout->GetDocument().GetRoot().FindChild("layout\\window")->FindAttribute("name")->GetValue(),
              "main");

    cDataResource* readme = ResourceRegistry<cDataResource>::GetMap().at("\\readme");
    // This pointer comes straight from the registry, without a handle, so the reference is taken
    // here and given back by hand at the end.
    readme->AddRef();
    EXPECT_EQ(BytesOf(readme->GetData()), kReadmeBytes);
    // Reports the 28 bytes stored in the archive, not the 13 that decode from them.
    EXPECT_EQ(readme->GetDataSource().GetSize(), HandLaidZlib(kReadmeBytes).size());
    cResource::ReleaseViaManager(readme);
}

TEST_F(PackTest, RefusesDamagedArchivesWithAnErrorAndMountsNothing) {
    const std::string good = HandLaidArchive{}.Build();
    using Damage = std::function<void(HandLaidArchive&)>;
    // Each case changes one aspect of a valid archive, so the refusal can be traced to it. Both
    // tables of types and methods have two items, which makes 2 the first bad index. One byte more
    // on the second entry already passes the end of the file.
    const struct {
        const char* why;
        Damage damage;
    } cases[] = {
        {"bad magic", [](auto& a) { a.magic = 0x5A464453; }},
        {"empty file", [](auto& a) { a.cutTo = 0; }},
        {"cut inside the header", [](auto& a) { a.cutTo = 6; }},
        {"table block past the end", [](auto& a) { a.blockSizeDelta = 100000; }},
        {"name table shorter than its count", [](auto& a) { a.nameCount = 3; }},
        {"name count beyond any table", [](auto& a) { a.nameCount = 0x40000000; }},
        {"damaged zlib tables",
         [](auto& a) {
             a.blockMethod = "Zlib";
             // The 12 bytes hold the prefix, the headers and one of the six data bytes, so the
             // stream breaks off inside its block.
             a.blockOverride = HandLaidZlib("tables").substr(0, 12);
         }},
        {"zlib tables claiming a huge size",
         [](auto& a) {
             a.blockMethod = "Zlib";
             a.blockOverride = Bytes().U32(0xFFFFFFFF).Raw("x").Get();
         }},
        {"directory count past the end", [](auto& a) { a.entryCountDelta = 1000; }},
        {"cut inside the directory", [](auto& a) { a.cutTo = 16 + 76 + 10; }},
        {"entry past the end", [](auto& a) { a.damage = [](auto& e) { e[1].size += 1; }; }},
        {"entry offset and size wrap",
         [](auto& a) { a.damage = [](auto& e) {
                           // In 32 bits 0xFFFFFFF0 + 0x20 wraps to 0x10, which would pass a plain
                           // check against the file size.
                           e[0] = {0xFFFFFFF0, 0x20, 0, 0, 0};
                       }; }},
        {"type index out of range", [](auto& a) { a.damage = [](auto& e) { e[0].typeIndex = 2; }; }},
        {"name index out of range", [](auto& a) { a.damage = [](auto& e) { e[1].nameIndex = 7; }; }},
        {"method index out of range", [](auto& a) { a.damage = [](auto& e) { e[1].methodIndex = 2; }; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        HandLaidArchive archive;
        c.damage(archive);
        const std::string bytes = archive.Build();
        // Guards the table itself: a case that changed nothing would otherwise test a valid
        // archive.
        ASSERT_NE(bytes, good);
        WriteFile("data", bytes);
        // Runs before the capture starts, so the log holds only what mounting "data" prints.
        Remount("localization"); // nothing there: a fresh manager
        testing::internal::CaptureStderr();
        cResourceManager::Instance()->GetPack("data");
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("Archive \"data\" is damaged"), std::string::npos) << log;
        // Holds for damage in the second entry too: the sound first entry must not be registered
        // either.
        EXPECT_TRUE(GetResourceNameRegistry().empty());
    }
}

TEST_F(PackTest, TwoThreadsReadDifferentEntriesOfOneArchiveAtOnce) {
    // Different seeds, so bytes taken from the other entry would show as a mismatch.
    const std::string first = Pattern(200000, 3), second = Pattern(200000, 4);
    WriteFile("data/first.bin", first);
    WriteFile("data/second.bin", second);
    cResourceManager::Instance()->GetPack("data");
    {
        cFileStream out("my_data", 2, 6, 2);
        // Stored mode leaves the bytes uncompressed, so both windows read directly from the one
        // archive file.
        ASSERT_TRUE(cResourceManager::Instance()->BuildPack("data", out, cArchiver::kModeStored));
    }
    SingletoneBase::DestroyAll();
    std::filesystem::remove_all(Root() / "data");
    std::filesystem::rename(Root() / "my_data", Root() / "data");
    Remount("data");

    // Each thread reads its entry through its own window, in small pieces,
    // the way the sound worker streams music while the main thread loads.
    auto readOver = [](cStream* window, const std::string* expected, int* mismatches) {
        std::string got(expected->size(), '\0');
        // A pass makes 196 reads, the last of 320 bytes, and 60 passes give the two threads many
        // chances to overlap.
        for (int pass = 0; pass < 60; ++pass) {
            window->Seek(0, cStream::SeekBegin);
            for (size_t at = 0; at < got.size(); at += 1024) {
                window->Read(got.data() + at, static_cast<uint32_t>(std::min<size_t>(1024, got.size() - at)));
            }
            // Counts instead of using a test macro in the worker. Each thread has its own counter,
            // and both are read only after the join.
            if (got != *expected) ++*mismatches;
        }
    };
    cStream* a = GetResourceNameRegistry().at("\\first")->GetDataSource().GetStream();
    cStream* b = GetResourceNameRegistry().at("\\second")->GetDataSource().GetStream();
    // Checked before the thread starts: leaving the test with an unjoined std::thread would end
    // the whole program.
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    int mismatchesA = 0, mismatchesB = 0;
    std::thread worker(readOver, a, &first, &mismatchesA);
    readOver(b, &second, &mismatchesB);
    worker.join();
    EXPECT_EQ(mismatchesA, 0);
    EXPECT_EQ(mismatchesB, 0);
}

TEST_F(PackTest, DoesNotFollowLinksInsideAPackFolder) {
    WriteFile("data/Loop/inner.xml", "<inner/>");
    // Points back to the pack folder, so following it would never end.
    std::filesystem::create_directory_symlink("..", Root() / "data/Loop/Back");
    std::filesystem::create_directories(Root() / "elsewhere/Shared");
    WriteFile("elsewhere/Shared/shared.xml", "<shared/>");
    // Leads out of the pack; shared.xml must therefore be missing from the names.
    std::filesystem::create_directory_symlink(Root() / "elsewhere", Root() / "data/Linked");
    testing::internal::CaptureStderr();
    cResourceManager::Instance()->GetPack("data");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("\"Loop\\Back\" in a pack folder is not followed"), std::string::npos) << log;
    std::vector<std::string> names;
    for (const auto& [name, resource] : GetResourceNameRegistry())
        names.push_back(name);
    EXPECT_EQ(names, std::vector<std::string>{"Loop\\inner"});
}

TEST_F(PackTest, ThePackFolderItselfMayBeALink) {
    WriteFile("installed/data/Config/Game.xml", "<game/>");
    // The rule against links covers what lies inside a pack, not the path that names it.
    std::filesystem::create_directory_symlink(Root() / "installed/data", Root() / "data");
    cResourceManager::Instance()->GetPack("data");
    EXPECT_EQ(GetResourceNameRegistry().count("Config\\game"), 1u);
}

namespace {

// Makes files unwritable even for root, whom permission bits do not stop:
// the immutable attribute. Cleared again on destruction.
class ReadOnlyFiles {
public:
    // An immutable file cannot be deleted even by root, so the flag must be gone before TearDown
    // removes the folder.
    ~ReadOnlyFiles() {
        for (const auto& path : m_immutable)
            SetImmutable(path, false);
    }
    ReadOnlyFiles() = default;
    // A copy would clear the flags when destroyed, while the first object still relies on them.
    ReadOnlyFiles(const ReadOnlyFiles&) = delete;
    ReadOnlyFiles& operator=(const ReadOnlyFiles&) = delete;

    // False when the file cannot be made read-only here.
    bool Add(const std::filesystem::path& path) {
        std::filesystem::permissions(path,
                                     std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_write |
                                         std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::remove);
        // For other users the removed write bits are enough.
        if (::geteuid() != 0) return true;
        if (!SetImmutable(path, true)) return false;
        // Recorded only after success, so the destructor touches just the files changed here.
        m_immutable.push_back(path);
        return true;
    }

private:
    static bool SetImmutable(const std::filesystem::path& path, bool on) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        // The current flags are read first so that the others survive: 0x40 becomes 0x50 and later
        // 0x40 again.
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::vector<std::filesystem::path> m_immutable;
};

} // namespace

TEST_F(PackTest, ReadsEveryResourceOfAReadOnlyInstallation) {
    WriteFile("data/Config/Game.xml", "<game speed=\"3\"/>");
    WriteFile("data/Config/Described.resource",
              "<r><resource name=\"config\\described\" type=\"counted\"/></r>");
    WriteFile("data/Config/Blob.bin", "blob");
    ReadOnlyFiles readOnly;
    for (const char* file :
         {"data/Config/Game.xml", "data/Config/Described.resource", "data/Config/Blob.bin"}) {
        // Skipping leaves the test at once, and readOnly still clears the files already marked.
        if (!readOnly.Add(Root() / file)) GTEST_SKIP() << "files cannot be made read-only here";
    }
    // The capture spans the mount, the loads and the stream access, so a failed open in any of
    // them would appear in the log.
    testing::internal::CaptureStderr();
    cResourceManager::Instance()->GetPack("data");
    ResourceHandle<cXmlResource> game("Config\\game");
    cDataResource* blob = ResourceRegistry<cDataResource>::GetMap().at("Config\\blob");
    blob->AddRef();
    const uint32_t size = blob->GetDataSource().GetSize();
    cStream* stream = blob->GetDataSource().GetStream();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(log.find("Could not open file"), std::string::npos) << log;
    EXPECT_EQ(GetResourceNameRegistry().count("config\\described"), 1u);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->GetDocument().GetRoot().FindChild("game")->FindAttribute("speed")->GetValue(), "3");
    EXPECT_EQ(BytesOf(blob->GetData()), "blob");
    EXPECT_EQ(size, 4u);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetSize(), 4u);
    cResource::ReleaseViaManager(blob);
}
