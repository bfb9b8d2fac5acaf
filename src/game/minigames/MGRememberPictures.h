#pragma once
#include "game/minigames/MGCommon.h"
#include <vector>

// Mini-game 2: a memory game. Each round three pictures not yet won show
// under two covers that open for three seconds; the player then clicks their
// icons. Three right clicks win the three for good, a wrong one puts them
// back; the game is won when at most three pictures are left.
class MGRememberPictures : public MGCommon {
public:
    static constexpr int32_t kPictures = 16;
    enum State : int32_t {
        kWaiting = 0,
        kOpening = 1,
        kShowing = 2,
        kClosing = 3,
        kRecall = 4,
        kComplete = 5
    };

    struct Icon {
        GUIWindow* on_window = nullptr; // the form's children
        GUIWindow* off_window = nullptr;
        bool found = false;
        bool clickable = true;
        float level = 0.0f;
    };

    MGRememberPictures();
    ~MGRememberPictures() override;

    void Show() override;
    [[nodiscard]] bool IsWorkingDone(float dt) override;
    bool HandleInput() override;
    void OnComplete() override;
    void StartRound();

    [[nodiscard]] int32_t GetState() const { return m_state; }
    [[nodiscard]] const std::vector<int32_t>& GetPool() const { return m_pool; }
    [[nodiscard]] const std::vector<int32_t>& GetRoundPictures() const { return m_roundPictures; }
    [[nodiscard]] const Icon& GetIcon(int32_t n) const { return m_icons[static_cast<size_t>(n)]; }

private:
    void StepIcons(float dt);
    // Both covers' animations set that way and played.
    void PlayCovers(bool forward);
    [[nodiscard]] bool AreCoversMoving() const;
    // The icon under the cursor that may be clicked; -1 for none.
    [[nodiscard]] int32_t ClickedIcon() const;

    std::vector<Icon> m_icons;
    GUIWindow* m_coverTop = nullptr;
    GUIWindow* m_coverBottom = nullptr;
    std::vector<GUIWindow*> m_pictures;
    std::vector<int32_t> m_pool;
    std::vector<int32_t> m_roundPictures;
    int32_t m_state = kWaiting;
    float m_timer = 0.0f;
    int32_t m_foundInRound = 0;
    ResourceHandle<cSoundResource> m_showpicsSound;
    ResourceHandle<cSoundResource> m_clickSound;
    ResourceHandle<cSoundResource> m_wrongSound;
};

// The index of the first entry equal to the value; -1 when there is none.
[[nodiscard]] int32_t IndexOf(const std::vector<int32_t>& list, int32_t value);
