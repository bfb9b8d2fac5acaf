/*
 * Checks the rules of the window tree on small trees built by hand: placing, colours, child order,
 * events, input capture, deletion, the name registry and loading from XML. A window joins the tree
 * by being constructed with a parent, and the order of construction is the order in which passes
 * visit siblings. SpyWindow appends its update and input calls to a vector owned by the test, so a
 * whole pass can be compared with an expected list. Its stored actions change the tree from inside
 * a running pass, which is where the deletion and reordering rules matter.
 */
#include "core/cMemoryStream.h"
#include "core/cXmlDocument.h"
#include "core/cXmlNode.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowFactory.h"
#include "gui/GUIWindowManager.h"
#include "support/HeadlessTest.h"
#include "support/StderrCapture.h"
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using GUIWindowTree = HeadlessTest;

// Rewinds after writing, because the position would otherwise stand at the end and a reader would
// find nothing left to read.
cMemoryStream StreamOf(std::string_view bytes) {
    cMemoryStream stream;
    stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    stream.Seek(0, cStream::SeekBegin);
    return stream;
}

// A window that logs its calls and can run an action from within them.
class SpyWindow : public GUIWindow {
public:
    // The log is borrowed and may be null, in which case nothing is recorded. A log that is given
    // has to outlive every call on the window.
    SpyWindow(std::string name, GUIWindow* parent, std::vector<std::string>* log, bool takesInput = false)
        : GUIWindow(std::move(name), parent), m_log(log), m_takesInput(takesInput) {}

    // The call is logged before the action runs, since afterwards the window may no longer exist.
    bool Update() override {
        Record("update");
        if (onUpdate) {
            // Moved into a local so that the callable survives its own run: if the action deletes
            // this window, the member onUpdate is destroyed with it. For the same reason nothing
            // after the call may touch a member.
            auto action = std::move(onUpdate);
            action(); // may delete this window
            return true;
        }
        return GUIWindow::Update();
    }
    // Works like Update, but reports the input as not taken once an action has run, so a test can
    // tell a pass that was cut short from one in which a later window took the input.
    bool HandleInput() override {
        Record("input");
        if (onInput) {
            auto action = std::move(onInput);
            action();
            return false;
        }
        // A window made with takesInput answers at once and never reaches the base class.
        return m_takesInput || GUIWindow::HandleInput();
    }
    std::function<void()> onUpdate;
    std::function<void()> onInput;

private:
    void Record(const char* call) {
        if (m_log != nullptr) m_log->push_back(GetName() + " " + call);
    }
    // Not owned; several spies of one test share the same vector, which gives their calls a common
    // order.
    std::vector<std::string>* m_log;
    bool m_takesInput;
};

