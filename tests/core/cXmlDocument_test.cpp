/*
 * Checks that the XML reader and writer turn bytes into a node tree and back by exact rules,
 * including the lenient and unusual ones. Input goes through StreamOf into a memory stream, and
 * Dump flattens the loaded tree into one line that a table of cases can state. Saved documents are
 * read back whole with Contents and compared byte for byte. A refused load prints its reason on
 * standard output, so the tests with malformed input capture it.
 */
#include "core/cMemoryStream.h"
#include "core/cXmlDocument.h"
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace {

cMemoryStream StreamOf(std::string_view bytes) {
    cMemoryStream stream;
    stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // Writing leaves the position behind the last byte, and Load reads from the current position,
    // so without this it would find nothing.
    stream.Seek(0, cStream::SeekBegin);
    return stream;
}

std::string Contents(cStream& stream) {
    std::string bytes(stream.GetSize(), '\0');
    stream.Seek(0, cStream::SeekBegin);
    bytes.resize(stream.Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
    return bytes;
}

// A tree in one line: name[attribute=value ...]"text"(child child ...).
std::string Dump(const cXmlNode& node) {
    std::string out = node.GetName();
    if (node.GetFirstAttribute() != nullptr) {
        out += '[';
        // Attributes are nodes too, chained by GetNext in document order; a repeated name
        // therefore appears twice, as in a[k=1 k=2].
        for (const cXmlNode* a = node.GetFirstAttribute(); a != nullptr; a = a->GetNext()) {
            if (a != node.GetFirstAttribute()) out += ' ';
            out += a->GetName() + "=" + a->GetValue();
        }
        out += ']';
    }
    if (!node.GetValue().empty()) out += "\"" + node.GetValue() + "\"";
    if (node.GetFirstChild() != nullptr) {
        out += '(';
        for (const cXmlNode* c = node.GetFirstChild(); c != nullptr; c = c->GetNext()) {
            if (c != node.GetFirstChild()) out += ' ';
            out += Dump(*c);
        }
        out += ')';
    }
    return out;
}

// The settings file of a store with one saved key, as the writer lays it out.
constexpr std::string_view kSettingsFile = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<config>\n"
                                           "\t<config>\n"
                                           "\t\t<item id=\"music_volume\" value=\"80\"/>\n"
                                           "\t</config>\n"
                                           "</config>";

} // namespace

TEST(XmlReader, ReadsGoldenDocuments) {
    const struct {
        const char* why;
        std::string_view text;
        const char* tree;
    } cases[] = {
        {"the settings file", kSettingsFile, "config(config(item[id=music_volume value=80]))"},
        {"one empty-element tag, no line end", "<a/>", "a"},
        {"a byte-order mark is ignored", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<a x=\"1\"/>\n", "a[x=1]"},
        {"comments before, inside and after elements",
         "<!-- head -->\n<r>\n\t<!-- a < b -->\n\t<c/>\n</r>\n<!-- tail -->\n", "r(c)"},
        {"a comment's own dashes end it only as a token of their own", "<!-- x -- y --><a/>\n", "a"},
        {"a comment that runs into its text is an element", "<!--x-->\n", "!--x--"},
        {"duplicate attributes are both kept", "<a k=\"1\" k=\"2\"/>\n", "a[k=1 k=2]"},
        {"text trimmed, high bytes at its ends kept", "<a>\n  \xC3\xA9 t \xC3\xA9\r\n</a>\n",
         "a\"\xC3\xA9 t \xC3\xA9\""},
        {"attribute values keep spaces and line breaks", "<a v=\"  x\ny  \"/>\n", "a[v=  x\ny  ]"},
        {"no entities", "<a v=\"&amp;\">&lt;</a>\n", "a[v=&amp;]\"&lt;\""},
        {"white space around names and equals signs", "<a\tk = \"v\" / >\n", "a[k=v]"},
        {"a line break is part of a name", "<a\n/>\n", "a\n"},
        {"text before the first child is the value", "<a> t <b/></a>\n", "a\"t\"(b)"},
        {"a second top-level element adds to the first", "<a x=\"1\"><b/></a>\n<c y=\"2\"><d/></c>\n",
         "c[x=1 y=2](b d)"},
        {"elements left open at the end stay", "<a><b><c/>", "a(b(c))"},
        {"an empty document keeps the root's name", "", "keep"},
        {"only a declaration keeps the root's name", "<?xml version=\"1.0\"?>\n", "keep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The name given here survives only when the text holds no element; otherwise the root
        // takes on the name of the top-level element.
        cXmlDocument document("keep");
        cMemoryStream stream = StreamOf(c.text);
        EXPECT_TRUE(document.Load(stream));
        // All top-level elements are read into the one root. An a with x=1 and child b, followed
        // by a c with y=2 and child d, gives c[x=1 y=2](b d): the name is replaced, while
        // attributes and children add up.
        EXPECT_EQ(Dump(document.GetRoot()), c.tree);
    }
}

TEST(XmlReader, RefusesMalformedDocumentsWithTheirMessage) {
    const struct {
        const char* why;
        std::string_view text;
        const char* message;
    } cases[] = {
        {"text before the first tag", "hello <a/>\n", "XmlError::Open tag waiting, but found :hello\n"},
        {"text after a child's closing tag", "<r><c/>tail</r>\n",
         "XmlError::Open tag waiting, but found :tail\n"},
        {"mismatched closing tag", "<a><b></a>\n", "XmlError::Close tag </b> expected, but found :a\n"},
        {"closing tag with nothing open", "</a>\n", "XmlError::Close tag </> expected, but found :a\n"},
        {"slash not followed by '>'", "<a /b>\n", "Xml::Missed close branch in node a\n"},
        {"attribute without '='", "<a b \"1\"/>\n", "Xml::Expected '=' but found \"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cXmlDocument document("old");
        document.GetRoot().AddChildByPath("stale");
        cMemoryStream stream = StreamOf(c.text);
        testing::internal::CaptureStdout();
        EXPECT_FALSE(document.Load(stream));
        // After a and b are opened, the closing tag must name b, the innermost open element; with
        // nothing open the expected name is empty.
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
        EXPECT_EQ(Dump(document.GetRoot()), "old") << "the root is cleared and keeps its name";
    }
}

TEST(XmlReader, LoadStartsAtThePositionAndLoadStreamAtTheStart) {
    cMemoryStream stream = StreamOf("<a/>\n<b/>\n");
    stream.Seek(5, cStream::SeekBegin);
    cXmlDocument document;
    ASSERT_TRUE(document.Load(stream));
    EXPECT_EQ(document.GetRoot().GetName(), "b");

    stream.Seek(5, cStream::SeekBegin);
    ASSERT_TRUE(document.LoadStream(stream));
    EXPECT_EQ(document.GetRoot().GetName(), "b") << "both top-level elements, the last name wins";
    EXPECT_TRUE(stream.IsEof());

    cMemoryStream again = StreamOf("<x/>\n");
    cXmlDocument fromStream(again);
    EXPECT_EQ(fromStream.GetRoot().GetName(), "x");
}

TEST(XmlReader, LoadElementsKeepsEachTopLevelElementApartUnderDefault) {
    const struct {
        const char* why;
        std::string_view text;
        bool loads;
        const char* tree;
    } cases[] = {
        {"three top-level elements", "<a x=\"1\"><b/></a>\n<c y=\"2\"><d/></c>\n<e/>\n", true,
         "default(a[x=1](b) c[y=2](d) e)"},
        {"one element, a declaration and comments", "<?xml version=\"1.0\"?>\n<!-- c -->\n<a/>\n<!-- d -->",
         true, "default(a)"},
        {"an empty text", "", true, "default"},
        {"elements left open at the end stay", "<a><b><c/>", true, "default(a(b(c)))"},
        {"a closing tag with nothing open", "<a/></a>\n", false, "default"},
        {"a closing tag that names the root", "<a/></default>\n", false, "default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Neither this name nor the stale child may survive: LoadElements leaves a root named
        // default above the elements, whether it succeeds or not.
        cXmlDocument document("old");
        document.GetRoot().AddChildByPath("stale");
        cMemoryStream stream = StreamOf(c.text);
        stream.Seek(3, cStream::SeekBegin); // read from the first byte all the same
        testing::internal::CaptureStdout();
        EXPECT_EQ(document.LoadElements(stream), c.loads);
        testing::internal::GetCapturedStdout();
        // On a refusal the elements already read are dropped as well: a complete a followed by a
        // stray closing tag leaves just default. The root itself does not count as an open
        // element, so a closing tag that names it is refused too.
        EXPECT_EQ(Dump(document.GetRoot()), c.tree);
    }
}

TEST(XmlReader, DeeplyNestedDocumentsDoNotExhaustTheStack) {
    // At this depth a reader that called itself for each level would run out of stack.
    constexpr int kDepth = 200000;
    std::string text;
    for (int i = 0; i < kDepth; ++i)
        text += "<a>";
    text += "\n";
    cMemoryStream stream = StreamOf(text);
    cXmlDocument document;
    ASSERT_TRUE(document.Load(stream));
    int depth = 0;
    // The outermost a becomes the root itself, so counting starts with the root and reaches
    // 200000, not 200001.
    for (const cXmlNode* node = &document.GetRoot(); node != nullptr; node = node->GetFirstChild())
        ++depth;
    EXPECT_EQ(depth, kDepth);
    // Freeing the chain has to manage without a call per level too; done here, it is part of the
    // test and not left to the destructor.
    document.GetRoot().Clear();
}

TEST(XmlWriter, WritesTheSettingsLayoutByteForByte) {
    cXmlDocument document("config");
    cXmlNode* item = document.GetRoot().AddChildByPath("config")->AddChildByPath("item");
    item->AddAttribute("id")->SetValue("music_volume");
    item->AddAttribute("value")->SetValue("80");
    cMemoryStream stream = StreamOf("old content that is longer than the new one ..........................");
    // Save must start over from the first byte. With the position at the end, text that was merely
    // appended would leave the old content in front and fail the comparison.
    stream.Seek(0, cStream::SeekEnd);
    ASSERT_TRUE(document.Save(stream));
    EXPECT_EQ(Contents(stream), kSettingsFile);
}

TEST(XmlWriter, WritesValuesAndNestingWithoutEscaping) {
    cXmlDocument document("r");
    cXmlNode& root = document.GetRoot();
    root.SetValue("top text");
    // Quote, angle brackets and ampersand are written as they are, so the value's own quote sits
    // bare between the delimiting ones.
    root.AddAttribute("q")->SetValue("a\"b<&>");
    root.AddChildByPath("leaf")->SetValue("x < y");
    root.AddChildByPath("empty");
    root.AddChildByPath("mid\\deep");
    cMemoryStream stream;
    ASSERT_TRUE(document.Save(stream));
    EXPECT_EQ(Contents(stream), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<r q=\"a\"b<&>\">top text\n"
                                "\t<leaf>x < y</leaf>\n"
                                "\t<empty/>\n"
                                "\t<mid>\n"
                                "\t\t<deep/>\n"
                                "\t</mid>\n"
                                "</r>");

    cMemoryStream part;
    // The indent given applies to the node's own lines and grows by one tab for its child. No
    // declaration comes first and no line break last, so a caller can place the part itself.
    ASSERT_TRUE(cXmlDocument::WriteNode(part, *root.FindChild("mid"), "\t\t"));
    EXPECT_EQ(Contents(part), "\t\t<mid>\n\t\t\t<deep/>\n\t\t</mid>");
}

TEST(XmlWriter, AValueWithAQuoteDoesNotLoadBackTheSame) {
    cXmlDocument document("a");
    document.GetRoot().AddAttribute("v")->SetValue("say \"hi\"");
    cMemoryStream stream;
    ASSERT_TRUE(document.Save(stream));
    stream.Seek(0, cStream::SeekBegin);
    cXmlDocument back;
    testing::internal::CaptureStdout();
    const bool loaded = back.Load(stream);
    testing::internal::GetCapturedStdout();
    // The value's inner quote ends it early, at say followed by a space. Either outcome passes, a
    // refused load or a different tree; only an equal tree would fail.
    EXPECT_FALSE(loaded && Dump(back.GetRoot()) == Dump(document.GetRoot()));
}

TEST(XmlWriter, ReportsAStreamThatTakesFewerBytes) {
    // A stream that is full after 10 bytes, as a disk can be.
    class FullStream : public cMemoryStream {
    public:
        uint32_t Write(const void* source, uint32_t count) override {
            // With 4 bytes stored, a write of 20 passes on 6. Once 10 are stored the room is 0;
            // testing the size first keeps the unsigned subtraction from wrapping to a huge value.
            const uint32_t room = GetSize() < 10 ? 10 - GetSize() : 0;
            return cMemoryStream::Write(source, count < room ? count : room);
        }
    } full;
    cXmlDocument document("config");
    // The declaration alone is longer than 10 bytes, so Save is sure to meet a write that returns
    // less than it asked for.
    EXPECT_FALSE(document.Save(full));
}
