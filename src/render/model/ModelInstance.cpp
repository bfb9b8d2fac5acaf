/*
 * Gives one shared model its own animated, drawable state. Construction clones the model's tracks
 * and copies a vertex or index buffer just where a clone asks for its own; otherwise the instance
 * draws from the model's. Update steps the shader and the animation, evaluates the tracks at the
 * resulting keys and then applies them; they can reach the instance through the AnimTarget
 * methods. Render draws with the buffers and the primitive count that those steps left.
 */
#include "render/model/ModelInstance.h"
#include "render/RenderManager.h"
#include "render/model/ModelFile.h"
#include <algorithm>
#include <array>
#include <cstring>

namespace {

uint32_t FrameCountOf(const cModelRef& model) {
    return model ? model->GetFrameCount() : 1u;
}

uint32_t FirstKeyOf(const cModelRef& model) {
    return model ? model->GetFirstKeyFrame() : 1u;
}

using Lanes = std::array<float, 4>;

// A box as four lanes, x, y, z and one left out of the result, so that its
// minimum and maximum stay in one vector register each.
struct RunningBox {
    Lanes lowest;
    Lanes highest;

    // Copies 16 bytes, so a Vertex must start with x, y, z and be at least four floats long.
    [[gnu::always_inline]] void Widen(const platform::gpu::Vertex& vertex) {
        Lanes lanes{};
        std::memcpy(lanes.data(), &vertex, sizeof lanes); // x comes first
        for (uint32_t k = 0; k < 4; ++k) {
            lowest[k] = std::min(lowest[k], lanes[k]);
            highest[k] = std::max(highest[k], lanes[k]);
        }
    }
    [[gnu::always_inline]] void Widen(const RunningBox& other) {
        for (uint32_t k = 0; k < 4; ++k) {
            lowest[k] = std::min(lowest[k], other.lowest[k]);
            highest[k] = std::max(highest[k], other.highest[k]);
        }
    }
};

// The box of the first count vertices. Each vertex is read as four lanes
// (x, y, z and the normal's x); four boxes take turns so that no one chain
// of minimums holds the loop up.
void BoxVertices(const platform::gpu::Vertex* vertices, uint32_t count, Vector3& low, Vector3& high) {
    // low and high are input as well as output: the boxes start from them, so a count of 0 hands
    // them back unchanged.
    const RunningBox start{{low.x, low.y, low.z, 0.0f}, {high.x, high.y, high.z, 0.0f}};
    std::array<RunningBox, 4> boxes{start, start, start, start};
    uint32_t i = 0;
    // With a count of 10 this loop takes vertices 0 to 7, and the next one puts 8 and 9 into the
    // first box.
    for (; i + 4 <= count; i += 4) {
        boxes[0].Widen(vertices[i]);
        boxes[1].Widen(vertices[i + 1]);
        boxes[2].Widen(vertices[i + 2]);
        boxes[3].Widen(vertices[i + 3]);
    }
    for (; i < count; ++i)
        boxes[0].Widen(vertices[i]);
    boxes[0].Widen(boxes[1]);
    boxes[2].Widen(boxes[3]);
    boxes[0].Widen(boxes[2]);
    low = {boxes[0].lowest[0], boxes[0].lowest[1], boxes[0].lowest[2]};
    high = {boxes[0].highest[0], boxes[0].highest[1], boxes[0].highest[2]};
}

} // namespace

ModelInstance::ModelInstance(const cModelRef& model, uint32_t creationFlags)
    : animation(FrameCountOf(model), FirstKeyOf(model)), m_ref(model) {
    bounds.Reset();
    m_flags = (model ? model->GetFlags() : 0u) | creationFlags;
    // Whatever creationFlags says about the pair 0x200 / 0x400, the instance starts with 0x400
    // alone.
    m_flags = (m_flags & ~kPairA) | kPairB;
    CloneTracks();
    // Every track is evaluated before the first is applied, as in Update. The instance thus holds
    // the pose of key 0 even if it is drawn before its first Update.
    for (const auto& track : m_tracks) {
        track->SetKeys(0, 0, 0.0f);
        track->Evaluate();
    }
    for (const auto& track : m_tracks) {
        track->SetKeys(0, 0, 0.0f);
        track->Apply();
    }
    ComputePrimitiveCount();
    useColor = true;
}

