#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Conversions between numbers, narrow strings (bytes; UTF-8 where they hold
// text) and wide strings (UTF-16). Numbers are always written and read in the
// "C" form (a "." for the decimal point), whatever the user's locale.

[[nodiscard]] std::string ToString(int32_t value); // "%i"
[[nodiscard]] std::string ToString(float value);   // "%f": six decimals
void FormatFloat(float value, std::string& out);
[[nodiscard]] std::u16string IntToWideString(int32_t value); // "%i"

// The number at the start of the text, as atoi and atof read it: leading blanks
// and a sign are allowed, reading stops at the first character that does not
// fit; 0 when there is no number. consumed, when given, receives how many
// characters were taken (0 when there is no number).
[[nodiscard]] int32_t ParseInt(std::string_view text, size_t* consumed = nullptr);
[[nodiscard]] float ParseFloat(std::string_view text, size_t* consumed = nullptr);

// ASCII letters only: names, keys and paths are ASCII, and UTF-8 bytes of other
// letters pass through unchanged.
void ToLowerInPlace(std::string& text);
[[nodiscard]] std::string LowerCased(std::string_view text);

// UTF-16 to UTF-8. A surrogate pair becomes one four-byte sequence; a lone
// surrogate becomes U+FFFD.
void ToUtf8(std::u16string_view text, std::string& out);
[[nodiscard]] std::string ToUtf8(std::u16string_view text);
[[nodiscard]] std::string WideToString(std::u16string_view text);

// UTF-8 to UTF-16. Every backslash followed by the letter n (a line break as
// data files write it) becomes one line feed first. Each ill-formed sequence
// becomes U+FFFD. The result ends at the first zero character.
[[nodiscard]] std::u16string ToWideString(std::string_view text);
// The same without the line-break rule, for text a player typed: a
// backslash and an n stay two characters.
[[nodiscard]] std::u16string Utf8ToWide(std::string_view text);

// printf into 200 bytes: the text is cut at 199 characters, never written past.
[[nodiscard]] std::string FormatString200(const char* format, ...) __attribute__((format(printf, 1, 2)));
