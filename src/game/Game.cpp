#include "game/Game.h"
#include "app/cApplication.h"
#include "gui/GUIFont.h"
#include "gui/GUIFontResource.h"
#include "gui/GUISystem.h"
#include "gui/GUITextResource.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowManager.h"
#include <array>
#include <string>

namespace {

constexpr const char* kDemoForm = "gui\\windows\\demo";
// By font id.
constexpr std::array<const char*, 3> kFonts = {"fonts\\regular", "fonts\\bold", "fonts\\capitals"};
constexpr std::array<const char*, 3> kGreetings = {"DEMO_GREETING_0", "DEMO_GREETING_1", "DEMO_GREETING_2"};

} // namespace

theGame::theGame() {
    GUISystem& gui = *GUISystem::Instance();
    gui.SetScreenSize(1024.0f, 768.0f);
    gui.GetTextTable()->SetResource(ResourceHandle<GUITextResource>("en"));
    for (size_t id = 0; id < kFonts.size(); ++id)
        gui.GetFontTable()->SetFont(
            static_cast<uint32_t>(id),
            cSharedPtr<GUIFont>(new GUIFont(ResourceHandle<GUIFontResource>(kFonts[id]))));

    m_form.SetByName(kDemoForm);
    GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user");
    if (!m_form || user == nullptr) return;
    m_screen = new GUIWindow("demo", user);
    m_form->CreateWindows(m_screen);
    // The paragraph flows over its three statics once all of them exist.
    if (GUIWindow* paragraph = m_screen->FindChild("para_1"); paragraph != nullptr)
        paragraph->SetProperty("text_id", "DEMO_PARAGRAPH");
    if (GUIWindow* next = m_screen->FindChild("next"); next != nullptr)
        next->Subscribe("on_click", MakeDelegate(this, &theGame::OnNext));
    if (GUIWindow* quit = m_screen->FindChild("quit"); quit != nullptr)
        quit->Subscribe("on_click", MakeDelegate(&theGame::OnQuit));
}

theGame::~theGame() {
    delete m_screen;
    m_screen = nullptr;
    m_form.Release();
}

void theGame::Update(float /*frameTime*/) {}

void theGame::OnNext(GUIWindow* /*button*/) {
    m_greeting = (m_greeting + 1) % kGreetings.size();
    if (GUIWindow* greeting = m_screen->FindChild("greeting"); greeting != nullptr)
        greeting->SetProperty("text_id", kGreetings[m_greeting]);
}

void theGame::OnQuit(GUIWindow* /*button*/) {
    cApplication::Instance()->Quit();
}
