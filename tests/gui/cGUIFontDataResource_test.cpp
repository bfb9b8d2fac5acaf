/*
 * Checks how the binary glyph table of a font is read, refused and looked up. The tables of
 * damaged and unusual files go straight to ReadFontData over a memory stream, while the hand-laid
 * file and the lookup go through a registered resource that loads when a handle or FindFontData
 * asks for it. Standard error is captured around the calls, so both the expected entry and the
 * expected silence are part of the result.
 */
#include "FontTestSupport.h"
#include "gui/cGUIFontDataResource.h"
#include "resources/ResourceHandle.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace font_test {
namespace {

using FontData = FontResourceTest;

// Both messages contain the name that the damaged cases pass to ReadFontData, so the two have to
// change together.
constexpr const char* kFormat = "Error: Incorrect \"fonts\\bad\" file format";
constexpr const char* kVersion = "Error: Incorrect \"fonts\\bad\" version, current is 201";

TEST_F(FontData, ReadsAHandLaidFile) {
    // Two glyphs, 17 + 2 x 22 = 61 bytes.
    const Bytes file = {
        61,   0,    0,    0,    'Q', 'V', 'F',  'N',  'T', 0xC9, 0,    0,    0, // length, magic, 201
        2,    0,    0,    0,                                                    // glyph count
        'A',  0,                                                                // code 0x41
        0,    0,    0,    0x3F, 0,   0,   0x80, 0x3E, 0,   0,    0,    0x3E,    // u 0.5, v 0.25, w 0.125
        0,    0,    0x80, 0x3F, 0,   0,   0x40, 0x3F,                           // h 1, advance 0.75
        0x01, 0x04,                                                             // code 0x401
        0,    0,    0,    0,    0,   0,   0,    0,    0,   0,    0x80, 0x3E,    // u 0, v 0, w 0.25
        0,    0,    0,    0x3F, 0,   0,   0x20, 0x3F,                           // h 0.5, advance 0.625
    };
    // The header takes 17 bytes: length 4, magic 5, version 4, count 4. An entry takes 22: a
    // two-byte code and five floats. The length field counts the whole file, itself included.
    ASSERT_EQ(file.size(), 61u);
    AddPacked<cGUIFontDataResource>("font_file", "fonts\\hand", file);
    StderrCapture log;
    const ResourceHandle<cGUIFontDataResource> data("fonts\\hand");
    EXPECT_EQ(log.Text(), "");
    ASSERT_TRUE(data);
    // The values are sums of powers of two, which floats hold exactly, so the tables can be
    // compared with ==.
    const GlyphTable expected = {{0x41, {0.5f, 0.25f, 0.125f, 1.0f, 0.75f}},
                                 {0x401, {0.0f, 0.0f, 0.25f, 0.5f, 0.625f}}};
    EXPECT_EQ(data->GetGlyphs(), expected);
}

TEST_F(FontData, RefusesDamagedFilesAndKeepsTheTableAsItWas) {
    const std::vector<GlyphEntry> glyphs = {Glyph(u'A', 0.5f), Glyph(u'B', 0.75f)};
    Bytes badMagic = FontDataFile(glyphs);
    // Offset 8 is the last letter of the magic, after the 4 length bytes: "QVFNT" becomes "QVFNX".
    badMagic[8] = 'X';
    // The deltas apply to a file of two glyphs: a count delta of 1 announces three entries over
    // data for two, and -3 gives 2 - 3, which wraps to 4294967295 as an unsigned count. The length
    // must match exactly, so one byte either way is refused.
    const struct {
        const char* why;
        Bytes file;
        const char* message;
    } cases[] = {
        {"length one more than the file", FontDataFile(glyphs, {.lengthDelta = 1}), kFormat},
        {"length one less than the file", FontDataFile(glyphs, {.lengthDelta = -1}), kFormat},
        {"another magic", badMagic, kFormat},
        {"version 200", FontDataFile(glyphs, {.version = 200}), kVersion},
        {"version 202", FontDataFile(glyphs, {.version = 202}), kVersion},
        {"a count past the data", FontDataFile(glyphs, {.countDelta = 1}), kFormat},
        {"a count of 4 billion", FontDataFile(glyphs, {.countDelta = -3}), kFormat},
        {"a header without glyph count", Layout().Finish("QVFNT", 201), kFormat},
        {"no bytes", Bytes{}, kFormat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cMemoryStream stream = StreamOf(c.file);
        // The table starts with an entry of its own, so that clearing it, or adding the entries
        // read before the damage was noticed, would make it differ from the copy.
        GlyphTable table = {{0x20, FontGlyph{1, 2, 3, 4, 5}}};
        const GlyphTable before = table;
        StderrCapture log;
        EXPECT_FALSE(ReadFontData(stream, "fonts\\bad", table));
        const std::string text = log.Text();
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        // The entry also names the source file that raised it; what follows the parenthesis is
        // left open.
        EXPECT_NE(text.find("sources\\resources\\cGUIFontDataResource("), std::string::npos) << text;
        EXPECT_EQ(table, before);
    }
}

// The repeated code shows that the count in the file may exceed the size of the table: three
// entries give two glyphs, and 'A' keeps 0.5, not the later 0.75.
TEST_F(FontData, ReadsZeroGlyphsTrailingBytesAndKeepsTheFirstOfTwoCodes) {
    const struct {
        const char* why;
        Bytes file;
        GlyphTable glyphs;
    } cases[] = {
        {"zero glyphs", FontDataFile({}), {}},
        {"bytes after the last entry",
         FontDataFile({Glyph(u'A', 0.5f)}, {.trailing = 7}),
         {{u'A', Glyph(u'A', 0.5f).glyph}}},
        {"a code twice",
         FontDataFile({Glyph(u'A', 0.5f), Glyph(u'B', 0.25f), Glyph(u'A', 0.75f)}),
         {{u'A', Glyph(u'A', 0.5f).glyph}, {u'B', Glyph(u'B', 0.25f).glyph}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cMemoryStream stream = StreamOf(c.file);
        GlyphTable table;
        StderrCapture log;
        EXPECT_TRUE(ReadFontData(stream, "fonts\\good", table));
        EXPECT_EQ(log.Text(), "");
        EXPECT_EQ(table, c.glyphs);
    }
}

TEST_F(FontData, IsTheTypeOfFntFilesAndIsFoundWithAReference) {
    const auto byExtension =
        cResourceManager::Instance()->CreateResourceByExtension("fnt", "x", ResourceDataSource());
    EXPECT_STREQ(byExtension->GetTypeName(), "font_file");

    cResource& data =
        AddPacked<cGUIFontDataResource>("font_file", "fonts\\found", FontDataFile({Glyph(u'A', 0.5f)}));
    // The pointer comes back with one reference held for the caller, who has to give it back
    // through ReleaseViaManager. It stays valid after that here, because the fixture still owns
    // the resource.
    cGUIFontDataResource* found = FindFontData("fonts\\found");
    ASSERT_EQ(found, &data);
    EXPECT_EQ(found->GetRefCount(), 1);
    EXPECT_EQ(found->GetGlyphs().size(), 1u);
    cResource::ReleaseViaManager(found);
    EXPECT_EQ(found->GetGlyphs().size(), 1u) << "unloading keeps the table";

    StderrCapture log;
    // An empty name means no font data and is silent, unlike a name that is not registered.
    EXPECT_EQ(FindFontData(""), nullptr);
    EXPECT_EQ(log.Text(), "");
    StderrCapture missing;
    EXPECT_EQ(FindFontData("fonts\\absent"), nullptr);
    EXPECT_NE(missing.Text().find("Resource:fonts\\absent not found"), std::string::npos);
}

// A source without any stream fails quietly, whereas the empty stream among the damaged files
// above is reported as a format error.
TEST_F(FontData, ADataSourceWithoutBytesLoadsNothingSilently) {
    auto resource =
        cResourceManager::Instance()->CreateResource("font_file", "fonts\\empty", ResourceDataSource());
    StderrCapture log;
    EXPECT_FALSE(resource->Load());
    EXPECT_EQ(log.Text(), "");
}

} // namespace
} // namespace font_test
