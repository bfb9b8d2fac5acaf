#pragma once
#include "core/Singletone.h"

class Cell;
class Chip;

// Picks and swaps chips with the mouse. So far only what chips tell it: the
// board changed, and a chip that starts moving or is destroyed is no longer
// hovered or selected.
class Selector : public Singletone<Selector> {
public:
    void BoardChanged() { boardChanged = true; }
    // The board changed, the hover cell is cleared, and the selection goes
    // when it holds the chip (looked up by the chip: a destroyed chip has
    // already left its cell).
    void ForgetChip(const Chip* chip) {
        boardChanged = true;
        hoverCell = nullptr;
        if (selectedChip != nullptr && selectedChip == chip) {
            selectedChip = nullptr;
            selectedCell = nullptr;
        }
    }

    bool boardChanged = false;
    Cell* hoverCell = nullptr;    // borrowed
    Cell* selectedCell = nullptr; // borrowed
    Chip* selectedChip = nullptr; // borrowed: the chip of the selected cell when it was picked
    Cell* forcedCell = nullptr;   // borrowed: the only cell a tutorial hint lets the player pick
    bool inputEnabled = true;
};
