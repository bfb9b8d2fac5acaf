#include "render/particle/ParticleSystem.h"
#include "app/cTimerManager.h"
#include "core/MathUtils.h"
#include "core/Random.h"
#include "core/cLog.h"
#include "render/model/ModelInstance.h"
#include "render/shader/ShaderRef.h"
#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr uint32_t kKeys = particle_file::kKeys;

// The key and fraction of a time over a span cut into five steps.
struct KeyPoint {
    uint32_t k = 0;
    uint32_t k1 = 1;
    float t = 0.0f;
};

[[gnu::always_inline]] inline KeyPoint At(float part) {
    const float f = part * 5.0f;
    KeyPoint point;
    point.k = f > 0.0f ? static_cast<uint32_t>(f) : 0;
    if (point.k > kKeys - 1) point.k = kKeys - 1;
    point.k1 = point.k + 1 == kKeys ? 0 : point.k + 1;
    point.t = f - static_cast<float>(point.k);
    return point;
}

template <class T> T Blend(const std::array<T, kKeys>& keys, const KeyPoint& at);

template <>
[[gnu::always_inline]] inline float Blend(const std::array<float, kKeys>& keys, const KeyPoint& at) {
    return keys[at.k] * (1.0f - at.t) + keys[at.k1] * at.t;
}

template <>
[[gnu::always_inline]] inline Vector3 Blend(const std::array<Vector3, kKeys>& keys, const KeyPoint& at) {
    const Vector3& a = keys[at.k];
    const Vector3& b = keys[at.k1];
    return {a.x * (1.0f - at.t) + b.x * at.t, a.y * (1.0f - at.t) + b.y * at.t,
            a.z * (1.0f - at.t) + b.z * at.t};
}

// The four channels as lanes of one array, so that they blend in one vector.
template <>
[[gnu::always_inline]] inline Color Blend(const std::array<Color, kKeys>& keys, const KeyPoint& at) {
    static_assert(sizeof(Color) == 4 * sizeof(float));
    std::array<float, 4> a{};
    std::array<float, 4> b{};
    std::memcpy(a.data(), &keys[at.k], sizeof a);
    std::memcpy(b.data(), &keys[at.k1], sizeof b);
    const float s = 1.0f - at.t;
    for (uint32_t c = 0; c < 4; ++c)
        a[c] = a[c] * s + b[c] * at.t;
    return {a[0], a[1], a[2], a[3]};
}

// What scales a vector to unit length: 1 for a vector too short to have a
// direction (it stays as it is, as Vector3::Normalize leaves it). Without a
// branch, so that loops over many vectors run it in vector code.
[[gnu::always_inline]] inline float InverseLength(float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    return length < kMathEpsilon ? 1.0f : 1.0f / length;
}

template <class T> using Keys = ParticleSystemDesc::Keys<T>;

// The motion values of a description, copied out for the particle loop.
struct MotionRules {
    bool gravityOn = false;
    float gravity = 0.0f;
    bool floorOn = false;
    float floorHeight = 0.0f;
    float bounceFactor = 0.0f;
    float minSpeedFactor = 0.0f;
    bool killSlow = false;

    static MotionRules Of(const ParticleSystemDesc& desc) {
        return {desc.gravityOn,    desc.gravity,        desc.floorOn, desc.floorHeight,
                desc.bounceFactor, desc.minSpeedFactor, desc.killSlow};
    }
};

// Living particles taken a block at a time, one array per value: the motion
// of a particle is one long chain of dependent steps (two square roots, two
// divisions), so it runs over several particles at once or not fast at all.
struct MotionBlock {
    static constexpr uint32_t kSize = 64;
    uint32_t count = 0;
    std::array<uint32_t, kSize> particle;
    std::array<uint32_t, kSize> sprite;
    // In: the blended direction (not yet unit), the speed, the fall speed
    // and the position. Out: the unit direction, fall speed and position
    // after the step.
    std::array<float, kSize> x, y, z;
    std::array<float, kSize> speed;
    std::array<float, kSize> fall;
    std::array<float, kSize> px, py, pz;
    std::array<int32_t, kSize> bounced; // hit the floor: the direction is the bounce
};

