#pragma once
#include "board/LevelFile.h"
#include <cstdint>
#include <string>
#include <vector>

class Cell;
class Chip;

namespace board_test {

class FakeBoardHost;

// Fast swaps and falls, the board centred on the screen, hints far off and
// no key glow unless a case asks for it.
void SetQuickPlay(FakeBoardHost& host);

// A level played as the play screen plays it: the GUI cursor and the input
// manager read the headless mouse and keyboard, the managers are built in
// the play screen's order, and each frame steps the board in its order.
// Needs a started BoardTest (the host registered, the window made).
class PlayBoard {
public:
    // Starts the GUI system and the input manager once.
    PlayBoard();

    // The level of a text form (see data/levels/README.md); the chip manager
    // set up for it with the host's stage and spawning.
    void Build(const std::string& text);
    void Build(const LevelData& level);
    // One pool chip per cell in cell order; -1 leaves the cell empty.
    void Fill(const std::vector<int32_t>& kinds);
    // The chip manager's refills until every playable cell holds a chip.
    void FillByRefill(int limit = 2000);

    // Cell flags, chips, selector, explosions, lightnings; then the chips are drawn.
    void Frame();
    void Frames(int count);
    // Frames until the board and the selector are idle and nothing is
    // missing; false when that took more than limit frames.
    bool Settle(int limit = 2000);

    void MoveTo(const Cell& cell);
    // The cursor on a point of the GUI screen.
    void MoveTo(float x, float y);
    // The button goes down in one frame and up in the next.
    void Click(const Cell& cell, int button = 0);
    void Press(int button);
    void Release(int button);
    // The key goes down in one frame and up in the next.
    void Tap(uint8_t dik);

    [[nodiscard]] static Cell& CellAt(size_t index);
    [[nodiscard]] static Chip* ChipAt(size_t index);
    [[nodiscard]] static bool IsBoardIdle();

    LevelData level;
};

} // namespace board_test
