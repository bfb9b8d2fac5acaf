/*
 * Gives bounded reads from one shared archive file. An entry stream turns its own position into a
 * file offset and passes it to ReadAt, which cuts the request to the file's size, then seeks and
 * reads as one locked step. Each stream keeps its own position, so streams over one archive do not
 * disturb each other.
 */
#include "resources/cArchiveFile.h"
#include <algorithm>

namespace {

// cFileStream's values: an existing file, read access, read sharing.
constexpr uint32_t kOpenExisting = 3;
constexpr uint32_t kRead = 2;
constexpr uint32_t kShareRead = 2;

} // namespace

cArchiveFile::cArchiveFile(const std::string& path)
    : m_file(path, kOpenExisting, kRead, kShareRead), m_size(m_file.GetSize()) {}

uint32_t cArchiveFile::ReadAt(uint32_t offset, void* destination, uint32_t count) {
    if (offset >= m_size) return 0;
    // The offset is below the size here, so the subtraction cannot wrap: with a size of 100,
    // asking for 50 bytes at 80 gives 20.
    count = std::min(count, m_size - offset);
    if (count == 0 || offset > 0x7FFFFFFFu) return 0; // Seek takes a signed offset
    platform::ScopedLock lock(m_lock);
    if (m_file.Seek(static_cast<int32_t>(offset), cStream::SeekBegin) != offset) return 0;
    return m_file.Read(destination, count);
}

cArchiveEntryStream::cArchiveEntryStream(cSharedPtr<cArchiveFile> file, uint32_t offset, uint32_t size)
    : m_file(std::move(file)), m_offset(offset), m_size(size) {}

bool cArchiveEntryStream::SetSize(uint32_t /*size*/) {
    return false;
}

uint32_t cArchiveEntryStream::Read(void* destination, uint32_t count) {
    const uint32_t amount = std::min(count, m_size - m_position);
    if (amount == 0 || !m_file) return 0;
    const uint64_t start = uint64_t{m_offset} + m_position;
    if (start > 0xFFFFFFFFu) return 0;
    const uint32_t got = m_file->ReadAt(static_cast<uint32_t>(start), destination, amount);
    // Moves by what arrived, so after a short read the next one continues at the first missing
    // byte.
    m_position += got;
    return got;
}

uint32_t cArchiveEntryStream::Write(const void* /*source*/, uint32_t /*count*/) {
    return 0;
}

uint32_t cArchiveEntryStream::Seek(int32_t offset, uint32_t origin) {
    m_position = ClampedSeek(m_position, m_size, offset, origin);
    return m_position;
}
