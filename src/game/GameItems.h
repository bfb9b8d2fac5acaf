#pragma once
#include "board/MovePath.h"
#include "core/cDelegate.h"
#include "gui/GUIWindow.h"
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class ModelInstance;
class ParticleSystem;

// A thing flying to the panel: it waits for its delay, follows its path at
// its speed, draws a model, a particle trail or both, and is reported once
// when its path arrives. It is removed once its trail has died out.
struct FlyingItem {
    // Arrival kinds as the panel reads them.
    static constexpr int32_t kNothing = 0, kKey = 1, kCoin = 3;

    float delay = 0.0f; // seconds before it moves
    bool done = false;  // to be removed
    float speed = 0.0f; // path units per second; at most 0 lands at once
    int32_t kind = kNothing;
    bool arrived = false; // the arrival has been reported
    std::unique_ptr<MovePath> path;
    std::unique_ptr<ModelInstance> model;    // may be null
    std::unique_ptr<ParticleSystem> emitter; // may be null
};

// The window "items" that flies coins and keys to the panel over the
// screens; the items update and draw with it, in the order they were added.
class GameItems : public GUIWindow {
public:
    explicit GameItems(GUIWindow* parent);
    ~GameItems() override;

    // The items with the timer manager's frame time, the finished ones
    // removed, then the window's own update.
    bool Update() override;
    // The window, then each item: its model at the path's place, its trail.
    bool Render() override;

    // Takes the path and the model (which may be null); the item waits the
    // pending delay, which goes back to 0.
    void Add(int32_t kind, std::unique_ptr<MovePath> path, std::unique_ptr<ModelInstance> model, float speed);
    // The same with a trail: a running copy of the particle manager's system
    // of that index at the path's start (none when it has no such system).
    void AddWithParticles(int32_t kind, std::unique_ptr<MovePath> path, std::unique_ptr<ModelInstance> model,
                          int32_t system, float speed);
    // Every item goes, none reported. From an arrival handler: the items
    // there are go once the pass is over, and no further item of that pass
    // is updated.
    void Clear();

    // Told once per item, when its path arrives.
    void SetArrivalHandler(const DelegatePtr<const FlyingItem&>& handler) { m_onArrived = handler; }
    // The delay of the next item added.
    void SetPendingDelay(float delay) { m_pendingDelay = delay; }

    [[nodiscard]] const std::vector<std::unique_ptr<FlyingItem>>& GetItems() const { return m_items; }
    [[nodiscard]] float GetPendingDelay() const { return m_pendingDelay; }

private:
    void Append(int32_t kind, std::unique_ptr<MovePath> path, std::unique_ptr<ModelInstance> model,
                std::unique_ptr<ParticleSystem> emitter, float speed);
    void UpdateItem(FlyingItem& item, float dt);
    void MoveTrail(FlyingItem& item);

    std::vector<std::unique_ptr<FlyingItem>> m_items; // in the order added
    float m_pendingDelay = 0.0f;
    bool m_updating = false;
    size_t m_clearedCount = 0; // items that a clear during the pass removes at its end
    DelegatePtr<const FlyingItem&> m_onArrived;
};
