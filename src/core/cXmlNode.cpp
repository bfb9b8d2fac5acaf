#include "core/cXmlNode.h"
#include <cassert>
#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

// Splits a path at its first backslash.
std::pair<std::string_view, std::string_view> SplitPath(std::string_view path) {
    const size_t separator = path.find('\\');
    if (separator == std::string_view::npos) return {path, {}};
    return {path.substr(0, separator), path.substr(separator + 1)};
}

cXmlNode* FindNamed(cXmlNode* first, std::string_view name) {
    for (cXmlNode* node = first; node != nullptr; node = node->GetNext()) {
        if (node->GetName() == name) return node;
    }
    return nullptr;
}

} // namespace

cXmlNode::cXmlNode(std::string_view name) : m_name(name) {}

cXmlNode::~cXmlNode() {
    Clear();
}

void cXmlNode::Clear() {
    // Depth first without recursion, so that a deeply nested file cannot
    // exhaust the stack: go down to a node without children or attributes,
    // delete it (it is the head of its list), go on with its next sibling or
    // back to its parent.
    cXmlNode* node = this;
    for (;;) {
        cXmlNode* below = node->m_firstAttribute != nullptr ? node->m_firstAttribute : node->m_firstChild;
        if (below != nullptr) {
            node = below;
            continue;
        }
        if (node == this) return;
        cXmlNode* parent = node->m_parent;
        cXmlNode* next = node->m_next;
        if (parent->m_firstAttribute == node)
            parent->m_firstAttribute = next;
        else
            parent->m_firstChild = next;
        delete node; // empty now, so its own Clear ends at once
        node = next != nullptr ? next : parent;
    }
}

void cXmlNode::Append(cXmlNode*& first, cXmlNode* node) {
    node->m_next = nullptr;
    if (first == nullptr) {
        node->m_previous = node;
        first = node;
        return;
    }
    cXmlNode* last = first->m_previous;
    last->m_next = node;
    node->m_previous = last;
    first->m_previous = node;
}

void cXmlNode::Unlink() {
    if (m_parent == nullptr) return;
    // Which list holds this node: walk back to the head of its list.
    const cXmlNode* head = this;
    while (head != m_parent->m_firstChild && head != m_parent->m_firstAttribute)
        head = head->m_previous;
    cXmlNode*& first = head == m_parent->m_firstChild ? m_parent->m_firstChild : m_parent->m_firstAttribute;
    if (first == this) {
        first = m_next;
        if (first != nullptr) first->m_previous = m_previous;
    } else {
        m_previous->m_next = m_next;
        if (m_next != nullptr)
            m_next->m_previous = m_previous;
        else
            first->m_previous = m_previous;
    }
    m_parent = m_next = m_previous = nullptr;
}

void cXmlNode::AddChild(cXmlNode* node) {
    // A node cannot become a child of itself or of its own descendant.
    assert(node != nullptr && node != this && node != m_parent);
    node->Unlink();
    node->m_parent = this;
    Append(m_firstChild, node);
}

cXmlNode* cXmlNode::AddAttribute(std::string_view name) {
    return AddAttribute(name, {});
}

cXmlNode* cXmlNode::AddAttribute(std::string_view name, std::string_view value) {
    auto* attribute = new cXmlNode(name, value);
    attribute->m_parent = this;
    Append(m_firstAttribute, attribute);
    return attribute;
}

cXmlNode* cXmlNode::FindAttribute(std::string_view name) const {
    return FindNamed(m_firstAttribute, name);
}

cXmlNode* cXmlNode::FindChild(std::string_view path) const {
    if (path.empty()) return m_firstChild;
    const cXmlNode* node = this;
    for (;;) {
        const auto [step, rest] = SplitPath(path);
        cXmlNode* child = FindNamed(node->m_firstChild, step);
        if (child == nullptr || rest.empty()) return child;
        node = child;
        path = rest;
    }
}

cXmlNode* cXmlNode::AddChildByPath(std::string_view path) {
    cXmlNode* node = this;
    for (;;) {
        const auto [step, rest] = SplitPath(path);
        cXmlNode* child = rest.empty() ? nullptr : FindNamed(node->m_firstChild, step);
        if (child == nullptr) {
            child = new cXmlNode(step);
            node->AddChild(child);
        }
        if (rest.empty()) return child;
        node = child;
        path = rest;
    }
}

void cXmlNode::Swap(cXmlNode& other) {
    if (&other == this) return;
    std::swap(m_name, other.m_name);
    std::swap(m_value, other.m_value);
    std::swap(m_firstChild, other.m_firstChild);
    std::swap(m_firstAttribute, other.m_firstAttribute);
    for (cXmlNode* holder : {this, &other}) {
        for (cXmlNode* node = holder->m_firstChild; node != nullptr; node = node->m_next)
            node->m_parent = holder;
        for (cXmlNode* node = holder->m_firstAttribute; node != nullptr; node = node->m_next)
            node->m_parent = holder;
    }
}

// Documents hold many nodes: keep them small.
static_assert(sizeof(cXmlNode) <= 112);

#if defined(__SANITIZE_ADDRESS__)
#define XML_NODE_POOL 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define XML_NODE_POOL 0
#endif
#endif
#ifndef XML_NODE_POOL
#define XML_NODE_POOL 1
#endif

#if XML_NODE_POOL
namespace {

// Nodes come from chunks of many node-sized blocks, so that the nodes of one
// document lie close together in memory: parsing and destroying a layout walk
// memory in order instead of hopping over the heap. Freed blocks wait in a
// per-thread list for the next node; last in, first out hands a destroyed
// document's blocks out again in reverse, which is still in order. Chunks are
// never returned, so the pool keeps as many blocks as there were nodes alive
// at once. Under AddressSanitizer nodes use the plain heap, so that the use of
// a freed node is still caught.
struct FreeBlock {
    FreeBlock* next;
};

constexpr size_t kBlockSize = (sizeof(cXmlNode) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
                              alignof(std::max_align_t);
constexpr size_t kBlocksPerChunk = 512;

thread_local FreeBlock* t_freeHead = nullptr;

// Never destroyed: nodes may be made and freed by singletons at process exit,
// after static objects are gone. The chunks stay reachable from here.
struct ChunkList {
    std::mutex lock;
    std::vector<std::unique_ptr<std::byte[]>> chunks;
};

FreeBlock* NewChunk() {
    static auto* const list = new ChunkList;
    std::byte* base = nullptr;
    {
        std::lock_guard<std::mutex> guard(list->lock);
        list->chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize * kBlocksPerChunk));
        base = list->chunks.back().get();
    }
    FreeBlock* first = nullptr;
    for (size_t i = kBlocksPerChunk; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(base + i * kBlockSize);
        block->next = first;
        first = block;
    }
    return first;
}

} // namespace

void* cXmlNode::operator new(size_t size) {
    if (size > kBlockSize) return ::operator new(size); // a larger derived class
    if (t_freeHead == nullptr) t_freeHead = NewChunk();
    FreeBlock* block = t_freeHead;
    t_freeHead = block->next;
    return block;
}

void cXmlNode::operator delete(void* pointer, size_t size) noexcept {
    if (pointer == nullptr) return;
    if (size > kBlockSize) {
        ::operator delete(pointer);
        return;
    }
    auto* block = static_cast<FreeBlock*>(pointer);
    block->next = t_freeHead;
    t_freeHead = block;
}
#else
void* cXmlNode::operator new(size_t size) {
    return ::operator new(size);
}
void cXmlNode::operator delete(void* pointer, size_t) noexcept {
    ::operator delete(pointer);
}
#endif
