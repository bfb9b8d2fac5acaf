/*
 * Carries Win32-style file calls out on one POSIX descriptor. Open translates the disposition and
 * access bits into open flags and stores the descriptor in m_fd; the other methods work at the
 * file position the system keeps for it. A negative m_fd means closed, and then each of them fails
 * or returns its failure value without a system call.
 */
#include "platform/File.h"
#include "platform/System.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// Several errno values share one code, so callers can tell apart only the cases listed here; the
// rest become the general failure.
uint32_t Win32Error(int error) {
    switch (error) {
    case ENOENT:
        return kErrorFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return kErrorPathNotFound;
    case EEXIST:
        return kErrorFileExists;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return kErrorAccessDenied;
    default:
        return 31; // ERROR_GEN_FAILURE
    }
}

} // namespace

std::string NativePath(std::string_view path) {
    std::string native(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

File::~File() {
    Close();
}

bool File::Open(std::string_view path, FileCreation creation, uint32_t access, uint32_t /*share*/) {
    // A file still open is given up first, so a failed Open leaves the object closed, not on its
    // old file.
    Close();
    const bool read = (access & kFileAccessRead) != 0;
    const bool write = (access & kFileAccessWrite) != 0;
    // Keeps the descriptor from leaking into a program started with exec.
    int flags = O_CLOEXEC;
    // Only the read and write bits count; execute alone, or no bit at all, opens read-only.
    if (write)
        flags |= read ? O_RDWR : O_WRONLY;
    else
        flags |= O_RDONLY;
    switch (creation) {
    case FileCreation::CreateAlways:
        flags |= O_CREAT | O_TRUNC;
        break;
    case FileCreation::CreateNew:
        // With O_EXCL the test for an existing file and its creation are one step, so no other
        // process can slip in between.
        flags |= O_CREAT | O_EXCL;
        break;
    case FileCreation::OpenAlways:
        flags |= O_CREAT;
        break;
    case FileCreation::OpenExisting:
        break;
    }
    const std::string native = NativePath(path);
    int fd = -1;
    // A signal can interrupt open before it finishes; that is no failure, so the call is repeated.
    do {
        fd = ::open(native.c_str(), flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        SetLastError(Win32Error(errno));
        return false;
    }
    // POSIX opens a folder read-only without complaint, so folders are turned away here.
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        SetLastError(kErrorAccessDenied);
        return false;
    }
    // Stored only after every check has passed, so IsOpen is never true for a rejected path.
    m_fd = fd;
    return true;
}

void File::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

uint32_t File::GetSize() const {
    struct stat info {};
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0) return 0;
    // A file of 5 GiB reports 1073741824, the 1 GiB left after dropping the high bits.
    return static_cast<uint32_t>(static_cast<uint64_t>(info.st_size) & 0xFFFFFFFFu);
}

uint32_t File::Seek(int32_t offset, uint32_t origin) {
    if (m_fd < 0) return kInvalidFilePointer;
    // An origin other than begin or current counts from the end.
    const int whence = origin == kFileBegin ? SEEK_SET : origin == kFileCurrent ? SEEK_CUR : SEEK_END;
    const off_t position = ::lseek(m_fd, offset, whence);
    if (position < 0) return kInvalidFilePointer;
    return static_cast<uint32_t>(static_cast<uint64_t>(position) & 0xFFFFFFFFu);
}

bool File::SetEndOfFile() {
    if (m_fd < 0) return false;
    // Moving by 0 only asks for the position; ftruncate then leaves the pointer where it is.
    const off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    return position >= 0 && ::ftruncate(m_fd, position) == 0;
}

bool File::Read(void* destination, uint32_t count, uint32_t* transferred) {
    uint32_t done = 0;
    bool ok = m_fd >= 0;
    auto* out = static_cast<char*>(destination);
    // The system may deliver less than asked, so the loop goes on until count is reached. At the
    // end of the file read gives 0, and the result is still true with a smaller count, so callers
    // must compare the count.
    while (ok && done < count) {
        const ssize_t got = ::read(m_fd, out + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        done += static_cast<uint32_t>(got);
    }
    if (transferred != nullptr) *transferred = done;
    return ok;
}

bool File::Write(const void* source, uint32_t count, uint32_t* transferred) {
    uint32_t done = 0;
    bool ok = m_fd >= 0;
    const auto* in = static_cast<const char*>(source);
    while (ok && done < count) {
        const ssize_t put = ::write(m_fd, in + done, count - done);
        if (put < 0 && errno == EINTR) continue;
        // Unlike in Read, 0 bytes is a failure here, which also keeps the loop from spinning
        // without progress. Bytes written before the failure are still counted.
        if (put <= 0)
            ok = false;
        else
            done += static_cast<uint32_t>(put);
    }
    if (transferred != nullptr) *transferred = done;
    return ok;
}

// Removes the name; a symbolic link goes itself, not its target. The last error is not set.
bool DeleteFile(std::string_view path) {
    return ::unlink(NativePath(path).c_str()) == 0;
}

} // namespace platform
