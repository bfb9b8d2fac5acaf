#pragma once
#include "render/model/AnimTrack.h"
#include <vector>

// RGBA keys blended into the target's colour. Model files carry no colour
// keys: a track without keys reads nothing and leaves the target's colour.
class ColorTrack final : public AnimTrack {
public:
    ColorTrack() = default;

    void Evaluate() override;
    void Apply() override;
    [[nodiscard]] bool NeedsOwnVertices() const override { return false; }
    [[nodiscard]] bool NeedsOwnIndices() const override { return false; }
    [[nodiscard]] std::unique_ptr<AnimTrack> Clone(AnimTarget* target) const override;

    std::vector<Color> keys;
    Color color;
};
