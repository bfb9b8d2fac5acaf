#include "render/particle/ParticleBatch.h"
#include "core/MathUtils.h"
#include "render/camera/CameraHolder.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

namespace {

// 0 at or below 0 and for NaN, 255 at or above 1, rounded between; without
// a branch, for the vector loop.
[[gnu::always_inline]] inline uint32_t Channel(float value) {
    const float low = value > 0.0f ? value : 0.0f;
    const float clamped = low < 1.0f ? low : 1.0f;
    return static_cast<uint32_t>(static_cast<int32_t>(clamped * 255.0f + 0.5f));
}

// 0xAARRGGBB.
[[gnu::always_inline]] inline uint32_t PackChannels(float r, float g, float b, float a) {
    return Channel(a) << 24 | Channel(r) << 16 | Channel(g) << 8 | Channel(b);
}

// The depth as an unsigned key that orders like the float (farthest first:
// the key is inverted), -0 and 0 alike.
uint32_t DepthKey(float depth) {
    const auto bits = std::bit_cast<uint32_t>(depth + 0.0f); // -0 + 0 is +0
    return (bits & 0x80000000u) != 0 ? bits : ~(bits | 0x80000000u);
}

// The view's axes with what turning them about the view axis needs. A sprite
// turns the way the axis-rotation matrix turns a row vector (v M), which is
// by Rodrigues v cos a + (v x k) sin a + k (k . v)(1 - cos a) for the unit
// axis k.
struct QuadAxes {
    Vector3 right, up, axis;
    Vector3 rightCrossAxis, upCrossAxis;
    float axisDotRight = 0.0f, axisDotUp = 0.0f;

    static QuadAxes Of(const Vector3& right, const Vector3& up, const Vector3& forward) {
        Vector3 axis = forward;
        axis.Normalize();
        const auto cross = [&axis](const Vector3& v) {
            return Vector3{v.y * axis.z - v.z * axis.y, v.z * axis.x - v.x * axis.z,
                           v.x * axis.y - v.y * axis.x};
        };
        const auto dot = [&axis](const Vector3& v) { return axis.x * v.x + axis.y * v.y + axis.z * v.z; };
        return {right, up, axis, cross(right), cross(up), dot(right), dot(up)};
    }
};

// Sprites taken a block at a time in draw order, one array per value, so
// that the turn and the corners run over several sprites at once.
struct QuadBlock {
    static constexpr uint32_t kSize = 128;
    uint32_t count = 0;
    // In: the sprite.
    std::array<float, kSize> px, py, pz, size, rotation, r, g, b, a;
    // Out: the corners -R-U, U-R, R-U, R+U and the packed colour.
    std::array<std::array<float, kSize>, 4> cx, cy, cz;
    std::array<uint32_t, kSize> diffuse;
    // Between the loops: the turn of each sprite.
    std::array<float, kSize> cosine, sine;
};

// Spelled out per corner at the call: a loop over the four is not unrolled.
[[gnu::always_inline]] inline void PlaceCorner(platform::gpu::Vertex& vertex, const QuadBlock& block,
                                               uint32_t corner, uint32_t i) {
    vertex.x = block.cx[corner][i];
    vertex.y = block.cy[corner][i];
    vertex.z = block.cz[corner][i];
    vertex.diffuse = block.diffuse[i];
}

// The next block.count sprites of the draw order. A template only because
// the entry type is the batch's own private one.
template <class Entry>
[[gnu::always_inline]] inline void GatherBlock(QuadBlock& block, const ParticleSprite* sprites,
                                               const Entry* order) {
    for (uint32_t i = 0; i < block.count; ++i) {
        const ParticleSprite& sprite = sprites[order[i].sprite];
        block.px[i] = sprite.position.x;
        block.py[i] = sprite.position.y;
        block.pz[i] = sprite.position.z;
        block.size[i] = sprite.size;
        block.rotation[i] = sprite.rotation;
        block.r[i] = sprite.color.r;
        block.g[i] = sprite.color.g;
        block.b[i] = sprite.color.b;
        block.a[i] = sprite.color.a;
    }
}

// Three loops rather than one: each stays within the vector registers.
VECTOR_LOOP_CLONES void BuildBlock(QuadBlock& block, const QuadAxes& frame) {
    // Local copies: the stores below cannot change them.
    const QuadAxes f = frame;
    const uint32_t count = block.count;
#pragma omp simd
    for (uint32_t i = 0; i < count; ++i) {
        float sine = 0.0f;
        float cosine = 0.0f;
        SinCos(block.rotation[i], sine, cosine);
        // Unturned sprites keep the view's axes exactly.
        const bool turned = std::fabs(block.rotation[i]) > kMathEpsilon;
        block.cosine[i] = turned ? cosine : 1.0f;
        block.sine[i] = turned ? sine : 0.0f;
    }
    // The corners are p + s(+-R +-U) with the turned axes R and U.
#pragma omp simd
    for (uint32_t i = 0; i < count; ++i) {
        const float c = block.cosine[i];
        const float n = block.sine[i];
        const float kr = (1.0f - c) * f.axisDotRight;
        const float ku = (1.0f - c) * f.axisDotUp;
        const float rx = c * f.right.x + n * f.rightCrossAxis.x + kr * f.axis.x;
        const float ry = c * f.right.y + n * f.rightCrossAxis.y + kr * f.axis.y;
        const float rz = c * f.right.z + n * f.rightCrossAxis.z + kr * f.axis.z;
        const float ux = c * f.up.x + n * f.upCrossAxis.x + ku * f.axis.x;
        const float uy = c * f.up.y + n * f.upCrossAxis.y + ku * f.axis.y;
        const float uz = c * f.up.z + n * f.upCrossAxis.z + ku * f.axis.z;
        const float s = block.size[i];
        const float x = block.px[i], y = block.py[i], z = block.pz[i];
        block.cx[0][i] = x + s * (-rx - ux);
        block.cy[0][i] = y + s * (-ry - uy);
        block.cz[0][i] = z + s * (-rz - uz);
        block.cx[1][i] = x + s * (ux - rx);
        block.cy[1][i] = y + s * (uy - ry);
        block.cz[1][i] = z + s * (uz - rz);
        block.cx[2][i] = x + s * (rx - ux);
        block.cy[2][i] = y + s * (ry - uy);
        block.cz[2][i] = z + s * (rz - uz);
        block.cx[3][i] = x + s * (rx + ux);
        block.cy[3][i] = y + s * (ry + uy);
        block.cz[3][i] = z + s * (rz + uz);
    }
#pragma omp simd
    for (uint32_t i = 0; i < count; ++i)
        block.diffuse[i] = PackChannels(block.r[i], block.g[i], block.b[i], block.a[i]);
}

} // namespace

