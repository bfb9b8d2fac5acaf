// The flying items on the sample data: the coin model of "chips\chips_2" and
// the particle systems of the particle manager, stepped at 50 ms a frame.
#include "board/ParticleManager.h"
#include "framework/ScreenTestSupport.h"
#include "game/GameItems.h"
#include "gui/GUIFormResource.h"
#include "platform/headless/NullGpuControl.h"
#include "render/particle/ParticleSystem.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using screen_test::ScreenTest;
namespace headless = platform::headless;

// Flies items along straight paths and checks when they start, land, report and leave the list.
// Each test adds items to a GameItems window under "user", then calls Step, which moves the
// headless clock by one frame and updates that window directly. Landings come back through
// OnArrived, which records the kind and then runs the test's own hook, so a test can change the
// list in the middle of an update. Distances and speeds are chosen so that the frame of each
// landing can be worked out from 50 ms steps.
constexpr int32_t kCoinTrail = 12;
constexpr int32_t kKeyTrail = 11;

class GameItemsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        StartSample();
        chips.SetByName("chips\\chips_2");
        items = new GameItems(&User());
        items->SetArrivalHandler(MakeDelegate(this, &GameItemsTest::OnArrived));
    }
    void TearDown() override {
        // The window goes first, while the GUI, the chips resource and the particle systems its
        // items may use are still up.
        delete items;
        chips.Release();
        ScreenTest::TearDown();
    }

    void OnArrived(const FlyingItem& item) {
        // The kind is recorded before the hook runs, because the hook may clear the list.
        arrivals.push_back(item.kind);
        if (onArrived) onArrived(item);
    }
    static std::unique_ptr<MovePath> Line(float fromX, float toX, float y = 100.0f) {
        auto path = std::make_unique<MovePath>(false);
        path->SetLine(Vector3{fromX, y, 0.0f}, Vector3{toX, y, 0.0f});
        return path;
    }
    // Gives each item a copy of its own, since the item takes ownership and the instance found in
    // the GUI must stay where it is. When the model is missing, the test is marked failed and the
    // item simply has no model.
    static std::unique_ptr<ModelInstance> Coin() {
        ModelInstance* coin = GUISystem::Instance()->FindModel("chips\\chips_2\\i_coin");
        EXPECT_NE(coin, nullptr);
        return coin != nullptr ? std::make_unique<ModelInstance>(*coin) : nullptr;
    }
    // One frame of the clock, then the window's update as the GUI tree runs it.
    void Step() {
        headless::AdvanceClock(kFrameMs);
        cTimerManager::Instance()->UpdateFrameTime();
        items->Update();
    }
    // The index is checked by at(), so asking for an item that has already left throws instead of
    // reading past the list.
    [[nodiscard]] const FlyingItem& Item(size_t i) const { return *items->GetItems().at(i); }

    ResourceHandle<GUIFormResource> chips;
    GameItems* items = nullptr;
    std::vector<int32_t> arrivals;
    std::function<void(const FlyingItem&)> onArrived;
};