// The step of every particle of the block: the direction and speed of its
// keys, gravity, then the floor.
VECTOR_LOOP_CLONES void MoveBlock(MotionBlock& block, const MotionRules& rules, float dt) {
    const float fallStep = rules.gravityOn ? rules.gravity * dt : 0.0f;
    const float fallScale = rules.gravityOn ? 100.0f : 0.0f;
    const float floor = rules.floorOn ? rules.floorHeight : -std::numeric_limits<float>::infinity();
    const float rest = rules.floorHeight + 0.0001f;
    const uint32_t count = block.count;
#pragma omp simd
    for (uint32_t i = 0; i < count; ++i) {
        const float inverse = InverseLength(block.x[i], block.y[i], block.z[i]);
        const float step = block.speed[i] * 100.0f * dt;
        const float dx = block.x[i] * inverse * step;
        const float dy = block.y[i] * inverse * step;
        const float fall = block.fall[i] + fallStep;
        const float dz = block.z[i] * inverse * step - fallScale * fall * dt;
        const float z = block.pz[i] + dz;
        const bool hit = z < floor;
        const float bounce = InverseLength(dx, dy, std::fabs(dz));
        block.x[i] = hit ? dx * bounce : block.x[i] * inverse;
        block.y[i] = hit ? dy * bounce : block.y[i] * inverse;
        block.z[i] = hit ? std::fabs(dz) * bounce : block.z[i] * inverse;
        block.fall[i] = hit ? 0.0f : fall;
        block.px[i] += dx;
        block.py[i] += dy;
        block.pz[i] = hit ? rest : z;
        block.bounced[i] = hit ? 1 : 0;
    }
}

// The block's arithmetic, then its results back into the particles.
VECTOR_LOOP_CLONES void FinishBlock(MotionBlock& block, const MotionRules& rules, float dt,
                                    Particle* particles, ParticleSprite* sprites) {
    MoveBlock(block, rules, dt);
    for (uint32_t i = 0; i < block.count; ++i) {
        Particle& particle = particles[block.particle[i]];
        particle.currentDirection = {block.x[i], block.y[i], block.z[i]};
        particle.fallSpeed = block.fall[i];
        sprites[block.sprite[i]].position = {block.px[i], block.py[i], block.pz[i]};
        if (block.bounced[i] == 0) continue;
        particle.speedFactor *= rules.bounceFactor;
        if (rules.minSpeedFactor > particle.speedFactor) {
            particle.speedFactor = 0.0f;
            if (rules.killSlow) particle.age = particle.life + 0.00001f;
        } else if (std::fabs(particle.speedFactor) < std::numeric_limits<float>::min()) {
            // A particle resting on the floor bounces every update; its factor
            // would sink through the subnormal floats, where every operation
            // is many times slower, while moving it by nothing visible.
            particle.speedFactor = 0.0f;
        }
        particle.directionKeys.fill(particle.currentDirection);
    }
    block.count = 0;
}

// Below a millisecond, the shortest frame the timer manager gives, an
// emission period means nothing more: every frame would wrap it many times.
// Far below it (under about 1e-9 s) a clock advanced by a frame no longer
// changes when the period is subtracted from it.
constexpr float kShortestEmission = 0.001f;

// The duration to emit by, with an entry when it had to be lengthened.
float UsableDuration(const char* name, float duration) {
    if (!(duration > 0.0f) || duration >= kShortestEmission) return duration;
    LOG_WARNING("Particle system \"%s\": an emission period of %g s is too short; %g s is used", name,
                static_cast<double>(duration), static_cast<double>(kShortestEmission));
    return kShortestEmission;
}

} // namespace

