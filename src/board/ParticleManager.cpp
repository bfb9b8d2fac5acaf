/*
 * Plays particle effects by copying template systems and keeping the copies for reuse. Spawn
 * restarts a finished emitter of the same index, or gets a new copy from CopySystem; Update
 * advances the running ones and marks them finished, which makes them available to Spawn again.
 * Emitters are not removed from the list, so it grows to the largest number of effects of each
 * index that ran at once.
 */
#include "board/ParticleManager.h"
#include "core/cLog.h"
#include <string>

namespace {

// The position in this table is the index passed to Spawn and CopySystem, so the order has to
// agree with the k constants of the class.
const std::array<const char*, ParticleManager::kSystems> kSystemNames = {
    "chip_collect",
    "chip_select",
    "powerup_explosion",
    "powerup_cross",
    "powerup_discard",
    "totem_explosion",
    "totem_destroy",
    "totem_discard",
    "totem_swap",
    "chip_key",
    "totem_reshuffle",
    "game_panel_key",
    "game_panel_coin",
    "game_panel_mana",
    "game_panel_mana_bubbles_0",
    "game_panel_mana_bubbles_1",
    "sand_dust",
    "sand_blow_out",
    "totem_active",
};

bool InRange(int32_t index) {
    return index >= 0 && index < ParticleManager::kSystems;
}

} // namespace

ParticleManager::ParticleManager() {
    for (size_t i = 0; i < systems.size(); ++i)
        systems[i].SetByName(std::string("particle systems\\") + kSystemNames[i]);
}

ParticleManager::~ParticleManager() = default;

// The template is looked up again on each call; a logged failure silences only the message, not
// the next attempt. The caller owns the copy.
std::unique_ptr<ParticleSystem> ParticleManager::CopySystem(int32_t index) {
    const ParticlesResource* resource = InRange(index) ? systems[static_cast<size_t>(index)].Get() : nullptr;
    if (resource == nullptr || resource->GetTemplate() == nullptr) {
        LogMissing(index);
        return nullptr;
    }
    auto system = std::make_unique<ParticleSystem>(*resource->GetTemplate());
    system->emitting = true;
    return system;
}

// An index outside the table has no flag to set, so it is logged on every call.
void ParticleManager::LogMissing(int32_t index) {
    if (InRange(index)) {
        if (missingLogged[static_cast<size_t>(index)]) return;
        missingLogged[static_cast<size_t>(index)] = true;
    }
    LOG_ERROR("Particle system %d not loaded: its effects are not shown", static_cast<int>(index));
}

// The returned pointer survives growth of the list, since the list holds pointers, but once
// finished the same emitter may be handed out for another effect.
Emiter* ParticleManager::Spawn(int32_t index, const Vector3& position) {
    Emiter* emitter = nullptr;
    for (const auto& candidate : emitters)
        if (candidate->finished && candidate->index == index) {
            emitter = candidate.get();
            break;
        }
    if (emitter != nullptr) {
        emitter->finished = false;
        emitter->system->emitting = true;
    } else {
        std::unique_ptr<ParticleSystem> system = CopySystem(index);
        if (!system) return nullptr;
        emitters.push_back(std::make_unique<Emiter>(index, std::move(system)));
        emitter = emitters.back().get();
    }
    emitter->system->position = Vector3{position.x, position.y, 0.0f};
    return emitter;
}

void ParticleManager::Update(float /*frameTime*/) {
    for (const auto& emitter : emitters) {
        if (emitter->finished) continue;
        emitter->system->Update();
        // Particles still alive after emission stops are played out first. Zeroing the clock lets
        // the next Spawn of this emitter begin from the start.
        if (!emitter->system->emitting && emitter->system->liveCount == 0) {
            emitter->system->emissionClock = 0.0f;
            emitter->finished = true;
        }
    }
}

void ParticleManager::Render() {
    for (const auto& emitter : emitters)
        if (!emitter->finished) emitter->system->Render();
}