// Tracks and buffers are taken from the model again, so vertices that the source has deformed in
// its own buffer are not carried over. quadListIndices starts false here; ComputeBounds then goes
// through the indices and finds the same box.
ModelInstance::ModelInstance(const ModelInstance& source)
    : AnimTarget(source), animation(source.animation), frame(source.frame), useColor(source.useColor),
      m_ref(source.m_ref), m_flags(source.m_flags) {
    bounds.Reset();
    m_shader.SetShader(source.m_shader.GetShader());
    CloneTracks();
    ComputePrimitiveCount();
}

ModelInstance::~ModelInstance() = default;

void ModelInstance::CloneTracks() {
    Mesh* model = m_ref.Get();
    if (model == nullptr) {
        m_vertexBuffer.Release();
        m_indexBuffer.Release();
        return;
    }
    for (const auto& track : model->GetTracks()) {
        m_tracks.push_back(track->Clone(this));
        const AnimTrack& clone = *m_tracks.back();
        if (clone.NeedsOwnIndices() && !m_indexBuffer && model->GetIndexBuffer())
            m_indexBuffer.Reset(new IndexBuffer(*model->GetIndexBuffer()));
        if (clone.NeedsOwnVertices() && !m_vertexBuffer && model->GetVertexBuffer())
            m_vertexBuffer.Reset(new VertexBuffer(*model->GetVertexBuffer()));
    }
    // Has to wait until the loop is over: a buffer taken from the model earlier would pass for an
    // own copy in the tests above, and a track could then write into vertices that other instances
    // draw.
    if (!m_indexBuffer) m_indexBuffer = model->GetIndexBuffer();
    if (!m_vertexBuffer) m_vertexBuffer = model->GetVertexBuffer();
}

// Kind 0 is a triangle list, any other a strip: 12 indices give 4 triangles as a list and 10 as a
// strip.
void ModelInstance::ComputePrimitiveCount() {
    const Mesh* model = m_ref.Get();
    if (model == nullptr) {
        m_primitiveCount = 0;
        return;
    }
    const uint32_t indices = model->GetIndexCount();
    // A strip of fewer than three indices has no triangle; "indices - 2" would wrap.
    if (model->GetPrimitiveKind() == 0)
        m_primitiveCount = indices / 3;
    else
        m_primitiveCount = indices >= 3 ? indices - 2 : 0;
}

bool ModelInstance::HasGeometry() const {
    return m_ref && m_vertexBuffer && m_indexBuffer;
}

void ModelInstance::Update(float /*frameTime*/) {
    Mesh* model = m_ref.Get();
    // A refused model file leaves a mesh without geometry or tracks: nothing to animate.
    if (model == nullptr || (!HasGeometry() && m_tracks.empty())) return;
    m_shader.Update();
    // The model's flags decide, not the instance's, so creation flags cannot start an animation
    // that the model lacks.
    if ((model->GetFlags() & model_file::kAnimated) != 0) animation.Update();
    for (const auto& track : m_tracks) {
        track->SetKeys(animation.GetKey0(), animation.GetKey1(), animation.GetBlend());
        track->Evaluate();
    }
    // The new box is paired with the identity, so the vertices are taken to be in world space
    // already.
    if ((m_flags & kLiveBounds) != 0 && (m_flags & model_file::kStatic) != 0) {
        ComputeBounds();
        bounds.SetMatrix(Matrix4::Identity);
    }
    // Counted anew so that Render follows a model whose geometry was set after this instance was
    // built.
    ComputePrimitiveCount();
    if (m_primitiveCount == 0) return;
    for (const auto& track : m_tracks) {
        track->SetKeys(animation.GetKey0(), animation.GetKey1(), animation.GetBlend());
        track->Apply();
    }
}

void ModelInstance::Render() {
    if (!HasGeometry() || m_primitiveCount == 0) return;
    RenderManager* manager = RenderManager::Instance();
    RenderSystem& system = manager->GetRenderSystem();
    const bool lit = (m_flags & kLit) != 0;
    manager->GetLightManager().SetLighting(lit);
    system.EnableNormalizeNormals(lit);
    system.EnableZ(false);
    system.EnableZWrite(false);
    const bool twoSided = (m_flags & kTwoSided) != 0;
    if (!twoSided) system.SetCullMode((m_flags & kCullClockwise) != 0 ? 1u : 0u);
    // Must come before Apply, which hands over the offsets that this call places.
    m_shader.SetFrameIndex(frame);
    m_shader.Apply();
    m_indexBuffer->GetStorage().MakeCurrent();
    m_vertexBuffer->GetStorage().MakeCurrent();
    const Mesh& model = *m_ref.Get();
    const uint32_t kind = model.GetPrimitiveKind();
    const uint32_t vertices = model.GetVertexCount();
    const auto draw = [&] {
        if (useColor)
            system.DrawIndexedColored(kind, 0, 0, vertices, 0, m_primitiveCount, &color);
        else
            system.DrawIndexed(kind, 0, 0, vertices, 0, m_primitiveCount);
    };
    // Depth testing is off, so the second pass lands on top of the first where they overlap;
    // swapping the two cull modes would change the picture.
    if (twoSided) {
        system.SetCullMode(2);
        draw();
        system.SetCullMode(1);
        draw();
    } else {
        draw();
    }
}

