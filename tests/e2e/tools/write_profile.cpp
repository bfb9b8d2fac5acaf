// Writes a profile list with one current player through the game's own
// user-data classes, for the end-to-end scripts.
// Usage: write_profile USER_DATA_FOLDER NAME [HINT...]
// Each HINT number is marked as already shown, so the game skips it.
// write_profile --show USER_DATA_FOLDER prints the current player's progress, how many
// levels hold a result ("medals=N") and the mini-games played ("played=minigame_3,...").
#include "core/TextUtils.h"
#include "framework/cUserData.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

int Show(const char* folder) {
    cUserData& data = *cUserData::Instance();
    data.SetCreator(std::make_unique<GameProfileCreator>(folder));
    const Profile* profile = Profile::GetCurrent();
    if (profile == nullptr) {
        std::printf("no current profile\n");
        return 1;
    }
    std::printf("intro_done=%d current_location=%d furthest_location=%d furthest_stage=%d medals=%zu played=",
                profile->location_intro_done ? 1 : 0, profile->current_location, profile->furthest_location,
                profile->furthest_stage, profile->medals.size());
    const char* comma = "";
    for (const auto& [name, played] : profile->played_minigames) {
        if (!played) continue;
        std::printf("%s%s", comma, name.c_str());
        comma = ",";
    }
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--show") return Show(argv[2]);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s USER_DATA_FOLDER NAME [HINT...]\n", argv[0]);
        return 2;
    }
    cUserData& data = *cUserData::Instance();
    data.SetCreator(std::make_unique<GameProfileCreator>(argv[1]));
    const std::u16string name = ToWideString(argv[2]);
    if (data.profiles->Create(name) == nullptr || !data.profiles->Select(name)) {
        std::fprintf(stderr, "the profile %s could not be made\n", argv[2]);
        return 1;
    }
    Profile* profile = Profile::GetCurrent();
    if (profile == nullptr) return 1;
    for (int i = 3; i < argc; ++i) {
        profile->MarkHintShown(static_cast<int32_t>(std::strtol(argv[i], nullptr, 10)));
    }
    const bool saved = profile->Store() && data.SaveAll();
    data.profiles.reset();
    data.top_scores.reset();
    return saved ? 0 : 1;
}
