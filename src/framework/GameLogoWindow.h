#pragma once
#include "framework/GameMenuBase.h"
#include <string>

// The start-up logos: one long model animation on the child
// "white_background", whose frames are the window's clock. The mouse pointer
// is hidden while it runs; a click skips ahead within the current block of
// 40 frames; the window hides itself once the animation has run out.
class GameLogoWindow : public GameMenuBase {
public:
    static constexpr float kBlockFrames = 40.0f;
    // A click early in a block jumps this far; none goes past this many
    // frames before the block's end.
    static constexpr float kSkipFrames = 30.0f;
    static constexpr float kBlockTail = 10.0f;

    // Under "user", hidden; a layout that is not there leaves the window
    // without children, which then ends in its first working frame.
    GameLogoWindow(std::string name, const std::string& layout);
    ~GameLogoWindow() override;

    // Moves the frame on a click and hides the window once nothing animates;
    // the window leaves its working phase only through Hide.
    [[nodiscard]] bool IsWorkingDone(float dt) override;
    // The pointer comes back as the window begins to disappear.
    void Hide() override;

    // Where a click at frame p of the animation takes it.
    [[nodiscard]] static float SkipTarget(float p);

private:
    // The clock's model, or null when the layout has none (a
    // "white_background" without a model counts as none).
    [[nodiscard]] ModelInstance* Clock() const;

    GUIWindow* m_whiteBackground; // a child, or null
};
