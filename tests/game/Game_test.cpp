/*
 * Builds the game's top object through MakeGame and checks what stands right after its
 * construction and how the screens follow one another. Each test first starts the resource data,
 * from the sample or from a hand-written logo layout, because MakeGame builds the Game on data
 * already started. Most tests look at the window tree, the preloaded resources or the logo without
 * running a frame. The last one runs frames until a condition holds and follows the state from the
 * menu to the flow and back.
 */
#include "GameTestSupport.h"
#include "core/Directory.h"
#include "framework/GameLogoWindow.h"
#include "framework/GameState.h"
#include "game/GameLogic.h"
#include "game/MainMenu.h"
#include "gui/GUIWindowManager.h"
#include "support/StderrCapture.h"
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using game_test::GameTest;

// The index of the window in its parent's child list, where a later child is drawn over an earlier
// one. The window must have a parent. One missing from the list would give the list's size.
size_t PlaceAmongSiblings(const GUIWindow& window) {
    const auto& siblings = window.GetParent()->GetChildren();
    return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), &window) - siblings.begin());
}

TEST_F(GameTest, TheLayersStandByNameInDrawingOrderBeforeAnyScreen) {
    StartSample();
    MakeGame();
    GUIWindowManager& windows = *GUIWindowManager::Instance();
    ASSERT_EQ(Game::Layers().size(), 14u);
    // Keyed by the parent's name, since only layers under the same parent have an order between
    // them.
    std::map<std::string, size_t> lastPlace;
    for (const auto& [name, parent] : Game::Layers()) {
        GUIWindow* layer = windows.GetWindow(name);
        ASSERT_NE(layer, nullptr) << name;
        ASSERT_NE(layer->GetParent(), nullptr) << name;
        EXPECT_EQ(layer->GetParent()->GetName(), parent) << name;
        const size_t place = PlaceAmongSiblings(*layer);
        // The first layer met under a parent has nothing to compare with. Asking count first keeps
        // operator[] from adding a zero that would look like a real place.
        if (lastPlace.count(parent) != 0) {
            EXPECT_GT(place, lastPlace[parent]) << name << " drawn out of order";
        }
        lastPlace[parent] = place;
    }
    EXPECT_EQ(PlaceAmongSiblings(*windows.GetWindow("game_logic_window")), 0u) << "made before any screen";
    EXPECT_LT(PlaceAmongSiblings(*windows.GetWindow("blow_out_window")), PlaceAmongSiblings(*game->GetMainMenu()));
}

TEST_F(GameTest, TheSampleHoldsEveryPreloadedSoundAndLayout) {
    StartSample();
    // The capture must stand before MakeGame, because the messages about missing resources are
    // written while the Game is built.
    StderrCapture log;
    MakeGame();
    const std::string text = log.Text();
    ASSERT_EQ(Game::PreloadedSounds().size(), 43u);
    ASSERT_EQ(Game::PreloadedLayouts().size(), 10u);
    // One index reads both the names and the loaded sounds, so the two lists must keep the same
    // order.
    for (size_t i = 0; i < Game::PreloadedSounds().size(); ++i) {
        const std::string& name = Game::PreloadedSounds()[i];
        EXPECT_EQ(text.find("Resource:" + name + " not found"), std::string::npos) << name;
        EXPECT_TRUE(game->GetSounds()[i]) << name;
    }
    for (size_t i = 0; i < Game::PreloadedLayouts().size(); ++i) {
        const std::string& name = Game::PreloadedLayouts()[i];
        EXPECT_EQ(text.find("Resource:" + name + " not found"), std::string::npos) << name;
        EXPECT_TRUE(game->GetChipLayouts()[i]) << name;
    }
}

TEST_F(GameTest, AfterTheStartTheMenuStateIsCurrentAndTheLogoIsDrawnOverTheMenu) {
    StartSample();
    MakeGame({u"Ann"});
    EXPECT_EQ(game->GetState(), game->GetMenuState());
    GameLogoWindow* logo = game->GetLogoWindow();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetName(), "logo_window");
    EXPECT_TRUE(logo->IsVisible());
    EXPECT_EQ(User().GetChildren().back(), logo);
    EXPECT_TRUE(game->GetMainMenu()->IsVisible());
    EXPECT_EQ(game->GetMainMenu()->game_logic, game->GetGameLogic());
}

