#pragma once
#include "core/cXmlNode.h"
#include <memory>
#include <string_view>

// The tolerant XML reader behind cXmlDocument::Load. It knows elements,
// double-quoted attributes, element text, the declaration, comments and a
// leading UTF-8 byte-order mark; text is taken byte for byte, with no entities.
// Module-private: everything else loads through cXmlDocument.
class XmlReader {
public:
    // The text must outlive the reader.
    explicit XmlReader(std::string_view text);

    // The tree, or null after a syntax error, which is printed on standard
    // output. The end of the text ends the parse with success in any state;
    // elements still open stay in the tree. The result's name is empty when
    // the text held no element.
    [[nodiscard]] std::unique_ptr<cXmlNode> Parse();
    // As Parse, except that the result is a node named "default" whose
    // children are the top-level elements, each kept apart; Parse merges a
    // second one into the first.
    [[nodiscard]] std::unique_ptr<cXmlNode> ParseElements();

private:
    std::unique_ptr<cXmlNode> Parse(bool apart);
    // Reads the next byte into the current character; false at the end.
    bool NextByte();
    void SkipWhiteSpace();
    // A token is one delimiter, or the bytes up to the next delimiter. False
    // when its reading reached the end of the text; such a token is never
    // acted on.
    bool ReadToken();
    // Both give views into the text.
    [[nodiscard]] std::string_view ReadQuoted();
    [[nodiscard]] std::string_view ReadText();
    // Reads tokens up to and including one equal to end; false at the end of the text.
    bool SkipTo(std::string_view end);
    [[nodiscard]] bool AtEnd() const { return m_cursor == m_end; }
    [[nodiscard]] bool TokenIs(char c) const { return m_token.size() == 1 && m_token.front() == c; }

    const char* m_cursor; // the next byte to read
    const char* m_end;
    char m_current = 0;       // 0: nothing read yet; counts as white space
    std::string_view m_token; // a view into the text
};
