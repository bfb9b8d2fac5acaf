#pragma once
#include "core/cStream.h"
#include <cstdint>
#include <vector>

// A growable stream in memory. It holds exactly its size in bytes and grows to
// exactly what each write past its end needs.
class cMemoryStream : public cStream {
public:
    cMemoryStream() = default;
    // A stream holding the whole of source, positioned at 0; source is left at its end.
    explicit cMemoryStream(cStream& source);
    // A copy would also take the source's position; take a stream's bytes
    // through the constructor above or LoadFrom instead.
    cMemoryStream(const cMemoryStream&) = delete;
    cMemoryStream& operator=(const cMemoryStream&) = delete;
    // The moved-from stream is left empty.
    cMemoryStream(cMemoryStream&& other) noexcept;
    cMemoryStream& operator=(cMemoryStream&& other) noexcept;

    // Replaces the content by the whole of source, as the constructor does.
    void LoadFrom(cStream& source);

    // The bytes, valid until the next change of size; null while empty.
    [[nodiscard]] const uint8_t* GetData() const { return m_buffer.empty() ? nullptr : m_buffer.data(); }

    [[nodiscard]] bool IsEof() const override { return m_position == GetSize(); }
    [[nodiscard]] uint32_t GetSize() const override { return static_cast<uint32_t>(m_buffer.size()); }
    // Growing keeps the content; a position beyond the new size moves to it.
    bool SetSize(uint32_t size) override;
    uint32_t Read(void* destination, uint32_t count) override;
    // Grows the stream when the bytes pass its end. Returns count.
    uint32_t Write(const void* source, uint32_t count) override;
    // Clamped to 0 and the size; an unknown origin leaves the position.
    uint32_t Seek(int32_t offset, uint32_t origin) override;
    // Reads the bytes straight into the buffer, with no piece buffer.
    void CopyFrom(cStream& source, uint32_t count) override;

private:
    std::vector<uint8_t> m_buffer;
    uint32_t m_position = 0;
};