// A logo layout whose one window names the layout it came from.
std::string Logo(const std::string& name, const std::string& mark) {
    // The mark becomes the name of the form's only window, so finding a child of that name in the
    // logo window tells which layout was loaded.
    return "<resources><resource name=\"gui\\windows\\logo_window\\" + name +
           "\" type=\"form\"><models><model name=\"m\" quad=\"0 0 10 10\"/></models><form><window name=\"" + mark +
           "\" model=\"m\"/></form></resource></resources>";
}

struct SplashCase {
    const char* what;
    int splash; // 0 none, 1 a folder, 2 a file
    const char* mark;
};

class SplashTest : public GameTest, public ::testing::WithParamInterface<SplashCase> {};

// The portal layout is only in the folder "splash", so it can only be found
// when that folder is mounted.
TEST_P(SplashTest, AFolderSplashMountsItselfAndSelectsThePortalLogo) {
    StartWith({{"logo.resource", Logo("logo_window_main", "main_mark")}});
    const std::filesystem::path splash = std::filesystem::path(GetWorkingDirectory()) / "splash";
    // Clears what an interrupted run may have left, or the case without a splash would find the
    // folder of another case.
    std::filesystem::remove_all(splash);
    if (GetParam().splash == 1) {
        std::filesystem::create_directories(splash);
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before MakeGame reads it.
        std::ofstream(splash / "logo.resource") << "<?xml version=\"1.0\"?>\n"
                                                << Logo("logo_window_portal", "portal_mark");
    } else if (GetParam().splash == 2) {
        std::ofstream(splash) << "not a folder";
    }
    // No frame runs between this and the checks, so the splash must already be in place when the
    // Game is built.
    MakeGame();
    ASSERT_NE(game->GetLogoWindow(), nullptr);
    EXPECT_NE(game->GetLogoWindow()->FindChild(GetParam().mark), nullptr) << GetParam().what;
    std::filesystem::remove_all(splash);
}

INSTANTIATE_TEST_SUITE_P(Logos, SplashTest,
                         ::testing::Values(SplashCase{"no splash", 0, "main_mark"},
                                           SplashCase{"a folder splash", 1, "portal_mark"},
                                           SplashCase{"a file splash", 2, "main_mark"}));

// Frames until the test holds, at most ten seconds of the game.
template <class Test, class Frame> bool FramesUntil(Test test, Frame frame) {
    // A test that holds at once runs no frame. It is asked again after the loop, so a condition
    // met only by the 200th frame still counts.
    for (int i = 0; i < 200 && !test(); ++i)
        frame();
    return test();
}

TEST_F(GameTest, TheStartFadesOverToTheFlowAndTheMapsBackButtonReturnsToTheMenu) {
    StartSample();
    MakeGame({u"Ann"});
    MainMenu& menu = *game->GetMainMenu();
    const auto frame = [this] { GameFrame(); };
    ASSERT_TRUE(FramesUntil([&] { return !game->GetLogoWindow()->IsVisible(); }, frame));
    ASSERT_TRUE(FramesUntil([&] { return menu.GetTransition() == GameForm::kWorking; }, frame));

    Click(*menu.FindChild("start_game_btn"));
    EXPECT_TRUE(menu.IsStarting());
    EXPECT_TRUE(menu.IsInputBlocked());
    EXPECT_TRUE(menu.GetFade()->IsVisible());
    ASSERT_TRUE(FramesUntil([&] { return game->GetState() == game->GetGameLogic(); }, frame));
    // A wait of its own, because the state may change while the menu and its fade are still on the
    // screen.
    ASSERT_TRUE(FramesUntil([&] { return !menu.IsVisible() && !menu.GetFade()->IsVisible(); }, frame));

    GameLogic& logic = *game->GetGameLogic();
    logic.SetMode(7); // the map's back button
    ASSERT_TRUE(FramesUntil([&] { return game->GetState() == game->GetMenuState(); }, frame));
    ASSERT_TRUE(FramesUntil([&] { return menu.GetTransition() == GameForm::kWorking; }, frame));
    // Some frames beyond the menu's entrance, so that a fade still running out is gone before it
    // is looked at.
    GameFrames(20);
    EXPECT_FALSE(menu.IsStarting());
    EXPECT_FALSE(menu.GetFade()->IsVisible());
    ASSERT_NE(logic.GetFadeForm(), nullptr);
    EXPECT_FALSE(logic.GetFadeForm()->IsVisible()) << "the flow's fade stays over the menu";
}

} // namespace
