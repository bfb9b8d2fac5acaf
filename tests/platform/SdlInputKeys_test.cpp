/*
 * Checks the tables that turn SDL's scancodes and mouse button masks into the codes the input
 * devices report. Known pairs are looked up in both directions, the whole scancode table is
 * searched for duplicates and zeros, and button masks are compared with the four-byte button
 * state.
 */
#include "platform/InputDevice.h"
#include "platform/sdl/SdlInputKeys.h"
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace platform;

// SDL's scancodes are the USB HID keyboard usages; the numbers below are taken
// from the HID usage tables, not from SDL's header, so that the table is
// checked against an independent source.
TEST(SdlInputKeys, TheKeysTheGameUsesRoundTrip) {
    const struct {
        const char* name;
        int usage;
        uint8_t dik;
    } keys[] = {
        {"Escape", 0x29, 0x01},
        {"1", 0x1E, 0x02},
        {"2", 0x1F, 0x03},
        {"3", 0x20, 0x04},
        {"4", 0x21, 0x05},
        {"5", 0x22, 0x06},
        {"Z", 0x1D, 0x2C},
        {"X", 0x1B, 0x2D},
        {"C", 0x06, 0x2E},
        {"F3", 0x3C, 0x3D},
        {"F4", 0x3D, 0x3E},
        {"F5", 0x3E, 0x3F},
        {"F6", 0x3F, 0x40},
        {"F7", 0x40, 0x41},
        {"F8", 0x41, 0x42},
        {"F9", 0x42, 0x43},
        {"Page Down", 0x4E, 0xD1},
        {"Enter", 0x28, 0x1C},
        {"keypad Enter", 0x58, 0x9C},
        {"left Ctrl", 0xE0, 0x1D},
        {"right Ctrl", 0xE4, 0x9D},
        {"left Alt", 0xE2, 0x38},
        {"right Alt", 0xE6, 0xB8},
        {"left Shift", 0xE1, 0x2A},
        {"right Shift", 0xE5, 0x36},
        {"Up", 0x52, 0xC8},
        {"Down", 0x51, 0xD0},
        {"Left", 0x50, 0xCB},
        {"Right", 0x4F, 0xCD},
        {"Home", 0x4A, 0xC7},
        {"End", 0x4D, 0xCF},
        {"Page Up", 0x4B, 0xC9},
        {"Insert", 0x49, 0xD2},
        {"Delete", 0x4C, 0xD3},
        {"Space", 0x2C, 0x39},
        {"A", 0x04, 0x1E},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(key.name);
        // Both directions are checked, since a pair could be right one way and wrong the other.
        // Escape, for example, must go from 0x29 to 0x01 and back. Enter and keypad Enter have
        // codes of their own, so the way back stays unambiguous.
        EXPECT_EQ(sdl::DikFromScancode(key.usage), key.dik);
        EXPECT_EQ(sdl::ScancodeFromDik(key.dik), key.usage);
    }
}

TEST(SdlInputKeys, EveryScancodeGivesOneCodeAndEveryLetterDigitAndFunctionKeyIsThere) {
    std::set<int> seen;
    for (const sdl::ScancodeKey& key : sdl::ScancodeKeys()) {
        SCOPED_TRACE("scancode " + std::to_string(key.scancode));
        // insert gives false in second when the scancode was already in the set.
        EXPECT_TRUE(seen.insert(key.scancode).second) << "listed twice";
        // Zero is the lookup's answer for "no such key", so an entry with a zero could not be told
        // from a missing one.
        EXPECT_NE(key.dik, 0);
        EXPECT_NE(key.scancode, 0);
    }
    // Letters, digits and F1 to F12 are contiguous in the HID usages.
    for (int usage = 0x04; usage <= 0x45; ++usage) {
        // The range 0x04 to 0x45 also takes in the keys between the digits and F1, such as Enter,
        // Escape and Space, so these must have a code too.
        SCOPED_TRACE("usage " + std::to_string(usage));
        EXPECT_NE(sdl::DikFromScancode(usage), 0);
    }
    // Scancode 0 and one far beyond the table both give 0, not a read out of range.
    EXPECT_EQ(sdl::DikFromScancode(0), 0);
    EXPECT_EQ(sdl::DikFromScancode(9999), 0);
}

// SDL has middle before right, the state has right before middle: mask 0x02 sets buttons[2] and
// mask 0x04 sets buttons[1]. X2 has no place, so 0x10 gives nothing and 0x1F fills just the four.
TEST(SdlInputKeys, MouseButtonsComeInTheOrderLeftRightMiddleFourth) {
    // SDL's mask bits: 1 left, 2 middle, 4 right, 8 X1, 16 X2.
    const struct {
        uint32_t mask;
        std::array<uint8_t, 4> buttons;
    } cases[] = {
        {0x00, {0, 0, 0, 0}},
        {0x01, {0x80, 0, 0, 0}},
        {0x04, {0, 0x80, 0, 0}},
        {0x02, {0, 0, 0x80, 0}},
        {0x08, {0, 0, 0, 0x80}},
        {0x10, {0, 0, 0, 0}},
        {0x1F, {0x80, 0x80, 0x80, 0x80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mask " + std::to_string(c.mask));
        EXPECT_EQ(sdl::MouseButtonsFromSdl(c.mask), c.buttons);
    }
}
