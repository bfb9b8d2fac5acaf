/*
 * Checks TgaCodec against files assembled byte by byte. Tga puts a TgaHeader and the bytes that
 * follow it into one file, which goes through a memory stream into Load; for Save, the written
 * stream is compared or loaded again. Files hold blue, green, red with either row first, while an
 * Image holds red, green, blue with the bottom row first, so expected pixels are in a different
 * order from the file's bytes. Failing input must leave both a log entry and an untouched image.
 */
#include "ImageTestSupport.h"
#include "render/texture/TgaCodec.h"
#include "support/HeadlessTest.h"

using namespace image_test;

namespace {

// The 18-byte TGA header, laid out field by field at its offsets.
struct TgaHeader {
    // The defaults describe a plain 24-bit picture with its origin at the bottom left and no size
    // yet. The cases name fields in this order, and designated initialisers stop compiling if the
    // order changes.
    uint8_t idLength = 0;
    uint8_t mapType = 0;
    // 1 is colour-mapped, 2 true colour and 3 grey; adding 8 makes it run-length coded, as in 10
    // and 11.
    uint8_t imageType = 2;
    uint16_t mapFirst = 0;
    uint16_t mapLength = 0;
    uint8_t mapBits = 0;
    uint16_t width = 0;
    uint16_t height = 0;
    uint8_t depth = 24;
    uint8_t descriptor = 0;
};

Bytes Tga(const TgaHeader& h, const Bytes& rest) {
    // Two-byte numbers are stored low byte first: a map length of 256 becomes 0x00, 0x01.
    auto lo = [](uint16_t v) { return static_cast<uint8_t>(v & 0xFF); };
    auto hi = [](uint16_t v) { return static_cast<uint8_t>(v >> 8); };
    // clang-format off
    Bytes file = {h.idLength, h.mapType, h.imageType,
                  lo(h.mapFirst), hi(h.mapFirst), lo(h.mapLength), hi(h.mapLength), h.mapBits,
                  0, 0, 0, 0, // x and y origin
                  lo(h.width), hi(h.width), lo(h.height), hi(h.height), h.depth, h.descriptor};
    // clang-format on
    file.insert(file.end(), rest.begin(), rest.end());
    return file;
}

constexpr uint8_t kTopLeft = 0x20;

// 2 x 2, the top row red and green, the bottom row blue and white. In the
// file the pixels are blue, green, red.
const Bytes kTopRowBgr = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00};
const Bytes kBottomRowBgr = {0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF};
// The bottom row comes first and the channels are turned round: the file's FF 00 00 is blue and
// becomes 0, 0, 255.
const Bytes kPictureRgb = {0, 0, 255, 255, 255, 255, /* row 0, bottom */ 255, 0, 0, 0, 255, 0};

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class TgaCodecTest : public HeadlessTest {};

