#pragma once
#include <memory>
#include <vector>

class cResource;

namespace fuzz {

// Loads every resource, as the game's first look-ups do, then unloads them.
// All are loaded before any is unloaded, so that resources that reach for
// others (effects for their particle system and shader) find them loaded.
void LoadAndUnload(const std::vector<cResource*>& resources);
void LoadAndUnload(const std::vector<std::unique_ptr<cResource>>& resources);

} // namespace fuzz
