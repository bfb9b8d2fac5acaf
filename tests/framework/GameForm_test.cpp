/*
 * Runs forms through their phases and checks the order of the phases, which input gets through and
 * how children are found. The forms have no layout: where they are opened, it is on an empty
 * resource handle, and test models on child windows supply the animations. The headless clock
 * moves 50 ms a step, so the phases can be listed exactly as numbers: 1 hidden, 2 appearing, 3
 * working, 4 disappearing. An invisible form does not step, so Show has to come before the steps.
 */
#include "FormTestSupport.h"
#include <gtest/gtest.h>

namespace {

using framework_test::FormTest;

// The phases after each step, starting from Show at the frame time of a
// step; Hide before the step hideAt (never when negative).
std::vector<int32_t> Timeline(GameForm& form, int frames, int hideAt) {
    std::vector<int32_t> phases;
    // Show already runs an update of the phase's animation, so the clock is moved first to give
    // that update a full 50 ms as well.
    FormTest::Tick();
    form.Show();
    for (int frame = 0; frame < frames; ++frame) {
        if (frame == hideAt) form.Hide();
        FormTest::Step(form);
        phases.push_back(form.GetTransition());
    }
    return phases;
}

class GameFormTest : public FormTest {};

TEST_F(GameFormTest, PhasesWithAndWithoutAnimations) {
    struct Case {
        std::vector<std::string> animations;
        int hideAt;
        std::vector<int32_t> expected;
    };
    // At 0.05 s a frame an animation of 0.28 s ends in its sixth step.
    // Starting a phase's animation takes two at once: the window's own
    // update as the animation is set, then the form's.
    const Case cases[] = {
        {{}, 7, {2, 3, 3, 3, 3, 3, 3, 4, 1, 1, 1, 1, 1, 1}},
        {{"appear"}, 7, {2, 2, 2, 3, 3, 3, 3, 4, 1, 1, 1, 1, 1, 1}},
        // Working ends by itself; the Hide finds the form hidden and leaves it in phase 4.
        {{"working"}, 7, {2, 3, 3, 3, 3, 4, 1, 4, 4, 4, 4, 4, 4, 4}},
        {{"disappear"}, 7, {2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 1, 1, 1, 1}},
        {{"appear", "working", "disappear"}, -1, {2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 1, 1, 1}},
    };
    // In the "appear" row the start in Show uses two updates and steps 0 to 2 bring them to five,
    // so step 3 ends the animation: 2, 2, 2, 3. In the "disappear" row Hide comes before step 7,
    // and the same count gives 4 in steps 7 to 9 and 1 in step 10.
    for (const Case& c : cases) {
        auto* form = new GameForm("form", root.get());
        AddAnimations(*form, c.animations, 0.28f);
        form->Open(ResourceHandle<GUIFormResource>());
        EXPECT_EQ(form->GetTransition(), GameForm::kHidden);
        EXPECT_EQ(Timeline(*form, 14, c.hideAt), c.expected) << testing::PrintToString(c.animations);
        delete form;
    }
}

TEST_F(GameFormTest, ShowWhileAppearingAndHideWhileHidden) {
    auto* form = new GameForm("form", root.get());
    AddAnimations(*form, {"appear"}, 0.3f);
    form->Open(ResourceHandle<GUIFormResource>());
    form->Hide();
    EXPECT_EQ(form->GetTransition(), GameForm::kDisappear);
    EXPECT_FALSE(form->IsVisible());
    Step(*form);
    EXPECT_EQ(form->GetTransition(), GameForm::kDisappear) << "an invisible form does not step";

    form->Show();
    form->SetInputBlocked(true);
    // All that matters here is a pointer that is not null: the null read back after the second
    // Show proves that the request was cleared.
    form->RequestState(reinterpret_cast<GameState*>(form));
    form->Show();
    EXPECT_FALSE(form->IsInputBlocked());
    EXPECT_EQ(form->GetRequestedState(), nullptr);
    EXPECT_EQ(form->GetTransition(), GameForm::kAppear);
}

// Takes every input offered.
class Greedy : public GUIWindow {
public:
    using GUIWindow::GUIWindow;
    bool HandleInput() override { return true; }
};

TEST_F(GameFormTest, InputOnlyWhileWorkingVisibleAndFree) {
    auto* form = new GameForm("form", root.get());
    new Greedy("child", form);
    form->Open(ResourceHandle<GUIFormResource>());
    struct Case {
        int32_t phase;
        bool blocked;
        bool visible;
        bool taken;
    };
    // The greedy child takes whatever reaches it, so the result depends on the form alone. The
    // first row meets all three conditions and each later row breaks exactly one.
    const Case cases[] = {
        {3, false, true, true},  {3, true, true, false},  {3, false, false, false},
        {2, false, true, false}, {4, false, true, false}, {1, false, true, false},
    };
    for (const Case& c : cases) {
        form->SetTransition(c.phase);
        form->SetVisible(c.visible);
        form->SetInputBlocked(c.blocked);
        EXPECT_EQ(form->HandleInput(), c.taken) << c.phase << c.blocked << c.visible;
    }
}

TEST_F(GameFormTest, ChildHelpers) {
    auto* form = new GameForm("form", root.get());
    // There is no item_3, so a search from 1 stops before item_4. The value "coins" below shows
    // that an object has to match whole and not just by its beginning.
    for (const char* name : {"item_1", "item_2", "item_4", "other"})
        new GUIWindow(name, form);
    form->FindChild("item_2")->SetProperty("object", "coin");
    form->FindChild("other")->SetProperty("object", "coin");
    form->FindChild("item_4")->SetProperty("object", "coins");

    std::vector<GUIWindow*> found{form};
    form->FindNumberedChildren("item", found, 1);
    EXPECT_EQ(found, (std::vector<GUIWindow*>{form, form->FindChild("item_1"), form->FindChild("item_2")}))
        << "appended, up to the gap";
    found.clear();
    form->FindNumberedChildren("item", found, 0);
    EXPECT_TRUE(found.empty()) << "the first one missing";
    form->FindChildrenByObject(found, "coin");
    EXPECT_EQ(found, (std::vector<GUIWindow*>{form->FindChild("item_2"), form->FindChild("other")}));

    int clicks = 0;
    struct Counter {
        int* count;
        void On(GUIWindow* /*sender*/) { ++*count; }
    } counter{&clicks};
    form->ConnectChildEvent("missing", "on_click", MakeDelegate(&counter, &Counter::On));
    EXPECT_EQ(clicks, 0);
}

TEST_F(GameFormTest, ANullParentIsUserAndTakeFocusClimbs) {
    GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user");
    ASSERT_NE(user, nullptr);
    auto* form = new GameForm("form", nullptr);
    EXPECT_EQ(form->GetParent(), user);
    form->TakeFocus();
    EXPECT_EQ(user->GetActiveChild(), form);
    EXPECT_EQ(user->GetParent()->GetActiveChild(), user);
    // This form hangs under "user" and not under the fixture's root, so resetting root in TearDown
    // would not remove it.
    delete form;
}

} // namespace
