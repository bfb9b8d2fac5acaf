/*
 * Pins the lower-case mapping and the white-space test for single UTF-16 units. Both tables
 * concentrate on the edges of ranges, where a bound that is off by one would show.
 */
#include "core/WideCharacters.h"
#include <gtest/gtest.h>

namespace {

// Pairs of capital and small letter change their parity along the way: up to 0x136 the capital is
// even, from 0x139 to 0x147 it is odd, and from 0x14A it is even again. 0xD7 is the multiplication
// sign amid capitals and must stay. Capitals from 0x500 on and the full-width ones are left alone.
TEST(WideCharacters, LowerCasesLatinGreekAndCyrillicCapitalsOnly) {
    const struct {
        char16_t c, lower;
    } cases[] = {
        {u'A', u'a'},           {u'Z', u'z'},         {u'@', u'@'},         {u'[', u'['},
        {u'a', u'a'},           {u'\xC0', u'\xE0'},   {u'\xD6', u'\xF6'},   {u'\xD7', u'\xD7'},
        {u'\xDE', u'\xFE'},     {u'\xDF', u'\xDF'},   {u'\x100', u'\x101'}, {u'\x101', u'\x101'},
        {u'\x12E', u'\x12F'},   {u'\x130', u'i'},     {u'\x131', u'\x131'}, {u'\x138', u'\x138'},
        {u'\x139', u'\x13A'},   {u'\x13F', u'\x140'}, {u'\x147', u'\x148'}, {u'\x149', u'\x149'},
        {u'\x14A', u'\x14B'},   {u'\x176', u'\x177'}, {u'\x178', u'\xFF'},  {u'\x17D', u'\x17E'},
        {u'\x17F', u'\x17F'},   {u'\x370', u'\x371'}, {u'\x37F', u'\x3F3'}, {u'\x386', u'\x3AC'},
        {u'\x38C', u'\x3CC'},   {u'\x38F', u'\x3CE'}, {u'\x391', u'\x3B1'}, {u'\x3A1', u'\x3C1'},
        {u'\x3A2', u'\x3A2'},   {u'\x3A3', u'\x3C3'}, {u'\x3AB', u'\x3CB'}, {u'\x3CF', u'\x3D7'},
        {u'\x3D8', u'\x3D9'},   {u'\x3F4', u'\x3B8'}, {u'\x3F9', u'\x3F2'}, {u'\x3FD', u'\x37B'},
        {u'\x400', u'\x450'},   {u'\x401', u'\x451'}, {u'\x40F', u'\x45F'}, {u'\x410', u'\x430'},
        {u'\x42F', u'\x44F'},   {u'\x430', u'\x430'}, {u'\x451', u'\x451'}, {u'\x460', u'\x461'},
        {u'\x480', u'\x481'},   {u'\x482', u'\x482'}, {u'\x48A', u'\x48B'}, {u'\x4C0', u'\x4CF'},
        {u'\x4C1', u'\x4C2'},   {u'\x4CD', u'\x4CE'}, {u'\x4FE', u'\x4FF'}, {u'\x500', u'\x500'},
        {u'\xFF21', u'\xFF21'},
    };
    for (const auto& c : cases) {
        // As a number, the failing unit is readable in the report.
        SCOPED_TRACE(static_cast<int>(c.c));
        EXPECT_EQ(static_cast<int>(WideToLower(c.c)), static_cast<int>(c.lower));
    }
}

// The second list holds direct neighbours, such as 0x08 and 0x0E around tab to carriage return. It
// also holds characters without width, such as 0x200B and 0xFEFF, which do not count as white
// space.
TEST(WideCharacters, WhiteSpaceIsUnicodesSet) {
    for (const char16_t c : {u'\t', u'\n', u'\v', u'\f', u'\r', u' ', u'\x85', u'\xA0', u'\x1680', u'\x2000',
                             u'\x200A', u'\x2028', u'\x2029', u'\x202F', u'\x205F', u'\x3000'})
        EXPECT_TRUE(IsWideSpace(c)) << static_cast<int>(c);
    for (const char16_t c : {u'\0', u'\x08', u'\x0E', u'\x1C', u'\x1F', u'!', u'\x84', u'\x86', u'\xAD',
                             u'\x180E', u'\x200B', u'\x2027', u'\x202A', u'\x2060', u'\xFEFF'})
        EXPECT_FALSE(IsWideSpace(c)) << static_cast<int>(c);
}

} // namespace
