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
    if (entries.empty()) entries.push_back(creator->CreateTopScore());
}

std::string cTopScoreManager::GetPath() const {
    return creator->base_folder + "\\usersdata\\topscores.hsf";
}

bool cTopScoreManager::Parse(cStream& stream, std::vector<std::unique_ptr<TopScore>>& read) {
    CheckedReader in(stream);
    std::string magic(creator->magic.size(), '\0');
    uint32_t version = 0;
    uint32_t count = 0;
    if (!in.Fits(1, magic.size()) ||
        stream.Read(magic.data(), static_cast<uint32_t>(magic.size())) != magic.size() ||
        magic != creator->magic || !in.U32(version) || version != creator->version || !in.U32(count) ||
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
    bytes.Write(creator->magic.data(), static_cast<uint32_t>(creator->magic.size()));
    WriteU32(bytes, creator->version);
    WriteU32(bytes, static_cast<uint32_t>(entries.size()));
    for (const auto& entry : entries) entry->Save(bytes);
    return UserFile::Write(GetPath(), bytes, kWhat);
}