// In a packet's first byte the high bit marks a run and the low seven bits hold the count less
// one: 0x83 repeats one pixel four times, 0x03 precedes four separate ones. At 16 bits, 0x801F has
// blue 31, which gives 31 * 8 = 248, and bit 15 set, which gives alpha 255.
TEST_F(TgaCodecTest, DecodesEachDepthFormAndOrigin) {
    // With the eight zero bytes placed before it, this makes a 26-byte footer.
    const Bytes footer = {'T', 'R', 'U', 'E', 'V', 'I', 'S', 'I', 'O',
                          'N', '-', 'X', 'F', 'I', 'L', 'E', '.', 0};
    // A colour map is stepped over by its size: 2 entries of 24 bits take 6 bytes, and 2 of 15
    // bits take 4. A packet may claim more than the picture needs: 0x02 announces three pixels,
    // but two fill the image, so the missing third is no error.
    const struct {
        const char* why;
        Bytes file;
        uint32_t width, height, bits;
        Bytes pixels; // row 0 = bottom
    } cases[] = {
        // clang-format off
        {"24 bits, bottom-left origin",
         Tga({.width = 2, .height = 2}, Join({kBottomRowBgr, kTopRowBgr})),
         2, 2, 24, kPictureRgb},
        {"24 bits, top-left origin: the same picture",
         Tga({.width = 2, .height = 2, .descriptor = kTopLeft}, Join({kTopRowBgr, kBottomRowBgr})),
         2, 2, 24, kPictureRgb},
        {"32 bits: blue, green, red, alpha become red, green, blue, alpha",
         Tga({.width = 2, .height = 1, .depth = 32, .descriptor = kTopLeft | 8}, {1, 2, 3, 4, 5, 6, 7, 8}),
         2, 1, 32, {3, 2, 1, 4, 7, 6, 5, 8}},
        {"8-bit grey, bottom-left",
         Tga({.imageType = 3, .width = 2, .height = 2, .depth = 8}, {1, 2, 3, 4}),
         2, 2, 8, {1, 2, 3, 4}},
        {"8-bit grey, top-left",
         Tga({.imageType = 3, .width = 2, .height = 2, .depth = 8, .descriptor = kTopLeft}, {1, 2, 3, 4}),
         2, 2, 8, {3, 4, 1, 2}},
        {"16 bits: 5 bits a channel times 8, alpha from bit 15",
         Tga({.width = 4, .height = 1, .depth = 16}, {0xFF, 0x7F, 0xFF, 0xFF, 0x00, 0x7C, 0x1F, 0x80}),
         4, 1, 32, {248, 248, 248, 0,  248, 248, 248, 255,  248, 0, 0, 0,  0, 0, 248, 255}},
        {"an identification field and a colour map are skipped; indices read as 8-bit values",
         Tga({.idLength = 3, .mapType = 1, .imageType = 1, .mapLength = 2, .mapBits = 24,
              .width = 2, .height = 1, .depth = 8},
             {'a', 'b', 'c', /* map */ 9, 9, 9, 8, 8, 8, /* pixels */ 0, 1}),
         2, 1, 8, {0, 1}},
        {"a 15-bit colour map takes 2 bytes an entry",
         Tga({.mapType = 1, .imageType = 1, .mapLength = 2, .mapBits = 15, .width = 1, .height = 1, .depth = 8},
             {0xFF, 0x7F, 0x00, 0x7C, /* pixel */ 1}),
         1, 1, 8, {1}},
        {"run-length: 0x83 and one pixel give four equal pixels",
         Tga({.imageType = 10, .width = 4, .height = 1}, {0x83, 1, 2, 3}),
         4, 1, 24, {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1}},
        {"run-length: 0x03 and four pixels give those four",
         Tga({.imageType = 10, .width = 4, .height = 1}, {0x03, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
         4, 1, 24, {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}},
        {"run-length, 32 bits, top-left, mixed packets",
         Tga({.imageType = 10, .width = 2, .height = 2, .depth = 32, .descriptor = kTopLeft},
             {0x81, 1, 2, 3, 4, /* top row */ 0x01, 5, 6, 7, 8, 9, 10, 11, 12}),
         2, 2, 32, {7, 6, 5, 8, 11, 10, 9, 12, /* top */ 3, 2, 1, 4, 3, 2, 1, 4}},
        {"run-length, 8 bits, bottom-left",
         Tga({.imageType = 11, .width = 3, .height = 2, .depth = 8}, {0x82, 7, 0x02, 1, 2, 3}),
         3, 2, 8, {7, 7, 7, 1, 2, 3}},
        {"run-length, 16 bits",
         Tga({.imageType = 10, .width = 2, .height = 1, .depth = 16}, {0x81, 0xFF, 0xFF}),
         2, 1, 32, {248, 248, 248, 255, 248, 248, 248, 255}},
        {"a run may cross rows",
         Tga({.imageType = 11, .width = 3, .height = 2, .depth = 8}, {0x85, 9}),
         3, 2, 8, {9, 9, 9, 9, 9, 9}},
        {"a run past the image is cut at its end",
         Tga({.imageType = 11, .width = 2, .height = 1, .depth = 8}, {0x83, 5}),
         2, 1, 8, {5, 5}},
        {"a raw packet past the image is cut at its end",
         Tga({.imageType = 11, .width = 2, .height = 1, .depth = 8}, {0x02, 5, 6}),
         2, 1, 8, {5, 6}},
        {"bytes after the pixels (a TGA 2.0 footer) are ignored",
         Tga({.width = 1, .height = 1}, Join({{1, 2, 3}, Bytes(8, 0), footer})),
         1, 1, 24, {3, 2, 1}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cMemoryStream stream = StreamOf(c.file);
        Image image;
        ASSERT_TRUE(TgaCodec().Load(image, stream));
        ExpectImage(image, c.width, c.height, c.bits, c.pixels);
    }
}

// Lengths are checked against what the picture needs: 2 by 2 at 24 bits takes 12 bytes, so 11 are
// refused. The huge picture would take 65535 * 65535 * 4 bytes, more than 32 bits can count.
// Packets must cover the whole picture too: 0x81 gives two pixels where four are wanted.
TEST_F(TgaCodecTest, RefusesDamagedFilesWithAnErrorEntryAndLeavesTheImage) {
    const struct {
        const char* why;
        Bytes file;
    } cases[] = {
        // clang-format off
        {"a header of 17 bytes", Bytes(17, 0)},
        {"an empty stream", Bytes()},
        {"an identification field past the end",
         Tga({.idLength = 200, .width = 1, .height = 1}, Bytes(10, 0))},
        {"a colour map past the end",
         Tga({.mapType = 1, .imageType = 1, .mapLength = 256, .mapBits = 24, .width = 1, .height = 1, .depth = 8},
             Bytes(100, 0))},
        {"plain pixel data one byte short", Tga({.width = 2, .height = 2}, Bytes(11, 0))},
        {"plain pixel data of a huge picture missing",
         Tga({.width = 0xFFFF, .height = 0xFFFF, .depth = 32}, {1, 2, 3})},
        {"a 15-bit depth", Tga({.width = 1, .height = 1, .depth = 15}, Bytes(2, 0))},
        {"a depth of 0", Bytes(18, 0)},
        {"no width", Tga({.width = 0, .height = 4}, Bytes(12, 0))},
        {"no height", Tga({.width = 4, .height = 0}, Bytes(12, 0))},
        {"a repeat packet without its pixel", Tga({.imageType = 10, .width = 2, .height = 1}, {0x81, 1, 2})},
        {"a raw packet short of its pixels",
         Tga({.imageType = 10, .width = 2, .height = 1}, {0x01, 1, 2, 3, 4, 5})},
        {"packets that end before the picture",
         Tga({.imageType = 10, .width = 4, .height = 1}, {0x81, 1, 2, 3})},
        {"no packet at all", Tga({.imageType = 10, .width = 1, .height = 1}, {})},
        {"a few packets claiming a huge picture",
         Tga({.imageType = 10, .width = 0xFFFF, .height = 0xFFFF, .depth = 32}, {0xFF, 1, 2, 3, 4})},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cMemoryStream stream = StreamOf(c.file);
        // The image starts with known contents, so a Load that changed it before failing would be
        // noticed.
        Image image = MakeImage(1, 1, 24, {7, 8, 9});
        StderrCapture log;
        EXPECT_FALSE(TgaCodec().Load(image, stream));
        EXPECT_NE(log.Text().find("Error: TGA image:"), std::string::npos) << log.Text();
        ExpectImage(image, 1, 1, 24, {7, 8, 9});
    }
}

TEST_F(TgaCodecTest, SavesAnEightBitImageColourMappedWithAGreyMap) {
    const Image image = MakeImage(2, 2, 8, {1, 2, /* top */ 3, 4});
    cMemoryStream stream;
    ASSERT_TRUE(TgaCodec().Save(image, stream));
    const Bytes file = BytesOf(stream);
    // An 18-byte header, 256 map entries of 3 bytes, and one byte for each of the 4 pixels.
    ASSERT_EQ(file.size(), 18u + 768u + 4u);
    const Bytes header(file.begin(), file.begin() + 18);
    // The pair 0x00, 0x01 is the map length, 256, and the final 0x20 says that the top row comes
    // first.
    EXPECT_EQ(header, (Bytes{0, 1, 1, 0, 0, 0x00, 0x01, 24, 0, 0, 0, 0, 2, 0, 2, 0, 8, 0x20}));
    // Entry i is the grey of value i, so an index equals its brightness; entry 200 starts at byte
    // 618. The counter is wider than a byte because a byte could not reach 256.
    for (uint32_t i = 0; i < 256; ++i) {
        const auto v = static_cast<uint8_t>(i);
        ASSERT_EQ(Bytes(file.begin() + 18 + 3 * i, file.begin() + 21 + 3 * i), (Bytes{v, v, v})) << i;
    }
    EXPECT_EQ(Bytes(file.end() - 4, file.end()), (Bytes{3, 4, 1, 2})); // top row first
}

TEST_F(TgaCodecTest, SavesTrueColourTopRowFirstInBlueGreenRedOrder) {
    const Image image = MakeImage(1, 2, 32, {1, 2, 3, 4, /* top */ 5, 6, 7, 8});
    cMemoryStream stream;
    ASSERT_TRUE(TgaCodec().Save(image, stream));
    // The top pixel 5, 6, 7, 8 comes first as 7, 6, 5, 8, with alpha left in place. The low
    // descriptor bits stay 0, even at 32 bits.
    EXPECT_EQ(BytesOf(stream),
              Tga({.width = 1, .height = 2, .depth = 32, .descriptor = kTopLeft}, {7, 6, 5, 8, 3, 2, 1, 4}));
}

TEST_F(TgaCodecTest, WhatItSavesItLoadsAgain) {
    const Image images[] = {
        MakeImage(3, 2, 8, {0, 50, 100, 150, 200, 250}),
        MakeImage(3, 1, 24, {1, 2, 3, 4, 5, 6, 7, 8, 9}),
        MakeImage(1, 3, 32, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
    };
    for (const Image& original : images) {
        SCOPED_TRACE(original.GetBitsPerPixel());
        cMemoryStream stream;
        ASSERT_TRUE(TgaCodec().Save(original, stream));
        // Saving leaves the position after the last byte, so Load would otherwise find nothing to
        // read.
        stream.Seek(0, cStream::SeekBegin);
        Image loaded;
        ASSERT_TRUE(TgaCodec().Load(loaded, stream));
        ExpectImage(loaded, original.GetWidth(), original.GetHeight(), original.GetBitsPerPixel(),
                    original.GetPixels());
    }
}

TEST_F(TgaCodecTest, SaveRefusesAnEmptyImageAndOtherDepths) {
    cMemoryStream stream;
    // The capture starts after this call, so the log check below covers the 16-bit image alone.
    // The stream is shared by both calls, so its size of 0 shows that neither wrote a byte before
    // refusing.
    EXPECT_FALSE(TgaCodec().Save(Image{}, stream));
    Image sixteen;
    sixteen.SetSize(1, 1, 16);
    StderrCapture log;
    EXPECT_FALSE(TgaCodec().Save(sixteen, stream));
    EXPECT_NE(log.Text().find("Error: TGA image:"), std::string::npos);
    EXPECT_EQ(stream.GetSize(), 0u);
}

} // namespace
