#pragma once
#include "core/Singletone.h"
#include "core/Vector3.h"
#include <vector>

// The sand effect of the board. So far it keeps the dust it is given; the
// sand does not run yet.
class Sand : public Singletone<Sand> {
public:
    struct Dust {
        Vector3 position;
        float mass = 0.0f;
    };

    void AddDust(const Vector3& position, float mass) { dust.push_back({position, mass}); }

    std::vector<Dust> dust;
};
