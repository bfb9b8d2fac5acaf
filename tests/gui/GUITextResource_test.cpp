/*
 * Checks a resource that maps lower-cased ids to UTF-16 texts, once for the whole file and once by
 * section, and the table that looks them up. Texts come in by two ways: from an XML description or
 * from the compiled bytes that Save writes. The two treat duplicates differently: a description
 * keeps the last of two equal ids, the compiled form the first. The compiled bytes are laid out by
 * hand here, so a change of the format has to be repeated in these tests.
 */
#include "FontTestSupport.h"
#include "gui/GUITextResource.h"
#include "gui/GUITextTable.h"
#include "resources/ResourceHandle.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>
#include <string>

namespace font_test {
namespace {

using TextMap = GUITextResource::TextMap;
using SectionMap = GUITextResource::SectionMap;

// In a raw string the \n of "lines" is a backslash and an n; loading the description turns the
// pair into a line feed.
constexpr const char* kDescription = R"(<resource name="lang" type="text">
    <section name="Menu">
        <text id="EXIT_TITLE" text="Leave?"/>
        <text text="without id"/>
        <text id="lines" text="a\nb"/>
        <text id="shared" text="menu's"/>
        <other id="ignored" text="not a text"/>
    </section>
    <section>
        <text id="nameless" text="in the nameless section"/>
    </section>
    <text id="top" text="outside every section"/>
    <section name="MENU">
        <text id="shared" text="menu's again"/>
    </section>
    <section name="hints">
        <text id="Shared" text="the hints'"/>
        <text id="accents" text="Ёлка, café"/>
        <text id="empty"/>
    </section>
</resource>)";

class TextResource : public FontResourceTest {
protected:
    GUITextResource& Described() { return AddDescribed<GUITextResource>("text", "lang", kDescription); }
    // Loads the compiled bytes through a handle, as a lookup by name would.
    ResourceHandle<GUITextResource> Compiled(const Bytes& data) {
        // The load happens when the handle takes its reference, so a test that wants the load's
        // messages starts its capture before calling Compiled.
        AddPacked<GUITextResource>("text", "lang", data);
        return ResourceHandle<GUITextResource>("lang");
    }
};

// Bytes of a compiled text map, laid out by hand: ids and texts as given.
Layout& TextEntry(Layout& out, const std::string& id, const std::u16string& text) {
    // An entry is the id with its length in front, the number of UTF-16 code units, then the units
    // at two bytes each, without a terminator.
    out.Str(id).U32(static_cast<uint32_t>(text.size()));
    for (const char16_t unit : text)
        out.U16(unit);
    return out;
}

TEST_F(TextResource, TheDescriptionFillsTheTextsAndTheSectionsLowerCased) {
    GUITextResource& texts = Described();

    // A text without an id is stored under "id", and one without a text as empty. The element that
    // is not a text and the "top" text outside the sections leave no entry at all.
    const TextMap expectedTexts = {
        {"accents", u"Ёлка, café"}, {"empty", u""},     {"exit_title", u"Leave?"},
        {"id", u"without id"},      {"lines", u"a\nb"}, {"nameless", u"in the nameless section"},
        {"shared", u"the hints'"}, // the last in document order
    };
    const SectionMap expectedSections = {
        {"", {{"nameless", u"in the nameless section"}}},
        {"hints", {{"accents", u"Ёлка, café"}, {"empty", u""}, {"shared", u"the hints'"}}},
        // "Menu" and "MENU" are one section; its own last "shared" wins there.
        {"menu",
         {{"exit_title", u"Leave?"}, {"id", u"without id"}, {"lines", u"a\nb"}, {"shared", u"menu's again"}}},
    };
    EXPECT_EQ(texts.GetTexts(), expectedTexts);
    EXPECT_EQ(texts.GetSections(), expectedSections);
    EXPECT_EQ(expectedTexts.at("lines").size(), 3u);
}

TEST_F(TextResource, SavesTheCompiledFormWithCodeUnitCounts) {
    auto& resource = AddDescribed<GUITextResource>("text", "small", R"(<resource>
        <section name="s"><text id="x" text="a\nb"/><text id="w" text="Ё"/></section></resource>)");
    cMemoryStream saved;
    resource.Save(saved);

    // Texts in id order, then the one section with the same texts.
    Layout expected;
    expected.U32(2);
    // The count is in code units, not bytes: "Ё" is two bytes of UTF-8 in the description but one
    // unit here.
    expected.U32(1).U8('w').U32(1).U16(0x0401);
    expected.U32(1).U8('x').U32(3).U16('a').U16('\n').U16('b'); // 3 code units, 6 bytes
    expected.U32(1).U32(1).U8('s');
    expected.U32(2);
    expected.U32(1).U8('w').U32(1).U16(0x0401);
    expected.U32(1).U8('x').U32(3).U16('a').U16('\n').U16('b');
    EXPECT_EQ(BytesOf(saved), expected.Body());
}

TEST_F(TextResource, WhatASaveWritesLoadsBackEqual) {
    GUITextResource& described = Described();
    cMemoryStream saved;
    described.Save(saved);
    const auto loaded = Compiled(BytesOf(saved));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetTexts(), described.GetTexts());
    EXPECT_EQ(loaded->GetSections(), described.GetSections());
}

