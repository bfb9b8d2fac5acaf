/*
 * Constructing a Game runs the whole start-up through Init, whose steps depend on their order: the
 * framework base, the held resources, the user data, the window layers, the two states and finally
 * the logo. Afterwards control returns through two events of the main menu: one makes the menu
 * begin its start, the other switches to the game-flow state. The tables at the top feed the
 * start-up, and the two functions at the end create a window type and a resource type of the game.
 */
#include "game/Game.h"
#include "board/LevelResource.h"
#include "board/ParticleManager.h"
#include "core/Directory.h"
#include "framework/GameLogoWindow.h"
#include "framework/GameState.h"
#include "framework/cUserData.h"
#include "game/GameLogic.h"
#include "game/MainMenu.h"
#include "game/ShopButton.h"
#include "game/profile/GameProfileCreator.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowFactory.h"
#include "gui/GUIWindowManager.h"
#include "resources/cResourceManager.h"
#include <algorithm>

namespace {

constexpr const char* kMainLogo = "gui\\windows\\logo_window\\logo_window_main";
constexpr const char* kPortalLogo = "gui\\windows\\logo_window\\logo_window_portal";

} // namespace

const std::vector<std::string>& Game::PreloadedSounds() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {"audio\\music\\game_theme_1", "audio\\music\\game_theme_2",
                                         "audio\\music\\game_theme_3", "audio\\music\\menu",
                                         "audio\\music\\comics",       "audio\\music\\shop"};
        std::vector<std::string> game = {"chip_ice_destroy", "chip_score", "chip_score_key", "chip_select",
                                         "chip_swap", "chip_tough_destroy", "chip_unswap", "coin_finish",
                                         "coin_start", "combo"};
        for (int i = 1; i <= 8; ++i) game.push_back("combo_" + std::to_string(i));
        for (const char* name :
             {"crystal_finish", "crystal_start", "level_complete", "level_lose", "level_start", "mana",
              "no_more_moves", "powerup_discard", "powerup_linear", "powerup_simple", "time_ending",
              "totem_destroy", "totem_discard", "totem_explosion", "totem_ready_0", "totem_ready_1",
              "totem_ready_2", "totem_reshuffle", "totem_swap"})
            game.emplace_back(name);
        // The music names above are full paths already; these short ones get their folder here, so
        // "combo_3" becomes "audio\game\combo_3".
        for (const std::string& name : game) list.push_back("audio\\game\\" + name);
        return list;
    }();
    return names;
}

const std::vector<std::string>& Game::PreloadedLayouts() {
    static const std::vector<std::string> names = {
        "chips\\chips",          "chips\\chips_discard",          "chips\\chips_ice_explosive",
        "chips\\chips_key_double_explosive", "chips\\chips_keys_glow", "chips\\chips_simple_explosive",
        "chips\\chips_tough_explosive",      "chips\\chips_keys_flare", "chips\\chip_linear",
        "chips\\chips_2"};
    return names;
}

const std::vector<std::pair<std::string, std::string>>& Game::Layers() {
    // A parent has to stand before its children, because Init creates the layers in this order and
    // looks each parent up by name. The nine layers under "game_logic_window" would find no parent
    // if it came later.
    static const std::vector<std::pair<std::string, std::string>> layers = {
        {"game_logic_window", "user"},
        {"background_window", "game_logic_window"},
        {"connection_window", "game_logic_window"},
        {"cell_window", "game_logic_window"},
        {"dust_window", "game_logic_window"},
        {"chip_window", "game_logic_window"},
        {"hint_window", "game_logic_window"},
        {"explosion_window", "game_logic_window"},
        {"selector_window", "game_logic_window"},
        {"text_window", "game_logic_window"},
        {"game_panel_window", "user"},
        {"game_panel_items_window", "user"},
        {"particles_window", "user"},
        {"blow_out_window", "user"},
    };
    return layers;
}

Game::Game() {
    // A virtual call made in a constructor runs this class's Init, even when a derived class
    // overrides it. The members are already initialised by then, but the derived part is not.
    Init(0);
}

Game::~Game() {
    // The game-flow state was made with a pointer to the menu state, so it goes before it. The
    // resource handles are let go only after both states.
    logic_state.reset();
    menu_state.reset();
    sounds.clear();
    chip_layouts.clear();
}

void Game::Init(int32_t unused) {
    GameBase::Init(unused); // the language, its fonts and texts, before any screen reads them
    HoldResources();
    // After the text table: new best-score tables name their holders from it.
    cUserData::Instance()->SetCreator(std::make_unique<GameProfileCreator>(GetUserDataFolder()));

    GUIWindowManager& windows = *GUIWindowManager::Instance();
    for (const auto& [name, parentName] : Layers()) {
        // A missing parent is logged by the manager; a layer without one would
        // belong to nobody, so it is left out.
        GUIWindow* parent = windows.GetWindow(parentName);
        // Registering at once lets the later entries of the table find this layer as their parent.
        if (parent != nullptr) windows.Register(new GUIWindow(name, parent));
    }
    if (!ParticleManager::Exists()) ParticleManager::CreateInstance();

    GameStateOwner owner;
    owner.SetGame(this);
    menu_state = std::make_unique<GameWindowState>(owner, nullptr);
    // Takes the bare pointer of the menu state, which therefore has to be made first and outlive
    // this one.
    logic_state = std::make_unique<GameLogic>(owner, menu_state.get());
    if (!menu_state->IsReady()) {
        auto* menu = new MainMenu(menu_state.get());
        // The menu gets its link to the game flow and both its handlers before it is attached, so
        // the state receives it fully set up.
        menu->game_logic = logic_state.get();
        menu->Subscribe("on_new_game", MakeDelegate(this, &Game::OnNewGame));
        menu->Subscribe("on_start_game", MakeDelegate(this, &Game::OnStartGame));
        main_menu = menu;
        menu_state->Attach(menu);
    }
    SetState(menu_state.get());
    OpenLogo();
}

void Game::HoldResources() {
    // Each handle is made in its place in the list and then named. The lists keep the handles
    // until the destructor clears them.
    for (const std::string& name : PreloadedSounds()) sounds.emplace_back().SetByName(name);
    for (const std::string& name : PreloadedLayouts()) chip_layouts.emplace_back().SetByName(name);
}

void Game::OpenLogo() {
    // Only a folder counts: a file of that name leaves the main logo.
    const DirectoryListing listing(kSplashFolder);
    const auto& folders = listing.GetFolders();
    const bool splash = std::find(folders.begin(), folders.end(), kSplashFolder) != folders.end();
    if (splash) cResourceManager::Instance()->GetPack(kSplashFolder);
    logo_window = new GameLogoWindow("logo_window", splash ? kPortalLogo : kMainLogo);
    logo_window->Show();
    logo_window->MoveToFront(false);
}

void Game::OnNewGame(GUIWindow* /*sender*/) {
    // Changes no state yet: the menu stays current until it sends "on_start_game". The pointer is
    // null when Init found the menu state ready and so made no menu.
    if (main_menu != nullptr) main_menu->BeginStartGame();
}

void Game::OnStartGame(GUIWindow* /*sender*/) {
    SetState(logic_state.get());
}

GUIWindow* CreateShopButton(const std::string& name, GUIWindow* parent) {
    return CreateWindowOf<ShopButton>(name, parent);
}

cResource* CreateLevelResource(const std::string& name, const ResourceDataSource& source) {
    // Hands out a bare new object, which the caller has to take charge of.
    return new LevelResource(name, source);
}
