#pragma once
#include "core/Vector2.h"
#include "game/minigames/MGCommon.h"
#include <array>
#include <vector>

// Mini-game 4: a jigsaw of 7 x 7 pieces lying loose around a frame. The
// player drags a piece, held within the "border" area; dropped near its
// place it snaps in and stays. The centre piece is in place from the start;
// the game is won when every piece is.
class MGPuzzle : public MGCommon {
public:
    static constexpr int32_t kPieces = 49;
    static constexpr int32_t kCentre = 24;
    static constexpr float kFitDistance = 8.0f;

    MGPuzzle();
    ~MGPuzzle() override;

    // Every loose piece back where the layout puts it.
    void Show() override;
    bool HandleInput() override;
    [[nodiscard]] bool IsWorkingDone(float dt) override;
    void OnComplete() override;

    [[nodiscard]] GUIWindow* GetPiece(int32_t k) const { return m_pieces[static_cast<size_t>(k)]; }
    [[nodiscard]] GUIWindow* GetShadow(int32_t k) const { return m_shadows[static_cast<size_t>(k)]; }
    [[nodiscard]] GUIWindow* GetPlace(int32_t k) const { return m_places[static_cast<size_t>(k)]; }
    [[nodiscard]] bool IsFitted(int32_t k) const { return m_fitted[static_cast<size_t>(k)]; }
    [[nodiscard]] GUIWindow* GetDragged() const { return m_dragged; }
    [[nodiscard]] int32_t GetDone() const { return m_done; }

private:
    void Pick();
    void Drop();
    void Follow();
    // Piece and shadow take the matrix.
    void MoveDragged(const Matrix4& matrix) const;

    GUIWindow* m_dragged = nullptr;
    GUIWindow* m_draggedShadow = nullptr;
    std::vector<GUIWindow*> m_pieces; // the form's children, null where the layout lacks one
    std::vector<GUIWindow*> m_shadows;
    std::vector<GUIWindow*> m_places;
    int32_t m_done = 0;
    ResourceHandle<cSoundResource> m_clickSound;
    ResourceHandle<cSoundResource> m_releaseSound;
    ResourceHandle<cSoundResource> m_fitSound;
    Vector3 m_borderMin;
    Vector3 m_borderMax;
    Vector2 m_lastCursor;
    std::array<bool, kPieces> m_fitted{};
    GUIWindow* m_frame = nullptr;
    GUIWindow* m_back = nullptr;
    GUIWindow* m_frameShadow = nullptr;
};
