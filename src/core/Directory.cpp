/*
 * Forwards folder and file operations to the platform layer and adds a stack of working folders,
 * recursive creation and a listing split into folders and files. PushDirectory saves the current
 * folder before changing it and PopDirectory returns to it, so the calls must be paired. The
 * working folder belongs to the whole process, so relative paths used between the two resolve
 * against the new one.
 */
#include "core/Directory.h"
#include "core/Singletone.h"
#include "platform/File.h"
#include "platform/Folder.h"
#include "platform/System.h"
#include <cassert>
#include <utility>

namespace {

// The folders that PushDirectory left, the most recent last.
class DirectoryStack : public Singletone<DirectoryStack> {
public:
    std::vector<std::string> folders;
};

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// The path without trailing separators; "/" stays the root.
std::string Trimmed(std::string path) {
    while (path.size() > 1 && IsSeparator(path.back()))
        path.pop_back();
    return path;
}

// The folder above path; empty when there is none (a root, or the first name
// of a relative path).
std::string Parent(const std::string& path) {
    // Trimming the result also handles doubled separators: "a//b" gives "a", not "a/".
    const size_t last = path.find_last_of("\\/");
    if (last == std::string::npos || last == 0) return std::string();
    return Trimmed(path.substr(0, last));
}

} // namespace

std::string GetWorkingDirectory() {
    return platform::GetCurrentFolder();
}

bool SetWorkingDirectory(const std::string& path) {
    return platform::SetCurrentFolder(platform::NativePath(path));
}

bool PushDirectory(const std::string& path) {
    // The folder is pushed even if entering path then fails, so a false result still needs its
    // PopDirectory.
    DirectoryStack::Instance()->folders.push_back(GetWorkingDirectory());
    return SetWorkingDirectory(path);
}

void PopDirectory() {
    auto& folders = DirectoryStack::Instance()->folders;
    assert(!folders.empty() && "PopDirectory without PushDirectory");
    if (folders.empty()) return;
    SetWorkingDirectory(folders.back());
    folders.pop_back();
}

bool DeleteFileByName(const std::string& path) {
    return platform::DeleteFile(path);
}

void CreateDirectoryRecursive(const std::string& path) {
    std::vector<std::string> missing;
    // With only "data" present, "data\gui\new" collects itself and then "data\gui"; the reversed
    // loop creates "data\gui" first.
    for (std::string folder = Trimmed(path); !folder.empty() && !platform::FolderExists(folder);
         folder = Parent(folder)) {
        missing.push_back(folder);
    }
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder)
        platform::CreateFolder(*folder);
}

DirectoryListing::DirectoryListing(std::string pattern) : m_pattern(std::move(pattern)) {
    for (const auto& entry : platform::ListFolder(m_pattern)) {
        if (entry.isFolder)
            m_folders.push_back(entry.name);
        else
            m_files.emplace_back(entry.name);
    }
}
