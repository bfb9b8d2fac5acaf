#pragma once
#include "board/ChipItem.h"
#include "core/Singletone.h"
#include "core/Vector3.h"
#include <cstdint>
#include <memory>
#include <vector>

// The running explosions of the board. So far it keeps what it is asked to
// show; the sprites are not drawn yet.
class ExplosionManager : public Singletone<ExplosionManager> {
public:
    struct Sprite {
        Vector3 position;
        int32_t type = 0; // 0 scored, 1 ice, 2 tough, 3 double key
        int32_t kind = 0;
    };

    void AddExplosion(const Vector3& position, int32_t type, int32_t kind) {
        sprites.push_back({position, type, kind});
    }
    // Takes the layer over, shown, and tells it to disappear.
    void AddItemExplosion(const Vector3& position, std::unique_ptr<ChipItem> item) {
        item->SetVisible(true);
        item->Disappear();
        items.push_back({position, std::move(item)});
    }

    struct ItemExplosion {
        Vector3 position;
        std::unique_ptr<ChipItem> item;
    };
    std::vector<Sprite> sprites;
    std::vector<ItemExplosion> items;
};
