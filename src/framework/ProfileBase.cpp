/*
 * Maps a player's name to a file name and back, and moves one profile between its members and that
 * file. Save builds the header and body in memory and hands the bytes to UserFile::Write. Load
 * gives UserFile::Read a callback to Parse, which checks the header before the virtual ReadBody
 * runs. The path is worked out from the current name on each call, so changing the name redirects
 * later loads, saves and deletes. The loaded flag, set by a successful load or save, tells Rename
 * whether the old file must be read first.
 */
#include "framework/ProfileBase.h"
#include "core/CheckedReader.h"
#include "core/Directory.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "framework/UserFile.h"
#include <cstdio>

namespace {

constexpr const char* kWhat = "profile";
constexpr const char* kExtension = ".prf";
constexpr char16_t kFirstDecimalUnit = 32;
constexpr char16_t kLastDecimalUnit = 255;

bool FitsDecimalForm(const std::u16string& name) {
    for (const char16_t unit : name)
        if (unit < kFirstDecimalUnit || unit > kLastDecimalUnit) return false;
    return true;
}

// Units 32..99 have two digits and start with 3..9, units 100..255 three
// digits and start with 1 or 2, so the first digit gives each unit's length.
std::optional<std::u16string> DecodeDecimal(const std::string& digits) {
    std::u16string name;
    for (size_t at = 0; at < digits.size();) {
        const size_t length = digits[at] == '1' || digits[at] == '2' ? 3 : 2;
        // The last unit may be cut short: in "6511" the first unit is 65, then the '1' asks for
        // three digits where only two are left.
        if (at + length > digits.size()) return std::nullopt;
        unsigned value = 0;
        for (size_t i = at; i < at + length; ++i) {
            if (digits[i] < '0' || digits[i] > '9') return std::nullopt;
            value = value * 10 + static_cast<unsigned>(digits[i] - '0');
        }
        // The value can still lie outside 32..255: "299" gives 299 here. NameOfFile refuses it
        // because FileNameOf turns that unit into "u012b.prf".
        name.push_back(static_cast<char16_t>(value));
        at += length;
    }
    return name;
}

std::optional<std::u16string> DecodeHex(const std::string& digits) {
    if (digits.size() % 4 != 0) return std::nullopt;
    std::u16string name;
    for (size_t at = 0; at < digits.size(); at += 4) {
        unsigned value = 0;
        for (size_t i = at; i < at + 4; ++i) {
            const char c = digits[i];
            if (c >= '0' && c <= '9')
                value = value * 16 + static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                value = value * 16 + static_cast<unsigned>(c - 'a' + 10);
            else
                return std::nullopt;
        }
        name.push_back(static_cast<char16_t>(value));
    }
    return name;
}

} // namespace

ProfileBase::ProfileBase(std::string fileMagic, uint32_t fileVersion)
    : magic(std::move(fileMagic)), version(fileVersion) {}

std::string ProfileBase::FileNameOf(const std::u16string& name) {
    std::string fileName;
    // The longest unit text is four hex digits, five bytes with the terminator.
    char unit[8];
    if (FitsDecimalForm(name)) {
        for (const char16_t c : name) {
            std::snprintf(unit, sizeof unit, "%u", static_cast<unsigned>(c));
            fileName += unit;
        }
    } else {
        // One unit outside 32..255 puts the whole name in hex. The fixed four digits let DecodeHex
        // cut without separators, and 60 units give 1 + 240 + 4 = 245 characters.
        fileName = "u";
        for (const char16_t c : name) {
            std::snprintf(unit, sizeof unit, "%04x", static_cast<unsigned>(c));
            fileName += unit;
        }
    }
    return fileName + kExtension;
}

std::optional<std::u16string> ProfileBase::NameOfFile(const std::string& fileName) {
    const std::string extension = kExtension;
    // A bare ".prf" is refused too, so the stem has at least one character for the stem[0] test
    // below.
    if (fileName.size() <= extension.size() ||
        fileName.compare(fileName.size() - extension.size(), extension.size(), extension) != 0)
        return std::nullopt;
    const std::string stem = fileName.substr(0, fileName.size() - extension.size());
    std::optional<std::u16string> name = stem[0] == 'u' ? DecodeHex(stem.substr(1)) : DecodeDecimal(stem);
    // Only the one file name each name has: "u0041.prf" belongs to nobody.
    if (!name || !IsValidName(*name) || FileNameOf(*name) != fileName) return std::nullopt;
    return name;
}

std::string ProfileBase::GetPath() const {
    return base_folder + "\\usersdata\\profiles\\" + FileNameOf(name);
}

void ProfileBase::LoadOrCreate() {
    // Load also succeeds from the backup alone, which leaves no file under the main name; the
    // second test then has Save write it again.
    if (!Load() || !UserFile::Exists(GetPath())) Save();
}

bool ProfileBase::Save() {
    CreateDirectoryRecursive(base_folder + "\\usersdata\\profiles");
    cMemoryStream bytes;
    UserFile::WriteHeader(bytes, magic, version);
    WriteBody(bytes);
    const bool saved = UserFile::Write(GetPath(), bytes, kWhat);
    // A failed save does not clear the flag of a profile that was read or written earlier.
    loaded = loaded || saved;
    return saved;
}

bool ProfileBase::Parse(cStream& stream) {
    CheckedReader in(stream);
    return UserFile::ReadHeader(in, magic, version) && ReadBody(stream);
}

bool ProfileBase::Load() {
    if (!UserFile::Read(GetPath(), kWhat, [this](cStream& stream) { return Parse(stream); })) return false;
    loaded = true;
    return true;
}

bool ProfileBase::DeleteFile() {
    return UserFile::Delete(GetPath());
}

bool ProfileBase::Rename(const std::u16string& newName) {
    if (!loaded) Load();
    // GetPath depends on the name, so the old path has to be taken before the name changes.
    const std::string oldPath = GetPath();
    const std::u16string oldName = name;
    name = newName;
    if (!Save()) {
        name = oldName;
        return false;
    }
    // The old file and its backup go only after the new file is written, so a failed save costs no
    // progress.
    UserFile::Delete(oldPath);
    return true;
}
