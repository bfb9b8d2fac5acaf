#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cResource;

namespace fuzz {

// Loads every resource, as the game's first look-ups do, then unloads them.
// All are loaded before any is unloaded, so that resources that reach for
// others (effects for their particle system and shader) find them loaded.
void LoadAndUnload(const std::vector<cResource*>& resources);
void LoadAndUnload(const std::vector<std::unique_ptr<cResource>>& resources);

// The bytes as the data of a resource of the type, as an archive entry gives
// them: the resource is made by the manager's creator and registered, held
// (so loaded) while use runs, then released (so unloaded) and unregistered.
void WithPackedResource(const std::string& type, const std::string& name, const uint8_t* data, size_t size,
                        const std::function<void(cResource&)>& use);

} // namespace fuzz
