#pragma once
#include "framework/ProfileCreator.h"
#include <string>

// The game's factory of user data: Profile and ZorvatineTopScore, with the
// profile list and the best-score file under "ZWPMF", version 116.
class GameProfileCreator : public ProfileCreator {
public:
    // Also makes the access code a saved setting, keeping the settings file's value.
    explicit GameProfileCreator(std::string userDataFolder);

    [[nodiscard]] std::unique_ptr<ProfileBase> CreateProfile() override;
    [[nodiscard]] std::unique_ptr<TopScore> CreateTopScore() override;
};
