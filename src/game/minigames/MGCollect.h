#pragma once
#include "game/minigames/MGCommon.h"
#include <array>
#include <vector>

// Mini-game 0: a picture cut into 4 x 4 tiles, dealt so that none lies on its
// own place. Two clicked tiles swap places; a tile that reaches its home
// fades out, and the game is won when all sixteen are gone.
class MGCollect : public MGCommon {
public:
    static constexpr int32_t kTiles = 16;
    enum Phase : int32_t { kWaiting = 0, kSwapping = 1, kFading = 2, kComplete = 3, kEnded = 4 };

    MGCollect();
    ~MGCollect() override;

    void Show() override;
    // Clicks reach the tiles only while waiting.
    bool HandleInput() override;
    bool Update() override;
    void OnComplete() override;

    void OnTileClick(GUIWindow* sender);
    void Deal();
    // Moves the window so that its model position becomes the position.
    static void PlaceTile(GUIWindow& window, const Vector3& position);
    [[nodiscard]] bool IsTileHome(int32_t tile) const;
    void CheckPlaced();

    [[nodiscard]] int32_t GetPhase() const { return m_phase; }
    [[nodiscard]] int32_t GetSelected() const { return m_selected; }
    [[nodiscard]] int32_t GetRemaining() const { return m_remaining; }
    [[nodiscard]] float GetSwapDuration() const { return m_swapDuration; }
    [[nodiscard]] const Vector3& GetHome(int32_t tile) const { return m_homes[static_cast<size_t>(tile)]; }
    [[nodiscard]] GUIWindow* GetBorder(int32_t tile) const { return m_borders[static_cast<size_t>(tile)]; }
    [[nodiscard]] size_t GetFadingCount() const { return m_fading.size(); }

private:
    struct Fade {
        uint32_t tile = 0;
        float time = 0.0f;
    };

    void StepSwap(float dt);
    void StepFades(float dt);
    void PlacePair(int32_t tile, const Vector3& position);
    void SetTileAlpha(size_t tile, float alpha);

    std::array<Vector3, kTiles> m_homes{};
    ResourceHandle<cSoundResource> m_selectSound;
    ResourceHandle<cSoundResource> m_changeSound;
    ResourceHandle<cSoundResource> m_matchSound;
    std::array<GUIWindow*, kTiles> m_pictures{}; // the form's children
    std::array<GUIWindow*, kTiles> m_borders{};
    std::array<GUIWindow*, kTiles> m_stones{};
    std::vector<Fade> m_fading;
    int32_t m_selected = -1;
    int32_t m_second = -1;
    int32_t m_phase = kWaiting;
    float m_swapTime = 0.0f;
    float m_swapDuration = 0.0f;
    Vector3 m_firstTarget;
    Vector3 m_firstStart;
    Vector3 m_secondTarget;
    Vector3 m_secondStart;
    bool m_checkPending = false;
    int32_t m_remaining = 0;
};
