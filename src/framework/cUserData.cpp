#include "framework/cUserData.h"
#include "core/cLog.h"

void cUserData::SetCreator(std::unique_ptr<ProfileCreator> factory) {
    if (factory == nullptr || factory == creator) return;
    // An empty folder would put the files at the root of the file system.
    if (factory->base_folder.empty()) {
        LOG_WARNING("No user-data folder is known; the user files are kept in the working folder");
        factory->base_folder = ".";
    }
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