uint32_t PackColor(const Color& color) {
    return PackChannels(color.r, color.g, color.b, color.a);
}

ParticleBatch::ParticleBatch(uint32_t capacity, const ShaderRef& shader)
    : m_capacity(capacity), m_sprites(capacity), m_drawList(capacity) {
    BuildMesh();
    m_instance->SetShader(shader);
    // The first sprite taken is capacity - 1.
    m_free.reserve(capacity);
    for (uint32_t i = 0; i < capacity; ++i)
        m_free.push_back(i);
}

ParticleBatch::ParticleBatch(const ParticleBatch& source, bool copySprites)
    : m_free(source.m_free), m_capacity(source.m_capacity),
      m_sprites(copySprites ? source.m_sprites : std::vector<ParticleSprite>(source.m_capacity)),
      m_drawList(source.m_capacity), m_depthSort(source.m_depthSort) {
    BuildMesh();
    m_instance->SetShader(source.m_instance->GetShaderBinding().GetShader());
    m_free.reserve(m_capacity);
}

ParticleBatch::~ParticleBatch() = default;

void ParticleBatch::BuildMesh() {
    // Static vertices, a triangle list, system memory.
    m_mesh = new Mesh("sprites", m_capacity * 4, m_capacity * 6, 0x100009);
    SetQuadListIndices(*m_mesh->GetIndexBuffer(), m_capacity);
    uint32_t start = 0;
    uint32_t count = m_capacity * 4;
    if (count != 0) {
        auto* vertices = static_cast<platform::gpu::Vertex*>(m_mesh->GetVertexBuffer()->Lock(&start, &count));
        constexpr float kCorners[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
        for (uint32_t v = 0; v < m_capacity * 4; ++v) {
            vertices[v].u = kCorners[v % 4][0];
            vertices[v].v = kCorners[v % 4][1];
        }
        m_mesh->GetVertexBuffer()->Unlock();
    }
    m_instance = std::make_unique<ModelInstance>(cModelRef(m_mesh), 0x88480);
    m_instance->useColor = false;
    m_instance->quadListIndices = true;
}

void ParticleBatch::Update() {
    m_instance->Update();
    Vector3 position;
    Matrix4 view = Matrix4::Identity;
    if (const CameraHolder* camera = CameraHolder::Current(); camera != nullptr) {
        position = camera->GetCamera().GetPosition();
        view = camera->GetCamera().GetView();
    }
    uint32_t count = 0;
    if (m_capacity != 0) {
        uint32_t start = 0;
        uint32_t locked = m_capacity * 4;
        auto* vertices =
            static_cast<platform::gpu::Vertex*>(m_mesh->GetVertexBuffer()->Lock(&start, &locked));
        count = BuildQuads(position, view, vertices);
        m_mesh->GetVertexBuffer()->Unlock();
    }
    m_mesh->SetIndexCount(6 * count);
}

void ParticleBatch::Render() {
    m_instance->Render();
}

void ParticleBatch::SetShader(const ShaderRef& shader) {
    m_instance->SetShader(shader);
}

uint32_t ParticleBatch::AddSprite(const Vector3& position, float size, const Color& color) {
    const uint32_t index = m_free.back();
    m_free.pop_back();
    ParticleSprite& sprite = m_sprites[index];
    sprite.dead = false;
    sprite.position = position;
    sprite.size = size;
    sprite.color = color;
    sprite.rotation = 0.0f;
    return index;
}

void ParticleBatch::RemoveSprite(uint32_t index) {
    m_sprites[index].dead = true;
    m_free.push_back(index);
}

// Farthest first. A stable radix sort in up to three passes of 11 bits: equal
// depths keep slot order, and the cost does not depend on the order found.
VECTOR_LOOP_CLONES void ParticleBatch::SortByDepth(uint32_t count, DigitCounts& counts) {
    if (count < 2) return;
    m_sortScratch.resize(m_drawList.size());
    DrawEntry* from = m_drawList.data();
    DrawEntry* to = m_sortScratch.data();
    for (uint32_t pass = 0; pass < 3; ++pass) {
        const uint32_t shift = pass * kDigitBits;
        // A pass where every key has the same digit would keep the order:
        // depths close together share their high bits.
        if (counts[pass][(from[0].key >> shift) & (kDigitValues - 1)] == count) continue;
        uint32_t offset = 0;
        for (uint32_t& bucket : counts[pass])
            offset += std::exchange(bucket, offset);
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t bucket = (from[i].key >> shift) & (kDigitValues - 1);
            to[counts[pass][bucket]++] = from[i];
        }
        std::swap(from, to);
    }
    if (from != m_drawList.data()) std::copy(from, from + count, m_drawList.data());
}

