/*
 * Keeps a list of one-shot effects, each either a sprite model or a chip layer that is
 * disappearing. Adding one places it and starts it; the update advances the running ones and
 * removes the finished ones, and the render draws the rest in the order they were added.
 */
#include "board/ExplosionManager.h"
#include "board/ChipModelGroup.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <array>
#include <string>

namespace {

// Indexed by the explosion type, so the order is part of the interface.
const std::array<const char*, 4> kSpriteModels = {
    "chips\\chips_simple_explosive\\i_chip01",
    "chips\\chips_ice_explosive\\i_ice",
    "chips\\chips_tough_explosive\\i_tough",
    "chips\\chips_key_double_explosive\\i_key_double",
};

// Stays while it plays, updated; an item while it is shown.
bool Runs(const ExplosionManager::Explosion& explosion) {
    if (explosion.model) {
        if (!explosion.model->animation.IsPlaying()) return false;
        explosion.model->Update();
        return true;
    }
    if (!explosion.item || !explosion.item->IsVisible()) return false;
    explosion.item->Update();
    return true;
}

} // namespace

ExplosionManager::ExplosionManager() = default;
ExplosionManager::~ExplosionManager() = default;

void ExplosionManager::AddExplosion(const Vector3& position, int32_t type, int32_t kind) {
    // Tested while still signed, so a negative type is turned away before the cast makes it a huge
    // index.
    if (type < 0 || type >= static_cast<int32_t>(kSpriteModels.size())) return;
    std::shared_ptr<ModelInstance> model = CopyTemplateModel(kSpriteModels[static_cast<size_t>(type)]);
    model->frame = static_cast<float>(kind);
    // A sprite without "main" is not started: it ends in its next update.
    if (HasState(*model, "main")) {
        model->animation.SetSequence("main");
        model->animation.Play();
    }
    Explosion explosion;
    explosion.transform.RotateX(-1.5707964f);
    explosion.transform.Translate(Vector3{position.x, position.y, 0.0f});
    explosion.model = std::move(model);
    explosions.push_back(std::move(explosion));
}

void ExplosionManager::AddItemExplosion(const Vector3& position, std::unique_ptr<ChipItem> item) {
    if (!item) return;
    // Shown before anything else, because the update drops an item that is not visible.
    item->SetVisible(true);
    item->Disappear();
    Explosion explosion;
    explosion.transform = Matrix4::Translation(position.x, position.y, 0.0f);
    explosion.item = std::move(item);
    explosions.push_back(std::move(explosion));
}

void ExplosionManager::Update() {
    // The predicate also advances each effect, once per call; the survivors keep their order.
    std::erase_if(explosions, [](const Explosion& explosion) { return !Runs(explosion); });
}

void ExplosionManager::Render() {
    RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
    for (const Explosion& explosion : explosions) {
        system.SetWorldTransform(&explosion.transform);
        if (explosion.model)
            explosion.model->Render();
        else if (explosion.item && explosion.item->IsVisible())
            explosion.item->Render(1);
    }
}

void ExplosionManager::Clear() {
    explosions.clear();
}
