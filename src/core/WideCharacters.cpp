#include "core/WideCharacters.h"
#include <cstdint>

namespace {

// Upper-case letters first to last (every step-th one) map to themselves
// plus delta.
struct CaseRange {
    char16_t first;
    char16_t last;
    uint16_t step;
    int16_t delta;
};

// In code order, so the search can stop at the first range that ends at or
// after the character.
constexpr CaseRange kCaseRanges[] = {
    {0x0041, 0x005A, 1, 32},   // A to Z
    {0x00C0, 0x00D6, 1, 32},   // Latin-1 letters before the multiplication sign
    {0x00D8, 0x00DE, 1, 32},   // and after it
    {0x0100, 0x012E, 2, 1},    // Latin Extended-A: upper case on the even codes
    {0x0130, 0x0130, 1, -199}, // capital I with dot above: i
    {0x0132, 0x0136, 2, 1},    // IJ to K with cedilla
    {0x0139, 0x0147, 2, 1},    // upper case on the odd codes: L with acute to N with caron
    {0x014A, 0x0176, 2, 1},    // on the even codes again: eng to Y with circumflex
    {0x0178, 0x0178, 1, -121}, // Y with diaeresis: U+00FF
    {0x0179, 0x017D, 2, 1},    // Z with acute to Z with caron
    {0x0370, 0x0372, 2, 1},    // Greek: heta, archaic sampi
    {0x0376, 0x0376, 1, 1},    // pamphylian digamma
    {0x037F, 0x037F, 1, 116},  // yot
    {0x0386, 0x0386, 1, 38},   // alpha with tonos
    {0x0388, 0x038A, 1, 37},   // epsilon, eta and iota with tonos
    {0x038C, 0x038C, 1, 64},   // omicron with tonos
    {0x038E, 0x038F, 1, 63},   // upsilon and omega with tonos
    {0x0391, 0x03A1, 1, 32},   // alpha to rho
    {0x03A3, 0x03AB, 1, 32},   // sigma to upsilon with dialytika
    {0x03CF, 0x03CF, 1, 8},    // kai symbol
    {0x03D8, 0x03EE, 2, 1},    // archaic letters and Coptic
    {0x03F4, 0x03F4, 1, -60},  // theta symbol
    {0x03F7, 0x03F7, 1, 1},    // sho
    {0x03F9, 0x03F9, 1, -7},   // lunate sigma
    {0x03FA, 0x03FA, 1, 1},    // san
    {0x03FD, 0x03FF, 1, -130}, // reversed lunate sigmas
    {0x0400, 0x040F, 1, 80},   // Cyrillic: Ѐ to Џ, Ё among them
    {0x0410, 0x042F, 1, 32},   // А to Я
    {0x0460, 0x0480, 2, 1},    // omega to koppa
    {0x048A, 0x04BE, 2, 1},    // short I with tail to abkhasian che with descender
    {0x04C0, 0x04C0, 1, 15},   // palochka
    {0x04C1, 0x04CD, 2, 1},    // zhe with breve to em with tail
    {0x04D0, 0x04FE, 2, 1},    // A with breve to ha with stroke
};

} // namespace

char16_t WideToLower(char16_t c) {
    if (c < 0x0041 || c > 0x04FE) return c;
    for (const CaseRange& range : kCaseRanges) {
        if (c > range.last) continue;
        if (c < range.first || (c - range.first) % range.step != 0) return c;
        return static_cast<char16_t>(c + range.delta);
    }
    return c;
}

bool IsWideSpace(char16_t c) {
    if (c <= 0x0020) return c == 0x0020 || (c >= 0x0009 && c <= 0x000D);
    if (c < 0x0085) return false;
    switch (c) {
    case 0x0085:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}
