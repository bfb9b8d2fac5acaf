/*
 * Builds a cXmlNode tree from XML text in one forward pass. ReadToken splits the text into
 * delimiters and words, and Parse feeds these to a four-state machine that tracks its place in the
 * tree through the open node. The reading methods share one byte of lookahead, m_current, which
 * has already been taken from the text, so a token starts one byte before m_cursor. ReadQuoted and
 * ReadText bypass tokens for attribute values and element text, and must leave that pair ready for
 * the next ReadToken.
 */
#include "core/XmlReader.h"
#include <array>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Separate bits, since space and tab belong to both classes.
enum CharClass : uint8_t { kWhite = 1, kDelimiter = 2 };

// White space: 0, space, line feed, carriage return, tab. Delimiters: '<',
// '"', '>', space, '=', '/', tab. Line feed and carriage return end no token,
// so a name followed directly by a line break keeps it.
constexpr std::array<uint8_t, 256> kClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (char c : {'\0', ' ', '\n', '\r', '\t'})
        classes[static_cast<unsigned char>(c)] |= kWhite;
    for (char c : {'<', '"', '>', ' ', '=', '/', '\t'})
        classes[static_cast<unsigned char>(c)] |= kDelimiter;
    return classes;
}();

bool IsWhite(char c) {
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    return (kClasses[static_cast<unsigned char>(c)] & kWhite) != 0;
}
bool IsDelimiter(char c) {
    return (kClasses[static_cast<unsigned char>(c)] & kDelimiter) != 0;
}

// A syntax error goes to standard output, formatted into at most 4095 characters.
__attribute__((format(printf, 1, 2))) void Report(const char* format, ...) {
    std::array<char, 4096> line{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line.data(), line.size(), format, arguments);
    va_end(arguments);
    std::fputs(line.data(), stdout);
}

const char* Find(const char* from, const char* end, char c) {
    const void* found = std::memchr(from, c, static_cast<size_t>(end - from));
    return found != nullptr ? static_cast<const char*>(found) : end;
}

} // namespace

XmlReader::XmlReader(std::string_view text) : m_cursor(text.data()), m_end(text.data() + text.size()) {}

bool XmlReader::NextByte() {
    if (m_cursor == m_end) return false;
    m_current = *m_cursor++;
    return true;
}

void XmlReader::SkipWhiteSpace() {
    // The initial 0 counts as white, so the first call loads the first byte. When the text runs
    // out here, m_current stays white, which ReadToken tests for.
    while (IsWhite(m_current) && NextByte()) {
    }
}

bool XmlReader::ReadToken() {
    SkipWhiteSpace();
    if (IsWhite(m_current)) { // only at the end of the text
        m_token = {};
        return false;
    }
    // A character that is not white space was read from the text: it is the
    // byte before the cursor.
    const char* start = m_cursor - 1;
    if (IsDelimiter(m_current)) {
        // Loads the lookahead before the end test, so a delimiter just before the last byte
        // already gives false: in "<a/>" the slash takes in the ">" and Parse returns with a in
        // the tree.
        NextByte();
        m_token = std::string_view(start, 1);
        return !AtEnd();
    }
    const char* end = m_cursor;
    while (end != m_end && !IsDelimiter(*end))
        ++end;
    m_token = std::string_view(start, static_cast<size_t>(end - start));
    if (end != m_end) {
        m_current = *end;
        m_cursor = end + 1;
    } else {
        m_current = end[-1];
        m_cursor = end;
    }
    return !AtEnd();
}

std::string_view XmlReader::ReadQuoted() {
    SkipWhiteSpace();
    // Whatever stands before the opening quote is dropped.
    while (m_current != '"') {
        if (!NextByte()) {
            m_current = 0;
            return {};
        }
    }
    const char* start = m_cursor;
    const char* end = Find(start, m_end, '"');
    m_cursor = end != m_end ? end + 1 : end;
    // A 0 counts as white, so the next token starts after the closing quote instead of at the
    // opening one still held in m_current.
    m_current = 0;
    return std::string_view(start, static_cast<size_t>(end - start));
}

