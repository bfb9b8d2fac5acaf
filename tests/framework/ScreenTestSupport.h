#pragma once
// Screens as the game runs them: the headless program up to the GUI system
// and the sound system, in a working folder whose "data" and "localization"
// packs are mounted, the English texts current. The folder is the built
// game's own, or a private one holding the layouts a test writes.
#include "app/cTimerManager.h"
#include "core/Directory.h"
#include "core/Singletone.h"
#include "framework/GameForm.h"
#include "gui/GUISystem.h"
#include "gui/GUITextResource.h"
#include "gui/GUITextTable.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowManager.h"
#include "input/InputManager.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/HeadlessInput.h"
#include "render/RenderManagerTestSupport.h"
#include "render/model/ModelInstance.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include "sound/cSoundResource.h"
#include "sound/cSoundSystem.h"
#include "support/ProcessFolder.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace screen_test {

class ScreenTest : public render_test::RenderManagerTest {
protected:
    static constexpr uint32_t kFrameMs = 50;

    void TearDown() override {
        Stop();
        if (!m_previous.empty()) SetWorkingDirectory(m_previous);
        RenderManagerTest::TearDown();
    }

    // A new run in the built game's folder.
    void StartSample(const char* language = "en") { Start(GAME_DIR, language); }
    // A new run in a private folder whose "data" pack holds these files
    // (path in the pack -> text), each a description file.
    void StartWith(const std::map<std::string, std::string>& files) {
        std::filesystem::remove_all(m_folder.Path() / "data");
        for (const auto& [path, text] : files) {
            const std::filesystem::path file = m_folder.Path() / "data" / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << "<?xml version=\"1.0\"?>\n" << text;
        }
        Start(m_folder.Path().string(), "en");
    }
    // A description file of one form resource of that name and body.
    static std::string Form(const std::string& name, const std::string& body) {
        return "<resources><resource name=\"" + name + "\" type=\"form\">" + body + "</resource></resources>";
    }

    // The window "user", the parent of every screen.
    static GUIWindow& User() { return *GUIWindowManager::Instance()->GetWindow("user"); }

    // One frame: the clock, the input, the GUI system's pass (input and updates).
    static void Frame(uint32_t milliseconds = kFrameMs) {
        platform::headless::AdvanceClock(milliseconds);
        cTimerManager::Instance()->UpdateFrameTime();
        InputManager::Instance()->Update(0.0f);
        GUISystem::Instance()->Update();
    }
    // The mouse at a GUI point, the left button down or up, for one frame.
    static void MouseFrame(const Vector3& point, bool down) {
        platform::headless::SetCursorPos(static_cast<int32_t>(point.x),
                                         static_cast<int32_t>(767.0f - point.y));
        platform::headless::SetMouseButton(0, down);
        Frame();
    }
    // A player's click in the middle of the window's model.
    static void Click(GUIWindow& window) {
        ASSERT_NE(window.GetVisual().GetModel(), nullptr) << window.GetName();
        const Vector3 centre = window.GetVisual().GetModel()->bounds.GetCenter();
        MouseFrame(centre, false);
        MouseFrame(centre, true);
        MouseFrame(centre, false);
    }
    // Frames until the screen works (at most two seconds).
    static void FramesUntilWorking(GameForm& form) {
        for (int i = 0; i < 40 && form.GetTransition() != GameForm::kWorking; ++i)
            Frame();
        ASSERT_EQ(form.GetTransition(), GameForm::kWorking);
    }
    // Disappearing, or hidden already: a layout whose "disappear" holds no
    // frame ends the phase where it starts.
    [[nodiscard]] static bool IsLeaving(const GameForm& form) {
        return form.GetTransition() == GameForm::kDisappear || form.GetTransition() == GameForm::kHidden;
    }

    // Types of the game's own resources, known before the packs are mounted.
    virtual void RegisterResourceTypes() {}

private:
    void Start(const std::string& folder, const char* language) {
        Stop();
        if (m_previous.empty()) m_previous = GetWorkingDirectory();
        ASSERT_TRUE(SetWorkingDirectory(folder));
        StartWindowed(1024, 768);
        cSoundSystem::Instance();
        cSoundResource::RegisterType();
        RegisterResourceTypes();
        cTimerManager::Instance()->UpdateFrameTime();
        InputManager::Instance()->Init(false);
        GUISystem& gui = *GUISystem::Instance();
        gui.Init();
        gui.SetScreenSize(1024.0f, 768.0f);
        cResourceManager::Instance()->GetPack("data");
        cResourceManager::Instance()->GetPack("localization");
        gui.GetTextTable()->SetResource(ResourceHandle<GUITextResource>(language));
        m_started = true;
    }
    // The screens go before their layouts and the singletons.
    void Stop() {
        if (!m_started) return;
        m_started = false;
        if (GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user"); user != nullptr)
            while (!user->GetChildren().empty())
                delete user->GetChildren().front();
        GUISystem::Instance()->GetTextTable()->SetResource({});
        SingletoneBase::DestroyAll();
    }

    ProcessFolder m_folder{"screen_test"};
    std::string m_previous;
    bool m_started = false;
};

} // namespace screen_test
