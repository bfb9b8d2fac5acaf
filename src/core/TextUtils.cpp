/*
 * Converts between numbers and text, and between UTF-8 and UTF-16, without consulting the locale
 * in its own parsing and number writing. Number parsing first finds a start that from_chars
 * accepts, then clamps or zeroes what does not fit. Text conversion goes through single code
 * points: DecodeUtf8 feeds AppendUtf16 in one direction, and surrogate pairs are joined for
 * AppendUtf8 in the other. Malformed input becomes U+FFFD instead of stopping the conversion.
 */
#include "core/TextUtils.h"
#include <charconv>
#include <cstdarg>
#include <cstdio>

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Where a number may start: after blanks, and past a "+" that from_chars refuses.
size_t NumberStart(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    // The "+" is passed only when no second sign follows. "+5" therefore starts at the 5, while
    // "+-5" stays at the "+" and is refused as a number.
    if (start + 1 < text.size() && text[start] == '+' && text[start + 1] != '-' && text[start + 1] != '+')
        ++start;
    return start;
}

// The lead byte tells the length and each later byte carries six bits: U+20AC becomes E2 82 AC.
// Callers pass no surrogates.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

void AppendUtf16(std::u16string& out, uint32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        // The remaining 20 bits are split into two halves of ten: U+1F600 leaves 0xF600, giving
        // D83D DE00.
        code -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 | (code >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 | (code & 0x3FF)));
    }
}

// Decodes one UTF-8 sequence at text[i], moving i past it. An ill-formed
// sequence gives U+FFFD and is skipped up to its longest valid-looking prefix,
// as the Unicode standard recommends.
uint32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto lead = static_cast<uint8_t>(text[i++]);
    if (lead < 0x80) return lead;
    int length = 0;
    uint32_t code = 0;
    uint8_t low = 0x80, high = 0xBF; // range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;  // no overlong forms
        if (lead == 0xED) high = 0x9F; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        // A stray continuation byte, C0, C1 or anything above F4 cannot begin a sequence; only
        // that one byte is consumed.
        return kReplacement;
    }
    for (int k = 1; k < length; ++k) {
        if (i >= text.size()) return kReplacement;
        const auto next = static_cast<uint8_t>(text[i]);
        // The offending byte is not consumed, so the next call decodes it afresh: C3 41 gives
        // U+FFFD and then "A".
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return kReplacement;
        code = (code << 6) | (next & 0x3Fu);
        ++i;
    }
    return code;
}

} // namespace

std::string ToString(int32_t value) {
    char buffer[256];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(buffer, result.ptr);
}

std::string ToString(float value) {
    std::string text;
    FormatFloat(value, text);
    return text;
}

void FormatFloat(float value, std::string& out) {
    char buffer[256];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.assign(buffer, result.ec == std::errc() ? result.ptr : buffer);
}

std::u16string IntToWideString(int32_t value) {
    const std::string narrow = ToString(value);
    // Digits and the minus sign are ASCII, so widening each char gives the right UTF-16 unit.
    return std::u16string(narrow.begin(), narrow.end());
}

int32_t ParseInt(std::string_view text, size_t* consumed) {
    const size_t start = NumberStart(text);
    // The wider type lets values just outside int32_t be compared and clamped below: "3000000000"
    // gives INT32_MAX.
    int64_t value = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (result.ec == std::errc::invalid_argument) {
        if (consumed != nullptr) *consumed = 0;
        return 0;
    }
    // Counted from the beginning of the text, so skipped blanks and "+" are included: " +42px"
    // gives 42 with 4 consumed.
    if (consumed != nullptr) *consumed = static_cast<size_t>(result.ptr - text.data());
    // Beyond 64 bits value is not written, so the sign character decides which limit applies.
    if (result.ec == std::errc::result_out_of_range) return text[start] == '-' ? INT32_MIN : INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    if (value > INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(value);
}

float ParseFloat(std::string_view text, size_t* consumed) {
    const size_t start = NumberStart(text);
    float value = 0.0f;
    const auto result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (result.ec == std::errc::invalid_argument) {
        if (consumed != nullptr) *consumed = 0;
        return 0.0f;
    }
    if (consumed != nullptr) *consumed = static_cast<size_t>(result.ptr - text.data());
    // A number outside the float range reads as 0 but still counts as consumed: "1e99" reports 4.
    return result.ec == std::errc() ? value : 0.0f;
}

void ToLowerInPlace(std::string& text) {
    for (char& c : text) {
        // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters stay intact.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
}

std::string LowerCased(std::string_view text) {
    std::string copy(text);
    ToLowerInPlace(copy);
    return copy;
}

void ToUtf8(std::u16string_view text, std::string& out) {
    out.clear();
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const uint32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair into one code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200
            // = 0x1F600. The extra increment then skips the low half.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (uint32_t{text[i + 1]} - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            // A surrogate without its partner has no valid UTF-8 form.
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
}

std::string ToUtf8(std::u16string_view text) {
    return WideToString(text);
}

std::string WideToString(std::u16string_view text) {
    std::string out;
    ToUtf8(text, out);
    return out;
}

namespace {

std::u16string DecodeText(std::string_view text, bool lineBreaks) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Turns a written backslash followed by "n" into one line break. Testing raw bytes works
        // because neither byte can occur inside a multi-byte UTF-8 sequence.
        if (lineBreaks && text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out.push_back(u'\n');
            i += 2;
            continue;
        }
        const uint32_t code = DecodeUtf8(text, i);
        // A zero character ends the text, even when the view is longer.
        if (code == 0) break;
        AppendUtf16(out, code);
    }
    return out;
}

} // namespace

std::u16string ToWideString(std::string_view text) {
    return DecodeText(text, true);
}

std::u16string Utf8ToWide(std::string_view text) {
    return DecodeText(text, false);
}

std::string FormatString200(const char* format, ...) {
    char buffer[200];
    va_list arguments;
    va_start(arguments, format);
    // Output is cut to 199 bytes plus the terminator. The returned length may exceed the buffer,
    // so it serves only to detect failure, which yields an empty string.
    const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    return length < 0 ? std::string() : std::string(buffer);
}
