#pragma once
#include "core/Vector2.h"
#include "game/minigames/MGCommon.h"
#include <vector>

class ModelInstance;

// Mini-game 3: a sliding-block lock. Each board slides along one axis, its
// place on its track being the position of its model's "main" animation;
// the player drags boards with the mouse, and a board cannot be pushed into
// another. The game is won when board 0 stands at the far end of its track.
class MGLock : public MGCommon {
public:
    MGLock();
    ~MGLock() override;

    // Every board at its "pos"; then the common opening.
    void Show() override;
    void Hide() override;
    bool HandleInput() override;
    [[nodiscard]] bool IsWorkingDone(float dt) override;
    void OnComplete() override;
    // Puts the released board on a whole position.
    void Snap();

    [[nodiscard]] size_t GetBoardCount() const { return m_boards.size(); }
    [[nodiscard]] GUIWindow* GetBoard(size_t n) const { return m_boards[n]; }
    // The board's place on its track, in frames of its "main" state.
    [[nodiscard]] float GetPosition(size_t n) const;
    [[nodiscard]] GUIWindow* GetDragged() const { return m_dragged; }
    [[nodiscard]] bool GetDirection() const { return m_direction; }
    [[nodiscard]] bool IsComplete() const { return m_complete; }

private:
    void Drag();
    // The first other board whose box overlaps the dragged one's.
    [[nodiscard]] bool OverlapsAnother() const;
    // The dragged board at that position, its window updated.
    void PlaceDragged(float position) const;
    [[nodiscard]] ModelInstance& DraggedModel() const;

    std::vector<GUIWindow*> m_boards; // the form's children
    GUIWindow* m_dragged = nullptr;
    bool m_direction = true;
    bool m_moved = false;
    Vector2 m_lastCursor;
    bool m_complete = false;
    ResourceHandle<cSoundResource> m_moveSound;
};

// x rounded to a whole number, halves upwards: 2.5 gives 3, 2.49 gives 2.
[[nodiscard]] float RoundHalfUp(float x);
