/*
 * Keeps the set of profiles and the selected one in step with the list file and the profile files.
 * The constructor loads the list, or rebuilds it from the file names in the profiles folder, and
 * then makes sure something is selected if there is a profile. Add makes an object that has only
 * its folder and name; MakeCurrent is what brings in its content. The current pointer refers to an
 * object owned by the map, so code that removes entries has to redirect or clear it first. Create,
 * Rename, Delete and Select each end a successful change by writing the list.
 */
#include "framework/cProfileManager.h"
#include "core/CheckedReader.h"
#include "core/Directory.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "framework/ProfileCreator.h"
#include "framework/UserFile.h"
#include <iterator>
#include <vector>

namespace {

constexpr const char* kWhat = "profile list";

struct ListFile {
    std::vector<std::u16string> names;
    std::u16string current;
};

bool ParseList(cStream& stream, const ProfileCreator& creator, ListFile& list) {
    CheckedReader in(stream);
    uint32_t count = 0;
    if (!UserFile::ReadHeader(in, creator.magic, creator.version) || !in.Count(count, 4)) return false;
    // Names are gathered in a local list, so a file refused halfway leaves the caller's list
    // untouched for the backup's turn.
    ListFile read;
    for (uint32_t i = 0; i < count; ++i) {
        std::u16string name;
        if (!in.WideText(name)) return false;
        read.names.push_back(std::move(name));
    }
    if (!in.WideText(read.current)) return false;
    list = std::move(read);
    return true;
}

// True for a name a profile can have; others are refused with a warning.
bool AcceptName(const std::u16string& name) {
    if (ProfileBase::IsValidName(name)) return true;
    LOG_WARNING("A profile name has 1 to %zu units; one of %zu is refused", ProfileBase::kLongestName,
                name.size());
    return false;
}

} // namespace

cProfileManager::cProfileManager(ProfileCreator* factory) : creator(factory) {
    CreateDirectoryRecursive(creator->base_folder + "\\usersdata");
    if (!Load()) {
        RebuildFromFiles();
        SaveList();
    }
    // Still null after a rebuild, or when the loaded list names no current profile or one it does
    // not hold.
    if (current == nullptr && !profile_list.empty()) Select(profile_list.begin()->first);
}

cProfileManager::~cProfileManager() {
    Save();
}

std::string cProfileManager::GetPath() const {
    return creator->base_folder + "\\usersdata\\profiles.pmf";
}

void cProfileManager::Add(const std::u16string& name) {
    std::unique_ptr<ProfileBase> profile = creator->CreateProfile();
    profile->base_folder = creator->base_folder;
    profile->SetName(name);
    // A name that the list file holds twice ends up as one profile, the second object replacing
    // the first.
    profile_list[name] = std::move(profile);
}

bool cProfileManager::Load() {
    ListFile list;
    if (!UserFile::Read(GetPath(), kWhat,
                        [this, &list](cStream& stream) { return ParseList(stream, *creator, list); }))
        return false;
    // Cleared before the map destroys the profiles; otherwise the Select below would call Save on
    // a destroyed object.
    current = nullptr;
    profile_list.clear();
    for (const std::u16string& name : list.names) {
        if (ProfileBase::IsValidName(name))
            Add(name);
        else
            LOG_WARNING(
                "The profile list holds a name of %zu units, which no profile can have; it is skipped",
                name.size());
    }
    // An empty or unknown name changes nothing here and leaves no profile current; the constructor
    // then picks the first.
    Select(list.current);
    return true;
}

void cProfileManager::RebuildFromFiles() {
    const DirectoryListing listing(creator->base_folder + "\\usersdata\\profiles\\*.*");
    for (const FilePath& file : listing.GetFiles()) {
        // Backups, temporaries and damaged files do not end in ".prf", so NameOfFile gives no name
        // for them.
        if (std::optional<std::u16string> name = ProfileBase::NameOfFile(file.path)) {
            if (profile_list.count(*name) == 0) Add(*name);
        }
    }
    if (!profile_list.empty())
        LOG_WARNING("The profile list was rebuilt from %zu profile files", profile_list.size());
}

bool cProfileManager::Save() {
    // Both saves run before the results are joined, so a failed list does not keep the current
    // profile from being written.
    const bool listSaved = SaveList();
    const bool profileSaved = current == nullptr || current->Save();
    return listSaved && profileSaved;
}

bool cProfileManager::SaveList() const {
    cMemoryStream bytes;
    UserFile::WriteHeader(bytes, creator->magic, creator->version);
    WriteU32(bytes, static_cast<uint32_t>(profile_list.size()));
    for (const auto& entry : profile_list)
        WriteWideString(bytes, entry.first);
    WriteWideString(bytes, current != nullptr ? current->name : std::u16string());
    return UserFile::Write(GetPath(), bytes, kWhat);
}

bool cProfileManager::Select(const std::u16string& name) {
    const auto found = profile_list.find(name);
    if (found == profile_list.end()) return false;
    // Saving comes before MakeCurrent reads the file. When the current profile is selected again,
    // its present values are thus written first and not lost to the older file.
    if (current != nullptr) current->Save();
    MakeCurrent(*found->second);
    SaveList();
    return true;
}

// The profile is read (or written when it has no file of its own); nothing
// else about it has changed, so it is not written again here.
void cProfileManager::MakeCurrent(ProfileBase& profile) {
    current = &profile;
    current->LoadOrCreate();
}

ProfileBase* cProfileManager::Create(const std::u16string& name) {
    if (profile_list.count(name) != 0) return nullptr;
    if (!AcceptName(name)) return nullptr;
    Add(name);
    ProfileBase* profile = profile_list[name].get();
    // Without this, the first selection would load the progress left in an old file or backup of
    // the same name.
    profile->DeleteFile();
    SaveList();
    return profile;
}

bool cProfileManager::Rename(const std::u16string& oldName, const std::u16string& newName) {
    const auto from = profile_list.find(oldName);
    if (from == profile_list.end() || oldName == newName) return true;
    if (profile_list.count(newName) != 0) return false;
    if (!AcceptName(newName)) return false;
    // The profile's file is renamed first; if that fails, the map and the list still hold the old
    // name.
    if (!from->second->Rename(newName)) return false;
    // Only the ownership moves to the new key. The object keeps its address, so current stays
    // valid when the renamed profile is the selected one.
    std::unique_ptr<ProfileBase> profile = std::move(from->second);
    profile_list.erase(from);
    profile_list[newName] = std::move(profile);
    SaveList();
    return true;
}

bool cProfileManager::Delete(const std::u16string& name) {
    const auto found = profile_list.find(name);
    if (found == profile_list.end()) return false;
    // The deleted profile is not saved on its way out: its file goes with it.
    if (found->second.get() == current) {
        // The neighbour is found and made current while the entry is still in the map, since
        // erasing it would invalidate the iterator. With A, B and C, deleting B selects C, and
        // deleting C selects B.
        const auto next = std::next(found);
        if (next != profile_list.end())
            MakeCurrent(*next->second);
        else if (found != profile_list.begin())
            MakeCurrent(*std::prev(found)->second);
        else
            current = nullptr;
    }
    // Taking ownership out of the map keeps the object alive after the erase, because DeleteFile
    // still needs its name and folder.
    std::unique_ptr<ProfileBase> profile = std::move(found->second);
    profile_list.erase(found);
    profile->DeleteFile();
    profile.reset();
    SaveList();
    return true;
}
