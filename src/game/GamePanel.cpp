#include "game/GamePanel.h"
#include "core/cLog.h"
#include "game/profile/Profile.h"
#include <algorithm>
#include <array>
#include <string>

namespace {

// By trophy index.
constexpr std::array<std::string_view, Profile::kTrophies> kTrophies = {
    "no_spells", "levels", "combo", "scores", "records", "luck", "wins", "coins", "complete", "mana"};

} // namespace

void GamePanel::GrantTrophy(std::string_view name, int32_t level) {
    const auto found = std::find(kTrophies.begin(), kTrophies.end(), name);
    if (found == kTrophies.end()) {
        LOG_WARNING("There is no trophy \"%s\"", std::string(name).c_str());
        return;
    }
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr) return;
    const auto index = static_cast<size_t>(found - kTrophies.begin());
    if (profile->trophy_levels.size() <= index) profile->trophy_levels.resize(Profile::kTrophies, 0);
    int32_t& held = profile->trophy_levels[index];
    if (held < level) held = level;
}
