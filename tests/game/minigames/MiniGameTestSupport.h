#pragma once
// Mini-games on hand-written layouts: each window that needs a box gets a
// model of its own, registered by name before the game is made; a window's
// "matrix" moves its box as the game's own drawing would. A profile is current, stored under a
// private user folder.
#include "framework/ScreenTestSupport.h"
#include "framework/cUserData.h"
#include "game/minigames/MGCommon.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include "render/model/Mesh.h"
#include "render/model/ModelFile.h"
#include "render/model/cModelRef.h"
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace minigame_test {

class MiniGameTest : public screen_test::ScreenTest {
protected:
    static constexpr const char* kCompleteLayout = "gui\\windows\\minigame_complete_text";

    // The windows go before the models they borrow, the models before the
    // render system.
    void TearDown() override {
        game.reset();
        if (GUIWindowManager::Exists())
            if (GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user"); user != nullptr)
                while (!user->GetChildren().empty())
                    delete user->GetChildren().front();
        m_models.clear();
        ScreenTest::TearDown();
    }

    // Starts a run with that layout and the complete text's, and a current profile.
    void StartGame(const char* layout, const std::string& body, const std::string& completeBody) {
        StartWith({{"layout.resource", Form(layout, body)},
                   {"complete.resource", Form(kCompleteLayout, completeBody)}});
        cUserData::Instance()->SetCreator(std::make_unique<GameProfileCreator>(UserFolder()));
        ASSERT_NE(cUserData::Instance()->profiles->Create(u"Ann"), nullptr);
        ASSERT_TRUE(cUserData::Instance()->profiles->Select(u"Ann"));
        for (const Pending& pending : m_pending)
            GUISystem::Instance()->RegisterModel((pending.complete ? kCompleteLayout : layout) +
                                                     std::string("\\") + pending.name,
                                                 &Make(pending));
        m_pending.clear();
    }
    // A model named so in the game's layout (or the complete text's), its box size x size from the corner,
    // made once the run has started; its window places it. With working, a sequence of that name lasting
    // so many seconds.
    void AddModel(const std::string& name, const Vector3& corner, float size, float working = 0.0f,
                  bool complete = false, const char* sequence = "working") {
        m_pending.push_back({name, corner, size, working, complete, sequence});
    }
    // A "back_button" with a model at (900, 20).
    std::string BackButton() {
        AddModel("m_back", {900.0f, 20.0f, 0.0f}, 80.0f);
        return "<button name=\"back_button\" model=\"m_back\"/>";
    }
    // A complete text whose "working" lasts that long.
    std::string CompleteText(float seconds) {
        AddModel("m_complete", {400.0f, 400.0f, 0.0f}, 10.0f, seconds, true);
        return "<window name=\"text\" model=\"m_complete\"/>";
    }
    [[nodiscard]] std::string UserFolder() const { return (m_user.Path() / "user").string(); }
    [[nodiscard]] static Profile& Current() { return *Profile::GetCurrent(); }

    // Shown, working, left by its back button: bound for the main menu, the
    // played flag unchanged.
    static void LeaveByTheBackButton(MGCommon& left) {
        left.Show();
        EXPECT_EQ(left.GetProperty("to_main_menu"), "false");
        FramesUntilWorking(left);
        Click(*left.FindChild("back_button"));
        EXPECT_EQ(left.GetProperty("to_main_menu"), "true");
        EXPECT_TRUE(FramesUntilHidden(left, 20));
        EXPECT_FALSE(Current().played_minigames[left.GetName()]);
    }
    // Frames of the GUI until the game has gone, at most that many.
    static bool FramesUntilHidden(GameForm& game, int frames) {
        for (int i = 0; i < frames && game.IsVisible(); ++i)
            Frame();
        return !game.IsVisible();
    }

    std::unique_ptr<MGCommon> game;

private:
    struct Pending {
        std::string name;
        Vector3 corner;
        float size = 0.0f;
        float working = 0.0f;
        bool complete = false; // a model of the complete text, else of the game
        std::string sequence;
    };
    ModelInstance& Make(const Pending& pending) {
        auto& model = m_models.emplace_back(std::make_unique<ModelInstance>(
            cModelRef(new Mesh("mini-game test model", 4, 4, model_file::kTransformOnly)), 0));
        const Vector3& c = pending.corner;
        model->bounds.SetLimits(c, {c.x + pending.size, c.y + pending.size, c.z});
        model->bounds.SetMatrix(Matrix4::Identity);
        if (pending.working > 0.0f)
            model->animation.AddSequence("working", Sequence{pending.working, false, 0, 9});
        return *model;
    }

    std::vector<std::unique_ptr<ModelInstance>> m_models;
    std::vector<Pending> m_pending;
    ProcessFolder m_user{"minigame_user"};
};

} // namespace minigame_test
