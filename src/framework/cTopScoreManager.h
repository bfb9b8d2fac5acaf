#pragma once
#include "framework/TopScore.h"
#include <memory>
#include <string>
#include <vector>

class ProfileCreator;

// The best-score entries, kept in "\usersdata\topscores.hsf" of the user-data
// folder: magic, u32 version, u32 count, then each entry as it saves itself.
// There is always at least one entry. No file is held open between saves.
class cTopScoreManager {
public:
    // Reads the file; one that cannot be read leaves a fresh entry, written at once.
    explicit cTopScoreManager(ProfileCreator* factory);
    cTopScoreManager(const cTopScoreManager&) = delete;
    cTopScoreManager& operator=(const cTopScoreManager&) = delete;
    ~cTopScoreManager() = default;

    // False, logged, when the file could not be written; the previous one stays.
    bool Save();
    // Reads the file (or its backup); false, with the entries unchanged, when
    // neither holds this header and whole entries.
    bool Load();

    ProfileCreator* creator = nullptr; // borrowed
    std::vector<std::unique_ptr<TopScore>> entries;

private:
    [[nodiscard]] std::string GetPath() const;
    bool Parse(cStream& stream, std::vector<std::unique_ptr<TopScore>>& read);
};
