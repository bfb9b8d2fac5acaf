#include "board/ChipManager.h"
#include "board/ChipBomb.h"
#include "board/ChipLayers.h"
#include "gui/GUIFormResource.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <string>

namespace {

// Held for the manager's lifetime; the layers hold their own.
constexpr const char* kSoundNames[] = {
    "audio\\game\\chip_ice_destroy", "audio\\game\\chip_tough_destroy", "audio\\game\\powerup_simple",
    "audio\\game\\powerup_linear",   "audio\\game\\powerup_discard",    "audio\\game\\powerup_linear",
    "audio\\game\\powerup_discard",
};

ResourceHandle<GUIFormResource> Layout(const char* name) {
    ResourceHandle<GUIFormResource> layout;
    layout.SetByName(name);
    return layout;
}

} // namespace

ChipManager::ChipManager() {
    const ResourceHandle<GUIFormResource> glow = Layout("chips\\crystals_glow");
    for (size_t k = 0; k < keyGroups.size(); ++k) {
        if (glow) keyGroups[k].LoadLayoutFiltered(*glow, "_" + std::to_string(k + 1) + "_");
        keyGroups[k].SetLoop("main", true);
        keyGroups[k].Play("main");
    }
    prototypes[0] = std::make_unique<ChipMain>();
    prototypes[1] = std::make_unique<ChipKey>();
    prototypes[2] = std::make_unique<ChipIce>();
    prototypes[3] = std::make_unique<ChipTough>();
    prototypes[4] = std::make_unique<ChipBomb>();
    // A copy starts with its bounds reset and its vertices laid out by its
    // first update: the chip bounds are measured from those vertices.
    const std::unique_ptr<ModelInstance> chip = CopyTemplateModel("chips\\chips\\i_chip");
    chip->Update();
    chip->ComputeBounds();
    chipBounds.Copy(chip->bounds);
    for (const char* name : kSoundNames) {
        sounds.emplace_back();
        sounds.back().SetByName(name);
    }
    sparkleGroup.AddMember(*CopyTemplateModel("chips\\chips_2\\w_chip_crystal_sfx_01"));
    const ResourceHandle<GUIFormResource> second = Layout("chips\\chips_2");
    if (second) sparkleGroup.LoadCurves(*second);
}

ChipManager::~ChipManager() = default;

void ChipManager::Uncount(ChipCounter& counter) {
    counter.onBoard = std::max(counter.onBoard - 1, 0);
    counter.created = std::max(counter.created - 1, 0);
}

const ChipItem& ChipManager::GetPrototype(int layerSlot) const {
    return *prototypes[static_cast<size_t>(layerSlot - 1)];
}

const ChipModelGroup& ChipManager::GetKeyGroup(int32_t kind) const {
    return keyGroups[static_cast<size_t>(kind)];
}

void ChipManager::QueuePointExplosion(const Vector3& position, float radius) {
    explosions.push_back(std::make_unique<ChipExplosionSimple>(position, radius));
}

void ChipManager::QueueCrossExplosion(const Chip& chip, float radius) {
    explosions.push_back(std::make_unique<ChipExplosionCross>(chip, radius));
}

void ChipManager::QueueColourExplosion(int32_t kind, const Vector3& position, float radius) {
    explosions.push_back(std::make_unique<ChipExplosionDiscard>(kind, position, radius));
}
