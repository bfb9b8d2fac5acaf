// The engine's demo screen, for the end-to-end scripts that check the
// controls, the tooltips and the drawing of a form: the real program's
// start-up, its own screens set aside, and the form "gui\windows\demo" in
// their place. "next" changes the greeting, "quit" ends the program, and
// resting on "next" shows the tooltip form "gui\windows\demo_hint".
// Usage: demo_screen GAME_FOLDER
#include "Program.h"
#include "app/cApplication.h"
#include "core/cConfig.h"
#include "framework/cUserData.h"
#include "game/Game.h"
#include "gui/GUICursor.h"
#include "gui/GUIForm.h"
#include "gui/GUIFormResource.h"
#include "gui/GUISystem.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowManager.h"
#include "gui/HintManager.h"
#include "platform/Backend.h"
#include "resources/ResourceHandle.h"
#include <array>
#include <memory>
#include <string>

namespace {

constexpr std::array<const char*, 3> kGreetings = {"DEMO_GREETING_0", "DEMO_GREETING_1", "DEMO_GREETING_2"};

// Shows and hides at once.
class DemoHintForm : public GUIForm {
public:
    DemoHintForm(std::string name, GUIWindow* parent) : GUIForm(std::move(name), parent) { SetVisible(false); }
    void Show() override { SetVisible(true); }
    void Hide() override { SetVisible(false); }
};

class DemoScreen {
public:
    DemoScreen() {
        GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user");
        SetGameAside(*user);
        m_form.SetByName("gui\\windows\\demo");
        if (!m_form) return;
        m_screen = new GUIWindow("demo", user);
        m_form->CreateWindows(m_screen);
        // The paragraph flows over its three statics once all of them exist.
        if (GUIWindow* paragraph = m_screen->FindChild("para_1"); paragraph != nullptr)
            paragraph->SetProperty("text_id", "DEMO_PARAGRAPH");
        if (GUIWindow* story = m_screen->FindChild("story"); story != nullptr) story->SetAnimation("appear");
        if (GUIWindow* next = m_screen->FindChild("next"); next != nullptr)
            next->Subscribe("on_click", MakeDelegate(this, &DemoScreen::OnNext));
        if (GUIWindow* quit = m_screen->FindChild("quit"); quit != nullptr)
            quit->Subscribe("on_click", MakeDelegate(&DemoScreen::OnQuit));
        BuildHint(*user);
    }

    // The windows borrow the forms' models: they go first.
    ~DemoScreen() {
        delete m_hint;
        delete m_screen;
    }
    DemoScreen(const DemoScreen&) = delete;
    DemoScreen& operator=(const DemoScreen&) = delete;

    void Update(float frameTime) { m_hints.Update(frameTime); }

private:
    // No game state runs, every screen is hidden and gives up the input, and
    // the pointer the logo hid is back.
    static void SetGameAside(GUIWindow& user) {
        theGame::Instance()->SetState(nullptr);
        for (GUIWindow* child : user.GetChildren())
            if (dynamic_cast<GUIForm*>(child) != nullptr) child->SetVisible(false);
        user.SetActiveChild(nullptr);
        GUISystem::Instance()->GetCursor()->SetCursor("cursor");
    }
    void BuildHint(GUIWindow& user) {
        GUIWindow* next = m_screen->FindChild("next");
        m_hintForm.SetByName("gui\\windows\\demo_hint");
        if (!m_hintForm || next == nullptr) return;
        m_hint = new DemoHintForm("demo_hint", &user);
        m_hintForm->CreateWindows(m_hint);
        m_hints.Add(next, {MakeDelegate(this, &DemoScreen::OnHint), "DEMO_NEXT_HINT"});
    }
    void OnHint(sHintCallback& record) {
        if (GUIWindow* label = m_hint->FindChild("label"); label != nullptr)
            label->SetProperty("text_id", record.text);
        record.form = m_hint;
    }
    void OnNext(GUIWindow* /*button*/) {
        m_greeting = (m_greeting + 1) % kGreetings.size();
        if (GUIWindow* greeting = m_screen->FindChild("greeting"); greeting != nullptr)
            greeting->SetProperty("text_id", kGreetings[m_greeting]);
    }
    static void OnQuit(GUIWindow* /*button*/) { cApplication::Instance()->Quit(); }

    ResourceHandle<GUIFormResource> m_form;
    ResourceHandle<GUIFormResource> m_hintForm;
    GUIWindow* m_screen = nullptr; // "user"'s child
    GUIForm* m_hint = nullptr;     // "user"'s child after the screen, so drawn over it
    HintManager m_hints;
    size_t m_greeting = 0;
};

std::unique_ptr<DemoScreen> demo;

bool DemoFrame(float frameTime) {
    demo->Update(frameTime);
    return UpdateFrame(frameTime);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    platform::SelectBackend(platform::Backend::Sdl);
    cConfig::Instance()->SetProperty("exe_directory", argv[1]);
    if (!StartProgram()) return 1;
    demo = std::make_unique<DemoScreen>();
    cApplication::Instance()->Run(&DemoFrame, &RenderFrame);
    cUserData::Instance()->SaveAll();
    cConfig::Instance()->Save();
    demo.reset();
    return 0;
}
