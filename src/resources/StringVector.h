#pragma once
#include <cstdint>
#include <string>
#include <vector>

class cStream;

// Lists of narrow strings inside binary files: a u32 count, then each string
// as a u32 byte count and its bytes, without terminator.

// Reads a list into strings. False when the stream ends before the list does
// or a count exceeds the bytes left (a damaged file); the list is then left
// empty, so a huge count never becomes a huge allocation.
bool ReadStringVector(cStream& stream, std::vector<std::string>& strings);
// Returns what the last write returned (the count's, for an empty list).
uint32_t WriteStringVector(cStream& stream, const std::vector<std::string>& strings);
// The index of the first element equal to text, or -1.
[[nodiscard]] int32_t FindStringIndex(const std::vector<std::string>& strings, const std::string& text);
