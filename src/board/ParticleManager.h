#pragma once
#include "core/Singletone.h"
#include "core/Vector3.h"
#include <cstdint>
#include <vector>

// The particle effects of the board. So far it keeps what it is asked to
// start; no system runs yet.
class ParticleManager : public Singletone<ParticleManager> {
public:
    struct Spawned {
        int32_t index = 0; // 0 "chip_collect"
        Vector3 position;
    };

    void Spawn(int32_t index, const Vector3& position) { spawned.push_back({index, position}); }

    std::vector<Spawned> spawned;
};
