#include "render/particle/ParticleBatch.h"
#include "render/camera/CameraHolder.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

uint32_t Channel(float value) {
    if (value >= 1.0f) return 255;
    if (value <= 0.0f) return 0;
    return static_cast<uint32_t>(value * 255.0f + 0.5f);
}

Vector3 Combine(const Vector3& p, float s, const Vector3& a, float ka, const Vector3& b, float kb) {
    return {p.x + s * (a.x * ka + b.x * kb), p.y + s * (a.y * ka + b.y * kb),
            p.z + s * (a.z * ka + b.z * kb)};
}

// The depth as an unsigned key that orders like the float (farthest first:
// the key is inverted), -0 and 0 alike.
uint32_t DepthKey(float depth) {
    if (depth == 0.0f) depth = 0.0f;
    uint32_t bits = 0;
    std::memcpy(&bits, &depth, sizeof bits);
    bits = (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    return ~bits;
}

} // namespace

uint32_t PackColor(const Color& color) {
    return Channel(color.a) << 24 | Channel(color.r) << 16 | Channel(color.g) << 8 | Channel(color.b);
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
    std::vector<uint32_t> indices;
    indices.reserve(size_t{m_capacity} * 6);
    for (uint32_t s = 0; s < m_capacity; ++s)
        for (const uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u})
            indices.push_back(4 * s + corner);
    if (m_capacity != 0) m_mesh->GetIndexBuffer()->SetIndices(0, m_capacity * 6, 4, indices.data());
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

// Farthest first. A stable radix sort in three passes of 11 bits: equal
// depths keep slot order, and the cost does not depend on the order found.
void ParticleBatch::SortByDepth(uint32_t count) {
    constexpr uint32_t kBits = 11;
    constexpr uint32_t kBuckets = 1u << kBits;
    if (count < 2) return;
    m_sortScratch.resize(m_drawList.size());
    std::array<std::array<uint32_t, kBuckets>, 3> histograms{};
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t key = m_drawList[i].key;
        for (uint32_t pass = 0; pass < 3; ++pass)
            ++histograms[pass][(key >> (pass * kBits)) & (kBuckets - 1)];
    }
    DrawEntry* from = m_drawList.data();
    DrawEntry* to = m_sortScratch.data();
    for (uint32_t pass = 0; pass < 3; ++pass) {
        uint32_t offset = 0;
        for (uint32_t& bucket : histograms[pass])
            offset += std::exchange(bucket, offset);
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t bucket = (from[i].key >> (pass * kBits)) & (kBuckets - 1);
            to[histograms[pass][bucket]++] = from[i];
        }
        std::swap(from, to);
    }
    // Three passes leave the result in the scratch half.
    std::copy(from, from + count, m_drawList.data());
}

uint32_t ParticleBatch::BuildQuads(const Vector3& cameraPosition, const Matrix4& view,
                                   platform::gpu::Vertex* out) {
    Matrix4 axes = view;
    axes.Transpose();
    const Vector3 right{axes[0], axes[1], axes[2]};
    const Vector3 up{axes[4], axes[5], axes[6]};
    const Vector3 forward{axes[8], axes[9], axes[10]};

    uint32_t count = 0;
    for (uint32_t index = 0; index < m_capacity; ++index) {
        ParticleSprite& sprite = m_sprites[index];
        if (sprite.dead) continue;
        if (m_depthSort) {
            const Vector3& p = sprite.position;
            sprite.depth = (cameraPosition.x - p.x) * forward.x + (cameraPosition.y - p.y) * forward.y +
                           (cameraPosition.z - p.z) * forward.z;
        }
        m_drawList[count++] = {m_depthSort ? DepthKey(sprite.depth) : 0u, index};
    }
    if (m_depthSort) SortByDepth(count);

    // The unit view axis, for the turn of rotated sprites about it.
    Vector3 axis = forward;
    axis.Normalize();
    // Sorted, the sprites are read in no memory order: ask for them a few
    // quads ahead so the loads overlap the arithmetic.
    constexpr uint32_t kAhead = 8;
    for (uint32_t k = 0; k < count; ++k) {
        if (k + kAhead < count) {
            const ParticleSprite* next = &m_sprites[m_drawList[k + kAhead].sprite];
            __builtin_prefetch(next);
            __builtin_prefetch(reinterpret_cast<const char*>(next + 1) - 1);
        }
        const ParticleSprite& sprite = m_sprites[m_drawList[k].sprite];
        const Vector3& p = sprite.position;
        const float s = sprite.size;
        Vector3 r = right;
        Vector3 u = up;
        if (std::fabs(sprite.rotation) > 0.00001f) {
            // The corners are p + s(+-R +-U), so turning R and U about the
            // axis turns all four (the RotateAxis matrix, applied to both).
            const float c = std::cos(sprite.rotation);
            const float n = std::sin(sprite.rotation);
            const float t = 1.0f - c;
            const float x = axis.x, y = axis.y, z = axis.z;
            const float m[9] = {t * x * x + c,     t * x * y - z * n, t * x * z + y * n,
                                t * x * y + z * n, t * y * y + c,     t * y * z - x * n,
                                t * x * z - y * n, t * y * z + x * n, t * z * z + c};
            const auto turn = [&m](const Vector3& v) {
                return Vector3{v.x * m[0] + v.y * m[3] + v.z * m[6], v.x * m[1] + v.y * m[4] + v.z * m[7],
                               v.x * m[2] + v.y * m[5] + v.z * m[8]};
            };
            r = turn(right);
            u = turn(up);
        }
        const Vector3 corners[4] = {Combine(p, s, r, -1.0f, u, -1.0f), Combine(p, s, u, 1.0f, r, -1.0f),
                                    Combine(p, s, r, 1.0f, u, -1.0f), Combine(p, s, r, 1.0f, u, 1.0f)};
        const uint32_t packed = PackColor(sprite.color);
        platform::gpu::Vertex* quad = out + size_t{4} * k;
        for (uint32_t c = 0; c < 4; ++c) {
            quad[c].x = corners[c].x;
            quad[c].y = corners[c].y;
            quad[c].z = corners[c].z;
            quad[c].diffuse = packed;
        }
    }
    return count;
}
