/*
 * Covers the XML node tree, the helpers that read typed values from attributes, and the dispatch
 * of root children to handlers. Trees are built with AddChildByPath and checked through names,
 * order and the parent and sibling links that moving, swapping and clearing must keep right. The
 * attribute helpers are checked for present, missing and unreadable values and for a null node.
 */
#include "core/XmlAttributes.h"
#include "core/XmlElementHandlers.h"
#include "core/cXmlDocument.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> ChildNames(const cXmlNode& node) {
    std::vector<std::string> names;
    for (const cXmlNode* c = node.GetFirstChild(); c != nullptr; c = c->GetNext())
        names.push_back(c->GetName());
    return names;
}

} // namespace

TEST(XmlNode, FindChildFollowsBackslashPaths) {
    cXmlNode root("root");
    cXmlNode* a = root.AddChildByPath("a");
    cXmlNode* b1 = root.AddChildByPath("a\\b");
    // The step a is found and reused, while b is made a second time.
    root.AddChildByPath("a\\b");
    cXmlNode* c = root.AddChildByPath("c");

    EXPECT_EQ(root.FindChild(""), a) << "an empty path gives the first child";
    EXPECT_EQ(root.FindChild("a\\b"), b1) << "the first of two children of one name";
    EXPECT_EQ(root.FindChild("c"), c);
    EXPECT_EQ(root.FindChild("x\\b"), nullptr);
    EXPECT_EQ(root.FindChild("a\\x"), nullptr);
    EXPECT_EQ(root.FindChild("A"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(cXmlNode("leaf").FindChild(""), nullptr);
    EXPECT_EQ(ChildNames(*a), (std::vector<std::string>{"b", "b"})) << "the last step is always created anew";
    EXPECT_EQ(b1->GetParent(), a);
}

TEST(XmlNode, AddChildMovesANodeBetweenParents) {
    cXmlNode one("one");
    cXmlNode two("two");
    one.AddChildByPath("x");
    cXmlNode* moved = one.AddChildByPath("y");
    one.AddChildByPath("z");
    two.AddChildByPath("w");
    // The node leaves its old list as it joins the new one: x and z are linked to each other, and
    // moved goes behind w.
    two.AddChild(moved);
    EXPECT_EQ(ChildNames(one), (std::vector<std::string>{"x", "z"}));
    EXPECT_EQ(ChildNames(two), (std::vector<std::string>{"w", "y"}));
    EXPECT_EQ(moved->GetParent(), &two);
    EXPECT_EQ(moved->GetPrevious()->GetName(), "w");
    // The links must be mended in both directions: z now has x before it.
    EXPECT_EQ(one.GetFirstChild()->GetNext()->GetPrevious(), one.GetFirstChild());
}

TEST(XmlNode, SwapExchangesContentsAndRepointsParents) {
    cXmlNode a("a");
    a.SetValue("va");
    a.AddAttribute("k")->SetValue("1");
    a.AddChildByPath("child");
    cXmlNode b("b");
    // Children and attributes change owner here, so their parent pointers must follow; otherwise
    // they would still name a, which now holds b's empty content.
    b.Swap(a);
    EXPECT_EQ(a.GetName(), "b");
    EXPECT_EQ(a.GetFirstChild(), nullptr);
    EXPECT_EQ(a.GetFirstAttribute(), nullptr);
    EXPECT_EQ(b.GetName(), "a");
    EXPECT_EQ(b.GetValue(), "va");
    ASSERT_NE(b.FindChild("child"), nullptr);
    EXPECT_EQ(b.FindChild("child")->GetParent(), &b);
    EXPECT_EQ(b.FindAttribute("k")->GetParent(), &b);
}

TEST(XmlNode, ClearKeepsNameAndValue) {
    cXmlNode node("n");
    node.SetValue("v");
    node.AddAttribute("k");
    node.AddChildByPath("a\\b\\c");
    node.Clear();
    EXPECT_EQ(node.GetFirstChild(), nullptr);
    EXPECT_EQ(node.GetFirstAttribute(), nullptr);
    EXPECT_EQ(node.GetName(), "n");
    EXPECT_EQ(node.GetValue(), "v");
    // Adding after Clear shows that no pointer to a freed child is left behind, such as a
    // last-child link.
    node.AddChildByPath("again");
    EXPECT_EQ(ChildNames(node), std::vector<std::string>{"again"});
}

TEST(XmlAttributes, ReadValuesWithDefaults) {
    cXmlNode node("n");
    node.AddAttribute("s")->SetValue("text");
    node.AddAttribute("f")->SetValue(" 0.25");
    node.AddAttribute("word")->SetValue("abc");
    node.AddAttribute("color")->SetValue("255 128 7");
    node.AddAttribute("two")->SetValue("10 20");
    node.AddAttribute("vec")->SetValue("1.5 -2");
    node.AddAttribute("one")->SetValue("3.5");
    // Only the leading digits count, so this reads as 12.
    node.AddAttribute("i")->SetValue("12abc");

    EXPECT_EQ(GetXmlString(&node, "s", "d"), "text");
    EXPECT_EQ(GetXmlString(&node, "missing", "d"), "d");
    EXPECT_EQ(GetXmlString(nullptr, "s", "d"), "d");

    EXPECT_EQ(GetXmlFloat(&node, "f", 9.0f), 0.25f);
    EXPECT_EQ(GetXmlFloat(&node, "word", 9.0f), 0.0f) << "text that is no number reads 0";
    EXPECT_EQ(GetXmlFloat(&node, "missing", 9.0f), 9.0f);
    EXPECT_EQ(GetXmlFloat(nullptr, "f", 9.0f), 9.0f);

    const XmlColor fallback{1, 2, 3};
    EXPECT_EQ(GetXmlColor(&node, "color", fallback), (XmlColor{255, 128, 7}));
    EXPECT_EQ(GetXmlColor(&node, "two", fallback), (XmlColor{10, 20, 3}))
        << "a missing component keeps the default";
    // No component can be read, so all three keep their defaults, whereas GetXmlFloat turns the
    // same text into 0.
    EXPECT_EQ(GetXmlColor(&node, "word", fallback), fallback);
    EXPECT_EQ(GetXmlColor(nullptr, "color", fallback), fallback);

    const Vector2 fallback2{7.0f, 8.0f};
    const Vector2 vec = GetXmlVector2(&node, "vec", fallback2);
    EXPECT_EQ(vec.x, 1.5f);
    EXPECT_EQ(vec.y, -2.0f);
    const Vector2 one = GetXmlVector2(&node, "one", fallback2);
    EXPECT_EQ(one.x, 3.5f);
    EXPECT_EQ(one.y, 8.0f);
    EXPECT_EQ(GetXmlVector2(nullptr, "vec", fallback2).x, 7.0f);

    int32_t value = 5;
    EXPECT_EQ(XmlAttributeToInt(node.FindAttribute("i"), value), 12);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(XmlAttributeToInt(node.FindAttribute("word"), value), 0);
    // The calls above can write their result to value, so it is set again; without an attribute
    // the incoming 5 is returned.
    value = 5;
    EXPECT_EQ(XmlAttributeToInt(nullptr, value), 5);
}

namespace {

struct ElementLog {
    void OnElement(cXmlNode* node) { seen.push_back(node->GetName() + "=" + node->GetValue()); }
    void OnOther(cXmlNode* node) { seen.push_back("other " + node->GetName()); }
    std::vector<std::string> seen;
};

} // namespace

TEST(XmlElementHandlers, DispatchesEachRootChildToItsHandler) {
    cXmlDocument document("root");
    document.GetRoot().AddChildByPath("resource")->SetValue("1");
    document.GetRoot().AddChildByPath("unknown");
    document.GetRoot().AddChildByPath("resource")->SetValue("2");
    document.GetRoot().AddChildByPath("empty");

    ElementLog log;
    XmlElementHandlers handlers;
    // OnOther is replaced by the next line, so an entry beginning with other would show that the
    // first handler was still used.
    handlers.Register("resource", MakeDelegate(&log, &ElementLog::OnOther));
    handlers.Register("resource", MakeDelegate(&log, &ElementLog::OnElement)); // replaces
    // An empty handler must be skipped and not called; the child named unknown, for which nothing
    // is registered, is passed over as well.
    handlers.Register("empty", XmlElementHandlers::Handler());
    handlers.ProcessDocument(document);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"resource=1", "resource=2"}));
}