TEST_F(GameItemsTest, AnItemWaitsItsDelayAtItsStartThenMoves) {
    EXPECT_EQ(items->GetName(), "items");
    // The pending delay is taken by the next Add and then falls back to zero, so the second item
    // starts at once.
    items->SetPendingDelay(0.2f);
    items->Add(FlyingItem::kCoin, Line(10.0f, 410.0f), Coin(), 100.0f);
    items->Add(FlyingItem::kNothing, Line(10.0f, 410.0f), Coin(), 100.0f);
    EXPECT_FLOAT_EQ(items->GetPendingDelay(), 0.0f) << "for the next item only";
    EXPECT_FLOAT_EQ(Item(0).delay, 0.2f);
    EXPECT_FLOAT_EQ(Item(1).delay, 0.0f);
    EXPECT_FLOAT_EQ(Item(0).path->position.x, 10.0f) << "at its start before its first update";

    // Three frames make 0.15 s, still inside the 0.2 s delay. The undelayed item covers 100 * 0.05
    // = 5 units a frame and stands at 15, 20 and 25.
    for (int frame = 1; frame <= 3; ++frame) {
        Step();
        EXPECT_FLOAT_EQ(Item(0).path->position.x, 10.0f) << frame;
        EXPECT_NEAR(Item(1).path->position.x, 10.0f + 5.0f * static_cast<float>(frame), 0.01f) << frame;
    }
    Step();
    Step();
    // After five frames, 0.25 s, the delay is over; the first item has moved but trails the one
    // that started without waiting.
    EXPECT_GT(Item(0).path->position.x, 10.0f);
    EXPECT_LT(Item(0).path->position.x, Item(1).path->position.x);
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(GameItemsTest, ArrivalIsReportedOnceWhileTheTrailStillShows) {
    // One frame at this speed covers 60 units, more than the 50 of the path, so the first step
    // lands the item and its position stops at the path's end.
    items->AddWithParticles(FlyingItem::kCoin, Line(0.0f, 50.0f), Coin(), kCoinTrail, 1200.0f);
    ASSERT_NE(Item(0).emitter, nullptr);
    EXPECT_TRUE(Item(0).emitter->emitting);
    EXPECT_FLOAT_EQ(Item(0).emitter->position.x, 0.0f) << "the trail starts at the path's start";
    Step();
    ASSERT_EQ(arrivals, std::vector<int32_t>{FlyingItem::kCoin});
    ASSERT_EQ(items->GetItems().size(), 1u) << "the trail dies out first";
    EXPECT_TRUE(Item(0).arrived);
    ASSERT_NE(Item(0).emitter, nullptr);
    EXPECT_FALSE(Item(0).emitter->emitting);
    EXPECT_FLOAT_EQ(Item(0).emitter->position.x, 50.0f);

    int frames = 0;
    // The landed item stays listed until its particles have died out; these further updates must
    // not report it again.
    while (!items->GetItems().empty() && frames < 100) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(items->GetItems().empty());
    EXPECT_GT(frames, 1);
    EXPECT_EQ(arrivals.size(), 1u);
}

TEST_F(GameItemsTest, AnItemWithoutModelOrTrailReportsAndGoesInOneUpdate) {
    // The capture must be in place before the second item is added, as the message about the
    // unknown particle system is written during that call. The item is still added, only without
    // an emitter.
    StderrCapture capture;
    items->Add(FlyingItem::kKey, Line(0.0f, 40.0f), nullptr, 1000.0f);
    items->AddWithParticles(FlyingItem::kCoin, Line(0.0f, 40.0f), nullptr, 99, 1000.0f);
    EXPECT_NE(capture.Text().find("Particle system 99 not loaded"), std::string::npos) << capture.Text();
    EXPECT_EQ(Item(1).emitter, nullptr);
    // Both items cover 50 units in this step and pass the end at 40. With no trail to wait for,
    // they are reported in the order they were added and removed in the same update.
    Step();
    EXPECT_EQ(arrivals, (std::vector<int32_t>{FlyingItem::kKey, FlyingItem::kCoin}));
    EXPECT_TRUE(items->GetItems().empty());
}

TEST_F(GameItemsTest, AnItemWithoutSpeedLandsOnItsFirstMovingUpdate) {
    items->Add(FlyingItem::kCoin, Line(0.0f, 300.0f), nullptr, 0.0f);
    // The delay of 0.12 s still holds at 50 and 100 ms and has run out at 150 ms, so the key lands
    // on the third step. Its negative speed counts like the zero of the coin: no travel, straight
    // to the end.
    items->SetPendingDelay(0.12f);
    items->Add(FlyingItem::kKey, Line(0.0f, 300.0f), nullptr, -5.0f);
    Step();
    EXPECT_EQ(arrivals, std::vector<int32_t>{FlyingItem::kCoin});
    Step();
    EXPECT_EQ(arrivals, std::vector<int32_t>{FlyingItem::kCoin}) << "the key still waits";
    Step();
    EXPECT_EQ(arrivals, (std::vector<int32_t>{FlyingItem::kCoin, FlyingItem::kKey}));
    EXPECT_TRUE(items->GetItems().empty());
}

TEST_F(GameItemsTest, ClearingDuringTheFlightsRemovesEveryItemUnreported) {
    items->AddWithParticles(FlyingItem::kNothing, Line(0.0f, 500.0f), nullptr, kKeyTrail, 100.0f);
    items->Add(FlyingItem::kKey, Line(0.0f, 500.0f), Coin(), 100.0f);
    items->AddWithParticles(FlyingItem::kCoin, Line(0.0f, 500.0f), Coin(), kCoinTrail, 100.0f);
    Step();
    Step();
    // After two steps the items have covered about 10 of 500 units, so all three are cleared in
    // flight, with and without trails.
    items->Clear();
    EXPECT_TRUE(items->GetItems().empty());
    // 120 frames are 6 s, longer than the 5 s the whole path takes at 100 units a second, so an
    // item that survived the clear would have reported by now.
    for (int i = 0; i < 120; ++i)
        Step();
    EXPECT_TRUE(arrivals.empty());
}

TEST_F(GameItemsTest, AnArrivalHandlerMayClearOrAddItems) {
    // The handler runs inside Update, so it changes the list that is being walked. The hook covers
    // both dangerous changes: emptying the list and adding to it.
    onArrived = [this](const FlyingItem& item) {
        if (item.kind == FlyingItem::kKey) {
            items->Clear();
            items->Add(FlyingItem::kNothing, Line(0.0f, 10.0f), nullptr, 1.0f); // after the clear: kept
        }
        if (item.kind == FlyingItem::kCoin)
            items->Add(FlyingItem::kNothing, Line(0.0f, 10.0f), nullptr, 1.0f);
    };
    items->Add(FlyingItem::kCoin, Line(0.0f, 10.0f), Coin(), 1000.0f);
    items->Add(FlyingItem::kNothing, Line(0.0f, 10.0f), nullptr, 1000.0f);
    Step();
    ASSERT_EQ(items->GetItems().size(), 1u) << "the coin and the other item landed; the new one waits";
    // An item added during an update is not moved in that same update; at speed 1 it would
    // otherwise stand at 0.05.
    EXPECT_FLOAT_EQ(Item(0).path->position.x, 0.0f);

    // The list now holds the waiting item, the key and the coin, in that order. The key's handler
    // clears it before the coin's turn, so the coin must go unreported although it would have
    // landed in this step.
    items->Add(FlyingItem::kKey, Line(0.0f, 10.0f), nullptr, 1000.0f);
    items->Add(FlyingItem::kCoin, Line(0.0f, 10.0f), nullptr, 1000.0f);
    arrivals.clear();
    Step();
    EXPECT_EQ(arrivals, std::vector<int32_t>{FlyingItem::kKey}) << "nothing after the clear is updated";
    ASSERT_EQ(items->GetItems().size(), 1u) << "only the item added after the clear";
    EXPECT_EQ(Item(0).kind, FlyingItem::kNothing);
    // Position zero tells the new item from the older one of the same kind, which had already
    // moved in this step.
    EXPECT_FLOAT_EQ(Item(0).path->position.x, 0.0f);
}

TEST_F(GameItemsTest, ModelsAreDrawnWhereTheirPathsStand) {
    items->SetPendingDelay(1.0f);
    items->Add(FlyingItem::kCoin, Line(200.0f, 600.0f, 300.0f), Coin(), 100.0f);
    render_test::BeginGuiFrame();
    // Calls recorded up to here are dropped, so the count below holds only what the items draw.
    headless::ClearGpuCalls();
    EXPECT_TRUE(items->Render());
    ASSERT_EQ(headless::GpuDraws().size(), 1u) << "drawn at its start in the frame it was added";
    const auto& world = headless::GpuDraws().front().state.Transform(platform::gpu::ts::World).m;
    // Elements 12 and 13 of the world matrix carry the x and y of the translation, here the start
    // of the path.
    EXPECT_FLOAT_EQ(world[12], 200.0f);
    EXPECT_FLOAT_EQ(world[13], 300.0f);
    RenderManager::Instance()->GetRenderSystem().EndScene();
}

} // namespace
