#include "core/cXmlDocument.h"
#include "core/XmlReader.h"
#include "core/cMemoryStream.h"
#include "core/cStream.h"
#include <algorithm>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace {

constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The bytes from the stream's position to its end. Read in large pieces:
// the reader works on memory, so a file is never read byte by byte.
std::string ReadRest(cStream& stream) {
    std::string bytes;
    const uint32_t size = stream.GetSize();
    const uint32_t position = stream.Seek(0, cStream::SeekCurrent);
    uint32_t piece = position < size ? size - position : 0;
    for (;;) {
        piece = std::max<uint32_t>(piece, 4096);
        const size_t filled = bytes.size();
        bytes.resize(filled + piece);
        const uint32_t got = stream.Read(bytes.data() + filled, piece);
        bytes.resize(filled + got);
        // A stream may hold more than its size answered: read on until a read comes back empty.
        if (got == 0) break;
        piece = 0;
    }
    return bytes;
}

void AppendStartTag(std::string& out, const cXmlNode& node, const std::string& indent) {
    out += indent;
    out += '<';
    out += node.GetName();
    for (const cXmlNode* attribute = node.GetFirstAttribute(); attribute != nullptr;
         attribute = attribute->GetNext()) {
        out += ' ';
        out += attribute->GetName();
        out += "=\"";
        out += attribute->GetValue();
        out += '"';
    }
}

void AppendEndTag(std::string& out, const cXmlNode& node) {
    out += "</";
    out += node.GetName();
    out += '>';
}

// Depth-first without recursion, so that a deeply nested tree cannot
// exhaust the stack.
void AppendTree(std::string& out, const cXmlNode& top, std::string indent) {
    const cXmlNode* node = &top;
    for (;;) {
        AppendStartTag(out, *node, indent);
        if (node->GetFirstChild() != nullptr) {
            out += '>';
            out += node->GetValue();
            out += '\n';
            indent += '\t';
            node = node->GetFirstChild();
            continue;
        }
        if (node->GetValue().empty()) {
            out += "/>";
        } else {
            out += '>';
            out += node->GetValue();
            AppendEndTag(out, *node);
        }
        // Up to the next sibling, closing each parent whose last child is done.
        for (;;) {
            if (node == &top) return;
            if (node->GetNext() != nullptr) {
                out += '\n';
                node = node->GetNext();
                break;
            }
            node = node->GetParent();
            indent.pop_back();
            out += '\n';
            out += indent;
            AppendEndTag(out, *node);
        }
    }
}

bool WriteAll(cStream& stream, const std::string& bytes) {
    return stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) == bytes.size();
}

} // namespace

cXmlDocument::cXmlDocument() : m_root("default") {}

cXmlDocument::cXmlDocument(std::string_view rootName) : m_root(rootName) {}

cXmlDocument::cXmlDocument(cStream& stream) : m_root(std::string_view()) {
    LoadStream(stream);
}

std::unique_ptr<cXmlNode> cXmlDocument::Parse(cStream& stream, bool apart) {
    const auto parse = [apart](std::string_view text) {
        XmlReader reader(text);
        return apart ? reader.ParseElements() : reader.Parse();
    };
    if (typeid(stream) == typeid(cMemoryStream)) {
        // Resources arrive in memory already: read them in place, without a copy.
        auto& memory = static_cast<cMemoryStream&>(stream);
        const uint32_t position = memory.Seek(0, cStream::SeekCurrent);
        const uint32_t size = memory.GetSize();
        const auto* data = reinterpret_cast<const char*>(memory.GetData());
        auto parsed =
            parse(size == 0 ? std::string_view() : std::string_view(data + position, size - position));
        memory.Seek(0, cStream::SeekEnd);
        return parsed;
    }
    const std::string bytes = ReadRest(stream);
    return parse(bytes);
}

bool cXmlDocument::Load(cStream& stream) {
    m_root.Clear();
    std::unique_ptr<cXmlNode> parsed = Parse(stream, false);
    if (parsed == nullptr) return false;
    // A text without any element (empty, or only a declaration or comments)
    // names nothing, so the root keeps its own name.
    if (parsed->GetName().empty()) parsed->SetName(m_root.GetName());
    m_root.Swap(*parsed);
    return true;
}

bool cXmlDocument::LoadElements(cStream& stream) {
    m_root.Clear();
    m_root.SetName("default");
    stream.Seek(0, cStream::SeekBegin);
    std::unique_ptr<cXmlNode> parsed = Parse(stream, true);
    if (parsed == nullptr) return false;
    m_root.Swap(*parsed);
    return true;
}

bool cXmlDocument::LoadStream(cStream& stream) {
    stream.Seek(0, cStream::SeekBegin);
    return Load(stream);
}

bool cXmlDocument::Save(cStream& stream) const {
    std::string out(kDeclaration);
    AppendTree(out, m_root, std::string());
    stream.SetSize(0);
    return WriteAll(stream, out);
}

bool cXmlDocument::WriteNode(cStream& stream, const cXmlNode& node, const std::string& indent) {
    std::string out;
    AppendTree(out, node, indent);
    return WriteAll(stream, out);
}
