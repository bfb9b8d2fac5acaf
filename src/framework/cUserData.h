#pragma once
#include "core/Singletone.h"
#include "framework/ProfileCreator.h"
#include "framework/cProfileManager.h"
#include "framework/cTopScoreManager.h"
#include <memory>

// Owns the game's factory of user data and the profile and best-score
// managers made from it.
class cUserData : public Singletone<cUserData> {
public:
    // The managers of the factory before are closed (saving what they hold)
    // before it goes; then both managers are made from the new one, which
    // reads the best-score file and the profile list.
    void SetCreator(std::unique_ptr<ProfileCreator> factory);
    // Writes the best-score table, then the profile list (each when present).
    // False when a file could not be written.
    bool SaveAll();

    // Declared in this order, so the profiles go first and the factory last.
    std::unique_ptr<ProfileCreator> creator;
    std::unique_ptr<cTopScoreManager> top_scores;
    std::unique_ptr<cProfileManager> profiles;
};
