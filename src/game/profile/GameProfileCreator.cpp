/*
 * Supplies the game's own profile and score types to the framework's user-data factory, each
 * created fresh and owned by the caller, and registers the access code setting when constructed.
 */
#include "game/profile/GameProfileCreator.h"
#include "core/TextUtils.h"
#include "core/cConfig.h"
#include "game/profile/Profile.h"
#include "game/profile/ZorvatineTopScore.h"

GameProfileCreator::GameProfileCreator(std::string userDataFolder)
    : ProfileCreator(std::move(userDataFolder), "ZWPMF", 116) {
    cConfig::Instance()->SetDefault("test_profile_code", true, ToUtf8(Profile::AccessCode()));
}

std::unique_ptr<ProfileBase> GameProfileCreator::CreateProfile() {
    return std::make_unique<Profile>();
}

std::unique_ptr<TopScore> GameProfileCreator::CreateTopScore() {
    return std::make_unique<ZorvatineTopScore>();
}
