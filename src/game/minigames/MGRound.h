#pragma once
#include "game/minigames/MGCommon.h"
#include <array>
#include <vector>

// Mini-game 1: nine chips on a 3 x 3 grid. Each of eight turn buttons turns
// the centre chip and two neighbouring outer chips by one place; the game is
// won when every chip lies on its own point, each such chip showing its symbol.
class MGRound : public MGCommon {
public:
    static constexpr int32_t kChips = 9;
    static constexpr int32_t kTriangles = 8;
    static constexpr float kTurnTime = 0.8f;
    // Each triangle's three cells (row x 3 + column) in the order a turn moves
    // them: the first cell's chip goes to the second, and so on round.
    static constexpr std::array<std::array<int32_t, 3>, kTriangles> round_triangles{
        {{4, 1, 2}, {4, 2, 5}, {4, 5, 8}, {4, 8, 7}, {4, 7, 6}, {4, 6, 3}, {4, 3, 0}, {4, 0, 1}}};

    MGRound();
    ~MGRound() override;

    // Resets and scrambles the chips.
    void Show() override;
    [[nodiscard]] bool IsWorkingDone(float dt) override;
    void OnComplete() override;

    void OnTurnClick(GUIWindow* sender);
    void StartTurn(int32_t triangle);
    [[nodiscard]] bool IsChipOnPoint(int32_t chip);
    void CheckSolved();

    // The chip lying in the cell.
    [[nodiscard]] GUIWindow* GetChipAt(int32_t cell) const { return m_grid[static_cast<size_t>(cell)]; }
    [[nodiscard]] GUIWindow* GetChip(int32_t n) const { return m_chips[static_cast<size_t>(n)]; }
    [[nodiscard]] GUIWindow* GetSymbol(int32_t n) const { return m_symbols[static_cast<size_t>(n)]; }
    [[nodiscard]] GUIWindow* GetTurnButton(int32_t n) const { return m_turnButtons[static_cast<size_t>(n)]; }
    [[nodiscard]] bool IsTurning() const { return m_turning; }
    [[nodiscard]] bool IsComplete() const { return m_complete; }

private:
    struct Move {
        GUIWindow** cell = nullptr; // an entry of m_grid
        Vector3 start;
        Vector3 target;
        Vector3 translation;
    };

    // Each moving chip at the fraction f of its way.
    void PlaceMoves(float f);
    void RotateGrid();

    std::vector<GUIWindow*> m_chips; // the form's children
    std::vector<GUIWindow*> m_points;
    std::vector<GUIWindow*> m_symbols;
    std::vector<GUIWindow*> m_turnButtons;
    std::array<GUIWindow*, kChips> m_grid{};
    bool m_complete = false;
    bool m_turning = false;
    bool m_checkPending = false;
    float m_turnTime = 0.0f;
    std::array<Move, 3> m_moves{};
    ResourceHandle<cSoundResource> m_swapSound;
    ResourceHandle<cSoundResource> m_matchSound;
};
