#pragma once
#include "core/FilePath.h"
#include <string>
#include <vector>

// The working folder, the stack of working folders used while packs are
// scanned, folder creation, file deletion and folder listings. Paths are the
// engine's: backslashes are accepted and mapped for the system.

[[nodiscard]] std::string GetWorkingDirectory();
// False, and the working folder unchanged, when the folder cannot be entered.
bool SetWorkingDirectory(const std::string& path);
// Remembers the working folder, then enters path; the result of entering it.
bool PushDirectory(const std::string& path);
// Re-enters the folder of the matching PushDirectory. Without one it does nothing.
void PopDirectory();
bool DeleteFileByName(const std::string& path);
// Creates the folder and every missing folder above it, topmost first. The climb
// ends at the first folder that exists, or at the root or the start of a
// relative path. Failures are not reported.
void CreateDirectoryRecursive(const std::string& path);

// The entries that one pattern matches ("*.*" for every entry of the working
// folder; "folder\*.*"; or one name), without descending. "." and ".." are left
// out; both lists are sorted by name. A pattern that matches nothing, or a
// folder that does not exist, gives empty lists.
class DirectoryListing {
public:
    explicit DirectoryListing(std::string pattern);

    [[nodiscard]] const std::string& GetPattern() const { return m_pattern; }
    [[nodiscard]] const std::vector<std::string>& GetFolders() const { return m_folders; }
    // Each made from the bare file name, without folder.
    [[nodiscard]] const std::vector<FilePath>& GetFiles() const { return m_files; }

private:
    std::string m_pattern;
    std::vector<std::string> m_folders;
    std::vector<FilePath> m_files;
};