// The first letter places the child across and the second places it up, with y growing upwards.
// For a 100 x 50 parent and a 20 x 10 child, "r" gives 100 - 20 = 80, "t" gives 50 - 10 = 40, and
// "c" gives half of either: 40 across, 20 up. "l" and "b" give 0.
TEST_F(GUIWindowTree, AlignmentPlacesAChildInItsParentsArea) {
    const struct {
        const char* alignment;
        float x, y;
    } cases[] = {
        {"lt", 0.0f, 40.0f}, {"cc", 40.0f, 20.0f}, {"rb", 80.0f, 0.0f},
        {"lc", 0.0f, 20.0f}, {"rt", 80.0f, 40.0f}, {"cb", 40.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        GUIWindow parent("parent", nullptr);
        parent.SetSize({100.0f, 50.0f, 1.0f});
        auto* child = new GUIWindow("child", &parent);
        child->SetSize({20.0f, 10.0f, 1.0f});
        child->SetAlignment(c.alignment);
        EXPECT_FLOAT_EQ(child->GetAlignmentOffset().x, c.x);
        EXPECT_FLOAT_EQ(child->GetAlignmentOffset().y, c.y);
        EXPECT_FLOAT_EQ(child->GetAlignmentOffset().z, 0.0f);
    }
    // The same size and a non-zero alignment, but no parent whose area could supply an offset.
    GUIWindow root("root", nullptr);
    root.SetSize({20.0f, 10.0f, 1.0f});
    root.SetAlignment("rt");
    EXPECT_FLOAT_EQ(root.GetAlignmentOffset().x, 0.0f) << "a root ignores alignment";
    EXPECT_FLOAT_EQ(root.GetAlignmentOffset().y, 0.0f);
}

// Elements 12, 13 and 14 of a matrix hold its translation. The transforms here are pure
// translations, so the expected values are plain sums of the root's, the child's and the "rt"
// offset of (80, 40).
TEST_F(GUIWindowTree, WorldMatricesAddTheOffsetToTheLocalAndParentTransforms) {
    GUIWindow root("root", nullptr);
    root.SetSize({100.0f, 50.0f, 1.0f});
    root.SetLocalMatrix(Matrix4::Translation(5.0f, 6.0f, 0.0f));
    auto* child = new GUIWindow("child", &root);
    child->SetSize({20.0f, 10.0f, 1.0f});
    child->SetAlignment("rt");
    child->SetLocalMatrix(Matrix4::Translation(1.0f, 2.0f, 3.0f));
    // Its parent ends up at x 86, so a world x still at 0 after the update shows that the pass did
    // not enter it.
    auto* hidden = new GUIWindow("hidden", child);
    hidden->SetVisible(false);

    root.UpdateWorldMatrix();
    EXPECT_FLOAT_EQ(child->GetWorldMatrix()[12], 5.0f + 1.0f + 80.0f);
    EXPECT_FLOAT_EQ(child->GetWorldMatrix()[13], 6.0f + 2.0f + 40.0f);
    EXPECT_FLOAT_EQ(child->GetWorldMatrix()[14], 3.0f);
    EXPECT_FLOAT_EQ(hidden->GetWorldMatrix()[12], 0.0f) << "hidden subtrees keep their last world matrices";

    // Setting a world matrix keeps the window there through the next update,
    // but for the offset, which the update adds again.
    child->SetWorldMatrix(Matrix4::Translation(50.0f, 60.0f, 0.0f));
    // The new local x is the wanted world x less the parent's, 50 - 5 = 45; the alignment offset
    // is not taken off. The next update therefore gives 5 + 45 + 80 = 130, and for y 6 + 54 + 40 =
    // 100.
    EXPECT_FLOAT_EQ(child->GetLocalMatrix()[12], 45.0f);
    root.UpdateWorldMatrix();
    EXPECT_FLOAT_EQ(child->GetWorldMatrix()[12], 50.0f + 80.0f);
    EXPECT_FLOAT_EQ(child->GetWorldMatrix()[13], 60.0f + 40.0f);
}

// In each channel of the table at least one of the two colours is 1, so the expected value is
// simply the other one. The child's colour is set first, and the parent's then has to limit what
// the child shows while GetColor still returns what the child was given.
TEST_F(GUIWindowTree, AColourLimitsTheChildrenWithoutChangingTheirOwn) {
    const struct {
        const char* why;
        Color given, child, shown;
    } cases[] = {
        {"half alpha over a red child", {1, 1, 1, 0.5f}, {1, 0, 0, 1}, {1, 0, 0, 0.5f}},
        {"a dark parent", {0.2f, 0.4f, 0.6f, 1}, {1, 1, 1, 0.8f}, {0.2f, 0.4f, 0.6f, 0.8f}},
        {"brighter than the child", {1, 1, 1, 1}, {0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        GUIWindow parent("parent", nullptr);
        auto* child = new GUIWindow("child", &parent);
        // Never given a colour itself, so a lowered alpha can only have come from above. In the
        // second case the 0.8 is the child's own alpha, handed on, as the parent's is 1.
        auto* grandchild = new GUIWindow("grandchild", child);
        child->SetColor(c.child, true);
        parent.SetColor(c.given, true);
        EXPECT_FLOAT_EQ(parent.GetColor().a, c.given.a);
        const Color shown = child->GetVisual().GetColor();
        EXPECT_FLOAT_EQ(shown.r, c.shown.r);
        EXPECT_FLOAT_EQ(shown.g, c.shown.g);
        EXPECT_FLOAT_EQ(shown.b, c.shown.b);
        EXPECT_FLOAT_EQ(shown.a, c.shown.a);
        EXPECT_FLOAT_EQ(child->GetColor().r, c.child.r) << "the child's own colour stays";
        EXPECT_FLOAT_EQ(child->GetColor().a, c.child.a);
        EXPECT_FLOAT_EQ(grandchild->GetVisual().GetColor().a, c.shown.a) << "the limit passes on down";
    }
}

// The argument true moves a window to the start of its parent's list and false to the end.
// Starting from "abc", the calls give abc, cab, abc and bac.
TEST_F(GUIWindowTree, MoveToFrontReordersOnlyWhenThePlaceChanges) {
    GUIWindow parent("parent", nullptr);
    auto* a = new GUIWindow("a", &parent);
    auto* b = new GUIWindow("b", &parent);
    auto* c = new GUIWindow("c", &parent);
    // Reads the order from the tree at each call, so the same lambda serves before and after a
    // move.
    const auto names = [&parent] {
        std::string out;
        for (const GUIWindow* child : parent.GetChildren())
            out += child->GetName();
        return out;
    };
    std::vector<std::string> log;
    // The spy sits under "a", the first child, so its action asks for a reorder while the parent's
    // pass is still at "a". If that counted as a change, the pass would end and "after" would be
    // missing from the log.
    auto* spy = new SpyWindow("spy", a, &log);
    spy->onUpdate = [a] { a->MoveToFront(true); }; // already first: no change, the pass goes on
    auto* after = new SpyWindow("after", &parent, &log);
    parent.Update();
    EXPECT_EQ(log, (std::vector<std::string>{"spy update", "after update"}));
    // Taken out of the tree so that the names below are those of a, b and c alone.
    after->SetParent(nullptr);
    delete after;

    c->MoveToFront(false);
    EXPECT_EQ(names(), "abc");
    c->MoveToFront(true);
    EXPECT_EQ(names(), "cab");
    c->MoveToFront(false);
    EXPECT_EQ(names(), "abc");
    b->SetProperty("move_to_front", "true");
    EXPECT_EQ(names(), "bac");
}

// Covers duplicate names, depth and case: the earlier of two equal names wins, a grandchild is not
// found, and "Twin" does not match "twin".
TEST_F(GUIWindowTree, FindChildLooksAtDirectChildrenOnly) {
    GUIWindow parent("parent", nullptr);
    auto* first = new GUIWindow("twin", &parent);
    new GUIWindow("twin", &parent);
    auto* middle = new GUIWindow("middle", &parent);
    new GUIWindow("grandchild", middle);
    EXPECT_EQ(parent.FindChild("twin"), first) << "the first match";
    EXPECT_EQ(parent.FindChild("grandchild"), nullptr);
    EXPECT_EQ(parent.FindChild("Twin"), nullptr);
}

TEST_F(GUIWindowTree, OnlyDeclaredEventsTakeADelegate) {
    // Offers declaring and raising an event as public calls for the test.
    class Control : public GUIWindow {
    public:
        using GUIWindow::GUIWindow;
        void Declare() { DeclareEvent("on_click"); }
        void Click() { RaiseEvent("on_click"); }
    };
    // Static because the delegate is made from a plain function pointer: the lambda can capture
    // nothing, yet it may use variables of static storage.
    static int clicks = 0;
    static GUIWindow* sender = nullptr;
    // Reset by hand, since a static keeps its value if the test runs again in the same process.
    clicks = 0;
    const auto count = MakeDelegate(+[](GUIWindow* window) {
        ++clicks;
        sender = window;
    });
    Control control("control", nullptr);
    // This subscription is dropped, not kept for later: even after Declare the second click still
    // counts 0, and only subscribing again brings the count to 1.
    control.Subscribe("on_click", count);
    control.Click();
    EXPECT_EQ(clicks, 0) << "an event never declared ignores the subscription";
    control.Declare();
    control.Click();
    EXPECT_EQ(clicks, 0) << "a declared event starts with an empty delegate";
    control.Subscribe("on_click", count);
    control.Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, &control);
}

// Setting the active child on the panel also makes the panel active in the root, so input follows
// root, panel, button. The sibling would take any input offered to it, so the false result and the
// single log entry both show that it was not asked.
TEST_F(GUIWindowTree, CaptureRunsUpTheChainAndTakesTheInputAlone) {
    std::vector<std::string> log;
    GUIWindow root("root", nullptr);
    auto* first = new SpyWindow("first", &root, &log);
    auto* panel = new GUIWindow("panel", &root);
    auto* button = new SpyWindow("button", panel, &log);
    new SpyWindow("sibling", panel, &log, true);

    button->SetActiveChild(nullptr);
    panel->SetActiveChild(button);
    EXPECT_EQ(root.GetActiveChild(), panel);
    EXPECT_EQ(panel->GetActiveChild(), button);

    EXPECT_FALSE(root.HandleInput()) << "what the capturing window leaves is offered to no one else";
    EXPECT_EQ(log, (std::vector<std::string>{"button input"}));

    // The root still follows its chain to the panel and does not ask "first". Only the panel,
    // whose active child is disabled, turns to its other children, and there the sibling takes the
    // input.
    button->SetEnabled(false);
    log.clear();
    EXPECT_TRUE(root.HandleInput()) << "a disabled capture is passed over by its parent alone";
    EXPECT_EQ(log, (std::vector<std::string>{"sibling input"}));

    panel->SetActiveChild(nullptr);
    EXPECT_EQ(root.GetActiveChild(), nullptr);
    EXPECT_EQ(first->GetActiveChild(), nullptr);
}

// No link of the chain may keep pointing to a deleted window. The first half deletes the capturing
// window itself, the second a window between it and the root; in both, each surviving ancestor
// must end with no active child.
TEST_F(GUIWindowTree, DeletingTheCapturingWindowClearsTheChain) {
    GUIWindow root("root", nullptr);
    auto* screen = new GUIWindow("screen", &root);
    auto* panel = new GUIWindow("panel", screen);
    auto* button = new GUIWindow("button", panel);
    panel->SetActiveChild(button);
    ASSERT_EQ(root.GetActiveChild(), screen);
    delete button;
    EXPECT_EQ(panel->GetActiveChild(), nullptr);
    EXPECT_EQ(screen->GetActiveChild(), nullptr);
    EXPECT_EQ(root.GetActiveChild(), nullptr);
    EXPECT_FALSE(root.HandleInput());

    auto* dialog = new GUIWindow("dialog", screen);
    auto* field = new GUIWindow("field", dialog);
    dialog->SetActiveChild(field);
    delete dialog; // an ancestor of the capture goes
    EXPECT_EQ(screen->GetActiveChild(), nullptr);
    EXPECT_EQ(root.GetActiveChild(), nullptr);
}

// Deleting a child changes the list that the parent is walking, so the parent has to stop there.
// Three children start and the killer is visited first; afterwards one call is logged and two
// children remain, whichever window was deleted.
TEST_F(GUIWindowTree, AChildThatDeletesWindowsEndsThePassOverItsParent) {
    const struct {
        const char* why;
        bool input;
        bool deleteSelf;
    } cases[] = {
        {"update, deletes itself", false, true},
        {"update, deletes its next sibling", false, false},
        {"input, deletes itself", true, true},
        {"input, deletes its next sibling", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::string> log;
        GUIWindow root("root", nullptr);
        auto* killer = new SpyWindow("killer", &root, &log);
        // Takes input if asked, so a pass that went on after the killer deleted itself would
        // return true.
        auto* next = new SpyWindow("next", &root, &log, true);
        new SpyWindow("last", &root, &log);
        // Captures the loop's case by reference, which holds because the action runs within the
        // same iteration.
        const std::function<void()> action = [killer, next, &c] {
            if (c.deleteSelf)
                delete killer;
            else
                delete next;
        };
        if (c.input) {
            killer->onInput = action;
            EXPECT_FALSE(root.HandleInput());
        } else {
            killer->onUpdate = action;
            // An update pass that was cut short still reports true.
            EXPECT_TRUE(root.Update());
        }
        EXPECT_EQ(log.size(), 1u) << "the pass stops at the change";
        EXPECT_EQ(root.GetChildren().size(), 2u);
    }
}

// A hidden window gets neither call, a disabled one is updated but gets no input. Both would take
// input if asked, so the false result confirms that they were passed over.
TEST_F(GUIWindowTree, HiddenAndDisabledChildrenAreServedAsTheirFlagsSay) {
    std::vector<std::string> log;
    GUIWindow root("root", nullptr);
    auto* hidden = new SpyWindow("hidden", &root, &log, true);
    auto* disabled = new SpyWindow("disabled", &root, &log, true);
    new SpyWindow("plain", &root, &log);
    hidden->SetVisible(false);
    disabled->SetEnabled(false);
    root.Update();
    EXPECT_FALSE(root.HandleInput());
    EXPECT_EQ(log, (std::vector<std::string>{"disabled update", "plain update", "plain input"}));
}

// Deleting a window may remove the registry entry of its name only if that entry points to this
// very window. Otherwise deleting "first" would make "second" impossible to find.
TEST_F(GUIWindowTree, ADeletedWindowLeavesTheRegistryWhenItsEntryIsItself) {
    GUIWindow* root = GUIWindowManager::Instance()->GetWindow("root");
    ASSERT_NE(root, nullptr);
    auto* first = new GUIWindow("screen", root);
    auto* second = new GUIWindow("screen", root);
    GUIWindowManager::Instance()->Register(first);
    GUIWindowManager::Instance()->Register(second);
    EXPECT_EQ(GUIWindowManager::Instance()->GetWindow("screen"), second)
        << "a later window replaces the entry";
    EXPECT_EQ(root->GetChildren().size(), 2u) << "and the first stays in the tree";
    delete first;
    EXPECT_EQ(GUIWindowManager::Instance()->GetWindow("screen"), second);
    delete second;
    // Catches the message that looking up a missing window writes to stderr, keeping it out of the
    // test output.
    const StderrCapture log;
    EXPECT_EQ(GUIWindowManager::Instance()->GetWindow("screen"), nullptr);
}

TEST_F(GUIWindowTree, AnUnknownWindowIsLoggedWithTheManagersPlace) {
    StderrCapture log;
    EXPECT_EQ(GUIWindowManager::Instance()->GetWindow("missing"), nullptr);
    const std::string text = log.Text();
    EXPECT_NE(text.find("GUIWindowManager: window missing not found "), std::string::npos) << text;
    EXPECT_NE(text.find("GUIWindowManager"), std::string::npos);
}

// Children are built and aligned before the parent's own attributes are applied, and attributes
// without a special meaning stay readable as properties.
TEST_F(GUIWindowTree, LoadBuildsTheChildrenBeforeTheParentsOwnProperties) {
    cMemoryStream stream = StreamOf("<layout size=\"200 100 0\" extra=\"kept\">"
                                    "<window name=\"panel\" size=\"50 20 0\" alignment=\"rt\">"
                                    "<window size=\"5 5 0\"/></window>"
                                    "<Window name=\"skipped\"/><unknown name=\"skipped\"/>"
                                    "<window name=\"second\"/></layout>");
    cXmlDocument document;
    ASSERT_TRUE(document.Load(stream));
    GUIWindow root("root", nullptr);
    root.Load(document.GetRoot());
    ASSERT_EQ(root.GetChildren().size(), 2u) << "type names are case-sensitive; unknown types are skipped";
    GUIWindow* panel = root.GetChildren()[0];
    EXPECT_EQ(panel->GetName(), "panel");
    EXPECT_EQ(root.GetChildren()[1]->GetName(), "second");
    ASSERT_EQ(panel->GetChildren().size(), 1u);
    EXPECT_EQ(panel->GetChildren()[0]->GetName(), "default");
    // The root's width was still 1, so the offset is 1 - 50 = -49. Had the root's size been
    // applied first, it would be 200 - 50 = 150.
    EXPECT_FLOAT_EQ(panel->GetAlignmentOffset().x, 1.0f - 50.0f)
        << "the panel aligned while the root still had its first size";
    EXPECT_FLOAT_EQ(root.GetSize().x, 200.0f);
    EXPECT_EQ(root.GetProperty("extra"), "kept");
    // The name given to the constructor is not a property; only an attribute that was read becomes
    // one, as the panel shows.
    EXPECT_EQ(root.GetProperty("name"), "") << "the root element has no name attribute";
    EXPECT_EQ(panel->GetProperty("name"), "panel");
}

} // namespace
