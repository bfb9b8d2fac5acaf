#pragma once
#include "core/Color.h"
#include "core/Vector3.h"
#include "platform/GpuTypes.h"
#include <cstdint>
#include <memory>

class BoundingVolume;

// A rotation quaternion x, y, z, w.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;
};

// a x (1 - t) + b x t, component by component.
[[nodiscard]] float Lerp(float a, float b, float t);
[[nodiscard]] Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
[[nodiscard]] Color Lerp(const Color& a, const Color& b, float t);
// Spherical blend along the shorter way (b is negated when the two point
// apart); nearly equal rotations blend linearly. Not normalised.
[[nodiscard]] Quaternion Slerp(const Quaternion& a, Quaternion b, float t);
// Sets a vertex's position and normal, leaving its other fields as they are.
void SetPositionNormal(platform::gpu::Vertex& out, const Vector3& position, const Vector3& normal);

// What a running track drives: the model instance that owns its clone.
class AnimTarget {
public:
    virtual ~AnimTarget() = default;
    // Copies the volume (box and matrix) into the target's bounds; null does nothing.
    virtual void SetTransform(const BoundingVolume* volume) = 0;
    // The target's vertices, locked for writing; null when it has none.
    virtual platform::gpu::Vertex* LockVertices(uint32_t& count) = 0;
    virtual void UnlockVertices() = 0;
    virtual void SetColor(const Color& color) = 0;

protected:
    AnimTarget() = default;
    AnimTarget(const AnimTarget&) = default;
    AnimTarget& operator=(const AnimTarget&) = default;
};

// One animation track of a model. The model's own tracks never run: each
// instance clones them and sets key0, key1 and blend before Evaluate and Apply.
class AnimTrack {
public:
    AnimTrack() = default;
    AnimTrack(const AnimTrack&) = default;
    AnimTrack& operator=(const AnimTrack&) = delete;

    // Computes the value between key0 and key1; hands bounds to the target.
    virtual void Evaluate() = 0;
    // Writes the value into the target.
    virtual void Apply() = 0;
    // Whether each instance needs its own copy of the model's buffers.
    [[nodiscard]] virtual bool NeedsOwnVertices() const = 0;
    [[nodiscard]] virtual bool NeedsOwnIndices() const = 0;
    virtual ~AnimTrack() = default;
    // A track of the same kind with the same keys, driving target.
    [[nodiscard]] virtual std::unique_ptr<AnimTrack> Clone(AnimTarget* target) const = 0;

    void SetKeys(uint32_t key0, uint32_t key1, float blend) {
        m_key0 = key0;
        m_key1 = key1;
        m_blend = blend;
    }
    [[nodiscard]] AnimTarget* GetTarget() const { return m_target; }
    [[nodiscard]] uint32_t GetKey0() const { return m_key0; }
    [[nodiscard]] uint32_t GetKey1() const { return m_key1; }
    [[nodiscard]] float GetBlend() const { return m_blend; }

protected:
    // A copy of track driving target: the body of each kind's Clone.
    template <typename Track>
    [[nodiscard]] static std::unique_ptr<AnimTrack> CloneFor(const Track& track, AnimTarget* target) {
        std::unique_ptr<AnimTrack> clone = std::make_unique<Track>(track);
        clone->m_target = target;
        return clone;
    }
    // Locks the target's vertices, hands them to write (vertices, count) and
    // unlocks them; nothing without a target or when it has no vertices.
    template <typename Write> void WriteTargetVertices(Write write) {
        if (m_target == nullptr) return;
        uint32_t count = 0;
        platform::gpu::Vertex* vertices = m_target->LockVertices(count);
        if (vertices == nullptr) return;
        write(vertices, count);
        m_target->UnlockVertices();
    }

    AnimTarget* m_target = nullptr; // borrowed; null for the model's own tracks
    uint32_t m_key0 = 0;
    uint32_t m_key1 = 0;
    float m_blend = 0.0f;
};
