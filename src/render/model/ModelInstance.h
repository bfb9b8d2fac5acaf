#pragma once
#include "core/BoundingVolume.h"
#include "core/Color.h"
#include "render/model/AnimTrack.h"
#include "render/model/ModelAnimation.h"
#include "render/model/ShaderBinding.h"
#include "render/model/cModelRef.h"
#include <cstdint>
#include <memory>
#include <vector>

// A drawable copy of a model with its own animation state, shader, colour
// and bounds. Instances never use the depth buffer: what covers what is
// decided by drawing order. An instance without a model, or whose model file
// was refused (no geometry), is skipped by Update and Render.
class ModelInstance final : public AnimTarget {
public:
    // Instance flags beside the model's own.
    static constexpr uint32_t kLit = 0x40;
    static constexpr uint32_t kPairA = 0x200;
    static constexpr uint32_t kPairB = 0x400;
    static constexpr uint32_t kCullClockwise = 0x2000;
    static constexpr uint32_t kTwoSided = 0x4000;
    static constexpr uint32_t kLiveBounds =
        0x8000; // with static vertices: bounds from the vertices each Update

    // flags = the model's | creationFlags; the tracks are cloned and set to key 0.
    ModelInstance(const cModelRef& model, uint32_t creationFlags);
    // The same model, flags and frame index, the animation copied, the
    // shader set anew; colour white and bounds reset. The tracks are cloned again, not run.
    ModelInstance(const ModelInstance& source);
    ModelInstance& operator=(const ModelInstance&) = delete;
    ~ModelInstance() override;

    // The shader's animation, the model's animation, the tracks. The frame
    // time is not used: the animations read the timer manager's.
    void Update(float frameTime = 0.0f);
    // Draws with the current world transform; the states set here stay set.
    void Render();

    void SetShader(const ShaderRef& shader) { m_shader.SetShader(shader); }
    // Bounds from the vertices, then moved by the matrix.
    void SetMatrix(const Matrix4& matrix);
    // Ors the bits in; of 0x200 and 0x400 the one given last stays.
    void SetFlags(uint32_t bits);
    // Clearing one bit of the 0x200 / 0x400 pair sets the other.
    void ClearFlags(uint32_t bits);
    // The box of the vertices that the indices name; the matrix becomes the identity.
    void ComputeBounds();

    // AnimTarget.
    void SetTransform(const BoundingVolume* volume) override;
    platform::gpu::Vertex* LockVertices(uint32_t& count) override;
    void UnlockVertices() override;
    void SetColor(const Color& value) override { color = value; }

    [[nodiscard]] Mesh* GetModel() const { return m_ref.Get(); }
    [[nodiscard]] const cModelRef& GetModelRef() const { return m_ref; }
    [[nodiscard]] uint32_t GetFlags() const { return m_flags; }
    [[nodiscard]] uint32_t GetPrimitiveCount() const { return m_primitiveCount; }
    [[nodiscard]] const std::vector<std::unique_ptr<AnimTrack>>& GetTracks() const { return m_tracks; }
    [[nodiscard]] const cSharedPtr<VertexBuffer>& GetVertexBuffer() const { return m_vertexBuffer; }
    [[nodiscard]] const cSharedPtr<IndexBuffer>& GetIndexBuffer() const { return m_indexBuffer; }
    [[nodiscard]] ShaderBinding& GetShaderBinding() { return m_shader; }

    ModelAnimation animation;
    // The world box and, through its matrix, the world position
    // (BoundingVolume::GetWorldPosition).
    BoundingVolume bounds;
    // The cell that the shader's frame grids show, counted on from their
    // animated cell (ShaderBinding::SetFrameIndex); applied when drawn.
    float frame = 0.0f;
    bool useColor = true; // tinted by colour; false draws the vertex colours
    // The indices are 4q + {0, 1, 2, 2, 1, 3} for each quad q, so the first
    // 6n name exactly the first 4n vertices: ComputeBounds then reads those
    // vertices straight, without going through the indices.
    bool quadListIndices = false;
    Color color;

private:
    void CloneTracks();
    void ComputePrimitiveCount();
    // Has buffers to draw from.
    [[nodiscard]] bool HasGeometry() const;

    cModelRef m_ref;
    cSharedPtr<VertexBuffer> m_vertexBuffer; // own copy when a track needs one, else the model's
    cSharedPtr<IndexBuffer> m_indexBuffer;
    std::vector<std::unique_ptr<AnimTrack>> m_tracks;
    uint32_t m_flags = 0;
    uint32_t m_primitiveCount = 0;
    ShaderBinding m_shader;
};
