/*
 * Stores a list of strings as a 32-bit count followed by the strings, reads it back with each
 * length checked before memory is taken for it, and looks up a string's index.
 */
#include "resources/StringVector.h"
#include "core/cStream.h"

bool ReadStringVector(cStream& stream, std::vector<std::string>& strings) {
    strings.clear();
    uint32_t count = 0;
    if (!ReadU32(stream, count)) return false;
    // Every string takes at least its 4-byte length.
    if (count > stream.GetRemaining() / 4) return false;
    // With 40 bytes left, a count above 10 has been refused by now, so a damaged count cannot
    // force a huge allocation.
    strings.resize(count);
    for (std::string& text : strings) {
        uint32_t length = 0;
        if (!ReadU32(stream, length) || length > stream.GetRemaining()) {
            // A failure part-way gives an empty list, never the strings read so far.
            strings.clear();
            return false;
        }
        text.resize(length);
        if (length != 0 && stream.Read(text.data(), length) != length) {
            strings.clear();
            return false;
        }
    }
    return true;
}

uint32_t WriteStringVector(cStream& stream, const std::vector<std::string>& strings) {
    uint32_t last = WriteU32(stream, static_cast<uint32_t>(strings.size())) ? 4 : 0;
    // Each write replaces the result, so a non-empty list returns what its last string gave, not a
    // total.
    for (const std::string& text : strings)
        last = WriteString(stream, text);
    return last;
}

int32_t FindStringIndex(const std::vector<std::string>& strings, const std::string& text) {
    for (size_t i = 0; i < strings.size(); ++i) {
        if (strings[i] == text) return static_cast<int32_t>(i);
    }
    return -1;
}
