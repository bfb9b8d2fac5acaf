/*
 * Holds the best-score entries in memory and reads or writes them as one file. The game's factory
 * makes each entry, and the entry's own Load and Save handle its bytes, so both must agree on its
 * length. Loading fills a separate vector that replaces the entries only on success.
 */
#include "framework/cTopScoreManager.h"
#include "core/CheckedReader.h"
#include "core/Directory.h"
#include "core/cMemoryStream.h"
#include "framework/ProfileCreator.h"
#include "framework/UserFile.h"

namespace {

constexpr const char* kWhat = "best-score";
// The least an entry of the game takes; a first bound on the count.
constexpr uint32_t kEntryBytes = 44;

} // namespace

cTopScoreManager::cTopScoreManager(ProfileCreator* factory) : creator(factory) {
    CreateDirectoryRecursive(creator->base_folder + "\\usersdata");
    if (!Load()) Save();
    // A readable file with a count of 0 loads as an empty vector, so the entry is added here as
    // well as in Save.
    if (entries.empty()) entries.push_back(creator->CreateTopScore());
}

std::string cTopScoreManager::GetPath() const {
    return creator->base_folder + "\\usersdata\\topscores.hsf";
}

bool cTopScoreManager::Parse(cStream& stream, std::vector<std::unique_ptr<TopScore>>& read) {
    CheckedReader in(stream);
    uint32_t count = 0;
    // The product is taken in 64 bits: a count of 100000000 gives 4400000000, which 32 bits would
    // wrap to 105032704 and might let through.
    if (!UserFile::ReadHeader(in, creator->magic, creator->version) || !in.U32(count) ||
        uint64_t{count} * kEntryBytes > stream.GetSize())
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<TopScore> entry = creator->CreateTopScore();
        if (!entry->Load(stream)) return false;
        read.push_back(std::move(entry));
    }
    return true;
}

bool cTopScoreManager::Load() {
    std::vector<std::unique_ptr<TopScore>> read;
    if (!UserFile::Read(GetPath(), kWhat, [this, &read](cStream& stream) {
            // The parser can run twice, for the file and then its backup; entries from a refused
            // first attempt must not stay in front of the backup's.
            read.clear();
            return Parse(stream, read);
        }))
        return false;
    entries = std::move(read);
    return true;
}

bool cTopScoreManager::Save() {
    if (entries.empty()) entries.push_back(creator->CreateTopScore());
    cMemoryStream bytes;
    UserFile::WriteHeader(bytes, creator->magic, creator->version);
    WriteU32(bytes, static_cast<uint32_t>(entries.size()));
    for (const auto& entry : entries)
        entry->Save(bytes);
    return UserFile::Write(GetPath(), bytes, kWhat);
}
