#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// A "resource" description file of a pack: under one root element, one
// "resource" element per resource with its "name" (the full resource name,
// backslashes inside) and "type", plus the attributes and child elements
// that the type reads from its description.
class DescriptionFile {
public:
    struct Element {
        std::string name;
        std::vector<std::pair<std::string, std::string>> attributes;
        std::vector<Element> children;
    };

    explicit DescriptionFile(std::string rootName = "resources") : m_rootName(std::move(rootName)) {}

    // Appends a "resource" element; returns it so that a writer can add the
    // type's own attributes and children.
    Element& AddResource(const std::string& name, const std::string& type);

    // Writes the file as the engine's XML writer lays files out: the
    // declaration line, then the tree with tab indentation. Values are
    // written as they are: the engine's reader knows no entities.
    void Write(const std::filesystem::path& path) const;

    // Reads a source description from data/ and checks it: every "resource"
    // element needs a "name" and a "type", and no name may occur twice.
    // Throws std::runtime_error naming the file and the fault.
    static DescriptionFile Read(const std::filesystem::path& path);

    // The root's children, in file order.
    [[nodiscard]] const std::vector<Element>& GetElements() const { return m_elements; }

private:
    std::string m_rootName;
    std::vector<Element> m_elements; // children of the root, in file order
};
