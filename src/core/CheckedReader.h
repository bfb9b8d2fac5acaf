#pragma once
#include "core/cStream.h"
#include <cstdint>
#include <string>

// Reads the fields of a binary file and says when one does not fit: a short
// file or a count larger than the bytes left ends the read at that field,
// so a damaged count never becomes a huge allocation. Once a read failed,
// every later one fails too.
class CheckedReader {
public:
    explicit CheckedReader(cStream& in) : m_in(in) {}

    // Whether count records of at least size bytes each still lie in the stream.
    [[nodiscard]] bool Fits(uint64_t count, uint64_t size) {
        return m_ok && count * size <= uint64_t{m_in.GetRemaining()};
    }
    bool U8(uint8_t& value) { return Check(m_ok && ReadU8(m_in, value)); }
    bool U16(uint16_t& value) { return Check(m_ok && ReadU16(m_in, value)); }
    bool U32(uint32_t& value) { return Check(m_ok && ReadU32(m_in, value)); }
    bool I32(int32_t& value) { return Check(m_ok && ReadI32(m_in, value)); }
    bool F32(float& value) { return Check(m_ok && ReadFloat(m_in, value)); }
    // A u32 count of records of at least minSize bytes each, refused when
    // they cannot all lie in the bytes left.
    bool Count(uint32_t& count, uint32_t minSize) { return U32(count) && Check(Fits(count, minSize)); }
    // A narrow string: u32 byte count, then the bytes.
    bool Text(std::string& text) {
        uint32_t count = 0;
        if (!Count(count, 1)) return false;
        text.assign(count, '\0');
        return Check(count == 0 || m_in.Read(text.data(), count) == count);
    }
    // A wide string: u32 count of UTF-16 code units, then twice that many bytes.
    bool WideText(std::u16string& text) {
        uint32_t count = 0;
        if (!Count(count, 2)) return false;
        text.assign(count, u'\0');
        for (char16_t& unit : text) {
            uint16_t value = 0;
            if (!U16(value)) return false;
            unit = static_cast<char16_t>(value);
        }
        return true;
    }
    // Marks the read as failed (a value the format does not allow).
    bool Fail() { return Check(false); }

    [[nodiscard]] cStream& GetStream() { return m_in; }

private:
    bool Check(bool ok) {
        m_ok = m_ok && ok;
        return m_ok;
    }

    cStream& m_in;
    bool m_ok = true;
};
