/*
 * Follows GUI forms from their XML description or compiled bytes to a tree of FormNode, back to
 * bytes, and on to real windows. A form is a scene part followed by that tree, and the two are
 * accepted or refused together. A compiled form is read when a ResourceHandle loads it, so the
 * tests keep a handle before they look at the tree, and CreateWindows then builds windows from the
 * tree under a given parent. Expected trees are written out as nodes and compared whole.
 */
#include "SceneTestSupport.h"
#include "core/CheckedReader.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowFactory.h"
#include "resources/ResourceHandle.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>

namespace scene_test {
namespace {

constexpr const char* kForm = "gui\\a";

// The name inside is the text of kForm written out, so the two have to change together.
std::string Described(const std::string& body) {
    return "<resources><resource name=\"gui\\a\" type=\"form\">" + body + "</resource></resources>";
}

// The defaults let a leaf be written with just its type and name. Type comes first here, while the
// compiled form stores the name before the type.
FormNode Node(std::string type, std::string name, FormProperties properties = {},
              std::vector<FormNode> children = {}) {
    FormNode node;
    node.type = std::move(type);
    node.name = std::move(name);
    node.properties = std::move(properties);
    node.children = std::move(children);
    return node;
}

// Field by field from the compiled form's description: a scene part
// without models or shaders, then a root with one "button" that holds a
// "static" and has the property "alpha" twice.
Bytes HandLaidForm() {
    // The scene part is two counts, models and shaders. Each node is then its child count, the
    // children's whole records, and only after them its own properties, name and type. So the root
    // opens the tree with its count and closes it with the last line.
    Packed file;
    file.U32(0).U32(0);
    file.U32(1);                                                         // root: one child
    file.U32(1);                                                         // button: one child
    file.U32(0).U32(1).Str("text").Str("hi").Str("label").Str("static"); // the static
    file.U32(3).Str("alpha").Str("0,0").Str("alpha").Str("1,100").Str("model").Str("gui\\a\\m");
    file.Str("play").Str("button");
    file.U32(0).Str("").Str(""); // the root's properties, name and type
    return file.Body();
}

using FormDescription = SceneTest;

TEST_F(FormDescription, BuildsTheTreeOfEveryFormElementWithTheModelNamesPrefixed) {
    // Covers what the tree takes from the XML: the children of both "form" elements under one
    // unnamed root, nothing from "other", and a repeated attribute kept twice.
    auto& form = AddDescribed<GUIFormResource>("form", kForm, Described(R"(
        <models><model name="m"/></models>
        <form><window name="first" size="1 2" alignment="cc"><static model="m" helper="h" shader="s"/></window></form>
        <other><window name="ignored"/></other>
        <form><button name="second" toddler_model="t" inc_model="i" dec_model="d" alpha="0,0" alpha="1,100"/></form>)"));
    // The form's name is put before "model", "helper" and the three button models, so "m" becomes
    // "gui\a\m", but not before "shader". The name attribute becomes the node's name and is no
    // property. Properties are ordered by name, so "alignment" comes before "size" although it was
    // written after it.
    const FormNode expected =
        Node("", "", {},
             {Node("window", "first", {{"alignment", "cc"}, {"size", "1 2"}},
                   {Node("static", "", {{"helper", "gui\\a\\h"}, {"model", "gui\\a\\m"}, {"shader", "s"}})}),
              Node("button", "second",
                   {{"alpha", "0,0"},
                    {"alpha", "1,100"},
                    {"dec_model", "gui\\a\\d"},
                    {"inc_model", "gui\\a\\i"},
                    {"toddler_model", "gui\\a\\t"}})});
    EXPECT_EQ(form.GetRoot(), expected);
    EXPECT_EQ(form.GetModels().size(), 1u) << "the scene part is read too";
}

TEST_F(FormDescription, SavedAndLoadedTheTreeComesBackEqual) {
    auto& described = AddDescribed<GUIFormResource>("form", kForm, Described(R"(
        <form><window name="w" b="2" a="1"><button name="x" model="m" alpha="1" alpha="2"><static/></button>
              </window><static name="s" text="t"/></form>)"));
    auto& compiled = AddPacked<GUIFormResource>("form", "gui\\compiled", Saved(described));
    ResourceHandle<GUIFormResource> held("gui\\compiled");
    EXPECT_EQ(compiled.GetRoot(), described.GetRoot());
    // The prefix was added when the description was read and is stored in the bytes. Loading them
    // as "gui\compiled" neither adds it again nor changes it.
    EXPECT_EQ(compiled.GetRoot().children.at(0).children.at(0).properties.find("model")->second, "gui\\a\\m");
}

TEST_F(FormDescription, AnEmptyRootIsTwoZeroCountsAndTwoEmptyStrings) {
    auto& form = AddDescribed<GUIFormResource>("form", kForm, Described(""));
    // 8 bytes for the two scene counts, then 4 each for the root's child count, property count and
    // the lengths of its empty name and type.
    EXPECT_EQ(Saved(form), Bytes(8 + 16, 0)) << "no models, no shaders, then the root";
}

using CompiledForm = SceneTest;

TEST_F(CompiledForm, ReadsTheHandLaidTreeKeepingRepeatedNamesInOrder) {
    auto& form = AddPacked<GUIFormResource>("form", kForm, HandLaidForm());
    ResourceHandle<GUIFormResource> held(kForm);
    const FormNode expected =
        Node("", "", {},
             {Node("button", "play", {{"alpha", "0,0"}, {"alpha", "1,100"}, {"model", "gui\\a\\m"}},
                   {Node("static", "label", {{"text", "hi"}})})});
    EXPECT_EQ(form.GetRoot(), expected);
    EXPECT_EQ(Saved(form), HandLaidForm());
}

TEST_F(CompiledForm, AnArchivedFormOrSceneSavesItsDataAsTheyAreLoadedOrNot) {
    // An archive packed again from mounted archives holds what they held,
    // though nothing was loaded.
    AddModel("gui\\a\\m");
    // The source form only serves to make compiled bytes. The form under test is the one packed
    // from them.
    auto& described = AddDescribed<GUIFormResource>("form", "gui\\source", Described(R"(
        <models><model name="m"/></models><form><window name="w"/></form>)"));
    const Bytes form = Saved(described);
    auto& archived = AddPacked<GUIFormResource>("form", kForm, form);
    EXPECT_EQ(Saved(archived), form);
    {
        // The handle keeps the form loaded until the end of this block, so the three saves see it
        // before, during and after a load.
        ResourceHandle<GUIFormResource> held(kForm);
        EXPECT_EQ(Saved(archived), form);
    }
    EXPECT_EQ(Saved(archived), form) << "unloaded again";
    // A plain scene ends after its scene part and has no tree, here with no models and one shader.
    const Bytes scene = Packed().U32(0).U32(1).Str("s").Str("s").U32(0).Body();
    auto& packedScene = AddPacked<cSceneResource>("scene", "gui\\scene", scene);
    EXPECT_EQ(Saved(packedScene), scene);
}

TEST_F(CompiledForm, ReadsItsTreeAgainAfterAnUnloadWithTheSameResult) {
    auto& form = AddPacked<GUIFormResource>("form", kForm, HandLaidForm());
    FormNode first;
    {
        ResourceHandle<GUIFormResource> held(kForm);
        // Copied, so that the later comparisons do not look at the form's own tree twice.
        first = form.GetRoot();
    }
    EXPECT_EQ(form.GetRoot(), first) << "the tree stays over an unload";
    // The second load has to replace the tree that stayed. If it added to it, the root would end
    // up with two "button" children.
    ResourceHandle<GUIFormResource> again(kForm);
    EXPECT_EQ(form.GetRoot(), first);
}

// A chain of depth windows, each the only child of the one before.
Bytes NestedForm(int depth) {
    // All child counts come first, since each node's count stands before its only child and its
    // record after it. For a depth of 2 the counts are 1, 1, 0, followed by three equal records,
    // the innermost first. The root is one of them and not part of the depth.
    Packed file;
    file.U32(0).U32(0);
    for (int i = 0; i <= depth; ++i)
        file.U32(i < depth ? 1 : 0);
    for (int i = 0; i <= depth; ++i)
        file.U32(0).Str("").Str("window");
    return file.Body();
}

TEST_F(CompiledForm, ADamagedFormIsRefusedWithAnErrorEntryAndBuildsNothing) {
    // Each case spoils these good bytes in one place, so a refusal can be traced to that spot.
    // Offset 16, between the button's and the static's values, holds the static's child count of
    // 0.
    const Bytes good = HandLaidForm();
    // Offsets: the root's child count at 8, the button's at 12, the
    // static's property count at 20 and its first name's length at 24.
    const std::vector<Damaged> cases = {
        {"a child count of four thousand million", Patched(good, 8, 4000000000u)},
        {"a child count one too many", Patched(good, 12, 2)},
        {"a property count of four thousand million", Patched(good, 20, 4000000000u)},
        {"a property name longer than the data", Patched(good, 24, 100000)},
        {"cut inside the root's record", Bytes(good.begin(), good.end() - 1)},
        {"a scene part cut short", Bytes(good.begin(), good.begin() + 6)},
        {"nested 65 windows deep", NestedForm(65)},
    };
    AddModel("gui\\a\\m");
    // Neither part may be left half read: the root has to equal a new node, and the scene part has
    // to be empty too.
    ExpectRefused<GUIFormResource>("form", cases, [](const GUIFormResource& resource) {
        EXPECT_EQ(resource.GetRoot(), FormNode{});
        EXPECT_TRUE(resource.GetModels().empty());
    });
}

TEST_F(CompiledForm, SixtyFourWindowsDeepStillRead) {
    auto& form = AddPacked<GUIFormResource>("form", kForm, NestedForm(64));
    // The limit is on the depth below the root: 64 is read without a log line, while the 65 of the
    // test above is refused.
    StderrCapture log;
    ResourceHandle<GUIFormResource> held(kForm);
    EXPECT_EQ(log.Text(), "");
    int depth = 0;
    // Each node has at most one child here, so the steps from the root to the leaf are the depth.
    for (const FormNode* node = &form.GetRoot(); !node->children.empty(); node = &node->children[0])
        ++depth;
    EXPECT_EQ(depth, 64);
}

TEST_F(CompiledForm, ADamagedTreeAlsoRefusesTheScenePartBeforeIt) {
    AddModel("gui\\a\\m");
    auto& described = AddDescribed<GUIFormResource>("form", "gui\\source",
                                                    Described(R"(<models><model name="m"/></models>)"));
    Bytes bytes = Saved(described);
    // The root's type is empty, so the bytes end with its length of four zeros, and this cuts that
    // length in half. The scene part before it is whole.
    bytes.resize(bytes.size() - 2); // the root's type string cut
    auto& form = AddPacked<GUIFormResource>("form", kForm, bytes);
    StderrCapture log;
    ResourceHandle<GUIFormResource> held(kForm);
    EXPECT_NE(log.Text().find("are damaged"), std::string::npos);
    // The model could have been created from the scene part, which is valid by itself. It must not
    // exist, as nothing may stay from a form whose tree is refused.
    EXPECT_TRUE(form.GetInstances().empty());
    EXPECT_EQ(FindModel("gui\\a\\m"), nullptr);
}

TEST_F(CompiledForm, ItsModelsAreFoundWhileTheManagerHoldsItsLockForTheForm) {
    AddModel("gui\\a\\m");
    auto& described = AddDescribed<GUIFormResource>("form", "gui\\source",
                                                    Described(R"(<models><model name="m"/></models>)"));
    AddPacked<GUIFormResource>("form", kForm, Saved(described));
    // The handle loads the form under the manager's lock; the form takes
    // the lock again for each model file.
    ResourceHandle<GUIFormResource> held(kForm);
    ModelInstance* model = FindModel("gui\\a\\m");
    ASSERT_NE(model, nullptr);
    // Finding the instance is not enough: it must also have got its mesh from the model file,
    // which is the step that takes the lock a second time.
    EXPECT_NE(model->GetModel(), nullptr);
}

// Window type "spy": records every property a form sets on it, with the
// children it had then. "size" and "alignment" are its own, so the window's
// own setters are not run.
class SpyWindow : public GUIWindow {
public:
    // The number of children at the time of the call shows whether the subtree was already built
    // when the property was set.
    struct Call {
        std::string window, property, text;
        size_t children;
        bool operator==(const Call&) const = default;
    };
    // Shared by all spies, so that the order between windows can be checked as well. The fixture
    // clears it before each test.
    static inline std::vector<Call> calls;

    SpyWindow(std::string name, GUIWindow* parent) : GUIWindow(std::move(name), parent) {
        // Only these names have a recorder. Any other name, such as "plain" in a test below, never
        // shows up in the calls.
        for (const char* property : {"size", "alignment", "alpha", "first"}) {
            // The delegate keeps the recorder's address, so each one is allocated by itself.
            // Stored directly in the vector, the recorders would move when it grows.
            m_recorders.push_back(std::make_unique<Recorder>(Recorder{this, property}));
            GetProperties().BindString(property, DelegatePtr<std::string&>(),
                                       MakeDelegate(m_recorders.back().get(), &Recorder::Set));
        }
        m_built = true; // binding hands the earlier bindings' texts over: not the form's
    }
    // Has the form the factory calls to create a window of a registered type.
    static GUIWindow* Create(const std::string& name, GUIWindow* parent) {
        return new SpyWindow(name, parent);
    }

private:
    // The setter is handed the text alone, so one recorder for each property is needed to know
    // which property it was.
    struct Recorder {
        SpyWindow* owner;
        std::string property;
        void Set(const std::string& text) {
            if (owner->m_built)
                calls.push_back({owner->GetName(), property, text, owner->GetChildren().size()});
        }
    };
    std::vector<std::unique_ptr<Recorder>> m_recorders;
    bool m_built = false;
};

// GoogleTest finds this through the namespace of its argument and prints the calls readably when a
// comparison fails.
void PrintTo(const SpyWindow::Call& call, std::ostream* out) {
    *out << call.window << "." << call.property << "=" << call.text << " (" << call.children << " children)";
}

class CreateWindowsTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The factory is a single instance that outlives each test, so "spy" is registered again
        // every time and stays known afterwards.
        GUIWindowFactory::Instance()->Register("spy", &SpyWindow::Create);
        SpyWindow::calls.clear();
    }
    // The names of the parent's subtree, depth first, children in brackets.
    static std::string Tree(const GUIWindow& window) {
        // The parent itself is left out. A window "a" holding a button "b" gives "<window
        // a>[<button b>]", and a parent without children gives an empty string.
        std::string out;
        for (const GUIWindow* child : window.GetChildren()) {
            out += "<" + std::string(child->GetTypeName()) + " " + child->GetName() + ">";
            if (!child->GetChildren().empty()) out += "[" + Tree(*child) + "]";
        }
        return out;
    }
};

TEST_F(CreateWindowsTest, BuildsTheWindowsOfEveryFormElementAndSkipsUnknownTypesWithTheirSubtrees) {
    // "unknown" takes its inner window "lost" with it, though that one has a known type, and
    // "Window" with a capital is unknown as well.
    auto& form = AddDescribed<GUIFormResource>("form", kForm, Described(R"(
        <form><window name="a"><button name="b"/><unknown name="u"><window name="lost"/></unknown>
              <window/></window></form>
        <form><Window name="case"/><window name="c"/></form>)"));
    GUIWindow parent("parent", nullptr);
    form.CreateWindows(&parent);
    EXPECT_EQ(Tree(parent), "<window a>[<button b><window >]<window c>")
        << "no \"default\" name, type names compared exactly";
    // The first call gave the parent two children, "a" and "c", and the second adds two more
    // without touching them.
    form.CreateWindows(&parent);
    EXPECT_EQ(parent.GetChildren().size(), 4u) << "each call builds a new set";
}

TEST_F(CreateWindowsTest, SetsPropertiesInNameOrderOnceTheSubtreeExistsDeeperWindowsFirst) {
    // "outer" lists its properties against name order, so the expected order can only come from
    // sorting, not from the text.
    auto& form = AddDescribed<GUIFormResource>("form", kForm, Described(R"(
        <form><spy name="outer" size="1 1 1" first="x" alignment="cc">
                  <spy name="inner" alpha="0,0" alpha="1,100"/><spy name="sibling" first="y"/></spy>
              <spy name="last" first="z"/></form>)"));
    GUIWindow parent("parent", nullptr);
    form.CreateWindows(&parent);
    using Call = SpyWindow::Call;
    // Each window gets its properties after its children are complete: "outer" follows "inner" and
    // "sibling" and already counts 2 children. "last" waits for the whole of "outer", so siblings
    // are finished one after the other.
    EXPECT_EQ(SpyWindow::calls, (std::vector<Call>{{"inner", "alpha", "0,0", 0},
                                                   {"inner", "alpha", "1,100", 0},
                                                   {"sibling", "first", "y", 0},
                                                   {"outer", "alignment", "cc", 2},
                                                   {"outer", "first", "x", 2},
                                                   {"outer", "size", "1 1 1", 2},
                                                   {"last", "first", "z", 0}}));
}

TEST_F(CreateWindowsTest, ARepeatedCompiledPropertyReachesTheWindowTwiceAndTheSecondTextStays) {
    Packed file;
    file.U32(0).U32(0);
    // The root's child count, then the spy with no children and three properties, two of the same
    // name.
    file.U32(1).U32(0).U32(3).Str("first").Str("one").Str("first").Str("two").Str("plain").Str("text");
    file.Str("w").Str("spy").U32(0).Str("").Str("");
    auto& form = AddPacked<GUIFormResource>("form", kForm, file.Body());
    ResourceHandle<GUIFormResource> held(kForm);
    GUIWindow parent("parent", nullptr);
    form.CreateWindows(&parent);
    // Both texts arrive in the order of the file. Were the properties kept under unique names, one
    // of them would be lost before it reached the window.
    EXPECT_EQ(SpyWindow::calls,
              (std::vector<SpyWindow::Call>{{"w", "first", "one", 0}, {"w", "first", "two", 0}}));
    ASSERT_EQ(parent.GetChildren().size(), 1u);
    EXPECT_EQ(parent.GetChildren()[0]->GetProperty("plain"), "text")
        << "an unregistered name is a plain property";
}

TEST_F(CreateWindowsTest, AnEmptyRootCreatesNothing) {
    // The form has a scene element but no "form" element, so the root has no children. The root
    // itself never becomes a window.
    auto& form = AddDescribed<GUIFormResource>("form", kForm, Described("<models/>"));
    GUIWindow parent("parent", nullptr);
    form.CreateWindows(&parent);
    EXPECT_TRUE(parent.GetChildren().empty());
}

} // namespace
} // namespace scene_test
