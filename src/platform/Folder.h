#pragma once
#include <string>
#include <string_view>
#include <vector>

// Folders of the operating system: listing a pattern, asking and creating.
// Paths are the engine's, with backslashes mapped to '/'.
namespace platform {

struct FolderEntry {
    std::string name;
    bool isFolder = false;

    bool operator==(const FolderEntry&) const = default;
};

// The entries that a pattern matches, as FindFirstFile lists them: the last
// part of the pattern may hold '*' and '?' ("*.*" matches every name, with or
// without a dot); a pattern without wildcards names one entry. "." and ".."
// are left out. Sorted by name (bytewise), so the order is the same on every
// file system. Empty when the folder cannot be read or nothing matches.
[[nodiscard]] std::vector<FolderEntry> ListFolder(std::string_view pattern);

[[nodiscard]] bool FolderExists(std::string_view path);
// True when the entry itself is a symbolic link, whatever it points to.
[[nodiscard]] bool IsSymbolicLink(std::string_view path);
// Creates one folder; its parent must exist. False when it was not created.
bool CreateFolder(std::string_view path);

} // namespace platform
