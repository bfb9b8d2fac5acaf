// The profile list as the game reads it at start-up: whatever it holds, the
// manager keeps only names a profile can have, and with any profile one is
// current.
#include "UserDataFuzz.h"
#include "framework/cProfileManager.h"
#include "game/profile/GameProfileCreator.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GameProfileCreator creator(fuzz::PlantUserFile("profiles.pmf", data, size));
    const cProfileManager profiles(&creator);
    for (const auto& [name, profile] : profiles.profile_list)
        if (!ProfileBase::IsValidName(name) || profile->name != name) std::abort();
    if (!profiles.profile_list.empty() && profiles.current == nullptr) std::abort();
    return 0;
}