VECTOR_LOOP_CLONES uint32_t ParticleBatch::BuildQuads(const Vector3& cameraPosition, const Matrix4& view,
                                                      platform::gpu::Vertex* out) {
    Matrix4 axes = view;
    axes.Transpose();
    const Vector3 right{axes[0], axes[1], axes[2]};
    const Vector3 up{axes[4], axes[5], axes[6]};
    const Vector3 forward{axes[8], axes[9], axes[10]};

    uint32_t count = 0;
    if (m_depthSort) {
        // The digits are counted here, while the key is at hand.
        DigitCounts counts{};
        for (uint32_t index = 0; index < m_capacity; ++index) {
            ParticleSprite& sprite = m_sprites[index];
            if (sprite.dead) continue;
            const Vector3& p = sprite.position;
            sprite.depth = (cameraPosition.x - p.x) * forward.x + (cameraPosition.y - p.y) * forward.y +
                           (cameraPosition.z - p.z) * forward.z;
            const uint32_t key = DepthKey(sprite.depth);
            for (uint32_t pass = 0; pass < 3; ++pass)
                ++counts[pass][(key >> (pass * kDigitBits)) & (kDigitValues - 1)];
            m_drawList[count++] = {key, index};
        }
        SortByDepth(count, counts);
    } else {
        for (uint32_t index = 0; index < m_capacity; ++index)
            if (!m_sprites[index].dead) m_drawList[count++] = {0u, index};
    }

    const QuadAxes frame = QuadAxes::Of(right, up, forward);
    QuadBlock block;
    for (uint32_t first = 0; first < count; first += QuadBlock::kSize) {
        block.count = std::min(QuadBlock::kSize, count - first);
        GatherBlock(block, m_sprites.data(), m_drawList.data() + first);
        BuildBlock(block, frame);
        platform::gpu::Vertex* quad = out + size_t{4} * first;
        for (uint32_t i = 0; i < block.count; ++i, quad += 4) {
            PlaceCorner(quad[0], block, 0, i);
            PlaceCorner(quad[1], block, 1, i);
            PlaceCorner(quad[2], block, 2, i);
            PlaceCorner(quad[3], block, 3, i);
        }
    }
    return count;
}
