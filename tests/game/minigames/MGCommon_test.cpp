// What every mini-game shares, seen through the collect game on a layout
// of bare tiles, and the point-in-box test.
#include "MiniGameTestSupport.h"
#include "game/minigames/MGCollect.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using minigame_test::MiniGameTest;

// Fixture for behaviour that does not depend on one game's rules. StartBare only prepares the
// layout; the tests construct the game themselves, because some need an owner set first or several
// games in a row.
class MGCommonTest : public MiniGameTest {
protected:
    // A collect layout with nothing but its back button: the game takes no
    // moves of its own, so only the test wins it.
    void StartBare(const std::string& completeBody) {
        StartGame("minigames\\minigame_0\\minigame_0", "<form>" + BackButton() + "</form>", completeBody);
    }
    // Every stored byte under the user folder, file by file.
    [[nodiscard]] std::string Stored() const {
        // Path and content are joined, so a new file shows as a difference just as changed bytes
        // do. A missing folder gives an empty text, which lets the snapshot be taken before
        // anything has been saved.
        std::string all;
        if (std::filesystem::exists(UserFolder()))
            for (const auto& entry : std::filesystem::recursive_directory_iterator(UserFolder()))
                if (entry.is_regular_file()) {
                    std::ifstream in(entry.path(), std::ios::binary);
                    all += entry.path().string() + ":" + std::string(std::istreambuf_iterator<char>(in), {});
                }
        return all;
    }
};

// An owner that records the hints it is asked to show, so a test can check both which hint came
// and that it came once. The step and position are checked on the spot, since they are not kept.
struct Owner : MiniGameOwner {
    void ShowHint(int32_t hint, int32_t step, const Vector3& position) override {
        shown.push_back(hint);
        EXPECT_EQ(step, 0);
        EXPECT_EQ(position.x + position.y + position.z, 0.0f);
    }
    std::vector<int32_t> shown;
};

TEST_F(MGCommonTest, PointsOnTheEdgesOfTheBoxAreOutside) {
    AddModel("m_box", {100.0f, 200.0f, 0.0f}, 50.0f);
    StartBare("<form/>");
    auto* boxed = new GUIWindow("boxed", &User());
    // The model is looked up by the layout's path followed by the model's name.
    boxed->GetVisual().SetModelInstance(
        GUISystem::Instance()->FindModel("minigames\\minigame_0\\minigame_0\\m_box"));
    auto* bare = new GUIWindow("bare", &User());
    // The box runs from 100 to 150 in x and from 200 to 250 in y. Points half a unit inside two
    // opposite corners count, while a point exactly on any of the four sides does not, so the
    // comparisons must be strict.
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{125.0f, 225.0f}, true},  {{100.5f, 200.5f}, true},  {{149.5f, 249.5f}, true},
        {{100.0f, 225.0f}, false}, {{150.0f, 225.0f}, false}, {{125.0f, 200.0f}, false},
        {{125.0f, 250.0f}, false}, {{99.0f, 225.0f}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsPointInRect(*boxed, c.point), c.inside) << c.point.x << ", " << c.point.y;
        EXPECT_FALSE(IsPointInRect(*bare, c.point)) << "no model, no box";
    }
}

TEST_F(MGCommonTest, ShowStoresTheProfileFirstAndShowsTheHint) {
    StartBare("<form/>");
    MGCollect collect;
    Owner owner;
    collect.SetOwner(&owner);
    EXPECT_EQ(collect.GetHint(), 19);
    // A changed value in the current profile guarantees that a save has something new to write.
    // The snapshot is taken after the change, so the difference found below comes from Show.
    Current().money = 77;
    const std::string before = Stored();
    collect.Show();
    EXPECT_NE(Stored(), before) << "the profile file written";
    EXPECT_EQ(owner.shown, std::vector<int32_t>{19});
    // No frame has run since Show, so the form is still in its first transition.
    EXPECT_EQ(collect.GetTransition(), GameForm::kAppear);
}

TEST_F(MGCommonTest, ACompleteTextWithoutWorkingLeavesAfterTwoSeconds) {
    StartBare("<form/>");
    MGCollect collect;
    collect.Show();
    FramesUntilWorking(collect);
    // The bare layout gives the game nothing to win, so the win is reported by hand. The text's
    // form is empty and has no working time of its own, which makes the two seconds apply.
    collect.OnComplete();
    EXPECT_TRUE(collect.IsCompleteTextShown());
    // At 0.05 s a frame this is 1.9 s, just short of the limit. The six frames below bring the
    // total to 44.
    for (int i = 0; i < 38; ++i)
        Frame();
    EXPECT_TRUE(collect.IsCompleteTextShown());
    // Two frames to enter working, forty of it, two to leave.
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_FALSE(collect.IsCompleteTextShown());
    EXPECT_TRUE(FramesUntilHidden(collect, 20)) << "and the game ends";
    EXPECT_TRUE(Current().played_minigames["minigame_0"]);
}

TEST_F(MGCommonTest, OneCompleteTextServesEveryGame) {
    StartBare("<form/>");
    // The game made in one round is destroyed at the end of it, so the text must outlive its game
    // and be found again by the next one.
    for (int i = 0; i < 5; ++i) {
        std::unique_ptr<MGCommon> made = CreateMiniGame("minigame_0");
        ASSERT_NE(made, nullptr);
        made->Show();
        made->OnComplete();
    }
    // The text hangs under the user window, not under the game. One child of that name proves it
    // was neither added again nor removed along with a game.
    size_t texts = 0;
    for (GUIWindow* child : User().GetChildren())
        texts += child->GetName() == "complete" ? 1u : 0u;
    EXPECT_EQ(texts, 1u);
}

TEST_F(MGCommonTest, TheFactoryKnowsTheFiveNamesOnly) {
    StartBare("<form/>");
    EXPECT_EQ(MiniGameName(3), "minigame_3");
    // The names run from minigame_0 to minigame_4, so this is the first number past the end. An
    // unknown name gives null, which callers have to check for.
    EXPECT_EQ(CreateMiniGame("minigame_5"), nullptr);
    EXPECT_EQ(CreateMiniGame(""), nullptr);
    const std::unique_ptr<MGCommon> made = CreateMiniGame("minigame_0");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "minigame_0");
    // Making a game does not show it; that takes a separate Show.
    EXPECT_FALSE(made->IsVisible());
}

} // namespace
