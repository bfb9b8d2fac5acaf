#pragma once
#include "core/cFileStream.h"
#include "core/cSharedPtr.h"
#include "core/cStream.h"
#include "platform/Thread.h"
#include <cstdint>
#include <string>

// The open file of an archive pack, opened read-only. The main thread and the
// sound worker read entries of one archive at the same time; each read moves
// the one file pointer and reads under the archive's lock, so neither thread
// can move the pointer between the other's seek and read.
class cArchiveFile {
public:
    explicit cArchiveFile(const std::string& path);
    cArchiveFile(const cArchiveFile&) = delete;
    cArchiveFile& operator=(const cArchiveFile&) = delete;

    [[nodiscard]] bool IsOpen() const { return m_file.IsOpen(); }
    [[nodiscard]] uint32_t GetSize() const { return m_size; }
    // Reads up to count bytes at offset; returns how many (0 past the end).
    uint32_t ReadAt(uint32_t offset, void* destination, uint32_t count);

private:
    cFileStream m_file;
    uint32_t m_size;
    platform::RecursiveLock m_lock;
};

// A read-only window of an archive file: the stored bytes of one entry, or
// the whole file while the pack reads its tables. It keeps the file open.
class cArchiveEntryStream : public cStream {
public:
    // The window must lie inside the file; the pack checks that when it mounts.
    cArchiveEntryStream(cSharedPtr<cArchiveFile> file, uint32_t offset, uint32_t size);

    [[nodiscard]] bool IsEof() const override { return m_position == m_size; }
    [[nodiscard]] uint32_t GetSize() const override { return m_size; }
    // A window's size is fixed: false.
    bool SetSize(uint32_t size) override;
    uint32_t Read(void* destination, uint32_t count) override;
    // Writes nothing: 0.
    uint32_t Write(const void* source, uint32_t count) override;
    // Clamped to 0 and the window size.
    uint32_t Seek(int32_t offset, uint32_t origin) override;

private:
    cSharedPtr<cArchiveFile> m_file;
    uint32_t m_offset;
    uint32_t m_size;
    uint32_t m_position = 0;
};
