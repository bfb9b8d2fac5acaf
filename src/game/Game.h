#pragma once
#include "core/Singletone.h"
#include "framework/GameBase.h"
#include "gui/GUIFormResource.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GameLogic;
class GameLogoWindow;
class GameState;
class GUIWindow;
class MainMenu;
class cResource;
struct ResourceDataSource;

// The game's object: its start-up builds the whole game around the
// framework. It holds the sounds and chip layouts that stay loaded, gives
// the user data the game's profiles and best scores, builds the window
// layers under "user" that the board and the panel draw into, makes the
// menu state with the main menu and the game-flow state, enters the menu and
// opens the logo over it.
class Game : public GameFramework::GameBase {
public:
    // The folder whose presence in the working folder selects the second logo.
    static constexpr const char* kSplashFolder = "splash";

    Game();
    // The states first, then the held resources.
    ~Game() override;

    void Init(int32_t unused) override;

    // The main menu's start: the start fade.
    void OnNewGame(GUIWindow* sender);
    // The start fade has run: the game flow takes over.
    void OnStartGame(GUIWindow* sender);

    [[nodiscard]] GameState* GetMenuState() const { return menu_state.get(); }
    [[nodiscard]] GameLogic* GetGameLogic() const { return logic_state.get(); }
    [[nodiscard]] MainMenu* GetMainMenu() const { return main_menu; }
    [[nodiscard]] GameLogoWindow* GetLogoWindow() const { return logo_window; }
    [[nodiscard]] const std::vector<ResourceHandle<cSoundResource>>& GetSounds() const { return sounds; }
    [[nodiscard]] const std::vector<ResourceHandle<GUIFormResource>>& GetChipLayouts() const {
        return chip_layouts;
    }

    // The names the start-up holds, in their order.
    [[nodiscard]] static const std::vector<std::string>& PreloadedSounds();
    [[nodiscard]] static const std::vector<std::string>& PreloadedLayouts();
    // The window layers in drawing order, each with its parent.
    [[nodiscard]] static const std::vector<std::pair<std::string, std::string>>& Layers();

private:
    void HoldResources();
    void OpenLogo();

    std::vector<ResourceHandle<GUIFormResource>> chip_layouts;
    std::vector<ResourceHandle<cSoundResource>> sounds;
    std::unique_ptr<GameState> menu_state;
    std::unique_ptr<GameLogic> logic_state;
    MainMenu* main_menu = nullptr;          // a window of the tree
    GameLogoWindow* logo_window = nullptr;  // a window of the tree
};

// The one running game, made when the program first asks for it.
class theGame : public Game, public Singletone<theGame> {};

// The creators of the game's own window and resource types.
[[nodiscard]] GUIWindow* CreateShopButton(const std::string& name, GUIWindow* parent);
[[nodiscard]] cResource* CreateLevelResource(const std::string& name, const ResourceDataSource& source);
