#pragma once
#include "core/Matrix4.h"
#include "render/model/AnimTrack.h"
#include <vector>

struct TransformKey {
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Quaternion rotation; // read as axis (x, y, z) and angle (w)
    Vector3 translation;
};

// Keys of the whole model's transform; the model has no geometry. The
// matrix is computed for whoever reads it: nothing is written into the target.
class TransformTrack final : public AnimTrack {
public:
    TransformTrack() = default;

    void Evaluate() override;
    void Apply() override {}
    [[nodiscard]] bool NeedsOwnVertices() const override { return false; }
    [[nodiscard]] bool NeedsOwnIndices() const override { return false; }
    [[nodiscard]] std::unique_ptr<AnimTrack> Clone(AnimTarget* target) const override;

    [[nodiscard]] const Matrix4& GetMatrix() const { return m_matrix; }

    std::vector<TransformKey> keys; // one per frame

private:
    Matrix4 m_matrix;
};
