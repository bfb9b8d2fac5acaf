#include "framework/cUserData.h"

void cUserData::SetCreator(std::unique_ptr<ProfileCreator> factory) {
    if (factory == nullptr || factory == creator) return;
    // The old managers still use the old factory.
    profiles.reset();
    top_scores.reset();
    creator = std::move(factory);
    top_scores = std::make_unique<cTopScoreManager>(creator.get());
    profiles = std::make_unique<cProfileManager>(creator.get());
}

bool cUserData::SaveAll() {
    const bool scores = top_scores == nullptr || top_scores->Save();
    const bool profilesSaved = profiles == nullptr || profiles->Save();
    return scores && profilesSaved;
}
