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

    // Hidden in the wrong order, the last one hidden restores what it saved.
    a->Show();
    b->Show();
    a->Hide();
    EXPECT_EQ(root->GetActiveChild(), screen);
    b->Hide();
    EXPECT_EQ(root->GetActiveChild(), a);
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

} // namespace