TEST_F(TextResource, AnArchivedTextSavesItsDataAsTheyAreBeforeAndAfterItsLoad) {
    Layout file;
    file.U32(1);
    TextEntry(file, "exit_title", u"Выйти?");
    file.U32(0);
    const Bytes data = file.Body();
    auto& texts = AddPacked<GUITextResource>("text", "lang", data);
    // Each pass ends with an AddRef. The first one loads the resource, so the second pass saves a
    // loaded one; the two references are given back by the two Release calls at the end.
    for (const char* when : {"never loaded", "loaded"}) {
        SCOPED_TRACE(when);
        cMemoryStream saved;
        texts.Save(saved);
        EXPECT_EQ(BytesOf(saved), data);
        texts.AddRef();
    }
    EXPECT_EQ(texts.GetTexts().at("exit_title"), u"Выйти?");
    texts.Release();
    texts.Release();
}

TEST_F(TextResource, TheCompiledFormKeepsTheFirstOfTwoEqualIdsOrSections) {
    Layout file;
    file.U32(3);
    TextEntry(file, "b", u"first b");
    TextEntry(file, "a", u"Жук");
    TextEntry(file, "b", u"second b");
    file.U32(2);
    // A section is its name, a count of texts and the entries. The second "sec" is dropped whole
    // and not merged, unlike sections of a description, and neither duplicate is reported.
    TextEntry(file.Str("sec").U32(1), "a", u"first section");
    TextEntry(file.Str("sec").U32(1), "a", u"second section");

    StderrCapture log;
    const auto texts = Compiled(file.Body());
    EXPECT_EQ(log.Text(), "");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->GetTexts(), (TextMap{{"a", u"Жук"}, {"b", u"first b"}}));
    EXPECT_EQ(texts->GetSections(), (SectionMap{{"sec", {{"a", u"first section"}}}}));
}

