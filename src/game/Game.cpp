#include "game/Game.h"
#include "app/cApplication.h"
#include "core/cLog.h"
#include "framework/GameState.h"
#include "framework/cUserData.h"
#include "game/GameLogic.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include "gui/GUIForm.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowManager.h"
#include <array>
#include <string>

namespace {

constexpr const char* kDemoForm = "gui\\windows\\demo";
constexpr const char* kHintForm = "gui\\windows\\demo_hint";
constexpr std::array<const char*, 3> kGreetings = {"DEMO_GREETING_0", "DEMO_GREETING_1", "DEMO_GREETING_2"};

struct Layer {
    const char* name;
    const char* parent;
};

// In drawing order: a window drawn later covers the ones before it.
constexpr Layer kLayers[] = {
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

void BuildLayers() {
    GUIWindowManager& windows = *GUIWindowManager::Instance();
    for (const Layer& layer : kLayers) {
        // A missing parent is logged by the manager; a layer without one would
        // belong to nobody, so it is left out.
        GUIWindow* parent = windows.GetWindow(layer.parent);
        if (parent != nullptr) windows.Register(new GUIWindow(layer.name, parent));
    }
}

// Stands in for the game's own forms until they exist: no appear or
// disappear phase, it shows and hides at once.
class DemoHintForm : public GUIForm {
public:
    DemoHintForm(std::string name, GUIWindow* parent) : GUIForm(std::move(name), parent) {
        SetVisible(false);
    }
    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }
};

} // namespace

theGame::theGame() {
    BuildLayers(); // before any screen
    Init(0);       // the language, its fonts and texts, before any screen reads them
    // After the text table: new best-score tables name their holders from it.
    cUserData::Instance()->SetCreator(std::make_unique<GameProfileCreator>(GetUserDataFolder()));

    GameStateOwner owner;
    owner.SetGame(this);
    m_menuState = std::make_unique<GameWindowState>(owner, nullptr);
    m_logic = std::make_unique<GameLogic>(owner, m_menuState.get());
    if (Profile::GetCurrent() != nullptr) {
        SetState(m_logic.get());
        return;
    }
    LOG_MESSAGE("No profile is current; the game stays in the menu");
    SetState(m_menuState.get());
    BuildDemo();
}

// The demo takes the menu's place; the game flow never shows it, so it never
// takes the game's clicks.
void theGame::BuildDemo() {
    m_form.SetByName(kDemoForm);
    GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user");
    if (!m_form || user == nullptr) return;
    m_screen = new GUIWindow("demo", user);
    m_form->CreateWindows(m_screen);
    // The paragraph flows over its three statics once all of them exist.
    if (GUIWindow* paragraph = m_screen->FindChild("para_1"); paragraph != nullptr)
        paragraph->SetProperty("text_id", "DEMO_PARAGRAPH");
    // The justified story grows in with its box.
    if (GUIWindow* story = m_screen->FindChild("story"); story != nullptr) story->SetAnimation("appear");
    if (GUIWindow* next = m_screen->FindChild("next"); next != nullptr)
        next->Subscribe("on_click", MakeDelegate(this, &theGame::OnNext));
    if (GUIWindow* quit = m_screen->FindChild("quit"); quit != nullptr)
        quit->Subscribe("on_click", MakeDelegate(&theGame::OnQuit));
    BuildHint(user);
}

void theGame::BuildHint(GUIWindow* user) {
    GUIWindow* next = m_screen->FindChild("next");
    m_hintForm.SetByName(kHintForm);
    if (!m_hintForm || next == nullptr) return;
    m_hint = new DemoHintForm("demo_hint", user);
    m_hintForm->CreateWindows(m_hint);
    m_hints.Add(next, {MakeDelegate(this, &theGame::OnHint), "DEMO_NEXT_HINT"});
}

theGame::~theGame() {
    delete m_hint;
    m_hint = nullptr;
    delete m_screen;
    m_screen = nullptr;
    m_hintForm.Release();
    m_form.Release();
}

void theGame::Update(float frameTime) {
    m_hints.Update(frameTime);
    GameBase::Update(frameTime);
}

void theGame::OnHint(sHintCallback& record) {
    if (GUIWindow* label = m_hint->FindChild("label"); label != nullptr)
        label->SetProperty("text_id", record.text);
    record.form = m_hint;
}

void theGame::OnNext(GUIWindow* /*button*/) {
    m_greeting = (m_greeting + 1) % kGreetings.size();
    if (GUIWindow* greeting = m_screen->FindChild("greeting"); greeting != nullptr)
        greeting->SetProperty("text_id", kGreetings[m_greeting]);
}

void theGame::OnQuit(GUIWindow* /*button*/) {
    cApplication::Instance()->Quit();
}
