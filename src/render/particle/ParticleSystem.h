#pragma once
#include "render/particle/ParticleBatch.h"
#include "render/particle/ParticleFile.h"
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class cStream;

struct Particle {
    bool dead = true;
    uint32_t sprite = 0; // index in the batch
    float life = 0.0f;
    float age = 0.0f;
    Vector3 currentDirection;
    std::array<Vector3, particle_file::kKeys> directionKeys{};
    std::array<float, particle_file::kKeys> speedKeys{};
    std::array<float, particle_file::kKeys> rotationKeys{};
    float speedFactor = 1.0f;
    float fallSpeed = 0.0f;
};

// An emitter of camera-facing quads. Loaded systems are templates that are
// never updated; an effect runs a copy: the caller sets its position, loop
// and emitting, then updates and draws it every frame. Particles move in the
// system's own space: gravity pulls towards -z, the floor is a height in z.
class ParticleSystem {
public:
    // Reads a particle-system file; name is used in messages and as the
    // batch's first shader. A rejected file leaves a system without batch,
    // which updates and draws nothing.
    ParticleSystem(const std::string& name, cStream& in);
    // A running copy of a template: its values, a fresh batch, no particles.
    ParticleSystem(const ParticleSystem& source);
    ParticleSystem& operator=(const ParticleSystem&) = delete;
    virtual ~ParticleSystem();

    // One step with the timer manager's frame time; the batch first draws
    // up the positions of the step before.
    void Update();
    void Render();
    void SetShader(const ShaderRef& shader);
    // The batch's instance, for the caller's transform, flags and shader; null without a batch.
    [[nodiscard]] ModelInstance* GetModelInstance() const;
    // Emission, then every particle, over dt seconds.
    void Step(float dt);

    // The seconds of one emission period: a window's effect may run for a
    // time of its own.
    void SetPeriod(float seconds) { m_desc.period = seconds; }

    [[nodiscard]] bool IsValid() const { return m_batch != nullptr; }
    [[nodiscard]] const ParticleSystemDesc& GetDesc() const { return m_desc; }
    [[nodiscard]] ParticleBatch* GetBatch() const { return m_batch.get(); }
    [[nodiscard]] const std::vector<Particle>& GetParticles() const { return m_particles; }
    [[nodiscard]] float GetAccumulator() const { return m_accumulator; }

    bool loop = false;
    // Set to start; cleared when a non-looping emission reaches its duration.
    bool emitting = false;
    // Seconds of one emission period: the file's, for the caller to change.
    // A duration under a millisecond is lengthened to one, with a warning.
    float emissionDuration = 0.0f;
    // Seconds into the period, advanced by the frame time while emitting. At
    // the duration a looping system wraps it; any other ends its emission,
    // the clock back at 0.
    float emissionClock = 0.0f;
    uint32_t liveCount = 0; // alive after the last update
    Vector3 position;       // of the emitter
    std::vector<Vector3> points;
    bool path = false;

private:
    void Emit(float dt);
    void EndEmission();
    void Spawn(float lifeMean, float lifeVariation);
    void Move(float dt);
    void Reset();

    ParticleSystemDesc m_desc;
    std::unique_ptr<ParticleBatch> m_batch;
    float m_accumulator = 0.0f;
    std::vector<uint32_t> m_free; // top at the back
    std::vector<Particle> m_particles;
    int32_t m_lastKey = -1;
};
