/*
 * Answers folder questions with POSIX calls after NativePath has mapped the slashes. ListFolder
 * splits its pattern at the last slash, then either looks up a single name or reads the folder and
 * filters it through Matches. Nothing is kept between calls, and failures show only as an empty
 * list or false.
 */
#include "platform/Folder.h"
#include "platform/File.h"
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace platform {
namespace {

// '*' any run of characters, '?' any one character; everything else literal.
bool Matches(std::string_view pattern, std::string_view name) {
    // starP remembers the last '*' and starN where the text it covers ends, so one pass with
    // backtracking needs no recursion.
    size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // Lets the last '*' take one more character and retries. With "a*bc" on "abbc", 'c'
            // fails against the second 'b', so the star takes the first 'b' and "bc" then matches.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match an empty run.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// stat follows links, so a link to a folder counts as a folder.
bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace

std::vector<FolderEntry> ListFolder(std::string_view pattern) {
    std::vector<FolderEntry> entries;
    const std::string native = NativePath(pattern);
    // "data/save*" gives folder "data", name "save*" and prefix "data/"; without a slash the
    // current folder is read.
    const size_t slash = native.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".")
                         : slash == 0               ? std::string("/")
                                                    : native.substr(0, slash);
    std::string name = slash == std::string::npos ? native : native.substr(slash + 1);
    // A pattern ending in a slash names no entry.
    if (name.empty()) return entries;
    const std::string prefix = slash == std::string::npos ? std::string() : native.substr(0, slash + 1);

    if (name.find_first_of("*?") == std::string::npos) {
        if (name != "." && name != ".." && Exists(native)) entries.push_back({name, IsFolder(native)});
        return entries;
    }
    // Matches takes the dot literally, so "*.*" would otherwise miss names without one.
    if (name == "*.*") name = "*";

    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return entries;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view found(entry->d_name);
        if (found == "." || found == ".." || !Matches(name, found)) continue;
        // The prefix is needed because stat resolves a bare name against the current folder, not
        // the one being read.
        entries.push_back({std::string(found), IsFolder(prefix + std::string(found))});
    }
    ::closedir(dir);
    // readdir promises no order.
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return entries;
}

bool FolderExists(std::string_view path) {
    return IsFolder(NativePath(path));
}

bool IsSymbolicLink(std::string_view path) {
    struct stat status {};
    // lstat looks at the link itself, where stat would follow it.
    return ::lstat(NativePath(path).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// The process's umask can narrow the 0755. A folder that already exists gives false.
bool CreateFolder(std::string_view path) {
    return ::mkdir(NativePath(path).c_str(), 0755) == 0;
}

} // namespace platform
