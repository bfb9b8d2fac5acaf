#pragma once
#include <map>
#include <string>
#include <string_view>

class cResource;

// Name-to-resource maps. They are made on first use and never destroyed, so
// that they outlive every singleton: packs unregister and handles release
// during the singletons' shut-down, after static objects could be gone.
// Names are compared exactly, byte for byte. Entering a name that is present
// replaces the earlier entry; removing a name removes whatever entry it has.

// The global registry: every registered resource of every type.
using ResourceNameMap = std::map<std::string, cResource*, std::less<>>;
[[nodiscard]] ResourceNameMap& GetResourceNameRegistry();

// One more map per resource type T; lookups by name search only the map of
// the type asked for.
template <class T> class ResourceRegistry {
public:
    using Map = std::map<std::string, T*, std::less<>>;

    [[nodiscard]] static Map& GetMap() {
        static Map* map = new Map; // never deleted, see above
        return *map;
    }
    static void Enter(const std::string& name, T* resource) { GetMap()[name] = resource; }
    static void Remove(std::string_view name) {
        Map& map = GetMap();
        if (map.empty()) return;
        const auto found = map.find(name);
        if (found != map.end()) map.erase(found);
    }
};
