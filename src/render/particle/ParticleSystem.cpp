#include "render/particle/ParticleSystem.h"
#include "app/cTimerManager.h"
#include "core/Random.h"
#include "render/model/ModelInstance.h"
#include "render/shader/ShaderRef.h"
#include <cmath>

namespace {

constexpr uint32_t kKeys = particle_file::kKeys;

// The key and fraction of a time over a span cut into five steps.
struct KeyPoint {
    uint32_t k = 0;
    uint32_t k1 = 1;
    float t = 0.0f;
};

KeyPoint At(float part) {
    const float f = part * 5.0f;
    KeyPoint point;
    point.k = f > 0.0f ? static_cast<uint32_t>(f) : 0;
    if (point.k > kKeys - 1) point.k = kKeys - 1;
    point.k1 = point.k + 1 == kKeys ? 0 : point.k + 1;
    point.t = f - static_cast<float>(point.k);
    return point;
}

template <class T> T Blend(const std::array<T, kKeys>& keys, const KeyPoint& at);

template <> float Blend(const std::array<float, kKeys>& keys, const KeyPoint& at) {
    return keys[at.k] * (1.0f - at.t) + keys[at.k1] * at.t;
}

template <> Vector3 Blend(const std::array<Vector3, kKeys>& keys, const KeyPoint& at) {
    const Vector3& a = keys[at.k];
    const Vector3& b = keys[at.k1];
    return {a.x * (1.0f - at.t) + b.x * at.t, a.y * (1.0f - at.t) + b.y * at.t,
            a.z * (1.0f - at.t) + b.z * at.t};
}

template <> Color Blend(const std::array<Color, kKeys>& keys, const KeyPoint& at) {
    const Color& a = keys[at.k];
    const Color& b = keys[at.k1];
    const float s = 1.0f - at.t;
    return {a.r * s + b.r * at.t, a.g * s + b.g * at.t, a.b * s + b.b * at.t, a.a * s + b.a * at.t};
}

// Vector3::Normalize, inline: the particle loop calls it for every particle.
void Normalize(Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (length < 0.00001f) return;
    const float inverse = 1.0f / length;
    v = {v.x * inverse, v.y * inverse, v.z * inverse};
}

} // namespace

ParticleSystem::ParticleSystem(const std::string& name, cStream& in) {
    if (!ReadParticleFile(name, in, m_desc)) return;
    const ResourceHandle<ShaderResource> shader(name);
    m_batch = std::make_unique<ParticleBatch>(m_desc.capacity, ShaderRef(shader));
    Reset();
}

