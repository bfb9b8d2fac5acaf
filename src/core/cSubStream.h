#pragma once
#include "core/cStream.h"
#include <cstdint>

// A read-only window onto another stream: an archive entry, a sound read in
// place. Each Read positions the underlying stream first, so windows that
// share one stream do not disturb each other.
class cSubStream : public cStream {
public:
    // A window of size bytes from offset of stream (borrowed: it must outlive
    // the window), positioned at 0.
    cSubStream(cStream* stream, uint32_t offset, uint32_t size);

    [[nodiscard]] bool IsEof() const override { return m_position == m_size; }
    [[nodiscard]] uint32_t GetSize() const override { return m_size; }
    // Does nothing.
    bool SetSize(uint32_t size) override;
    uint32_t Read(void* destination, uint32_t count) override;
    // Writes nothing: 0.
    uint32_t Write(const void* source, uint32_t count) override;
    // Clamped to 0 and the window size.
    uint32_t Seek(int32_t offset, uint32_t origin) override;

private:
    cStream* m_stream;       // borrowed
    uint32_t m_offset;       // of the window in m_stream
    uint32_t m_position = 0; // inside the window
    uint32_t m_size;
};
