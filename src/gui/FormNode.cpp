/*
 * Saves and loads a tree of form nodes depth first: child count, children, properties, then name
 * and type. Write and ReadNode must keep the same order, since the records carry no field tags.
 */
#include "gui/FormNode.h"
#include "core/CheckedReader.h"
#include "core/cStream.h"

namespace {

// The least bytes a record can take: its two counts and two empty strings.
constexpr uint32_t kMinNodeRecord = 4 * 4;
constexpr uint32_t kMinProperty = 2 * 4;

bool ReadNode(CheckedReader& in, FormNode& node, int depth) {
    uint32_t count = 0;
    // The count is checked before resize allocates for it. The root is depth 0, and the depth
    // limit bounds the recursion on deeply nested data.
    if (depth > FormNode::kMaxDepth || !in.Count(count, kMinNodeRecord)) return in.Fail();
    node.children.resize(count);
    for (FormNode& child : node.children)
        if (!ReadNode(in, child, depth + 1)) return false;
    return ReadPropertyMap(in, node.properties) && in.Text(node.name) && in.Text(node.type);
}

} // namespace

void FormNode::Write(cStream& out) const {
    WriteU32(out, static_cast<uint32_t>(children.size()));
    for (const FormNode& child : children)
        child.Write(out);
    WritePropertyMap(out, properties);
    WriteString(out, name);
    WriteString(out, type);
}

bool FormNode::Read(CheckedReader& in) {
    // Reading into a local node keeps this one unchanged when the data fails.
    FormNode read;
    if (!ReadNode(in, read, 0)) return false;
    *this = std::move(read);
    return true;
}

void WritePropertyMap(cStream& out, const FormProperties& properties) {
    WriteU32(out, static_cast<uint32_t>(properties.size()));
    for (const auto& [name, text] : properties) {
        WriteString(out, name);
        WriteString(out, text);
    }
}

bool ReadPropertyMap(CheckedReader& in, FormProperties& properties) {
    // Cleared first and filled in place, so a failed read leaves the entries read so far.
    properties.clear();
    uint32_t count = 0;
    if (!in.Count(count, kMinProperty)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        std::string text;
        if (!in.Text(name) || !in.Text(text)) return false;
        properties.emplace(std::move(name), std::move(text));
    }
    return true;
}
