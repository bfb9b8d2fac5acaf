#pragma once
#include "core/Vector3.h"
#include <cstdint>
#include <vector>

// The game-flow state of a level as the panel sees it. Until the flow is
// built, the mode is only stored and every request kept, so the panel's
// requests can be read back; the rest does nothing or answers false.
class GameLogic {
public:
    GameLogic() = default;
    GameLogic(const GameLogic&) = delete;
    GameLogic& operator=(const GameLogic&) = delete;
    virtual ~GameLogic() = default;

    void SetMode(int32_t requested) {
        mode = requested;
        modeRequests.push_back(requested);
    }
    [[nodiscard]] int32_t GetMode() const { return mode; }

    void ShowHint(int32_t /*hint*/, const Vector3& /*target*/, int32_t /*stepFlag*/) {}
    void CloseHint() {}
    [[nodiscard]] bool IsLastStageOfGame() const { return false; }
    void ShakeScreen() {}
    [[nodiscard]] bool IsTrophyRoomSuspended() const { return false; }
    void ResumeTrophyRoom() {}

    int32_t mode = 0;
    std::vector<int32_t> modeRequests; // every SetMode, oldest first
};
