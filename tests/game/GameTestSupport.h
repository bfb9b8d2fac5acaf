#pragma once
// The game's top object on the headless program: the sample data (or a
// test's own), a per-user folder of the test with these players, and a
// frame that runs the GUI pass and then the game.
#include "core/cConfig.h"
#include "framework/ScreenTestSupport.h"
#include "framework/cProfileManager.h"
#include "framework/cUserData.h"
#include "game/Game.h"
#include "game/profile/GameProfileCreator.h"
#include "support/ProcessFolder.h"
#include <cstdlib>
#include <initializer_list>
#include <memory>

namespace game_test {

class GameTest : public screen_test::ScreenTest {
protected:
    void TearDown() override {
        game.reset(); // while the window tree it built still stands
        ScreenTest::TearDown();
    }

    // The per-user folder of this test, holding these players (the first
    // current), then the game on the data already started.
    void MakeGame(std::initializer_list<const char16_t*> players = {}) {
        setenv("XDG_DATA_HOME", m_home.Path().c_str(), 1);
        cConfig::Instance()->Load();
        if (players.size() != 0) {
            cUserData& data = *cUserData::Instance();
            data.SetCreator(std::make_unique<GameProfileCreator>(cConfig::Instance()->GetUserFolder()));
            for (const char16_t* name : players)
                data.profiles->Create(name);
            data.profiles->Select(*players.begin());
            data.SaveAll();
        }
        game = std::make_unique<Game>();
    }
    // One frame of the program: the GUI pass, then the game.
    void GameFrame() {
        Frame();
        game->Update(static_cast<float>(kFrameMs) / 1000.0f);
    }
    void GameFrames(int count) {
        for (int i = 0; i < count; ++i)
            GameFrame();
    }

    std::unique_ptr<Game> game;

private:
    ProcessFolder m_home{"game_test_home"};
};

} // namespace game_test
