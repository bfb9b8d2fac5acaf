#pragma once
#include "framework/ProfileBase.h"
#include <map>
#include <memory>
#include <string>

class ProfileCreator;

// The player profiles by name and the one selected, kept in
// "\usersdata\profiles.pmf" of the user-data folder:
//   magic, u32 version, u32 count, count wide names in map order,
//   the current name as a wide string (empty when none).
// Profiles are read lazily: the list holds the names, a profile's own file is
// read when it is selected. No file is held open between saves.
class cProfileManager {
public:
    // Reads the list; a list that cannot be read is rebuilt from the profile
    // files and written. With profiles but none current, the first in name
    // order is selected.
    explicit cProfileManager(ProfileCreator* factory);
    cProfileManager(const cProfileManager&) = delete;
    cProfileManager& operator=(const cProfileManager&) = delete;
    // Saves the list and the current profile.
    ~cProfileManager();

    // Saves the profile current before, makes the named one current and reads
    // (or first writes) its file, then saves the list. False for an unknown name.
    // The changes to the list below write the list only: the current profile's
    // file is written where the profile changed, by Save.
    bool Select(const std::u16string& name);
    // A new, unselected profile; a stale file at its path is deleted and the
    // list saved. Null for a name in use or one of 0 or more than 60 units.
    ProfileBase* Create(const std::u16string& name);
    // True, changing nothing, when the old name is absent or equals the new
    // one; false when the new name is in use or not a valid name, or its file
    // could not be written.
    bool Rename(const std::u16string& oldName, const std::u16string& newName);
    // Deleting the current profile selects the next in name order, else the
    // one before; the only profile leaves none current. False for an unknown name.
    bool Delete(const std::u16string& name);
    // The list, then the current profile's file. False when either failed.
    bool Save();
    // Reads the list (or its backup); false when neither could be read, in
    // which case nothing changed.
    bool Load();

    ProfileCreator* creator = nullptr; // borrowed
    std::map<std::u16string, std::unique_ptr<ProfileBase>> profile_list;
    ProfileBase* current = nullptr; // one of profile_list, or null

private:
    [[nodiscard]] std::string GetPath() const;
    void Add(const std::u16string& name);
    bool SaveList() const;
    void MakeCurrent(ProfileBase& profile);
    // Every profile file that names a valid profile, for a list that was lost.
    void RebuildFromFiles();
};
