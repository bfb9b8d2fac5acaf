#include "platform/FileMove.h"
#include "platform/File.h"
#include "platform/System.h"
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// Flushes a file or folder to the disk. fsync works on any descriptor of the
// file, so a read-only one will do.
bool SyncPath(const std::string& path, int flags) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool MoveFileReplacing(std::string_view from, std::string_view to) {
    const std::string source = NativePath(from);
    const std::string target = NativePath(to);
    if (!SyncPath(source, O_RDONLY)) {
        SetLastError(errno == ENOENT ? kErrorFileNotFound : kErrorAccessDenied);
        return false;
    }
    if (std::rename(source.c_str(), target.c_str()) != 0) {
        SetLastError(errno == ENOENT ? kErrorPathNotFound : kErrorAccessDenied);
        return false;
    }
    // The new name itself lives in the folder; without this a power cut could
    // still bring back the old file.
    SyncPath(FolderOf(target), O_RDONLY | O_DIRECTORY);
    return true;
}

bool FlushFile(std::string_view path) {
    return SyncPath(NativePath(path), O_RDONLY);
}

} // namespace platform
