#pragma once
#include "core/cXmlNode.h"
#include <memory>
#include <string>
#include <string_view>

class cStream;

// An XML document: one root element held by value. Read by a small tolerant
// reader (elements, double-quoted attributes, trimmed element text, the
// declaration, comments, a leading UTF-8 byte-order mark; no entities, no
// CDATA) and written with tab indentation and no escaping.
class cXmlDocument {
public:
    // Root named "default".
    cXmlDocument();
    explicit cXmlDocument(std::string_view rootName);
    // Root with an empty name, then LoadStream; a failure leaves the root empty.
    explicit cXmlDocument(cStream& stream);
    virtual ~cXmlDocument() = default;
    cXmlDocument(const cXmlDocument&) = delete;
    cXmlDocument& operator=(const cXmlDocument&) = delete;

    [[nodiscard]] cXmlNode& GetRoot() { return m_root; }
    [[nodiscard]] const cXmlNode& GetRoot() const { return m_root; }

    // Parses the stream from its position to its end into the root. A syntax
    // error is printed on standard output and gives false with the root
    // cleared, its name kept. A document with no element keeps the root's name.
    bool Load(cStream& stream);
    // Parses the whole stream from its first byte; the stream is left at its end.
    bool LoadStream(cStream& stream);
    // Parses the whole stream from its first byte into a root named
    // "default" whose children are the text's top-level elements, each kept
    // apart (Load merges a second top-level element into the first). A
    // syntax error gives false with an empty "default" root.
    bool LoadElements(cStream& stream);

    // Empties the stream and writes the declaration line and the root's tree.
    // False when the stream took fewer bytes than were written to it.
    bool Save(cStream& stream) const;
    // Writes one node with its tree at the stream's position, each line of it
    // after indent; children go one tab deeper. False when the stream took
    // fewer bytes.
    static bool WriteNode(cStream& stream, const cXmlNode& node, const std::string& indent);

private:
    // The tree of the stream from its position; null after a syntax error.
    static std::unique_ptr<cXmlNode> Parse(cStream& stream, bool apart);

    cXmlNode m_root;
};
