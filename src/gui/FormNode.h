#pragma once
#include <map>
#include <string>
#include <vector>

class CheckedReader;
class cStream;

// Window properties by name, in ascending byte order of the names; a name
// may repeat, and entries of one name keep the order they were inserted in.
using FormProperties = std::multimap<std::string, std::string>;

// One window description of a form: its type for the window factory, its
// name, its properties and its child windows. Copied by value, children
// included.
//
// Compiled record: u32 child count, the children's records, u32 property
// count, per property the name and the text, then the name and the type.
// Strings are a u32 byte count and the bytes.
struct FormNode {
    // Records nested deeper than this are refused as damaged.
    static constexpr int kMaxDepth = 64;

    std::vector<FormNode> children; // document order
    FormProperties properties;
    std::string name; // empty when the description gave none
    std::string type;

    bool operator==(const FormNode&) const = default;

    // The whole record.
    void Write(cStream& out) const;
    // The whole record into this node, which is left as it was when the
    // record is damaged (a count beyond the bytes left, nesting deeper than
    // kMaxDepth): then false.
    bool Read(CheckedReader& in);
};

void WritePropertyMap(cStream& out, const FormProperties& properties);
// Every pair is inserted, also when its name is already present.
bool ReadPropertyMap(CheckedReader& in, FormProperties& properties);
