#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// One element or one attribute of an XML tree; both are the same type.
// Children and attributes are two separate doubly linked lists of owned nodes
// in document order. Names need not be unique: every lookup returns the first
// match in list order. Names are compared byte for byte, case-sensitively.
class cXmlNode {
public:
    explicit cXmlNode(std::string_view name);
    // Destroys the children and the attributes with their trees.
    virtual ~cXmlNode();
    cXmlNode(const cXmlNode&) = delete;
    cXmlNode& operator=(const cXmlNode&) = delete;

    // Nodes come from a pool of node-sized blocks (see the source); a larger
    // derived class falls back to the heap.
    static void* operator new(size_t size);
    static void operator delete(void* pointer, size_t size) noexcept;

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // The attribute's value, or the element's text.
    [[nodiscard]] const std::string& GetValue() const { return m_value; }
    void SetValue(std::string value) { m_value = std::move(value); }

    // The element that holds this node (for an attribute, the element that
    // carries it); null for a root.
    [[nodiscard]] cXmlNode* GetParent() const { return m_parent; }
    // Siblings in the list this node belongs to (children or attributes).
    [[nodiscard]] cXmlNode* GetNext() const { return m_next; }
    [[nodiscard]] cXmlNode* GetPrevious() const { return IsFirst() ? nullptr : m_previous; }
    [[nodiscard]] cXmlNode* GetFirstChild() const { return m_firstChild; }
    [[nodiscard]] cXmlNode* GetFirstAttribute() const { return m_firstAttribute; }

    // Unlinks and destroys every child, then every attribute. Name and value stay.
    void Clear();

    // Takes ownership of node and appends it to the children. A node that
    // already has a parent is first taken out of that parent's children, so
    // this also moves a child from one element to another.
    void AddChild(cXmlNode* node);

    // Appends a new attribute with an empty value; an attribute of the same
    // name may already exist.
    cXmlNode* AddAttribute(std::string_view name);

    // The first attribute of that name, else null.
    [[nodiscard]] cXmlNode* FindAttribute(std::string_view name) const;

    // The child at a path of names separated by backslashes ("config\item"),
    // taking the first child of each name; an empty path gives the first
    // child. Null when a step is missing.
    [[nodiscard]] cXmlNode* FindChild(std::string_view path) const;

    // As FindChild, creating each missing step; the last step is always
    // created anew, so two calls with "item" add two "item" children.
    cXmlNode* AddChildByPath(std::string_view path);

    // Exchanges names, values, children and attributes with other; the moved
    // nodes point at their new holder. The two nodes' own places in their
    // trees stay.
    void Swap(cXmlNode& other);

private:
    friend class XmlReader; // builds attributes with their value in one step

    cXmlNode(std::string_view name, std::string_view value) : m_name(name), m_value(value) {}
    cXmlNode* AddAttribute(std::string_view name, std::string_view value);

    [[nodiscard]] bool IsFirst() const {
        return m_parent == nullptr || m_parent->m_firstChild == this || m_parent->m_firstAttribute == this;
    }
    // Takes this node out of its parent's list (children or attributes).
    void Unlink();
    static void Append(cXmlNode*& first, cXmlNode* node);

    // Kept small: documents hold many nodes.
    std::string m_name;
    std::string m_value;
    cXmlNode* m_parent = nullptr;         // borrowed: the holder
    cXmlNode* m_next = nullptr;           // owned by the holder; null for the last
    cXmlNode* m_previous = nullptr;       // the first node's points at the last, so appending is O(1)
    cXmlNode* m_firstChild = nullptr;     // owned
    cXmlNode* m_firstAttribute = nullptr; // owned
};
