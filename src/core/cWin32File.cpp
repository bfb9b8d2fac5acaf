/*
 * Wraps a platform file handle, translating plain numbers for creation mode and seek origin into
 * the platform's constants. The constructor opens the file, and the other methods pass their work
 * on to that handle.
 */
#include "core/cWin32File.h"
#include "core/cLog.h"
#include "platform/System.h"
#include <algorithm>

namespace {

platform::FileCreation ToCreation(uint32_t creation) {
    switch (creation) {
    case 0:
        return platform::FileCreation::CreateAlways;
    case 1:
        return platform::FileCreation::CreateNew;
    case 2:
        return platform::FileCreation::OpenAlways;
    default:
        return platform::FileCreation::OpenExisting;
    }
}

} // namespace

cWin32File::cWin32File(const std::string& path, uint32_t creation, uint32_t access, uint32_t share) {
    // A failure is only logged and the object still exists, so the caller has to ask IsOpen.
    if (!m_file.Open(path, ToCreation(creation), access, share)) {
        LOG_AT(cLog::Error, "sources\\win32\\cWin32File", 21, "Could not open file: %s error: %x",
               path.c_str(), platform::GetLastError());
    }
}

uint32_t cWin32File::Seek(int32_t offset, uint32_t origin) {
    const uint32_t from = origin == 0   ? platform::kFileBegin
                          : origin == 1 ? platform::kFileCurrent
                                        : platform::kFileEnd;
    return m_file.Seek(offset, from);
}

bool cWin32File::SetSize(uint32_t size) {
    // A size beyond the i32 range is reached in two steps from the start.
    const int32_t first = static_cast<int32_t>(std::min<uint32_t>(size, 0x7FFFFFFFu));
    // A failed seek returns before the file's end is touched, though the position may have moved.
    if (m_file.Seek(first, platform::kFileBegin) == platform::kInvalidFilePointer) return false;
    // For 3000000000 bytes the first seek goes to 2147483647 and this one adds 852516353.
    if (size > 0x7FFFFFFFu && m_file.Seek(static_cast<int32_t>(size - 0x7FFFFFFFu), platform::kFileCurrent) ==
                                  platform::kInvalidFilePointer) {
        return false;
    }
    // Cuts or extends the file at the current position, which is why the seeks come first.
    return m_file.SetEndOfFile();
}

bool cWin32File::Write(const void* source, uint32_t count, uint32_t* written) {
    return m_file.Write(source, count, written);
}

bool cWin32File::Read(void* destination, uint32_t count, uint32_t* read) {
    return m_file.Read(destination, count, read);
}
