#pragma once
#include "platform/File.h"
#include <cstdint>
#include <string>

// One file of the operating system, the file stream's handle. Closed when
// destroyed. A file that cannot be opened is logged once as an error.
class cWin32File {
public:
    // creation: 0 create always, 1 create new, 2 open always, other open existing.
    // access bits: 1 execute, 2 read, 4 write. share bits: 1 delete, 2 read, 4 write.
    cWin32File(const std::string& path, uint32_t creation, uint32_t access, uint32_t share);
    virtual ~cWin32File() = default;
    cWin32File(const cWin32File&) = delete;
    cWin32File& operator=(const cWin32File&) = delete;

    [[nodiscard]] bool IsOpen() const { return m_file.IsOpen(); }
    [[nodiscard]] uint32_t GetSize() const { return m_file.GetSize(); }
    // Origin 0 start, 1 current, anything else end. The new position, or
    // 0xFFFFFFFF when it could not be moved.
    uint32_t Seek(int32_t offset, uint32_t origin);
    // Ends the file at that size and leaves the position there.
    bool SetSize(uint32_t size);
    bool Write(const void* source, uint32_t count, uint32_t* written);
    bool Read(void* destination, uint32_t count, uint32_t* read);

private:
    platform::File m_file;
};