TEST_F(TextResource, DamagedCountsEndTheReadWithAnErrorAndKeepWhatCameBefore) {
    const auto twoTexts = [] {
        Layout file;
        file.U32(2);
        TextEntry(file, "one", u"1");
        TextEntry(file, "two", u"2");
        return file;
    };
    Layout hugeCount;
    // A count far beyond what the data could hold is refused outright, so even the intact "one" is
    // not kept. In oneMissing the count is only one too high: both texts are read and the error
    // comes when the third is missing.
    hugeCount.U32(0xFFFFFFFFu);
    TextEntry(hugeCount, "one", u"1");
    Layout oneMissing;
    oneMissing.U32(3);
    TextEntry(oneMissing, "one", u"1");
    TextEntry(oneMissing, "two", u"2");
    Layout textPastTheEnd;
    textPastTheEnd.U32(2);
    TextEntry(textPastTheEnd, "one", u"1");
    // The text claims 1000 units with one unit left. Its entry is not made at all, not even with
    // an empty text.
    textPastTheEnd.Str("two").U32(1000).U16('2');
    Layout idPastTheEnd;
    idPastTheEnd.U32(2);
    TextEntry(idPastTheEnd, "one", u"1");
    idPastTheEnd.U32(4000).U32(0);
    Layout hugeSections = twoTexts();
    hugeSections.U32(0x40000000u);
    Layout hugeSectionTexts = twoTexts();
    // A section is entered in the map before its texts are read, so "second" stays behind empty
    // when its count proves impossible.
    hugeSectionTexts.U32(2);
    TextEntry(hugeSectionTexts.Str("first").U32(1), "one", u"1");
    hugeSectionTexts.Str("second").U32(0x7FFFFFFFu).U32(0);
    Layout noSectionCount = twoTexts();

    const TextMap one = {{"one", u"1"}};
    const TextMap both = {{"one", u"1"}, {"two", u"2"}};
    const struct {
        const char* why;
        Bytes data;
        TextMap texts;
        SectionMap sections;
    } cases[] = {
        {"no bytes at all", Bytes{}, {}, {}},
        {"a text count of 4 billion", hugeCount.Body(), {}, {}},
        {"a text count one more than the texts", oneMissing.Body(), both, {}},
        {"a text longer than the data", textPastTheEnd.Body(), one, {}},
        {"an id longer than the data", idPastTheEnd.Body(), one, {}},
        {"no section count", noSectionCount.Body(), both, {}},
        {"a section count of a billion", hugeSections.Body(), both, {}},
        {"a section's text count of 2 billion",
         hugeSectionTexts.Body(),
         both,
         {{"first", one}, {"second", {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        StderrCapture log;
        const auto texts = Compiled(c.data);
        const std::string text = log.Text();
        EXPECT_NE(text.find("Error: Incorrect \"lang\" file format"), std::string::npos) << text;
        // A damaged file still gives a valid handle, holding what was read up to the damage.
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->GetTexts(), c.texts);
        EXPECT_EQ(texts->GetSections(), c.sections);
    }
}

TEST_F(TextResource, RegistersInTheTextRegistryAndKeepsItsTextsOverUnload) {
    GUITextResource& texts = Described();
    ASSERT_EQ(GetTextRegistry().count("lang"), 1u);
    EXPECT_EQ(GetTextRegistry().at("lang"), &texts);
    { const ResourceHandle<GUITextResource> held("lang"); }
    // The handle of the block above is gone, so the resource is unreferenced, yet its texts can
    // still be read.
    EXPECT_EQ(texts.GetRefCount(), 0);
    EXPECT_EQ(texts.GetTexts().at("exit_title"), u"Leave?");
    texts.Unregister();
    EXPECT_EQ(GetTextRegistry().count("lang"), 0u);
}

using TextTable = TextResource;

TEST_F(TextTable, FindsIdsInAnyCaseAndSectionsOnlyAsStored) {
    Described();
    GUITextTable table;
    EXPECT_EQ(table.GetText("exit_title"), u"") << "no resource yet";
    EXPECT_EQ(table.GetSectionText("menu", "exit_title"), u"");

    table.SetResource(ResourceHandle<GUITextResource>("lang"));
    for (const char* id : {"exit_title", "Exit_title", "EXIT_TITLE"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(table.GetText(id), u"Leave?");
        EXPECT_EQ(table.GetSectionText("menu", id), u"Leave?");
    }
    // The table lower-cases the id but uses the section name as given, and the description's
    // section names are stored in lower case. A caller has to ask for "menu".
    EXPECT_EQ(table.GetSectionText("Menu", "exit_title"), u"") << "section names are not lower-cased";
    EXPECT_EQ(table.GetText("absent"), u"");
}

TEST_F(TextTable, AMissEntersTheIdEmptyAndAnEmptyHandleLetsTheResourceGo) {
    GUITextResource& texts = Described();
    GUITextTable table;
    table.SetResource(ResourceHandle<GUITextResource>("lang"));
    EXPECT_EQ(texts.GetRefCount(), 1);

    (void)table.GetText("Absent");
    (void)table.GetSectionText("other", "X");
    // A lookup is not read-only: a miss adds the lower-cased id with an empty text to the
    // resource's own map, and the section too if it is new. The returned text does not tell an
    // absent id from an empty one.
    EXPECT_EQ(texts.GetTexts().count("absent"), 1u);
    EXPECT_EQ(texts.GetSections().at("other").count("x"), 1u);

    // The table holds one reference to its resource, and an empty handle in its place gives that
    // back.
    table.SetResource(ResourceHandle<GUITextResource>());
    EXPECT_EQ(texts.GetRefCount(), 0);
    EXPECT_EQ(table.GetResource(), nullptr);
    EXPECT_EQ(table.GetText("exit_title"), u"");
}

} // namespace
} // namespace font_test