ParticleSystem::ParticleSystem(const ParticleSystem& source) : m_desc(source.m_desc) {
    if (source.m_batch == nullptr) return;
    m_batch = std::make_unique<ParticleBatch>(*source.m_batch, false);
    Reset();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::Reset() {
    m_particles.assign(m_desc.capacity, Particle{});
    // The first particle taken is index 0.
    m_free.clear();
    m_free.reserve(m_desc.capacity);
    for (uint32_t i = m_desc.capacity; i > 0; --i)
        m_free.push_back(i - 1);
    m_clock = 0.0f;
    m_accumulator = 0.0f;
    loop = false;
    emitting = false;
    liveCount = 0;
    m_lastKey = -1;
    position = {};
}

void ParticleSystem::Update() {
    if (m_batch == nullptr) return;
    m_batch->Update();
    Step(cTimerManager::Instance()->GetFrameTime());
}

void ParticleSystem::Render() {
    if (m_batch != nullptr) m_batch->Render();
}

void ParticleSystem::SetShader(const ShaderRef& shader) {
    if (m_batch != nullptr) m_batch->SetShader(shader);
}

ModelInstance* ParticleSystem::GetModelInstance() const {
    return m_batch != nullptr ? &m_batch->GetInstance() : nullptr;
}

void ParticleSystem::Step(float dt) {
    if (m_batch == nullptr) return;
    Emit(dt);
    Move(dt);
}

void ParticleSystem::Emit(float dt) {
    if (!emitting) return;
    const float period = m_desc.period;
    // A period of 0 or less has no keys to emit by; as the loop below reads,
    // it would never end or divide by zero.
    if (!(period > 0.0f)) {
        m_clock = 0.0f;
        m_lastKey = -1;
        emitting = false;
        return;
    }
    m_clock += dt;
    if (m_clock >= period) {
        if (loop) {
            while (m_clock >= period)
                m_clock -= period;
        } else {
            m_clock = 0.0f;
            m_lastKey = -1;
            emitting = false;
            return;
        }
    }
    const KeyPoint at = At(m_clock / period);
    float lifeMean = 0.0f;
    float lifeVariation = 0.0f;
    if (m_desc.interpolate) {
        m_accumulator += Blend(m_desc.rate, at) * dt;
        lifeMean = Blend(m_desc.life, at);
        lifeVariation = Blend(m_desc.lifeVariation, at);
    } else {
        if (static_cast<int32_t>(at.k) != m_lastKey) m_accumulator += m_desc.rate[at.k];
        lifeMean = m_desc.life[at.k];
        lifeVariation = m_desc.lifeVariation[at.k];
    }
    const float whole = std::trunc(m_accumulator);
    if (whole > 0.0f) m_accumulator -= whole;
    // Compared as floats first: a huge rate must not overflow the count.
    const uint32_t count = whole >= static_cast<float>(m_free.size())
                               ? static_cast<uint32_t>(m_free.size())
                               : (whole > 0.0f ? static_cast<uint32_t>(whole) : 0u);
    for (uint32_t i = 0; i < count && !m_free.empty(); ++i)
        Spawn(lifeMean, lifeVariation);
    m_lastKey = static_cast<int32_t>(at.k);
}

void ParticleSystem::Spawn(float lifeMean, float lifeVariation) {
    const uint32_t index = m_free.back();
    m_free.pop_back();
    Particle& particle = m_particles[index];
    particle.dead = false;

    Vector3 start;
    switch (m_desc.shape) {
    case 1: {
        const Vector3& low = m_desc.box.GetWorldMin();
        const Vector3& high = m_desc.box.GetWorldMax();
        const float x = Random::Range(low.x, high.x);
        const float y = Random::Range(low.y, high.y);
        const float z = Random::Range(low.z, high.z);
        start = {position.x + x, position.y + y, position.z + z};
        break;
    }
    case 2:
        if (points.empty()) {
            start = {};
        } else if (!path) {
            start = points[Random::RangeInt(0, static_cast<uint32_t>(points.size() - 1))];
        } else if (points.size() == 1) {
            start = points.front();
        } else {
            const uint32_t k = Random::RangeInt(0, static_cast<uint32_t>(points.size() - 2));
            const float t = Random::NextFloat();
            const Vector3& a = points[k];
            const Vector3& b = points[k + 1];
            start = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
        }
        break;
    default:
        start = position;
        break;
    }

    particle.sprite = m_batch->AddSprite(start, m_desc.size[0], m_desc.color[0]);
    particle.life = Random::Spread(lifeMean, lifeVariation);
    particle.age = 0.0f;
    particle.currentDirection = {};
    for (uint32_t q = 0; q < kKeys; ++q) {
        const Vector3& direction = m_desc.direction[q];
        const Vector3& variation = m_desc.directionVariation[q];
        Vector3& key = particle.directionKeys[q];
        if (q > 0 && direction.Length() < 0.05f && variation.Length() < 0.05f) {
            key = particle.directionKeys[q - 1];
        } else {
            key.x = Random::Spread(direction.x, variation.x);
            key.y = Random::Spread(direction.y, variation.y);
            key.z = Random::Spread(direction.z, variation.z);
        }
        Normalize(key);
    }
    // All six speed keys are drawn before the six rotation keys.
    for (uint32_t q = 0; q < kKeys; ++q)
        particle.speedKeys[q] = Random::Spread(m_desc.speed[q], m_desc.speedVariation[q]);
    for (uint32_t q = 0; q < kKeys; ++q)
        particle.rotationKeys[q] = Random::Spread(m_desc.rotation[q], m_desc.rotationVariation[q]);
    particle.fallSpeed = 0.0f;
    particle.speedFactor = 1.0f;
}

void ParticleSystem::Move(float dt) {
    liveCount = 0;
    for (uint32_t index = 0; index < m_particles.size(); ++index) {
        Particle& particle = m_particles[index];
        if (particle.dead) continue;
        particle.age += dt;
        if (particle.age >= particle.life) {
            m_batch->RemoveSprite(particle.sprite);
            particle.dead = true;
            m_free.push_back(index);
            continue;
        }
        const KeyPoint at = At(particle.age / particle.life);
        const float speed = Blend(particle.speedKeys, at) * particle.speedFactor;
        particle.currentDirection = Blend(particle.directionKeys, at);
        Normalize(particle.currentDirection);
        const float step = speed * 100.0f * dt;
        const Vector3& direction = particle.currentDirection;
        Vector3 displacement{direction.x * step, direction.y * step, direction.z * step};
        if (m_desc.gravityOn) {
            particle.fallSpeed += m_desc.gravity * dt;
            displacement.z -= 100.0f * particle.fallSpeed * dt;
        }
        ParticleSprite& sprite = m_batch->GetSprite(particle.sprite);
        sprite.position = {sprite.position.x + displacement.x, sprite.position.y + displacement.y,
                           sprite.position.z + displacement.z};
        // Per update, not scaled by the frame time.
        sprite.rotation += Blend(particle.rotationKeys, at);
        if (m_desc.floorOn && sprite.position.z < m_desc.floorHeight) {
            sprite.position.z = m_desc.floorHeight + 0.0001f;
            particle.fallSpeed = 0.0f;
            particle.speedFactor *= m_desc.bounceFactor;
            if (m_desc.minSpeedFactor > particle.speedFactor) {
                particle.speedFactor = 0.0f;
                if (m_desc.killSlow) particle.age = particle.life + 0.00001f;
            }
            Vector3 bounced{displacement.x, displacement.y, std::fabs(displacement.z)};
            Normalize(bounced);
            particle.currentDirection = bounced;
            particle.directionKeys.fill(bounced);
        }
        sprite.color = Blend(m_desc.color, at);
        sprite.size = Blend(m_desc.size, at);
        ++liveCount;
    }
}
