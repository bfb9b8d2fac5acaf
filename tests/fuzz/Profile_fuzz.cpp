// A profile file as the game reads it when the player is selected: the
// fixed tables keep their sizes, the chosen slots what the shop has, and the
// body read back from the profile's own save is the same.
#include "UserDataFuzz.h"
#include "core/cMemoryStream.h"
#include "game/profile/Profile.h"
#include <cstdlib>
#include <cstring>

namespace {

std::string BodyOf(const Profile& profile) {
    cMemoryStream stream;
    profile.WriteBody(stream);
    return {reinterpret_cast<const char*>(stream.GetData()), stream.GetSize()};
}

bool Within(const std::vector<int32_t>& chosen, int32_t kinds) {
    if (chosen.size() > Profile::kChosenSlots) return false;
    for (const int32_t kind : chosen)
        if (kind < 0 || kind >= kinds) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Profile profile;
    profile.base_folder = fuzz::PlantUserFile("profiles/65110110.prf", data, size);
    profile.SetName(u"Ann");
    profile.LoadOrCreate();
    if (profile.trophy_levels.size() != Profile::kTrophies || profile.hint_flags.size() != Profile::kHints ||
        profile.general_upgrades.size() != Profile::kUpgrades ||
        profile.powerup_upgrades.size() != Profile::kUpgrades ||
        profile.totem_upgrades.size() != Profile::kUpgrades ||
        !Within(profile.chosen_totems, Profile::kTotemKinds) ||
        !Within(profile.chosen_powerups, Profile::kPowerupKinds))
        std::abort();
    if (!profile.Save()) std::abort();
    const std::string body = BodyOf(profile);
    Profile again;
    again.base_folder = profile.base_folder;
    again.SetName(u"Ann");
    if (!again.Load() || BodyOf(again) != body) std::abort();
    return 0;
}
