#pragma once
#include "board/ChipItem.h"
#include "core/Matrix4.h"
#include "core/Singletone.h"
#include "core/Vector3.h"
#include <cstdint>
#include <memory>
#include <vector>

class ModelInstance;

// The short-lived sprites of destroyed things on the board: each plays once
// where it was put and is dropped when it has finished.
class ExplosionManager : public Singletone<ExplosionManager> {
public:
    // Exactly one of model and item is set; copies share them.
    struct Explosion {
        Matrix4 transform;
        std::shared_ptr<ModelInstance> model;
        std::shared_ptr<ChipItem> item;
    };

    ExplosionManager();
    ~ExplosionManager() override;

    // Type 0 a scored chip, 1 broken ice, 2 a broken tough overlay, 3 a double
    // key losing a key; the kind is the sprite's frame. Other types add nothing.
    void AddExplosion(const Vector3& position, int32_t type, int32_t kind);
    // Takes the layer over, shown, and tells it to disappear.
    void AddItemExplosion(const Vector3& position, std::unique_ptr<ChipItem> item);
    void Update();
    void Render();
    void Clear();

    [[nodiscard]] bool IsEmpty() const { return explosions.empty(); }
    [[nodiscard]] const std::vector<Explosion>& GetExplosions() const { return explosions; }

private:
    std::vector<Explosion> explosions;
};