std::string_view XmlReader::ReadText() {
    SkipWhiteSpace();
    if (m_current == '<' || IsWhite(m_current)) return {};
    const char* start = m_cursor - 1;
    const char* end = Find(m_cursor, m_end, '<');
    if (end != m_end) {
        // The "<" becomes the lookahead, so the next token starts a tag. Trimming below moves only
        // the view, not the cursor.
        m_current = '<';
        m_cursor = end + 1;
    } else {
        m_current = end[-1];
        m_cursor = end;
    }
    // Space and control characters go from both ends; bytes above 127 stay.
    auto isTrimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (start < end && isTrimmed(*start))
        ++start;
    while (end > start && isTrimmed(end[-1]))
        --end;
    return std::string_view(start, static_cast<size_t>(end - start));
}

bool XmlReader::SkipTo(std::string_view end) {
    while (ReadToken()) {
        if (m_token == end) return true;
    }
    return false;
}

std::unique_ptr<cXmlNode> XmlReader::Parse() {
    return Parse(false);
}

std::unique_ptr<cXmlNode> XmlReader::ParseElements() {
    return Parse(true);
}

std::unique_ptr<cXmlNode> XmlReader::Parse(bool apart) {
    enum class State { Between, AfterOpen, AfterClose, InTag };
    auto result = std::make_unique<cXmlNode>(apart ? std::string_view("default") : std::string_view());
    // The node that top-level elements go under; null when the first of
    // them is the result itself.
    cXmlNode* const top = apart ? result.get() : nullptr;
    // The element being filled. Without apart it is null before the first element and again once
    // that one closes, so a later top-level element renames and fills the same result.
    cXmlNode* open = top;
    State state = State::Between;

    bool more = ReadToken();
    while (more) {
        switch (state) {
        case State::Between:
            // Besides "<", a word starting with the byte-order mark passes here and leaves the
            // state as it is.
            if (TokenIs('<')) {
                state = State::AfterOpen;
            } else if (m_token.substr(0, 3) != "\xEF\xBB\xBF") {
                Report("XmlError::Open tag waiting, but found :%s\n", std::string(m_token).c_str());
                return nullptr;
            }
            break;

        case State::AfterOpen:
            if (TokenIs('/')) {
                state = State::AfterClose;
            } else if (m_token == "?xml") {
                if (!SkipTo(">")) return result;
                state = State::Between;
            } else if (m_token == "!--") {
                if (!SkipTo("--") || !SkipTo(">")) return result;
                state = State::Between;
            } else {
                if (open == nullptr) {
                    result->SetName(std::string(m_token));
                    open = result.get();
                } else {
                    auto* child = new cXmlNode(m_token);
                    open->AddChild(child);
                    open = child;
                }
                state = State::InTag;
            }
            break;

        case State::AfterClose:
            // The test against top comes first: with no element open, open may be null and must
            // not be read.
            if (open == top || m_token != open->GetName()) {
                Report("XmlError::Close tag </%s> expected, but found :%s\n",
                       open != top ? open->GetName().c_str() : "", std::string(m_token).c_str());
                return nullptr;
            }
            open = open->GetParent();
            if (!SkipTo(">")) return result;
            state = State::Between;
            break;

        case State::InTag:
            if (TokenIs('/')) {
                if (!ReadToken()) return result;
                if (!TokenIs('>')) {
                    Report("Xml::Missed close branch in node %s\n", open->GetName().c_str());
                    return nullptr;
                }
                open = open->GetParent();
                state = State::Between;
            } else if (TokenIs('>')) {
                // Element text is taken only here, right after the opening tag; in "<a>x<b/>y</a>"
                // the y arrives in Between and ends the parse with an error.
                open->SetValue(std::string(ReadText()));
                state = State::Between;
            } else {
                // A view into the text, so it outlasts the next ReadToken, which replaces m_token.
                const std::string_view name = m_token;
                if (!ReadToken()) {
                    open->AddAttribute(name);
                    return result;
                }
                if (!TokenIs('=')) {
                    Report("Xml::Expected '=' but found %s\n", std::string(m_token).c_str());
                    return nullptr;
                }
                // Read without tokens, since a quoted value may hold spaces, "/" or ">".
                open->AddAttribute(name, ReadQuoted());
            }
            break;
        }
        more = ReadToken();
    }
    return result;
}
