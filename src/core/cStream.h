#pragma once
#include <cstdint>
#include <string>

// One abstract byte stream for every byte the engine reads or writes. Sizes and
// positions are unsigned 32-bit numbers.
class cStream {
public:
    // Seek origins.
    static constexpr uint32_t SeekBegin = 0;
    static constexpr uint32_t SeekCurrent = 1;
    static constexpr uint32_t SeekEnd = 2; // size plus offset
    // CopyFrom count meaning "the whole source, from its first byte".
    static constexpr uint32_t WholeStream = 0xFFFFFFFFu;

    cStream() = default;
    cStream(const cStream&) = default;
    cStream& operator=(const cStream&) = default;
    virtual ~cStream() = default;

    // True when the position stands at the end. The base answers false, so
    // readers of file streams go by GetSize and the counts Read returns.
    [[nodiscard]] virtual bool IsEof() const { return false; }
    [[nodiscard]] virtual uint32_t GetSize() const = 0;
    // Makes the stream exactly that many bytes long.
    virtual bool SetSize(uint32_t size) = 0;
    // Copies up to count bytes from the position and moves past them; returns how many.
    virtual uint32_t Read(void* destination, uint32_t count) = 0;
    // Writes count bytes at the position and moves past them; returns how many.
    virtual uint32_t Write(const void* source, uint32_t count) = 0;
    // Moves the position (origin SeekBegin, SeekCurrent or SeekEnd); returns the new position.
    virtual uint32_t Seek(int32_t offset, uint32_t origin) = 0;
    // Writes at the position up to count bytes of source taken from its position;
    // WholeStream copies all of source from its start and leaves it at its end.
    // A count of 0 does not touch the source.
    virtual void CopyFrom(cStream& source, uint32_t count);

    // The position, as Seek(0, SeekCurrent) answers it.
    [[nodiscard]] uint32_t GetPosition() { return Seek(0, SeekCurrent); }
    // Bytes between the position and the end (0 when the position is past it).
    [[nodiscard]] uint32_t GetRemaining();

protected:
    // Where Seek moves a window of size bytes standing at position: clamped to
    // 0 and size; an unknown origin keeps the position.
    [[nodiscard]] static uint32_t ClampedSeek(uint32_t position, uint32_t size, int32_t offset,
                                              uint32_t origin);
    // How many bytes CopyFrom takes from source for count; for WholeStream the
    // source is first put back to its start.
    [[nodiscard]] static uint32_t CopyAmount(cStream& source, uint32_t count);
};

// Strings and numbers inside binary files. Numbers are 4-byte little-endian;
// a narrow string is a u32 count and that many bytes; a wide string is a u32
// count of UTF-16 code units and twice that many bytes. No terminators.

// Reads a narrow string. Returns the bytes of the body read. A count larger
// than the bytes left in the stream (a damaged file) is refused: the string is
// left empty and the result is 0.
uint32_t ReadString(cStream& stream, std::string& text);
// As ReadString, for UTF-16 code units.
uint32_t ReadWideString(cStream& stream, std::u16string& text);
// Write the count, then the body; return what the Write of the body returned.
uint32_t WriteString(cStream& stream, const std::string& text);
uint32_t WriteWideString(cStream& stream, const std::u16string& text);

// The 13-byte header that the engine's binary files begin with: a u32 total
// length, the 5-character magic and a u32 version. True when the header was
// read whole, its magic is the given one and its length is the stream's
// size; version then holds the file's version.
[[nodiscard]] bool ReadFileHeader(cStream& stream, const char (&magic)[5], uint32_t& version);

// Number readers: true when all bytes were read; the value is untouched otherwise.
[[nodiscard]] bool ReadU8(cStream& stream, uint8_t& value);
[[nodiscard]] bool ReadU16(cStream& stream, uint16_t& value);
[[nodiscard]] bool ReadU32(cStream& stream, uint32_t& value);
[[nodiscard]] bool ReadI32(cStream& stream, int32_t& value);
[[nodiscard]] bool ReadFloat(cStream& stream, float& value);
// Number writers: true when all bytes were written.
bool WriteU8(cStream& stream, uint8_t value);
bool WriteU16(cStream& stream, uint16_t value);
bool WriteU32(cStream& stream, uint32_t value);
bool WriteI32(cStream& stream, int32_t value);
bool WriteFloat(cStream& stream, float value);
