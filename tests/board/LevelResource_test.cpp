/*
 * Lays level files out byte by byte in memory, loads them through LevelResource and checks the
 * lists that come back or the error that is logged. The Lay helpers append the blocks in file
 * order, and Finish puts length, magic and version in front. The version 10 and version 11
 * fixtures carry the same cells, connections and lists, so one set of expectations serves both.
 * The refusal tests take a valid level and spoil one value, or cut the bytes short.
 */
#include "LevelFiles.h"
#include "board/LevelResource.h"
#include "board/support/BoardTest.h"
#include "core/cMemoryStream.h"
#include "render/ModelTestSupport.h"
#include "resources/ResourceDataSource.h"
#include "support/StderrCapture.h"
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace {

using model_test::Bytes;
using model_test::Layout;
using model_test::StreamOf;

class LevelResourceTest : public board_test::BoardTest {
protected:
    // The result of Load is dropped, so a refused file still gives back an object and the caller
    // asks IsLoaded. The default name matters: the refusal tests look for it in the log text.
    static std::unique_ptr<LevelResource> Loaded(const Bytes& file,
                                                 const std::string& name = "levels\\test") {
        cSharedPtr<cStream> stream(new cMemoryStream(StreamOf(file)));
        auto level = std::make_unique<LevelResource>(name, ResourceDataSource(stream, ""));
        level->Load();
        return level;
    }
};

// The cells, connections and lists both version forms of the fixture share:
// three cells in a row, the middle one blocked, the last with first-chip values.
void LayCells(Layout& file) {
    file.U32(3);
    file.Floats({0, 0}).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    file.Floats({40, 0}).U32(1).U32(0).U32(0).U32(0).U32(0).U32(0);
    file.Floats({80, 0}).U32(0).U32(3).U32(1).U32(2).U32(1).U32(2);
}

// A connection is seven words: cellA, cellB, x and y of both offsets, and disabled. The old form
// adds an eighth, which makes 32 bytes instead of 28.
void LayConnections(Layout& file, bool old) {
    file.U32(2);
    file.U32(0).U32(1).Floats({0, 10, 0, 10}).U32(0);
    // The filler lies far beyond the cell count. A reader that failed to skip it would take it for
    // cellA of the next connection or, after the last one, for the count of move lines.
    if (old) file.U32(0xDEADBEEF);
    file.U32(1).U32(2).Floats({0, 0, 0, 0}).U32(2);
    if (old) file.U32(0xDEADBEEF);
}

// The versions differ between the links and the trailer, so the caller supplies that part. The
// trailer is two words and fourteen bytes numbered from 1, which lets a value tell where its byte
// landed: bytes[5] must be 6 and tail[7] must be 14.
void LayListsAndTrailer(Layout& file, const std::function<void(Layout&)>& layout) {
    file.U32(1).U32(3).U32(0).U32(1).U32(2); // one move line
    file.U32(1).U32(3).U32(2).U32(1).U32(0); // one link
    layout(file);
    file.U32(7).U32(8);
    for (uint8_t b = 1; b <= 14; ++b)
        file.U8(b);
}

Bytes Version11(int32_t lengthDelta = 0) {
    Layout file;
    LayCells(file);
    LayConnections(file, false);
    LayListsAndTrailer(file, [](Layout& f) { f.Str("gui\\levels\\frame"); });
    return file.Finish("KJBLF", 11, lengthDelta);
}

Bytes Version10() {
    Layout file;
    LayCells(file);
    // Each name has a one-byte length in front: the first holds four bytes, the second none. A
    // reader that stopped at the inner zero would be out of step for the connections that follow.
    file.U32(2).U8(4).U8('a').U8('b').U8(0).U8('c').U8(0); // old names, one with a zero inside
    LayConnections(file, true);
    // Where version 11 has the layout name stands a list shaped like the old names, with one entry
    // of one byte. The loader must step over it to reach the trailer, and layoutName stays empty.
    LayListsAndTrailer(file, [](Layout& f) { f.U32(1).U8(1).U8('x'); });
    return file.Finish("KJBLF", 10);
}

// A failed ASSERT leaves only this helper, not the calling test. The sizes are asserted first so
// that a short list is not indexed past its end.
void ExpectFixtureLists(const LevelResource& level) {
    ASSERT_EQ(level.cells.size(), 3u);
    EXPECT_FLOAT_EQ(level.cells[1].x, 40.0f);
    EXPECT_EQ(level.cells[1].type, 1u);
    const LevelCellRecord& last = level.cells[2];
    EXPECT_EQ(last.chipKind, 3u);
    EXPECT_EQ(last.key, 1u);
    EXPECT_EQ(last.bomb, 2u);
    EXPECT_EQ(last.tough, 1u);
    EXPECT_EQ(last.ice, 2u);
    ASSERT_EQ(level.connections.size(), 2u);
    EXPECT_EQ(level.connections[0].cellB, 1u);
    EXPECT_FLOAT_EQ(level.connections[0].offsetA.y, 10.0f);
    EXPECT_FLOAT_EQ(level.connections[0].offsetB.y, 10.0f);
    EXPECT_EQ(level.connections[1].disabled, 2u);
    EXPECT_EQ(level.moveLines, (std::vector<LevelCellList>{{0, 1, 2}}));
    EXPECT_EQ(level.links, (std::vector<LevelCellList>{{2, 1, 0}}));
    EXPECT_EQ(level.trailer.first, 7u);
    EXPECT_EQ(level.trailer.second, 8u);
    EXPECT_EQ(level.trailer.bytes[5], 6u);
    EXPECT_EQ(level.trailer.tail[7], 14u);
}

TEST_F(LevelResourceTest, AVersion11FileLaidOutByHandLoadsWithItsLayoutName) {
    const auto level = Loaded(Version11());
    EXPECT_TRUE(level->IsLoaded());
    ExpectFixtureLists(*level);
    EXPECT_EQ(level->layoutName, "gui\\levels\\frame");
    EXPECT_STREQ(level->GetTypeName(), "blf");
}

TEST_F(LevelResourceTest, AVersion10FileGivesTheSameListsWithoutALayout) {
    const auto level = Loaded(Version10());
    EXPECT_TRUE(level->IsLoaded());
    ExpectFixtureLists(*level);
    EXPECT_EQ(level->layoutName, "");
}

TEST_F(LevelResourceTest, TheHeaderLengthIsNotChecked) {
    for (const int32_t delta : {-20, 7}) {
        SCOPED_TRACE(delta);
        EXPECT_TRUE(Loaded(Version11(delta))->IsLoaded());
    }
}

TEST_F(LevelResourceTest, TheSmallestFileLoadsAnEmptyLevel) {
    Layout file;
    // Four zero counts, an empty name and two trailer words, then fourteen bytes: 16 + 4 + 8 + 14
    // = 42. The header adds 13, for length, magic and version (4 + 5 + 4), which makes 55.
    file.U32(0).U32(0).U32(0).U32(0).Str("").U32(0).U32(0);
    for (int i = 0; i < 14; ++i)
        file.U8(0);
    const Bytes bytes = file.Finish("KJBLF", 11);
    ASSERT_EQ(bytes.size(), 55u);
    const auto level = Loaded(bytes);
    EXPECT_TRUE(level->IsLoaded());
    EXPECT_TRUE(level->cells.empty());
    EXPECT_TRUE(level->links.empty());
}

TEST_F(LevelResourceTest, TheWritersFileReadsBackAsWritten) {
    const std::string text = "grid\n.#.\n...\n-..\nend\n"
                             "curve 0 0 1 0 3 4 -5 6\ndisabled 1 1 1 2 2\nchip 2 2 kind=9 ice=1 bomb=3\n"
                             "ring 1 0 1 1 2 1\nlayout gui\\frame\n";
    // Both sides of the comparison come from this one parse, so the test shows that writer and
    // loader agree, not how the text is understood.
    const LevelData written = ParseLevelText(text, "round trip");
    const std::string bytes = LevelFileBytes(written);
    const auto level = Loaded(Bytes(bytes.begin(), bytes.end()));
    ASSERT_TRUE(level->IsLoaded());
    ASSERT_EQ(level->cells.size(), written.cells.size());
    for (size_t i = 0; i < written.cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(level->cells[i].x, written.cells[i].x);
        EXPECT_FLOAT_EQ(level->cells[i].y, written.cells[i].y);
        EXPECT_EQ(level->cells[i].type, written.cells[i].type);
        EXPECT_EQ(level->cells[i].chipKind, written.cells[i].chipKind);
        EXPECT_EQ(level->cells[i].bomb, written.cells[i].bomb);
        EXPECT_EQ(level->cells[i].ice, written.cells[i].ice);
    }
    ASSERT_EQ(level->connections.size(), written.connections.size());
    for (size_t i = 0; i < written.connections.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(level->connections[i].cellA, written.connections[i].cellA);
        EXPECT_EQ(level->connections[i].cellB, written.connections[i].cellB);
        EXPECT_FLOAT_EQ(level->connections[i].offsetA.x, written.connections[i].offsetA.x);
        EXPECT_FLOAT_EQ(level->connections[i].offsetB.y, written.connections[i].offsetB.y);
        EXPECT_EQ(level->connections[i].disabled, written.connections[i].disabled);
    }
    EXPECT_EQ(level->moveLines, written.moveLines);
    EXPECT_EQ(level->links, written.links);
    EXPECT_EQ(level->layoutName, "gui\\frame");
}

// A valid version-11 level of two joined cells, with a hook to spoil one field.
struct Spoiled {
    float x = 0.0f;
    uint32_t kind = 0;
    uint32_t bomb = 0;
    // cellA is 0 in the file, so 0 here joins the cell to itself and 3 is the first index beyond
    // the cells.
    uint32_t cellB = 1;
    float offset = 0.0f;
    LevelCellList moveLine{0, 1};
    LevelCellList link{0, 1};
};

Bytes TwoCells(const Spoiled& s) {
    Layout file;
    file.U32(3);
    file.Floats({s.x, 0}).U32(0).U32(s.kind).U32(0).U32(s.bomb).U32(0).U32(0);
    file.Floats({40, 0}).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    file.Floats({80, 0}).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    file.U32(1).U32(0).U32(s.cellB).Floats({s.offset, 0, 0, 0}).U32(0);
    for (const LevelCellList* list : {&s.moveLine, &s.link}) {
        file.U32(1).U32(static_cast<uint32_t>(list->size()));
        for (const uint32_t index : *list)
            file.U32(index);
    }
    file.Str("").U32(0).U32(0);
    for (int i = 0; i < 14; ++i)
        file.U8(0);
    return file.Finish("KJBLF", 11);
}

// Counts and lengths cut short: a header, then blocks as given.
Bytes Cut(const std::function<void(Layout&)>& body, uint32_t version = 11) {
    Layout file;
    body(file);
    return file.Finish("KJBLF", version);
}

TEST_F(LevelResourceTest, DamagedFilesAreRefusedWithTheirReasonAndLeaveNothingLoaded) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Bytes badMagic = Version11();
    // The magic sits at indices 4 to 8, behind the length. This spoils its last letter, so the
    // comparison has to cover all five.
    badMagic[8] = 'X';
    const Bytes whole = Version11();
    // Eight bytes end inside the magic, while the ten below hold all of it and one byte of the
    // version, hence the different log entries.
    const Bytes shortHeader(whole.begin(), whole.begin() + 8);
    const Bytes noVersion(whole.begin(), whole.begin() + 10);
    Bytes noTrailer = Version11();
    noTrailer.resize(noTrailer.size() - 1);
    const struct {
        const char* why;
        Bytes file;
        const char* entry;
    } cases[] = {
        {"wrong magic", badMagic, "Incorrect \"levels\\test\" file format"},
        {"shorter than the header", shortHeader, "Incorrect \"levels\\test\" file format"},
        {"no version", noVersion, "ends inside the header"},
        {"cells past the end", Cut([](Layout& f) {
             f.U32(2).Floats({1, 2});
         }),
         "count of cells runs past"},
        {"old names past the end", Cut([](Layout& f) { f.U32(0).U32(3).U8(1); }, 10),
         "count of old names runs past"},
        {"an old name past the end", Cut([](Layout& f) { f.U32(0).U32(1).U8(9).U8('a'); }, 10),
         "ends inside old names"},
        {"connections past the end", Cut([](Layout& f) { f.U32(0).U32(1).U32(0); }),
         "count of connections runs past"},
        {"old connections past the end",
         Cut(
             [](Layout& f) {
                 // No cells, no old names, then one connection with 28 bytes behind its count.
                 // That would do for version 11, but version 10 needs 32.
                 f.U32(0).U32(0).U32(1).Floats({0, 0, 0, 0, 0, 0, 0});
             },
             10),
         "count of connections runs past"},
        {"move lines past the end", Cut([](Layout& f) { f.U32(0).U32(0).U32(5); }),
         "count of move lines runs past"},
        {"a move line past the end", Cut([](Layout& f) { f.U32(0).U32(0).U32(1).U32(4).U32(0); }),
         "count of move lines runs past"},
        {"links past the end", Cut([](Layout& f) { f.U32(0).U32(0).U32(0).U32(9); }),
         "count of links runs past"},
        {"the layout name past the end",
         Cut([](Layout& f) { f.U32(0).U32(0).U32(0).U32(0).U32(50).U8('a'); }), "layout name runs past"},
        {"no trailer", noTrailer, "the trailer is missing"},
        {"a connection to a cell beyond", TwoCells({.cellB = 3}), "connection 0 names a cell beyond"},
        {"a connection to the cell itself", TwoCells({.cellB = 0}), "connection 0 joins a cell to itself"},
        {"a move line through a cell beyond", TwoCells({.moveLine = {0, 1, 7}}),
         "move line 0 names a cell beyond"},
        {"a link through a cell beyond", TwoCells({.link = {9, 0}}), "link 0 names a cell beyond"},
        {"a move line of one cell", TwoCells({.moveLine = {1}}), "move line 0 has fewer than two cells"},
        {"a move line between cells not joined", TwoCells({.moveLine = {0, 1, 2}}),
         "move line 0 steps between cells 1 and 2, which no connection joins"},
        {"a link between cells not joined", TwoCells({.link = {2, 0}}),
         "link 0 steps between cells 2 and 0, which no connection joins"},
        {"a cell at NaN", TwoCells({.x = nan}), "cell 0 lies at no finite position"},
        {"a control point at infinity", TwoCells({.offset = inf}),
         "connection 0 has a control point at no finite position"},
        {"chip kind 5", TwoCells({.kind = 5}), "cell 0 asks for chip kind 5"},
        {"chip kind 11", TwoCells({.kind = 11}), "cell 0 asks for chip kind 11"},
        {"bomb type 4", TwoCells({.bomb = 4}), "cell 0 asks for bomb type 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        StderrCapture log;
        const auto level = Loaded(c.file);
        const std::string text = log.Text();
        EXPECT_FALSE(level->IsLoaded());
        // Some files fail only after their lists have been read, such as the one with the short
        // trailer, so a refusal has to discard what was already read.
        EXPECT_TRUE(level->cells.empty() && level->connections.empty() && level->moveLines.empty() &&
                    level->links.empty());
        EXPECT_NE(text.find(c.entry), std::string::npos) << text;
        // A wrong or cut magic is logged with its own text and must not carry the common refusal
        // prefix; the other cases must.
        const bool magic = std::string(c.entry).starts_with("Incorrect");
        EXPECT_EQ(text.find("Level \"levels\\test\" refused: ") != std::string::npos, !magic) << text;
        // The first and the last find agree when the word occurs at most once, so a second error
        // entry for the same file fails here.
        EXPECT_EQ(text.find("Error"), text.rfind("Error")) << "one error entry: " << text;
    }
    EXPECT_TRUE(Loaded(TwoCells({}))->IsLoaded()) << "the unspoiled level loads";
}

TEST_F(LevelResourceTest, AReferenceLoadsOnceAndIsLoadedTellsTheResult) {
    Bytes badMagic = Version11();
    badMagic[4] = 'Q';
    cSharedPtr<cStream> stream(new cMemoryStream(StreamOf(badMagic)));
    LevelResource level("levels\\bad", ResourceDataSource(stream, ""));
    StderrCapture log;
    // Load is not called here: taking the first reference sets it off. The count rises even though
    // the load fails, so the reference still has to be given back with Release.
    EXPECT_EQ(level.AddRef(), 1) << "AddRef counts a failed load";
    EXPECT_FALSE(level.IsLoaded());
    EXPECT_EQ(level.Release(), 0);
    LevelResource empty("levels\\nothing", ResourceDataSource());
    EXPECT_FALSE(empty.Load()) << "no bytes to read";
    EXPECT_FALSE(empty.IsLoaded());
}

} // namespace
