#pragma once
#include "core/Vector3.h"
#include "game/GameMode.h"
#include <cstdint>

// What the shop asks of the game flow that shows it: the mode machine, the
// tutorial pointers, and whether a dialogue or the fade covers the screen.
class ShopFlow {
public:
    virtual ~ShopFlow() = default;
    [[nodiscard]] virtual int32_t GetMode() const = 0;
    virtual void SetMode(int32_t mode) = 0;
    // Shows hint n pointing at the target and marks it in the profile.
    virtual void ShowHint(int32_t hint, int32_t step, const Vector3& target) = 0;
    // Back from a hint's mode to the mode before it; the hint forms hide.
    virtual void CloseHint() = 0;
    [[nodiscard]] virtual bool IsHintShown() const = 0;
    [[nodiscard]] virtual bool IsDialogShown() const = 0;
    [[nodiscard]] virtual bool IsFadeShown() const = 0;
};
