#pragma once
#include "core/cSharedPtr.h"
#include "core/cStream.h"
#include "core/cWin32File.h"
#include <string>

// A stream on a file of the operating system. Copies share one open file; the
// last one closes it. The file's own pointer is the position; nothing is
// buffered, each Read and Write is one system call.
//
// A file that could not be opened leaves the stream empty: the failure is
// logged once and every operation answers 0 or false.
class cFileStream : public cStream {
public:
    // Creation values.
    static constexpr uint32_t CreateAlways = 0;
    static constexpr uint32_t CreateNew = 1;
    static constexpr uint32_t OpenAlways = 2;
    static constexpr uint32_t OpenExisting = 3; // and any other value
    // Access bits.
    static constexpr uint32_t AccessExecute = 1;
    static constexpr uint32_t AccessRead = 2;
    static constexpr uint32_t AccessWrite = 4;
    // Share bits.
    static constexpr uint32_t ShareDelete = 1;
    static constexpr uint32_t ShareRead = 2;
    static constexpr uint32_t ShareWrite = 4;

    // A stream with no file.
    cFileStream() = default;
    // Callers' combinations: (2, 6, 2) create or open for reading and writing;
    // (3, 6, 2) open an existing file for reading and writing; (3, 2, 2) open an
    // existing file read-only. Opening keeps the content; SetSize(0) empties it.
    cFileStream(const std::string& path, uint32_t creation, uint32_t access, uint32_t share);

    // Lets go of the file held before, then opens path as the constructor does.
    bool Open(const std::string& path, uint32_t creation, uint32_t access, uint32_t share);
    // Lets go of the file; the last stream sharing it closes it.
    void Close() { m_file.Release(); }
    [[nodiscard]] bool IsOpen() const { return m_file.Get() != nullptr; }

    [[nodiscard]] uint32_t GetSize() const override;
    // Ends the file at that size and leaves the position there.
    bool SetSize(uint32_t size) override;
    // 0 when the call fails.
    uint32_t Read(void* destination, uint32_t count) override;
    uint32_t Write(const void* source, uint32_t count) override;
    // Origin 0 start, 1 current, anything else end; 0xFFFFFFFF when it fails.
    uint32_t Seek(int32_t offset, uint32_t origin) override;

private:
    cSharedHolder<cWin32File> m_file; // empty when the open failed
};
