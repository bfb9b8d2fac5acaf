#include "FormTestSupport.h"
#include "framework/GameMenuBase.h"
#include <gtest/gtest.h>

namespace {

using framework_test::FormTest;

class GameMenuBaseTest : public FormTest {};

TEST_F(GameMenuBaseTest, FocusComesBackInOrder) {
    auto* screen = new GUIWindow("screen", root.get());
    auto* a = new GameMenuBase("a", root.get());
    auto* b = new GameMenuBase("b", root.get());
    root->SetActiveChild(screen);

    a->Show();
    EXPECT_EQ(root->GetActiveChild(), a);
    EXPECT_EQ(a->GetActiveChild(), a) << "its own active child";
    b->Show();
    EXPECT_EQ(root->GetActiveChild(), b);
    b->Hide();
    EXPECT_EQ(root->GetActiveChild(), a);
    a->Hide();
    EXPECT_EQ(root->GetActiveChild(), screen);

    // Hidden in the wrong order (a logo ending under the exit question), the
    // one on top keeps the input and then gives back what the first had.
    a->Show();
    b->Show();
    a->Hide();
    EXPECT_EQ(root->GetActiveChild(), b);
    b->Hide();
    EXPECT_EQ(root->GetActiveChild(), screen);
}

TEST_F(GameMenuBaseTest, HideGivesBackOnlyWhatIsStillThere) {
    auto* screen = new GUIWindow("screen", root.get());
    auto* menu = new GameMenuBase("menu", root.get());
    auto* other = new GameMenuBase("other", root.get());

    menu->Hide();
    EXPECT_EQ(root->GetActiveChild(), nullptr) << "no Show, no focus change";

    root->SetActiveChild(screen);
    menu->Show();
    delete screen; // a mini-game or a comic page gone meanwhile
    menu->Hide();
    EXPECT_EQ(root->GetActiveChild(), nullptr) << "the chain is cleared, nothing dangles";

    menu->Show(); // while no window had the focus
    other->Show();
    other->Hide();
    menu->Hide();
    EXPECT_EQ(root->GetActiveChild(), nullptr);

    other->Show();
    menu->Show(); // saves "other"
    menu->Hide();
    root->SetActiveChild(other);
    auto* box = new GameMenuBase("box", root.get());
    box->Show();
    menu->Hide(); // a second Hide without a Show
    EXPECT_EQ(root->GetActiveChild(), box) << "the box shown since keeps the input";
}

class FadedTest : public FormTest {};

TEST_F(FadedTest, BothFadeInAndOut) {
    auto* window = new GameFadedWindow("window", root.get());
    auto* menu = new GameFadedMenu("menu", root.get());
    for (GameForm* form : {static_cast<GameForm*>(window), static_cast<GameForm*>(menu)}) {
        form->Open(ResourceHandle<GUIFormResource>());
        form->Show();
        EXPECT_FLOAT_EQ(form->GetAlpha(), 0.0f) << form->GetName() << " transparent from Show on";
        int steps = 0;
        while (form->GetTransition() == GameForm::kAppear && steps < 40) {
            Step(*form);
            ++steps;
            if (form->GetTransition() == GameForm::kAppear) {
                EXPECT_LE(form->GetAlpha(), 1.0f);
            }
        }
        EXPECT_NEAR(steps, 11, 1) << form->GetName() << ": 0.5 s and one frame";
        if (form == window)
            EXPECT_FLOAT_EQ(form->GetAlpha(), 1.0f);
        else
            EXPECT_GT(form->GetAlpha(), 0.85f) << "the menu keeps the last alpha of its fade";
        form->Hide();
        EXPECT_FLOAT_EQ(form->GetAlpha(), 1.0f);
        steps = 0;
        while (form->GetTransition() == GameForm::kDisappear && steps < 40) {
            Step(*form);
            ++steps;
        }
        EXPECT_NEAR(steps, 11, 1) << form->GetName();
        EXPECT_FALSE(form->IsVisible());
    }
}

// "working" lasts 2 s, far longer than the fade: where it was started shows
// in how far it has come when the form begins to work.
TEST_F(FadedTest, WorkingRunsThroughTheFadeInOnlyWithoutAppear) {
    struct Case {
        bool menu;
        bool appear;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.menu ? "menu" : "window") +
                     (c.appear ? " with appear" : " without appear"));
        GameForm* form = c.menu ? static_cast<GameForm*>(new GameFadedMenu("menu", root.get()))
                                : static_cast<GameForm*>(new GameFadedWindow("window", root.get()));
        ModelInstance& model = AddAnimations(
            *form, c.appear ? std::vector<std::string>{"appear"} : std::vector<std::string>{}, 0.3f);
        model.animation.AddSequence("working", Sequence{2.0f, false, 0, 9});
        form->Open(ResourceHandle<GUIFormResource>());
        form->Show();
        EXPECT_EQ(model.animation.GetSequenceName() == "working", !c.appear)
            << "from the first frame of the fade";
        int steps = 0;
        while (form->GetTransition() == GameForm::kAppear && steps < 40) {
            Step(*form);
            ++steps;
        }
        ASSERT_EQ(form->GetTransition(), GameForm::kWorking);
        EXPECT_EQ(model.animation.GetSequenceName(), "working");
        EXPECT_TRUE(model.animation.IsPlaying());
        // 4.5 frames a second: about 2.5 frames after the fade, half a frame
        // after a start (which steps it twice).
        if (c.appear)
            EXPECT_LT(model.animation.GetPosition(), 1.0f) << "started as working began";
        else
            EXPECT_GT(model.animation.GetPosition(), 2.0f) << "not started again as working began";
        delete form;
    }
}

} // namespace
