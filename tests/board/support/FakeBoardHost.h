#pragma once
#include "board/BoardHost.h"
#include <string>
#include <vector>

namespace board_test {

// A host whose answers the test sets and which records what the board asks
// of it. The frame time is fixed, so per-frame steps are exact.
class FakeBoardHost : public BoardHost {
public:
    static constexpr float kFrameTime = 0.02f;

    struct SoundPlay {
        std::string name;
        bool loop = false;
    };

    [[nodiscard]] const BoardTuning& GetTuning() const override { return tuning; }
    [[nodiscard]] BoardStage GetCurrentStage() const override { return stage; }
    [[nodiscard]] float GetFrameTime() const override { return frameTime; }
    void PlaySound(const ResourceHandle<cSoundResource>& sound, bool loop) override;

    BoardTuning tuning;
    BoardStage stage;
    float frameTime = kFrameTime;
    // Every play asked for, in order; an empty handle is recorded with an empty name.
    std::vector<SoundPlay> sounds;
};

} // namespace board_test
