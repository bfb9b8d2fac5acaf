/*
 * Forwards each stream call to the one cWin32File held in m_file and answers 0 or false when there
 * is none. Only Open fills m_file, and only with a file that opened, so a non-null pointer is all
 * the other methods need to check.
 */
#include "core/cFileStream.h"
#include <memory>

cFileStream::cFileStream(const std::string& path, uint32_t creation, uint32_t access, uint32_t share) {
    Open(path, creation, access, share);
}

bool cFileStream::Open(const std::string& path, uint32_t creation, uint32_t access, uint32_t share) {
    Close();
    auto file = std::make_unique<cWin32File>(path, creation, access, share);
    // Ownership passes to m_file only on success; otherwise the unique_ptr deletes the unopened
    // object on return.
    if (file->IsOpen()) m_file.Reset(file.release());
    return IsOpen();
}

uint32_t cFileStream::GetSize() const {
    return IsOpen() ? m_file->GetSize() : 0;
}

bool cFileStream::SetSize(uint32_t size) {
    return IsOpen() && m_file->SetSize(size);
}

uint32_t cFileStream::Read(void* destination, uint32_t count) {
    uint32_t read = 0;
    if (!IsOpen() || !m_file->Read(destination, count, &read)) return 0;
    return read;
}

uint32_t cFileStream::Write(const void* source, uint32_t count) {
    uint32_t written = 0;
    if (!IsOpen() || !m_file->Write(source, count, &written)) return 0;
    return written;
}

uint32_t cFileStream::Seek(int32_t offset, uint32_t origin) {
    return IsOpen() ? m_file->Seek(offset, origin) : 0;
}
