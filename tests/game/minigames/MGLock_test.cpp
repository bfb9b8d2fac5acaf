// The lock on hand-written layouts: boards whose boxes move 50 units a frame
// of their "main" state, dragged by scripted mouse frames.
#include "MiniGameTestSupport.h"
#include "game/minigames/MGLock.h"
#include <gtest/gtest.h>

namespace {

using minigame_test::MiniGameTest;

// Cursor distance over this step gives the change in position: 30 units are 0.6 of a place and 80
// units are 1.6.
constexpr float kStep = 50.0f;

// A board: its model sliding along x or y, its window's "pos", "vert".
struct Board {
    Vector3 corner;
    Vector3 size;
    bool vertical = false;
    // The last position is one less than the number of frames, so five frames give places 0 to 4.
    uint32_t frames = 5;
    // Kept as text because it goes into the layout unchanged, which lets a test write values that
    // are not clean numbers.
    std::string pos = "0";
    // Length of the "main" state in seconds; the starting position is "pos" divided by it.
    float main = 1.0f;
    // Left at zero, the step is chosen by Make from the vertical flag.
    Vector3 step{};
};

// Fixture for the lock. A Drag whose last argument is false leaves the button down, so a test can
// look at the board in mid-drag; a MouseFrame with false then releases it and triggers the snap.
class MGLockTest : public MiniGameTest {
protected:
    // Made and, with show, shown and working.
    MGLock& Make(const std::vector<Board>& boards, bool show = true) {
        std::string body = "<form>";
        for (size_t n = 0; n < boards.size(); ++n) {
            const Board& b = boards[n];
            const std::string name = "board_" + std::to_string(n);
            // An explicit step in x or y wins over the default, which is how a test gets a model
            // that slides across its board's axis. Without one, the board moves 50 units along y
            // when vertical and along x otherwise.
            const Vector3 step = b.step.x != 0.0f || b.step.y != 0.0f ? b.step
                                 : b.vertical                         ? Vector3{0.0f, kStep, 0.0f}
                                                                      : Vector3{kStep, 0.0f, 0.0f};
            // Window and model share one name, and the number in it is the index in boards, so
            // GetBoard(n) is the board described by boards[n].
            AddSlidingModel(name, b.corner, b.size, step, b.frames, b.main);
            body += "<window name=\"" + name + "\" model=\"" + name + "\" pos=\"" + b.pos + "\"" +
                    (b.vertical ? " vert=\"1\"" : "") + "/>";
        }
        body += BackButton() + "</form>";
        StartGame("minigames\\minigame_3\\minigame_3", body, "<form>" + CompleteText(1.0f) + "</form>");
        game = std::make_unique<MGLock>();
        auto& lock = static_cast<MGLock&>(*game);
        if (show) {
            lock.Show();
            FramesUntilWorking(lock);
        }
        return lock;
    }
    // Board 0 of 100 x 40 at (100, 100) with a track of four frames (win at 4).
    static Board Key() { return Board{{100.0f, 100.0f, 0.0f}, {100.0f, 40.0f, 0.0f}}; }
    // Read from the model's present bounds, so a press lands on the board wherever earlier drags
    // have left it.
    static Vector3 Middle(const MGLock& lock, size_t n) {
        return lock.GetBoard(n)->GetVisual().GetModel()->bounds.GetCenter();
    }
};

TEST(RoundHalfUpTest, HalvesGoUpEverythingElseToTheNearest) {
    const std::vector<std::pair<float, float>> cases{{2.5f, 3.0f}, {2.49f, 2.0f}, {0.0f, 0.0f},
                                                     {3.0f, 3.0f}, {0.5f, 1.0f},  {1.51f, 2.0f}};
    for (const auto& [x, rounded] : cases)
        EXPECT_EQ(RoundHalfUp(x), rounded) << x;
}

TEST_F(MGLockTest, ShowPutsEachBoardAtItsPosOverItsDuration) {
    struct Case {
        std::string pos;
        float main;
        float position;
    };
    // A leading plus is accepted, trailing letters are ignored and text without a number counts as
    // 0. The last case shows the division: 3 over 2 s gives 1.5, which Show leaves unrounded.
    for (const Case& c : {Case{"2", 1.0f, 2.0f}, Case{"+3", 1.0f, 3.0f}, Case{"2x", 1.0f, 2.0f},
                          Case{"x", 1.0f, 0.0f}, Case{"3", 2.0f, 1.5f}}) {
        SCOPED_TRACE(c.pos);
        Board board = Key();
        board.pos = c.pos;
        board.main = c.main;
        MGLock& lock = Make({board});
        EXPECT_TRUE(lock.IsPlayable());
        EXPECT_FLOAT_EQ(lock.GetPosition(0), c.position);
        // The game is dropped before the next round's Make starts its own layout.
        game.reset();
    }
}

TEST_F(MGLockTest, ADragFollowsTheCursorAlongTheTrackAndSnapsToAWholePlace) {
    MGLock& lock = Make({Key()});
    const Vector3 at = Middle(lock, 0);
    // The moves add up, each starting where the last ended: 20 + 10 units over a step of 50 is
    // 0.6.
    Drag(at, {{20.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}}, false);
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 0.6f) << "30 units of a 50-unit frame";
    EXPECT_FALSE(lock.GetDirection()) << "a move to the right, as the horizontal rule says";
    EXPECT_EQ(lock.GetDragged(), lock.GetBoard(0));
    // The button is released without moving the mouse, so the change from 0.6 to 1 is the snap
    // alone.
    MouseFrame({at.x + 30.0f, at.y, 0.0f}, false);
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 1.0f);
    EXPECT_EQ(lock.GetDragged(), nullptr);
}