// The order matters: ComputeBounds leaves the matrix at the identity, so one set before it would
// be lost. Without geometry the old limits stay and just the matrix changes.
void ModelInstance::SetMatrix(const Matrix4& matrix) {
    ComputeBounds();
    bounds.SetMatrix(matrix);
}

// When both bits of the pair are given, 0x200 wins: 0x600 is ored in, then 0x400 is taken out.
void ModelInstance::SetFlags(uint32_t bits) {
    m_flags |= bits;
    if ((bits & kPairA) != 0)
        m_flags &= ~kPairB;
    else if ((bits & kPairB) != 0)
        m_flags &= ~kPairA;
}

// Raises both bits of the pair first: with 0x200 set, clearing 0x200 goes through 0x600 to 0x400.
// Clearing both at once leaves neither.
void ModelInstance::ClearFlags(uint32_t bits) {
    if ((bits & (kPairA | kPairB)) != 0) m_flags |= kPairA | kPairB;
    m_flags &= ~bits;
}

void ModelInstance::ComputeBounds() {
    if (!HasGeometry()) return;
    const Mesh& model = *m_ref.Get();
    uint32_t start = 0;
    uint32_t vertexCount = std::min(model.GetVertexCount(), m_vertexBuffer->GetStorage().GetCount());
    uint32_t indexStart = 0;
    uint32_t indexCount = model.GetIndexCount();
    // Inverted limits, so that the first vertex read sets all six values.
    Vector3 low{BoundingBox::kLargest, BoundingBox::kLargest, BoundingBox::kLargest};
    Vector3 high{-BoundingBox::kLargest, -BoundingBox::kLargest, -BoundingBox::kLargest};
    if (indexCount != 0 && vertexCount != 0) {
        const auto* vertices =
            static_cast<const platform::gpu::Vertex*>(m_vertexBuffer->Lock(&start, &vertexCount));
        const auto* indices = static_cast<const uint16_t*>(m_indexBuffer->Lock(&indexStart, &indexCount));
        const uint32_t named = std::min(indexCount, model.GetIndexCount());
        // Only while every named vertex is in range and addressable by a
        // 16-bit index; the box of a set does not depend on the visiting order.
        const uint32_t quadVertices = named / 6 * 4;
        // For 12 indices, two whole quads, the box covers vertices 0 to 7. With 15 the division
        // would drop the quad that was begun, so such a count goes through the indices.
        const bool direct =
            quadListIndices && named % 6 == 0 && quadVertices <= vertexCount && quadVertices <= 0x10000u;
        if (vertices != nullptr && indices != nullptr && direct) {
            BoxVertices(vertices, quadVertices, low, high);
        } else if (vertices != nullptr && indices != nullptr) {
            for (uint32_t i = 0; i < indexCount && i < model.GetIndexCount(); ++i) {
                // An index beyond the vertices is passed over, and the box is that of the rest.
                if (indices[i] >= vertexCount) continue;
                const platform::gpu::Vertex& v = vertices[indices[i]];
                low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
                high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
            }
        }
        if (indices != nullptr) m_indexBuffer->Unlock();
        m_vertexBuffer->Unlock();
    }
    bounds.SetLimits(low, high);
}

void ModelInstance::SetTransform(const BoundingVolume* volume) {
    if (volume != nullptr) bounds.Copy(*volume);
}

// A non-null result needs a matching UnlockVertices, and count is to be used only then. The
// pointer leads into the model's shared buffer unless CloneTracks made a copy, so a track that
// writes here has to report NeedsOwnVertices.
platform::gpu::Vertex* ModelInstance::LockVertices(uint32_t& count) {
    if (!m_vertexBuffer || !m_ref) return nullptr;
    count = std::min(m_ref->GetVertexCount(), m_vertexBuffer->GetStorage().GetCount());
    if (count == 0) return nullptr;
    uint32_t start = 0;
    return static_cast<platform::gpu::Vertex*>(m_vertexBuffer->Lock(&start, &count));
}

void ModelInstance::UnlockVertices() {
    if (m_vertexBuffer) m_vertexBuffer->Unlock();
}
