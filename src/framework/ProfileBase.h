#pragma once
#include <cstdint>
#include <optional>
#include <string>

class cStream;

// A player profile kept in a file of its own: the magic, a u32 version, then
// a body that only the game writes and reads. The file lies in
// base_folder + "\usersdata\profiles\" and is named after the player.
class ProfileBase {
public:
    // A name has 1 to this many UTF-16 code units, so its file name fits.
    static constexpr size_t kLongestName = 60;

    ProfileBase(std::string magic, uint32_t version);
    ProfileBase(const ProfileBase&) = delete;
    ProfileBase& operator=(const ProfileBase&) = delete;
    virtual ~ProfileBase() = default;

    // Load; when there is no readable file, Save writes the present values,
    // and the values read from the backup when only the backup was readable.
    virtual void LoadOrCreate();
    // Writes the file whole (safely: see UserFile). False, logged, when it
    // could not be written; the previous file then stays.
    virtual bool Save();
    virtual void WriteBody(cStream& /*stream*/) const {}
    // False when the body is damaged; the profile must then be left as it was.
    virtual bool ReadBody(cStream& /*stream*/) { return true; }
    // Only the name; the file is not touched.
    virtual void SetName(const std::u16string& newName) { name = newName; }

    // Reads the file, or its backup when the file is missing or damaged.
    // False when neither holds this magic, this version and a whole body.
    bool Load();
    // The file and its backup.
    bool DeleteFile();
    // Writes the profile under the new name, then deletes the old file; a
    // profile never read first reads its file, so its progress goes along.
    // The name is set directly, not through SetName. False, with the old name
    // and file kept, when the new file could not be written.
    bool Rename(const std::u16string& newName);

    [[nodiscard]] std::string GetPath() const;
    // With every code unit in 32..255, the decimal numbers of the units one
    // after the other (Ann: "65110110"); otherwise "u" and four lower-case
    // hex digits per unit. Either way ".prf" follows. Different names never
    // share a file.
    [[nodiscard]] static std::string FileNameOf(const std::u16string& name);
    // The name a file name of FileNameOf belongs to; none for any other name.
    [[nodiscard]] static std::optional<std::u16string> NameOfFile(const std::string& fileName);
    [[nodiscard]] static bool IsValidName(const std::u16string& name) {
        return !name.empty() && name.size() <= kLongestName;
    }
    // Whether the file has been read or written since the profile was made.
    [[nodiscard]] bool IsLoaded() const { return loaded; }

    std::u16string name;     // as typed; the key of the profile list
    std::string base_folder; // the user-data folder
    std::string magic;
    uint32_t version = 0;

private:
    bool Parse(cStream& stream);

    bool loaded = false;
};