TEST_F(MGLockTest, ABoardNeverGoesBelowPositionZero) {
    MGLock& lock = Make({Key()});
    Drag(Middle(lock, 0), {{-30.0f, 0.0f, 0.0f}}, false);
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 0.0f);
}

TEST_F(MGLockTest, APressTakesTheFirstBoardUnderTheCursorOrNone) {
    // Board 1 lies over board 0's right half.
    Board over{{150.0f, 100.0f, 0.0f}, {100.0f, 40.0f, 0.0f}};
    MGLock& lock = Make({Key(), over});
    // The press at (50, 50) is outside both boards and so takes none, and the movement that
    // follows moves nothing.
    Drag({50.0f, 50.0f, 0.0f}, {{30.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 0.0f);
    EXPECT_FLOAT_EQ(lock.GetPosition(1), 0.0f);
    // Board 0 spans 100 to 200 in x and board 1 spans 150 to 250, so x 175 is on both. The lower
    // index wins.
    Drag({175.0f, 120.0f, 0.0f}, {}, false);
    EXPECT_EQ(lock.GetDragged(), lock.GetBoard(0));
}

TEST_F(MGLockTest, AVerticalBoardFollowsYAndSetsTheDirectionByIt) {
    Board board{{300.0f, 100.0f, 0.0f}, {40.0f, 100.0f, 0.0f}, true};
    MGLock& lock = Make({Key(), board});
    Drag(Middle(lock, 1), {{0.0f, 40.0f, 0.0f}}, false);
    EXPECT_FLOAT_EQ(lock.GetPosition(1), 0.8f);
    EXPECT_TRUE(lock.GetDirection());
}

// Board 1 stands in board 0's way: board 0 (100..200 at 0) touches it
// from position 1.64 on.
TEST_F(MGLockTest, ACollisionUndoesTheStepFlipsTheDirectionAndGivesNoSnap) {
    Board wall{{282.0f, 90.0f, 0.0f}, {40.0f, 60.0f, 0.0f}, true};
    MGLock& lock = Make({Key(), wall});
    const Vector3 at = Middle(lock, 0);
    // 90 units would be position 1.8, with the right edge at 290, past the wall's 282. The whole
    // step is taken back to 0; the board is not advanced to the point of contact at 1.64.
    Drag(at, {{90.0f, 0.0f, 0.0f}}, false);
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 0.0f) << "the step into the wall is undone";
    EXPECT_TRUE(lock.GetDirection()) << "a move right sets false; the collision flips it";
    MouseFrame({at.x + 90.0f, at.y, 0.0f}, false);
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 0.0f);
    EXPECT_FLOAT_EQ(lock.GetPosition(1), 0.0f);
}

