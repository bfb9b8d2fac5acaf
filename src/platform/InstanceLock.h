#pragma once
#include <string>
#include <string_view>

namespace platform {

// A named lock that one process at a time holds system-wide, in place of a
// named mutex: an advisory lock on a file in the runtime folder
// ($XDG_RUNTIME_DIR, else the temporary folder). The system releases it when
// the process ends, however it ends.
class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock(); // Release
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // False when another process holds the lock of that name, or the lock file
    // cannot be made; any lock held before is released first.
    [[nodiscard]] bool Acquire(std::string_view name);
    void Release();
    [[nodiscard]] bool IsHeld() const { return m_fd >= 0; }
    // Whether the last Acquire failed because another holder has the lock, and
    // not because the lock file could not be made.
    [[nodiscard]] bool IsHeldElsewhere() const { return m_heldElsewhere; }

private:
    int m_fd = -1;
    bool m_heldElsewhere = false;
};

} // namespace platform
