#pragma once
// A player as the game keeps one: the user data in a folder of the test's
// own, with a profile of that name made when missing and selected.
#include "framework/cUserData.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

// The current profile, or null with a test failure.
inline Profile* SelectTestProfile(const std::string& folder, const std::u16string& name) {
    cUserData& data = *cUserData::Instance();
    data.SetCreator(std::make_unique<GameProfileCreator>(folder));
    if (data.profiles->profile_list.count(name) == 0 && data.profiles->Create(name) == nullptr) {
        ADD_FAILURE() << "the profile could not be made";
        return nullptr;
    }
    if (!data.profiles->Select(name)) ADD_FAILURE() << "the profile could not be selected";
    if (Profile::GetCurrent() == nullptr) ADD_FAILURE() << "no profile is current";
    return Profile::GetCurrent();
}
