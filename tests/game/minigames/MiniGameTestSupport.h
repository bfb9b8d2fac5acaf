#pragma once
// Mini-games on hand-written layouts: each window that needs a box gets a
// model of its own, registered by name before the game is made; a window's
// "matrix" moves its box as the game's own drawing would. A profile is current, stored under a
// private user folder.
#include "framework/ScreenTestSupport.h"
#include "framework/cProfileManager.h"
#include "framework/cUserData.h"
#include "game/minigames/MGCommon.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include "render/model/Mesh.h"
#include "render/model/ModelFile.h"
#include "render/model/VertexFrameTrack.h"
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
        // A test may start several runs: Ann is made once.
        cProfileManager& profiles = *cUserData::Instance()->profiles;
        if (!profiles.Select(u"Ann")) {
            ASSERT_NE(profiles.Create(u"Ann"), nullptr);
            ASSERT_TRUE(profiles.Select(u"Ann"));
        }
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
        m_pending.push_back({name, corner, size, working, complete, sequence, {}, {}, 0, 0.0f});
    }
    // A model named so whose box, size from the corner at frame 0, moves on
    // by step at each of its frames, as a board of the lock slides; its
    // "main" state runs over the frames in that many seconds (no "main" when negative).
    void AddSlidingModel(const std::string& name, const Vector3& corner, const Vector3& size,
                         const Vector3& step, uint32_t frames, float main = 1.0f) {
        m_pending.push_back({name, corner, 0.0f, 0.0f, false, "main", size, step, frames, main});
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
    // Won: the game stays, taking no leave, while the "complete" text shows;
    // then it goes, played and not bound for the main menu.
    static void EndsAfterTheCompleteText(MGCommon& won) {
        EXPECT_TRUE(won.IsCompleteTextShown());
        for (int i = 0; i < 100 && won.IsCompleteTextShown(); ++i) {
            EXPECT_TRUE(won.IsVisible());
            EXPECT_FALSE(IsLeaving(won));
            Frame();
        }
        EXPECT_TRUE(FramesUntilHidden(won, 20));
        EXPECT_TRUE(Current().played_minigames[won.GetName()]);
        EXPECT_EQ(won.GetProperty("to_main_menu"), "false");
    }
    // A press at the point, the button held over the moves (a frame each),
    // and with release a release at the last.
    static void Drag(Vector3 at, const std::vector<Vector3>& moves, bool release = true) {
        MouseFrame(at, false);
        MouseFrame(at, true);
        for (const Vector3& move : moves) {
            at = {at.x + move.x, at.y + move.y, 0.0f};
            MouseFrame(at, true);
        }
        if (release) MouseFrame(at, false);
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
        Vector3 box;  // a sliding model's size
        Vector3 step; // and its move per frame
        uint32_t frames = 0;
        float main = 0.0f;
    };
    ModelInstance& MakeSliding(const Pending& pending) {
        auto* mesh = new Mesh("mini-game test board", 4, 6, model_file::kVertexFrames);
        mesh->SetFrameCount(pending.frames);
        auto track = std::make_unique<VertexFrameTrack>();
        for (uint32_t k = 0; k < pending.frames; ++k) {
            const auto f = static_cast<float>(k);
            const Vector3 low{pending.corner.x + f * pending.step.x, pending.corner.y + f * pending.step.y,
                              0.0f};
            track->frameBounds.emplace_back(low, Vector3{low.x + pending.box.x, low.y + pending.box.y, 0.0f});
        }
        mesh->GetTracks().push_back(std::move(track));
        auto& model = m_models.emplace_back(std::make_unique<ModelInstance>(cModelRef(mesh), 0));
        if (pending.main >= 0.0f)
            model->animation.AddSequence("main", Sequence{pending.main, false, 0, pending.frames - 1});
        return *model;
    }
    ModelInstance& Make(const Pending& pending) {
        if (pending.frames > 0) return MakeSliding(pending);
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
