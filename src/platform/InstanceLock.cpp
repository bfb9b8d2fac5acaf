#include "platform/InstanceLock.h"
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {
namespace {

std::string RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/') return runtime;
    return "/tmp";
}

// The name becomes one file name: no folder separator, no control character.
std::string LockFileName(std::string_view name) {
    std::string file(name);
    for (char& c : file) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || byte < 0x20 || byte == 0x7F) c = '_';
    }
    return file + ".lock";
}

} // namespace

InstanceLock::~InstanceLock() {
    Release();
}

bool InstanceLock::Acquire(std::string_view name) {
    Release();
    m_heldElsewhere = false;
    const std::string path = RuntimeFolder() + "/" + LockFileName(name);
    // Close-on-exec: a program we start must not hold our lock after we end.
    // No-follow: in the shared temporary folder a planted link must not make us
    // create or lock a file elsewhere.
    int fd = -1;
    do {
        fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    int locked = -1;
    do {
        locked = flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        m_heldElsewhere = errno == EWOULDBLOCK;
        close(fd);
        return false;
    }
    // The file stays when the lock is released: removing it would let a second
    // process lock a fresh file of the same name while a third holds the old one.
    m_fd = fd;
    return true;
}

void InstanceLock::Release() {
    if (m_fd < 0) return;
    close(m_fd);
    m_fd = -1;
}

} // namespace platform
