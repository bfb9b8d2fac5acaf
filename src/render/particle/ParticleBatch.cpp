#include "render/particle/ParticleBatch.h"
#include <algorithm>
#include <cmath>

namespace {

uint32_t Channel(float value) {
    if (value >= 1.0f) return 255;
    if (value <= 0.0f) return 0;
    return static_cast<uint32_t>(value * 255.0f + 0.5f);
}

Vector3 Combine(const Vector3& p, float s, const Vector3& a, float ka, const Vector3& b, float kb) {
    return {p.x + s * (a.x * ka + b.x * kb), p.y + s * (a.y * ka + b.y * kb), p.z + s * (a.z * ka + b.z * kb)};
}

} // namespace

uint32_t PackColor(const Color& color) {
    return Channel(color.a) << 24 | Channel(color.r) << 16 | Channel(color.g) << 8 | Channel(color.b);
}

ParticleBatch::ParticleBatch(uint32_t capacity)
    : m_capacity(capacity), m_sprites(capacity), m_drawList(capacity) {
    // The first sprite taken is capacity - 1.
    m_free.reserve(capacity);
    for (uint32_t i = 0; i < capacity; ++i) m_free.push_back(i);
}

ParticleBatch::ParticleBatch(const ParticleBatch& source, bool copySprites)
    : m_free(source.m_free), m_capacity(source.m_capacity),
      m_sprites(copySprites ? source.m_sprites : std::vector<ParticleSprite>(source.m_capacity)),
      m_drawList(source.m_capacity), m_depthSort(source.m_depthSort) {
    m_free.reserve(m_capacity);
}

ParticleBatch::~ParticleBatch() = default;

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

uint32_t ParticleBatch::BuildQuads(const Vector3& cameraPosition, const Matrix4& view, platform::gpu::Vertex* out) {
    Matrix4 axes = view;
    axes.Transpose();
    const Vector3 right{axes[0], axes[1], axes[2]};
    const Vector3 up{axes[4], axes[5], axes[6]};
    const Vector3 forward{axes[8], axes[9], axes[10]};

    uint32_t count = 0;
    for (ParticleSprite& sprite : m_sprites) {
        if (sprite.dead) continue;
        if (m_depthSort) {
            const Vector3& p = sprite.position;
            sprite.depth = (cameraPosition.x - p.x) * forward.x + (cameraPosition.y - p.y) * forward.y +
                           (cameraPosition.z - p.z) * forward.z;
        }
        m_drawList[count++] = &sprite;
    }
    if (m_depthSort)
        std::stable_sort(m_drawList.begin(), m_drawList.begin() + count,
                         [](const ParticleSprite* a, const ParticleSprite* b) { return a->depth > b->depth; });

    for (uint32_t k = 0; k < count; ++k) {
        const ParticleSprite& sprite = *m_drawList[k];
        const Vector3& p = sprite.position;
        const float s = sprite.size;
        Vector3 corners[4] = {Combine(p, s, right, -1.0f, up, -1.0f), Combine(p, s, up, 1.0f, right, -1.0f),
                              Combine(p, s, right, 1.0f, up, -1.0f), Combine(p, s, right, 1.0f, up, 1.0f)};
        if (std::fabs(sprite.rotation) > 0.00001f) {
            Matrix4 turn = Matrix4::Identity;
            turn.RotateAxis(forward, sprite.rotation);
            for (Vector3& corner : corners) {
                Vector3 offset;
                corner.Sub(p, offset);
                turn.TransformVector(offset, offset);
                offset.Add(p, corner);
            }
        }
        const uint32_t packed = PackColor(sprite.color);
        for (uint32_t c = 0; c < 4; ++c) {
            platform::gpu::Vertex& vertex = out[4 * k + c];
            vertex.x = corners[c].x;
            vertex.y = corners[c].y;
            vertex.z = corners[c].z;
            vertex.diffuse = packed;
        }
    }
    return count;
}
