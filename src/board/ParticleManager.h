#pragma once
#include "core/Singletone.h"
#include "core/Vector3.h"
#include "render/particle/ParticleResource.h"
#include "resources/ResourceHandle.h"
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// One running effect: its own copy of a template system. A finished emitter
// is kept and started again for the next effect of the same index.
class Emiter {
public:
    Emiter(int32_t systemIndex, std::unique_ptr<ParticleSystem> copy) : system(std::move(copy)), index(systemIndex) {}
    Emiter(const Emiter&) = delete;
    Emiter& operator=(const Emiter&) = delete;
    virtual ~Emiter() = default;

    bool finished = false;
    std::unique_ptr<ParticleSystem> system;
    int32_t index;
};

// The game's particle-system templates and the one-shot effects played from
// them at board positions.
class ParticleManager : public Singletone<ParticleManager> {
public:
    static constexpr int32_t kSystems = 19;
    // Indices that other code names.
    static constexpr int32_t kChipCollect = 0;
    static constexpr int32_t kPowerUpExplosion = 2;
    static constexpr int32_t kPowerUpCross = 3;

    ParticleManager();
    ~ParticleManager() override;

    // A running emitter at (x, y, 0); null, logged once per index, when the
    // index is out of range or its template did not load.
    Emiter* Spawn(int32_t index, const Vector3& position);
    // Each system times itself; the frame time is not read.
    void Update(float frameTime);
    void Render();

    // A running copy of a template; null, logged once per index, when there is none.
    [[nodiscard]] std::unique_ptr<ParticleSystem> CopySystem(int32_t index);
    [[nodiscard]] const std::vector<std::unique_ptr<Emiter>>& GetEmitters() const { return emitters; }

private:
    void LogMissing(int32_t index);

    std::vector<std::unique_ptr<Emiter>> emitters;
    std::array<ResourceHandle<ParticlesResource>, kSystems> systems;
    std::array<bool, kSystems> missingLogged{};
};
