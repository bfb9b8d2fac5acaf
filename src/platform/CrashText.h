#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// Text built in a buffer of its own, for code that runs in a signal handler:
// no allocation, no locale, no stdio. What does not fit is cut; the text stays
// terminated and remembers that it was cut, and later appends add nothing.
template <size_t Capacity> class CrashText {
    static_assert(Capacity > 1);

public:
    CrashText() { m_text[0] = '\0'; }

    void Clear() {
        m_size = 0;
        m_cut = false;
        m_text[0] = '\0';
    }

    // Each append is false when the text was cut, by it or before.
    bool Append(std::string_view text) {
        for (const char c : text) {
            if (!AppendChar(c)) return false;
        }
        return !m_cut;
    }

    bool AppendChar(char c) {
        if (m_cut) return false;
        if (m_size + 1 >= Capacity) {
            m_cut = true;
            return false;
        }
        m_text[m_size++] = c;
        m_text[m_size] = '\0';
        return true;
    }

    // Upper-case hexadecimal, at least minDigits digits (zero-padded), never cut short.
    bool AppendHex(uint64_t value, int minDigits) {
        char digits[16];
        int count = 0;
        do {
            digits[count++] = "0123456789ABCDEF"[value & 0xF];
            value >>= 4;
        } while (value != 0);
        for (int pad = count; pad < minDigits; ++pad)
            AppendChar('0');
        while (count > 0)
            AppendChar(digits[--count]);
        return !m_cut;
    }

    // Decimal, at least minDigits digits (zero-padded after the sign), as "%0*d" writes it.
    bool AppendDecimal(int64_t value, int minDigits) {
        // Through the unsigned value, so that the most negative one is written too.
        uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        if (value < 0) AppendChar('-');
        char digits[20];
        int count = 0;
        do {
            digits[count++] = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        for (int pad = count + (value < 0 ? 1 : 0); pad < minDigits; ++pad)
            AppendChar('0');
        while (count > 0)
            AppendChar(digits[--count]);
        return !m_cut;
    }

    [[nodiscard]] const char* c_str() const { return m_text; }
    [[nodiscard]] std::string_view View() const { return {m_text, m_size}; }
    [[nodiscard]] size_t Size() const { return m_size; }
    [[nodiscard]] bool Empty() const { return m_size == 0; }
    [[nodiscard]] bool WasCut() const { return m_cut; }
    static constexpr size_t kCapacity = Capacity;

private:
    char m_text[Capacity];
    size_t m_size = 0;
    bool m_cut = false;
};

} // namespace platform
