#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Files of the operating system, in the shape of the Win32 file calls: one
// handle, an open disposition, access and sharing bits, a file pointer.
namespace platform {

// Open dispositions.
enum class FileCreation {
    CreateAlways, // empty file, made or truncated
    CreateNew,    // fails when the file exists
    OpenAlways,   // made when missing, content kept
    OpenExisting, // fails when the file is missing
};

// Access bits.
constexpr uint32_t kFileAccessExecute = 1;
constexpr uint32_t kFileAccessRead = 2;
constexpr uint32_t kFileAccessWrite = 4;
// Sharing bits. POSIX files are not locked against other openers, so these are
// accepted and have no effect.
constexpr uint32_t kFileShareDelete = 1;
constexpr uint32_t kFileShareRead = 2;
constexpr uint32_t kFileShareWrite = 4;

// Seek origins, as SetFilePointer's.
constexpr uint32_t kFileBegin = 0;
constexpr uint32_t kFileCurrent = 1;
constexpr uint32_t kFileEnd = 2;

// The answer of Seek when the pointer could not be moved.
constexpr uint32_t kInvalidFilePointer = 0xFFFFFFFFu;

// Win32 error codes that Open leaves in GetLastError.
constexpr uint32_t kErrorFileNotFound = 2;
constexpr uint32_t kErrorPathNotFound = 3;
constexpr uint32_t kErrorAccessDenied = 5;
constexpr uint32_t kErrorFileExists = 80;

// The engine's path with every backslash turned into '/'.
[[nodiscard]] std::string NativePath(std::string_view path);

class File {
public:
    File() = default;
    ~File(); // closes
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens the path (backslashes mapped). Without the write bit the file is
    // opened read-only, so files of a read-only install can be read. False on
    // failure, with a Win32 error code left in platform::GetLastError.
    bool Open(std::string_view path, FileCreation creation, uint32_t access, uint32_t share);
    void Close();
    [[nodiscard]] bool IsOpen() const { return m_fd >= 0; }

    // Low 32 bits of the size; 0 when closed.
    [[nodiscard]] uint32_t GetSize() const;
    // Moves the pointer; the low 32 bits of the new position, or
    // kInvalidFilePointer when it would go before the start or the file is closed.
    uint32_t Seek(int32_t offset, uint32_t origin);
    // Ends the file at the pointer, cutting or growing it.
    bool SetEndOfFile();
    // One whole transfer at the pointer; a read stops early only at the end of
    // the file. The count moved goes to *transferred when it is not null.
    bool Read(void* destination, uint32_t count, uint32_t* transferred);
    bool Write(const void* source, uint32_t count, uint32_t* transferred);

private:
    int m_fd = -1;
};

// Deletes a file. False when it could not be deleted.
bool DeleteFile(std::string_view path);

} // namespace platform
