#pragma once
#include "framework/ProfileBase.h"
#include "framework/TopScore.h"
#include <cstdint>
#include <memory>
#include <string>

// The game's factory of profiles and best-score entries, with the folder and
// the header of the profile list and the best-score file.
class ProfileCreator {
public:
    ProfileCreator(std::string folder, std::string fileMagic, uint32_t fileVersion)
        : base_folder(std::move(folder)), magic(std::move(fileMagic)), version(fileVersion) {}
    ProfileCreator(const ProfileCreator&) = delete;
    ProfileCreator& operator=(const ProfileCreator&) = delete;
    virtual ~ProfileCreator() = default;

    [[nodiscard]] virtual std::unique_ptr<ProfileBase> CreateProfile() = 0;
    [[nodiscard]] virtual std::unique_ptr<TopScore> CreateTopScore() = 0;

    std::string base_folder;
    std::string magic;
    uint32_t version = 0;
};
