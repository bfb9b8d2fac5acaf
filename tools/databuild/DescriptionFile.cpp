/*
 * Prints a tree of elements as XML text by hand and reads such a file back through pugixml. Both
 * directions recurse over the same tree: ToElement copies a parsed node into it and WriteElement
 * prints it. Only elements and attributes make the trip, so text and comments in a source file are
 * dropped, and so are the root's own attributes.
 */
#include "DescriptionFile.h"
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <stdexcept>

namespace {

void WriteElement(std::ostream& out, const DescriptionFile::Element& element, const std::string& indent) {
    out << indent << '<' << element.name;
    for (const auto& [name, value] : element.attributes) {
        if (value.find('"') != std::string::npos) {
            throw std::runtime_error("attribute " + name +
                                     " holds a double quote, which the engine cannot read");
        }
        out << ' ' << name << "=\"" << value << '"';
    }
    if (element.children.empty()) {
        out << "/>\n";
        return;
    }
    out << ">\n";
    for (const auto& child : element.children)
        WriteElement(out, child, indent + '\t');
    out << indent << "</" << element.name << ">\n";
}

DescriptionFile::Element ToElement(const pugi::xml_node& node) {
    DescriptionFile::Element element{node.name(), {}, {}};
    for (const auto& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : node.children()) {
        if (child.type() == pugi::node_element) element.children.push_back(ToElement(child));
    }
    return element;
}

} // namespace

DescriptionFile::Element& DescriptionFile::AddResource(const std::string& name, const std::string& type) {
    m_elements.push_back({"resource", {{"name", name}, {"type", type}}, {}});
    // The reference points into the vector, so finish with it before the next AddResource, which
    // may move the elements.
    return m_elements.back();
}

void DescriptionFile::Write(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // A temporary root holding a copy of the elements lets the one recursion print the whole tree.
    WriteElement(out, Element{m_rootName, {}, m_elements}, std::string());
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

DescriptionFile DescriptionFile::Read(const std::filesystem::path& path) {
    pugi::xml_document document;
    const auto parsed = document.load_file(path.c_str());
    const std::string where = path.string() + ": ";
    if (!parsed) throw std::runtime_error(where + parsed.description());
    const pugi::xml_node root = document.document_element();
    if (!root) throw std::runtime_error(where + "no root element");

    DescriptionFile file(root.name());
    std::set<std::string> names;
    for (const auto& node : root.children()) {
        if (node.type() != pugi::node_element) continue;
        Element element = ToElement(node);
        if (element.name == "resource") {
            // pugixml gives an empty string for a missing attribute, so the check below catches
            // absent and empty alike.
            const std::string name = node.attribute("name").value();
            const std::string type = node.attribute("type").value();
            if (name.empty() || type.empty())
                throw std::runtime_error(where + "a resource without name or type");
            // insert reports false for a name already in the set; the comparison is exact, case
            // included.
            if (!names.insert(name).second)
                throw std::runtime_error(where + "the resource " + name + " twice");
        }
        // Elements with other names are kept too, without these checks.
        file.m_elements.push_back(std::move(element));
    }
    return file;
}