ParticleSystem::ParticleSystem(const std::string& name, cStream& in) {
    if (!ReadParticleFile(name, in, m_desc)) return;
    // Once for the template, so that its running copies start sound.
    m_desc.period = UsableDuration(name.c_str(), m_desc.period);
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
    emissionDuration = m_desc.period;
    emissionClock = 0.0f;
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
    // A duration of 0 or less has no keys to emit by: emission ends.
    if (!(emissionDuration > 0.0f)) {
        EndEmission();
        return;
    }
    // Written back, so a duration the caller set too short is logged once.
    emissionDuration = UsableDuration("running copy", emissionDuration);
    const float period = emissionDuration;
    emissionClock += dt;
    if (emissionClock >= period) {
        if (!loop) {
            EndEmission();
            return;
        }
        // One exact remainder rather than a subtraction per period: a clock
        // far ahead of its period would otherwise take as many steps.
        emissionClock = std::fmod(emissionClock, period);
    }
    const KeyPoint at = At(emissionClock / period);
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
    // An infinite rate leaves inf - inf, a NaN rate NaN: neither is a
    // fraction to carry, and a NaN would stop every later emission.
    if (!std::isfinite(m_accumulator)) m_accumulator = 0.0f;
    // Compared as floats first: a huge rate must not overflow the count.
    const uint32_t count = whole >= static_cast<float>(m_free.size())
                               ? static_cast<uint32_t>(m_free.size())
                               : (whole > 0.0f ? static_cast<uint32_t>(whole) : 0u);
    for (uint32_t i = 0; i < count && !m_free.empty(); ++i)
        Spawn(lifeMean, lifeVariation);
    m_lastKey = static_cast<int32_t>(at.k);
}

void ParticleSystem::EndEmission() {
    emissionClock = 0.0f;
    m_lastKey = -1;
    emitting = false;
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
        key.Normalize();
    }
    // All six speed keys are drawn before the six rotation keys.
    for (uint32_t q = 0; q < kKeys; ++q)
        particle.speedKeys[q] = Random::Spread(m_desc.speed[q], m_desc.speedVariation[q]);
    for (uint32_t q = 0; q < kKeys; ++q)
        particle.rotationKeys[q] = Random::Spread(m_desc.rotation[q], m_desc.rotationVariation[q]);
    particle.fallSpeed = 0.0f;
    particle.speedFactor = 1.0f;
}

VECTOR_LOOP_CLONES void ParticleSystem::Move(float dt) {
    // Read once: the stores below are floats too, so the compiler would
    // otherwise load these again for every particle.
    const MotionRules rules = MotionRules::Of(m_desc);
    const Keys<Color> colors = m_desc.color;
    const Keys<float> sizes = m_desc.size;
    ParticleSprite* sprites = m_batch->GetSprites();
    Particle* particles = m_particles.data();
    const auto capacity = static_cast<uint32_t>(m_particles.size());
    MotionBlock block;
    uint32_t live = 0;
    for (uint32_t index = 0; index < capacity; ++index) {
        Particle& particle = particles[index];
        if (particle.dead) continue;
        const float age = particle.age + dt;
        particle.age = age;
        if (age >= particle.life) {
            m_batch->RemoveSprite(particle.sprite);
            particle.dead = true;
            m_free.push_back(index);
            continue;
        }
        const KeyPoint at = At(age / particle.life);
        ParticleSprite& sprite = sprites[particle.sprite];
        // Per update, not scaled by the frame time.
        sprite.rotation += Blend(particle.rotationKeys, at);
        sprite.color = Blend(colors, at);
        sprite.size = Blend(sizes, at);
        const uint32_t i = block.count++;
        const Vector3 direction = Blend(particle.directionKeys, at);
        block.particle[i] = index;
        block.sprite[i] = particle.sprite;
        block.x[i] = direction.x;
        block.y[i] = direction.y;
        block.z[i] = direction.z;
        block.speed[i] = Blend(particle.speedKeys, at) * particle.speedFactor;
        block.fall[i] = particle.fallSpeed;
        block.px[i] = sprite.position.x;
        block.py[i] = sprite.position.y;
        block.pz[i] = sprite.position.z;
        ++live;
        if (block.count == MotionBlock::kSize) FinishBlock(block, rules, dt, particles, sprites);
    }
    FinishBlock(block, rules, dt, particles, sprites);
    liveCount = live;
}
