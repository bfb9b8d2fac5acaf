/*
 * Pins how text is converted between UTF-8 and UTF-16, how numbers are written and read, and how a
 * path is split. Characters beyond ASCII are spelled as escapes, so the tables do not depend on
 * the encoding of the source. Written floats are compared with what printf makes of the same
 * value. One test runs under a locale with a decimal comma, to show that the conversions do not
 * follow it.
 */
#include "CommaLocale.h"
#include "core/FilePath.h"
#include "core/TextUtils.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace {

// printf follows the current locale, so this serves as a reference only while the decimal sign is
// a point. The buffer is ample: -3.4e38 takes 47 characters.
std::string PrintfC(float value) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    return buffer;
}

} // namespace

TEST(TextUtils, WellFormedTextConvertsBothWays) {
    const struct {
        const char* why;
        std::u16string wide;
        std::string utf8;
    } cases[] = {
        {"ASCII", u"Az 09", "Az 09"},
        {"e acute: two bytes", u"\u00E9", "\xC3\xA9"},
        {"euro sign: three bytes", u"\u20AC", "\xE2\x82\xAC"},
        {"surrogate pair: one four-byte sequence", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"mixed", u"a\u00E9\u20AC\U0001F600z", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z"},
        {"empty", u"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(WideToString(c.wide), c.utf8);
        // Old content shows that the result replaces the string and is not appended to it.
        std::string out = "old";
        ToUtf8(c.wide, out);
        EXPECT_EQ(out, c.utf8);
        EXPECT_EQ(ToWideString(c.utf8), c.wide);
    }
}

// Bytes that begin a valid sequence but are cut short count as one error, so E2 82 gives one
// replacement. A byte that cannot stand where it is ends the sequence at once: after ED the byte
// A0 is not allowed, so all three bytes of the encoded surrogate are replaced one by one.
TEST(TextUtils, IllFormedTextBecomesReplacementCharacters) {
    const struct {
        const char* why;
        std::string utf8;
        std::u16string wide;
    } cases[] = {
        {"byte that never starts a sequence",
         "a\xFF"
         "b",
         u"a\uFFFDb"},
        {"stray continuation byte", "\x80", u"\uFFFD"},
        {"sequence cut by the end", "a\xE2\x82", u"a\uFFFD"},
        {"sequence cut by ASCII",
         "\xE2\x82"
         "b",
         u"\uFFFDb"},
        {"overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ToWideString(c.utf8), c.wide);
    }
    // Lone surrogates cannot be encoded: they are replaced rather than written
    // as bytes that no UTF-8 reader accepts.
    EXPECT_EQ(WideToString(std::u16string(u"\xD83Dx")), "\xEF\xBF\xBDx");
    // This is a low surrogate with no high one before it. EF BF BD is U+FFFD in UTF-8.
    EXPECT_EQ(WideToString(std::u16string(u"\xDE00")), "\xEF\xBF\xBD");
}

// There is no way to escape the pair. In the row with two backslashes the first one is kept, as no
// n follows it, and the second still forms a line break with the n.
TEST(TextUtils, ToWideStringTurnsBackslashNIntoALineBreak) {
    const struct {
        const char* why;
        std::string text;
        std::u16string wide;
    } cases[] = {
        {"between two words", "one\\ntwo", u"one\ntwo"},
        {"several", "\\n\\na\\n", u"\n\na\n"},
        {"a backslash before it stays", "a\\\\n", u"a\\\n"},
        {"backslash alone", "a\\b", u"a\\b"},
        {"ends at the first zero", std::string("ab\0cd", 5), u"ab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ToWideString(c.text), c.wide);
    }
}

// Text such as a path needs this conversion. ToWideString would turn C:\new into "C:", a line
// break and "ew".
TEST(TextUtils, Utf8ToWideKeepsATypedBackslashAndN) {
    EXPECT_EQ(Utf8ToWide("C:\\new"), u"C:\\new");
    EXPECT_EQ(Utf8ToWide("\xD0\x90\xF0\x9F\x98\x80"), u"\u0410\U0001F600");
    EXPECT_EQ(Utf8ToWide("a\xC3"), u"a\xFFFD") << "ill-formed as ToWideString";
    // The length is given because a string built from the bare literal would already end at the
    // zero.
    EXPECT_EQ(Utf8ToWide(std::string("ab\0cd", 5)), u"ab");
}

TEST(TextUtils, NumbersAreWrittenAsPrintfWritesThem) {
    EXPECT_EQ(ToString(0), "0");
    EXPECT_EQ(ToString(-42), "-42");
    // The smallest integer has no positive counterpart, so it cannot be written by negating it
    // first.
    EXPECT_EQ(ToString(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntToWideString(-42), u"-42");
    // The values include one with 39 digits before the point and one so small that six decimals
    // show only zeros.
    for (float value : {0.0f, 1.5f, -0.25f, 1.0f / 3.0f, 123456.789f, 1e10f, -3.4e38f, 1e-7f}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ToString(value), PrintfC(value));
        std::string out = "old";
        FormatFloat(value, out);
        EXPECT_EQ(out, PrintfC(value));
    }
}

// The count of consumed characters includes leading blanks and the sign, so "  -7" gives 4. It is
// 0 when no number was found, which tells "abc" from a real 0. For "-0.5e1" the integer reader
// stops at the dot, while the float reader takes the exponent too and gives -5.
TEST(TextUtils, NumbersAreParsedFromTheStartOfTheText) {
    const struct {
        const char* text;
        int32_t integer;
        float real;
        size_t consumed; // by the float reader
    } cases[] = {
        {"42", 42, 42.0f, 2},    {"  -7", -7, -7.0f, 4}, {"+3", 3, 3.0f, 2},      {"3.25 4", 3, 3.25f, 4},
        {"-0.5e1", 0, -5.0f, 6}, {"1,5", 1, 1.0f, 1},    {"12abc", 12, 12.0f, 2}, {"abc", 0, 0.0f, 0},
        {"", 0, 0.0f, 0},        {"-", 0, 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseInt(c.text), c.integer);
        // 99 shows that the count is written even when nothing could be read.
        size_t consumed = 99;
        EXPECT_EQ(ParseFloat(c.text, &consumed), c.real);
        EXPECT_EQ(consumed, c.consumed);
    }
    EXPECT_EQ(ParseInt("99999999999"), INT32_MAX);
    EXPECT_EQ(ParseInt("-99999999999"), INT32_MIN);
}

TEST(TextUtils, NumbersIgnoreTheUserLocale) {
    const CommaLocale locale;
    // Without a comma locale on the machine the checks below would pass and prove nothing, so the
    // test fails instead.
    ASSERT_TRUE(locale.Active()) << CommaLocale::kMissing;
    EXPECT_EQ(ToString(1.5f), "1.500000") << locale.Name();
    EXPECT_EQ(ParseFloat("2.75"), 2.75f) << locale.Name();
}

TEST(TextUtils, LowerCasingTouchesOnlyAsciiLetters) {
    EXPECT_EQ(LowerCased("Data\\GUI\\Main.TGA"), "data\\gui\\main.tga");
    // C3 80 is a capital A with grave. Its small form would be C3 A0, but only the ASCII B after
    // it changes.
    EXPECT_EQ(LowerCased("\xC3\x80"
                         "B"),
              "\xC3\x80"
              "b"); // the bytes of a UTF-8 letter are kept
    std::string text = "EXIT_TITLE[@]";
    ToLowerInPlace(text);
    EXPECT_EQ(text, "exit_title[@]");
}

TEST(TextUtils, FormatString200CutsTheTextRatherThanOverflow) {
    EXPECT_EQ(FormatString200("%s=%i", "level", 7), "level=7");
    const std::string longText(300, 'x');
    // The result holds at most 199 characters, which leaves room for the closing zero in 200.
    EXPECT_EQ(FormatString200("%s", longText.c_str()), std::string(199, 'x'));
}

// The path is kept as given, while the extension is lower-cased. A dot in a folder name does not
// start an extension, and a forward slash does not separate folders. The last column is the
// folder, a backslash and the name, so a path without folder begins with a backslash there.
TEST(FilePath, SplitsAtTheLastBackslashAndTheNamesLastDot) {
    const struct {
        const char* path;
        const char* extension;
        const char* folder;
        const char* name;
        const char* folderAndName;
    } cases[] = {
        {"data\\gui\\Main.Menu.TGA", "tga", "data\\gui", "Main.Menu", "data\\gui\\Main.Menu"},
        {"readme", "", "", "readme", "\\readme"},
        {"old.files\\readme", "", "old.files", "readme", "old.files\\readme"},
        {"sound.WAV", "wav", "", "sound", "\\sound"},
        {"a\\b\\", "", "a\\b", "", "a\\b\\"},
        {"a\\.hidden", "hidden", "a", "", "a\\"},
        {"name.", "", "", "name", "\\name"},
        {"dir/with/slashes.Ogg", "ogg", "", "dir/with/slashes", "\\dir/with/slashes"},
        {"", "", "", "", "\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const FilePath split(c.path);
        EXPECT_EQ(split.path, c.path);
        EXPECT_EQ(split.extension, c.extension);
        EXPECT_EQ(split.folder, c.folder);
        EXPECT_EQ(split.name, c.name);
        EXPECT_EQ(split.folderAndName, c.folderAndName);
    }
}