TEST_F(MGLockTest, ASnapIntoAnotherBoardFallsBackOrStaysWhereTheDragLeftIt) {
    Board wall{{282.0f, 90.0f, 0.0f}, {40.0f, 60.0f, 0.0f}, true};
    // Right to 1.6: rounds to 2 inside the wall; the last move right gives
    // direction false, so it falls back to 1.
    {
        MGLock& lock = Make({Key(), wall});
        Drag(Middle(lock, 0), {{80.0f, 0.0f, 0.0f}});
        EXPECT_FLOAT_EQ(lock.GetPosition(0), 1.0f);
        game.reset();
    }
    // Then a little left (direction true): the fallback 2 is inside the wall
    // too, so the board goes back to 1.5 where the drag left it.
    MGLock& lock = Make({Key(), wall});
    // 80 - 5 = 75 units is 1.5, which rounds up to 2, with the right edge at 300 inside the wall.
    Drag(Middle(lock, 0), {{80.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 1.5f);
    const Vector3 at = Middle(lock, 0);
    // 30 units back from 1.5 is 0.9, which snaps to 1, where the way is free.
    Drag(at, {{-30.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 1.0f) << "and it can still be dragged away";
}

TEST_F(MGLockTest, BoardZeroAtItsEndWinsWhileTheButtonIsHeldAndTheGameEndsAfterTheText) {
    MGLock& lock = Make({Key()});
    // The moves ask for 2 and then 5 places. The track ends at 4, so the surplus is cut off.
    Drag(Middle(lock, 0), {{100.0f, 0.0f, 0.0f}, {150.0f, 0.0f, 0.0f}}, false);
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 4.0f) << "held at the last frame";
    // The button is still down here: the win is found by a frame's check and does not wait for a
    // release or a snap.
    Frame();
    EXPECT_TRUE(lock.IsComplete());
    EXPECT_TRUE(lock.IsCompleteTextShown());
    const Vector3 back = Middle(lock, 0);
    Drag(back, {{-100.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 4.0f) << "no moves once won";
    EndsAfterTheCompleteText(lock);
}

TEST_F(MGLockTest, TheBackButtonLeavesWithoutMarkingThePlay) {
    LeaveByTheBackButton(Make({Key()}, false));
}

TEST_F(MGLockTest, ABoardThatCannotBePlacedMakesTheGameTakeNoMoves) {
    struct Case {
        const char* what;
        float main;
        size_t boards;
    };
    // A negative length stands for a model with no "main" state at all. Neither that nor a zero
    // length can turn "pos" into a position, and with no boards there is nothing to win.
    for (const Case& c :
         {Case{"no \"main\"", -1.0f, 1}, Case{"a 0 s \"main\"", 0.0f, 1}, Case{"no board", 1.0f, 0}}) {
        SCOPED_TRACE(c.what);
        Board board = Key();
        board.main = c.main;
        MGLock& lock = Make(c.boards == 0 ? std::vector<Board>{} : std::vector<Board>{board});
        EXPECT_FALSE(lock.IsPlayable());
        // Middle needs a board to aim at, so the drag is left out of the case with none.
        if (c.boards > 0) {
            Drag(Middle(lock, 0), {{60.0f, 0.0f, 0.0f}});
            EXPECT_FALSE(lock.IsComplete());
        }
        Click(*lock.FindChild("back_button"));
        EXPECT_TRUE(FramesUntilHidden(lock, 20));
        EXPECT_EQ(lock.GetProperty("to_main_menu"), "true");
        game.reset();
    }
}

TEST_F(MGLockTest, ABoardWhoseModelDoesNotMoveAlongItsAxisStaysPut) {
    Board still = Key();
    still.step = {0.0f, kStep, 0.0f}; // moves along y, read along x
    MGLock& lock = Make({still});
    // The model's travel has no part along x, so horizontal cursor movement cannot be turned into
    // a position, and the board keeps its place.
    Drag(Middle(lock, 0), {{60.0f, 0.0f, 0.0f}});
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 0.0f);
    EXPECT_FALSE(lock.IsComplete());
}

} // namespace
