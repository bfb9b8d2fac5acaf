#pragma once
// The framework's menus as the game runs them: the sample data, the user
// data in a folder of its own with profiles that carry no body, and a menu
// state stepped with every frame.
#include "ScreenTestSupport.h"
#include "framework/GameEnterName.h"
#include "framework/GameMenuBase.h"
#include "framework/GameState.h"
#include "framework/ProfileCreator.h"
#include "framework/cUserData.h"
#include "gui/GUIEditBox.h"
#include "render/model/Mesh.h"
#include "render/model/ModelFile.h"
#include "render/model/ModelInstance.h"
#include "render/model/cModelRef.h"
#include "support/ProcessFolder.h"
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace menu_test {

class TestProfiles final : public ProfileCreator {
public:
    explicit TestProfiles(std::string folder) : ProfileCreator(std::move(folder), "TPLF", 1) {}
    std::unique_ptr<ProfileBase> CreateProfile() override { return std::make_unique<ProfileBase>("TPRF", 1); }
    std::unique_ptr<TopScore> CreateTopScore() override { return std::make_unique<TopScore>(); }
};

class MenuTest : public screen_test::ScreenTest {
protected:
    void TearDown() override {
        DropScreens();
        ScreenTest::TearDown();
    }

    // The sample data and the user data of this test, with these profiles.
    void StartMenus(std::initializer_list<const char16_t*> names = {}, const char* language = "en") {
        DropScreens();
        StartSample(language);
        UseProfiles(names);
    }
    // Profiles in a new folder of the test; the first name given is selected.
    void UseProfiles(std::initializer_list<const char16_t*> names) {
        const std::filesystem::path folder = m_users.Path() / std::to_string(++m_runs);
        std::filesystem::create_directories(folder);
        cUserData::Instance()->SetCreator(std::make_unique<TestProfiles>(folder.string()));
        for (const char16_t* name : names)
            Profiles().Create(name);
        if (names.size() != 0) Profiles().Select(*names.begin());
    }
    static cProfileManager& Profiles() { return *cUserData::Instance()->profiles; }
    static std::u16string CurrentName() {
        return Profiles().current != nullptr ? Profiles().current->name : u"(none)";
    }
    static std::vector<std::u16string> Names() {
        std::vector<std::u16string> names;
        for (const auto& entry : Profiles().profile_list)
            names.push_back(entry.first);
        return names;
    }

    // One frame of the program: the GUI pass, then the menu state.
    void MenuFrame() {
        Frame();
        menuState.Update(static_cast<float>(kFrameMs) / 1000.0f);
    }
    void MenuFrames(int count) {
        for (int i = 0; i < count; ++i)
            MenuFrame();
    }
    // A player's click, with the menu state stepped each frame.
    void Press(GUIWindow& window) {
        ASSERT_NE(window.GetVisual().GetModel(), nullptr) << window.GetName();
        const Vector3 centre = window.GetVisual().GetModel()->bounds.GetCenter();
        for (const bool down : {false, true, false}) {
            platform::headless::SetCursorPos(static_cast<int32_t>(centre.x),
                                             static_cast<int32_t>(767.0f - centre.y));
            platform::headless::SetMouseButton(0, down);
            MenuFrame();
        }
    }
    // Frames until the form works, then a click on its child.
    void Answer(GameForm& form, const char* child) {
        for (int i = 0; i < 40 && form.GetTransition() != GameForm::kWorking; ++i)
            MenuFrame();
        ASSERT_EQ(form.GetTransition(), GameForm::kWorking) << form.GetName();
        GUIWindow* button = form.FindChild(child);
        ASSERT_NE(button, nullptr) << child;
        Press(*button);
    }

    // The shared boxes under "user", when they exist.
    static GameEnterName* NameBox() {
        return dynamic_cast<GameEnterName*>(User().FindChild("GameEnterName"));
    }
    static GameMenuBase* QuestionBox() { return BoxWith("yes"); }
    static GameMenuBase* OkBox() { return BoxWith("ok"); }
    static bool IsShown(const GameForm* form) { return form != nullptr && form->IsVisible(); }
    // Types the name into the open name box and accepts it.
    void EnterName(const std::u16string& name) {
        GameEnterName* box = NameBox();
        ASSERT_TRUE(IsShown(box));
        auto* edit = dynamic_cast<GUIEditBox*>(box->FindChild("edit_box_name"));
        ASSERT_NE(edit, nullptr);
        edit->SetText(name);
        Answer(*box, "ok_btn");
    }
    // The box's disappear phase lasts this long from now on: a child plays a
    // "disappear" sequence of that length.
    void SlowDisappear(GameForm& form, float seconds) {
        auto& model = *m_models.emplace_back(std::make_unique<ModelInstance>(
            cModelRef(new Mesh("slow", 4, 4, 0x11 | model_file::kVertexFrames)), 0));
        model.animation = ModelAnimation(10, 0);
        model.animation.AddSequence("disappear", Sequence{seconds, false, 0, 9});
        auto* child = new GUIWindow("slow_disappear", &form);
        child->GetVisual().SetModelInstance(&model);
    }

    GameWindowState menuState{GameStateOwner{}, nullptr};

private:
    static GameMenuBase* BoxWith(const char* button) {
        for (GUIWindow* child : User().GetChildren())
            if (child->GetName() == "message_box" && child->FindChild(button) != nullptr)
                return dynamic_cast<GameMenuBase*>(child);
        return nullptr;
    }
    // The screens go before the models they borrow.
    void DropScreens() {
        if (GUIWindowManager::Exists())
            if (GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user"); user != nullptr)
                while (!user->GetChildren().empty())
                    delete user->GetChildren().front();
        m_models.clear();
    }

    ProcessFolder m_users{"menu_test_users"};
    int m_runs = 0;
    std::vector<std::unique_ptr<ModelInstance>> m_models;
};

} // namespace menu_test
