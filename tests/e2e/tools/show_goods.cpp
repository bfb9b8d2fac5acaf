// Prints what the current player's file holds of the shop, read through the
// game's own user-data classes, for the end-to-end scripts.
// Usage: show_goods USER_DATA_FOLDER
// Output, one line: money=N general=U/B,... powerup=U/B,... totem=U/B,...
// chosen_totems=T,... (U the unlocked and B the bought level of each entry).
#include "framework/cUserData.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Pairs(const std::vector<UpgradePair>& pairs) {
    std::string text;
    for (const UpgradePair& pair : pairs)
        text += (text.empty() ? "" : ",") + std::to_string(pair.unlocked) + "/" + std::to_string(pair.bought);
    return text;
}

std::string Numbers(const std::vector<int32_t>& numbers) {
    std::string text;
    for (const int32_t number : numbers)
        text += (text.empty() ? "" : ",") + std::to_string(number);
    return text;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s USER_DATA_FOLDER\n", argv[0]);
        return 2;
    }
    cUserData& data = *cUserData::Instance();
    data.SetCreator(std::make_unique<GameProfileCreator>(argv[1]));
    const Profile* profile = Profile::GetCurrent();
    if (profile == nullptr) {
        std::printf("no current profile\n");
        return 1;
    }
    std::printf("money=%d general=%s powerup=%s totem=%s chosen_totems=%s\n", profile->money,
                Pairs(profile->general_upgrades).c_str(), Pairs(profile->powerup_upgrades).c_str(),
                Pairs(profile->totem_upgrades).c_str(), Numbers(profile->chosen_totems).c_str());
    data.profiles.reset();
    data.top_scores.reset();
    return 0;
}
