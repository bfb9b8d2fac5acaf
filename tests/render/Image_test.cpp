/*
 * Checks the image operations and the codec lookup on images small enough to follow byte by byte.
 * The image tests build a source, run an operation and compare size, depth and pixels. Where the
 * target is optional, the source must stay unchanged when one is given and takes the result itself
 * when none is. The registry tests work on the one object behind Instance() and depend on where
 * each stream stands when loading starts.
 */
#include "ImageTestSupport.h"
#include "render/texture/ImageCodecRegistry.h"
#include "render/texture/TgaCodec.h"
#include "support/HeadlessTest.h"

using namespace image_test;
using Mode = Image::ResampleMode;

namespace {

class ImageTest : public HeadlessTest {};

// An 8-bit image whose pixel (x, y) is x + 16 y: each value names its place.
Image Numbered(uint32_t width, uint32_t height) {
    Bytes bytes;
    // Rows run on the outside to match the row order of the pixels: a 2 x 2 image is 0, 1, 16, 17.
    // Values stay distinct up to 16 x 16.
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            bytes.push_back(static_cast<uint8_t>(x + 16 * y));
    return MakeImage(width, height, 8, bytes);
}

TEST_F(ImageTest, SetSizeKeepsBytesZeroesNewOnesAndEmptiesOnZero) {
    Image image = MakeImage(2, 1, 24, {1, 2, 3, 4, 5, 6});
    // Growing from 6 to 12 bytes keeps the old ones at the front and zeroes the second row.
    image.SetSize(2, 2, 24);
    ExpectImage(image, 2, 2, 24, {1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0});
    // The bytes are kept by offset, not converted: one 8-bit pixel is simply the first byte of the
    // old red, green and blue.
    image.SetSize(1, 1, 8);
    ExpectImage(image, 1, 1, 8, {1});
    // One zero dimension is enough to empty the image, whatever the other one is.
    image.SetSize(0, 5, 32);
    EXPECT_TRUE(image.IsEmpty());
}

TEST_F(ImageTest, EveryOperationLeavesTheTargetAloneForAnEmptyImage) {
    Image empty;
    const Image original = MakeImage(1, 1, 24, {9, 8, 7});
    // The target starts with known pixels, so that a resize, a clear or a copy of the empty source
    // would show.
    Image target = original;
    empty.FlipVertical(&target);
    empty.Resample(4, 4, Mode::Bilinear, target);
    empty.Fill(Color{0.0f, 0.0f, 0.0f, 0.0f}, &target);
    empty.ConvertTo(32, &target);
    empty.MergeOpacity(original, &target);
    ExpectImage(target, 1, 1, 24, {9, 8, 7});
    ExpectImage(empty, 0, 0, 0, {});
}

TEST_F(ImageTest, FlipVerticalReversesRowsIntoTargetOrInPlace) {
    Image image = MakeImage(2, 3, 8, {1, 2, 3, 4, 5, 6});
    // The target differs in size and depth, so the flip has to replace both. With three rows, the
    // middle one, 3 and 4, stays where it is.
    Image target = MakeImage(1, 1, 32, {0, 0, 0, 0});
    image.FlipVertical(&target);
    ExpectImage(target, 2, 3, 8, {5, 6, 3, 4, 1, 2});
    ExpectImage(image, 2, 3, 8, {1, 2, 3, 4, 5, 6});
    image.FlipVertical();
    ExpectImage(image, 2, 3, 8, {5, 6, 3, 4, 1, 2});
}

// Channels are scaled by 255 and truncated: 0.5 gives 127.5 and so 127, 0.25 gives 63.75 and so
// 63. Values outside 0 to 1 are clamped first, so 2 becomes 255 and -1 becomes 0. At 8 bits one
// grey value stands for the colour, and full green alone gives 180.
TEST_F(ImageTest, FillWritesTheColourAtEachDepth) {
    const struct {
        const char* why;
        uint32_t bits;
        Color colour;
        Bytes pixel;
    } cases[] = {
        {"24 bits, red", 24, {1.0f, 0.0f, 0.0f, 1.0f}, {255, 0, 0}},
        {"32 bits, truncated", 32, {0.5f, 0.25f, 1.0f, 0.5f}, {127, 63, 255, 127}},
        {"8 bits, white is 255", 8, {1.0f, 1.0f, 1.0f, 1.0f}, {255}},
        {"8 bits, the grey of green", 8, {0.0f, 1.0f, 0.0f, 0.0f}, {180}},
        {"out of range, clamped", 24, {2.0f, -1.0f, 0.5f, 1.0f}, {255, 0, 127}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Image image;
        image.SetSize(3, 2, c.bits);
        image.Fill(c.colour);
        Bytes expected;
        // Six is the pixel count of the 3 x 2 image, each pixel holding the same bytes.
        for (int i = 0; i < 6; ++i)
            expected.insert(expected.end(), c.pixel.begin(), c.pixel.end());
        EXPECT_EQ(image.GetPixels(), expected);
    }
}

// The 1 x 1 8-bit target must take on 2 x 1 at 24 bits. Blue lands in the third byte of each
// pixel, and the source keeps the zeros that SetSize gave it.
TEST_F(ImageTest, FillIntoATargetGivesItTheSourceSizeAndDepth) {
    Image image;
    image.SetSize(2, 1, 24);
    Image target = MakeImage(1, 1, 8, {7});
    image.Fill(Color{0.0f, 0.0f, 1.0f, 1.0f}, &target);
    ExpectImage(target, 2, 1, 24, {0, 0, 255, 0, 0, 255});
    ExpectImage(image, 2, 1, 24, {0, 0, 0, 0, 0, 0});
}

// Going down to 8 bits depends on the source: 24 bits give a weighted grey, where full red alone
// is 56, but 32 bits give the alpha and ignore the colour. The unknown pair still sets the size
// and depth asked for, hence 2 pixels of 2 zero bytes.
TEST_F(ImageTest, ConvertToBetweenDepths) {
    const struct {
        const char* why;
        uint32_t from;
        Bytes pixels; // two pixels
        uint32_t to;
        Bytes expected;
    } cases[] = {
        {"24 to 32 adds opaque alpha", 24, {1, 2, 3, 4, 5, 6}, 32, {1, 2, 3, 255, 4, 5, 6, 255}},
        {"32 to 24 drops alpha", 32, {1, 2, 3, 9, 4, 5, 6, 9}, 24, {1, 2, 3, 4, 5, 6}},
        {"24 to 8 is the grey, truncated", 24, {255, 255, 255, 255, 0, 0}, 8, {255, 56}},
        {"32 to 8 is the alpha", 32, {1, 2, 3, 77, 4, 5, 6, 88}, 8, {77, 88}},
        {"8 to 24 repeats the intensity", 8, {10, 200}, 24, {10, 10, 10, 200, 200, 200}},
        {"8 to 32 repeats it, opaque", 8, {10, 200}, 32, {10, 10, 10, 255, 200, 200, 200, 255}},
        {"an unknown pair gives zero bytes", 24, {1, 2, 3, 4, 5, 6}, 16, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Image image = MakeImage(2, 1, c.from, c.pixels);
        Image target;
        // The target form runs first, because the in-place call below overwrites the source that
        // both need.
        image.ConvertTo(c.to, &target);
        ExpectImage(target, 2, 1, c.to, c.expected);
        ExpectImage(image, 2, 1, c.from, c.pixels);
        image.ConvertTo(c.to);
        ExpectImage(image, 2, 1, c.to, c.expected);
    }
}

// In place there is nothing to do, but a target still has to receive the pixels.
TEST_F(ImageTest, ConvertToTheSameDepthCopiesIntoATargetOnly) {
    Image image = MakeImage(1, 1, 24, {1, 2, 3});
    image.ConvertTo(24);
    ExpectImage(image, 1, 1, 24, {1, 2, 3});
    Image target;
    image.ConvertTo(24, &target);
    ExpectImage(target, 1, 1, 24, {1, 2, 3});
}

// The result is 32 bits deep: the colours come from the image, and the alpha from the last byte of
// each opacity pixel, whatever its depth. All three cases carry 10 and 20 there, so they share one
// expected result.
TEST_F(ImageTest, MergeOpacityTakesTheAlphaByteOfEachOpacityDepth) {
    const struct {
        const char* why;
        Image opacity;
    } cases[] = {
        {"8 bits: the byte", MakeImage(2, 1, 8, {10, 20})},
        {"24 bits: the blue", MakeImage(2, 1, 24, {1, 2, 10, 3, 4, 20})},
        {"32 bits: the alpha", MakeImage(2, 1, 32, {1, 2, 3, 10, 4, 5, 6, 20})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Built anew for each case, since the in-place merge turns it into a 32-bit image.
        Image image = MakeImage(2, 1, 24, {100, 101, 102, 103, 104, 105});
        Image target;
        image.MergeOpacity(c.opacity, &target);
        ExpectImage(target, 2, 1, 32, {100, 101, 102, 10, 103, 104, 105, 20});
        image.MergeOpacity(c.opacity);
        ExpectImage(image, 2, 1, 32, {100, 101, 102, 10, 103, 104, 105, 20});
    }
}

TEST_F(ImageTest, MergeOpacityResamplesAnOpacityImageOfAnotherSize) {
    Image image;
    // SetSize leaves the colours at zero, so only the fourth byte of each pixel can differ from
    // zero in the result.
    image.SetSize(3, 1, 24);
    image.MergeOpacity(MakeImage(2, 1, 8, {0, 255}));
    // Bilinear from 2 to 3 pixels: the ends exactly, the middle half-way.
    ExpectImage(image, 3, 1, 32, {0, 0, 0, 0, 0, 0, 0, 127, 0, 0, 0, 255});
}

// The depth stays at 24 bits too: no opaque alpha is added in place of the missing one.
TEST_F(ImageTest, MergeOpacityWithAnEmptyOpacityImageChangesNothing) {
    Image image = MakeImage(1, 1, 24, {1, 2, 3});
    image.MergeOpacity(Image{});
    ExpectImage(image, 1, 1, 24, {1, 2, 3});
}

TEST_F(ImageTest, BoxFilterAveragesTwoByTwoBlocksWithRounding) {
    Image image = MakeImage(4, 2, 8, {0, 1, 10, 10, 2, 2, 20, 21});
    Image half;
    image.Resample(2, 1, Mode::Box2x2, half);
    // (0 + 1 + 2 + 2 + 2) / 4 and (10 + 10 + 20 + 21 + 2) / 4.
    ExpectImage(half, 2, 1, 8, {1, 15});
}

// With no second row the divisor is 2, and adding 1 first rounds halves up: (100 + 201 + 1) / 2 is
// 151 and (0 + 1 + 1) / 2 is 1. Each channel is averaged on its own.
TEST_F(ImageTest, BoxFilterOfOneRowAveragesHorizontalPairsOnly) {
    Image image = MakeImage(4, 1, 24, {0, 10, 255, 2, 20, 255, 100, 0, 0, 201, 0, 1});
    Image half;
    image.Resample(2, 1, Mode::Box2x2, half);
    ExpectImage(half, 2, 1, 24, {1, 15, 255, 151, 0, 1});
}

TEST_F(ImageTest, BoxFilterOfOnePixelIsThePixel) {
    Image image = MakeImage(1, 1, 32, {1, 2, 3, 4});
    Image half;
    image.Resample(1, 1, Mode::Box2x2, half);
    ExpectImage(half, 1, 1, 32, {1, 2, 3, 4});
}

TEST_F(ImageTest, BoxFilterBuildsAMipChainOfOddSizes) {
    // Sizes as the texture builds them: halved, at least 1.
    Image level = Numbered(5, 3);
    uint32_t width = 5, height = 3;
    // Runs until both sides are 1: 5 x 3 becomes 2 x 1 and then 1 x 1. Each level is made from the
    // one before it, and a side that has reached 1 stays there.
    while (width > 1 || height > 1) {
        width = width > 1 ? width / 2 : 1;
        height = height > 1 ? height / 2 : 1;
        level.ResampleInPlace(width, height, Mode::Box2x2);
        EXPECT_EQ(level.GetWidth(), width);
        EXPECT_EQ(level.GetHeight(), height);
        EXPECT_EQ(level.GetPixels().size(), std::size_t{width} * height);
    }
}

TEST_F(ImageTest, NearestPicksTheScaledPosition) {
    Image image = Numbered(2, 2);
    Image big;
    // Rows follow the same rule as columns, so source row 0 appears twice and row 1 once, as 16,
    // 16, 17.
    image.Resample(3, 3, Mode::Nearest, big);
    // x = (2 - 1) x i / 2: 0, 0, 1.
    ExpectImage(big, 3, 3, 8, {0, 0, 1, 0, 0, 1, 16, 16, 17});
}

TEST_F(ImageTest, BilinearBlendsWithEightBitFractions) {
    Image row = MakeImage(2, 1, 8, {0, 255});
    Image wide;
    // The middle pixel has a fraction of 128 / 256, and 255 x 128 / 256 is 127.5, truncated to
    // 127.
    row.Resample(3, 1, Mode::Bilinear, wide);
    ExpectImage(wide, 3, 1, 8, {0, 127, 255});

    // On the last target row the position steps back by one fraction: it
    // still blends in the row below and ends one short of the top value.
    Image column = MakeImage(1, 2, 8, {0, 255});
    Image tall;
    // The last row blends with 255 / 256 instead of a full step: 255 x 255 / 256 is just over 254.
    column.Resample(1, 3, Mode::Bilinear, tall);
    ExpectImage(tall, 1, 3, 8, {0, 127, 254});
}

// Blending weights that do not add up to one, or a read outside the source, would change a flat
// colour. The sizes cover single pixels, shrinking, growing and a target one row high, and each
// mode runs on all of them, Box2x2 also where the target is not half the source.
TEST_F(ImageTest, EveryModeKeepsAFlatImageFlatAtAnySize) {
    const Mode modes[] = {Mode::Nearest, Mode::Bilinear, Mode::Bicubic, Mode::Box2x2};
    const struct {
        uint32_t fromWidth, fromHeight, toWidth, toHeight;
    } sizes[] = {{1, 1, 3, 2}, {3, 2, 1, 1}, {5, 3, 2, 1}, {2, 2, 7, 5}, {4, 4, 9, 1}, {3, 3, 8, 8}};
    for (const Mode mode : modes) {
        for (const auto& s : sizes) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", " << s.fromWidth << "x"
                                            << s.fromHeight << " to " << s.toWidth << "x" << s.toHeight);
            Image image;
            image.SetSize(s.fromWidth, s.fromHeight, 32);
            image.Fill(Color{0.2f, 0.4f, 0.6f, 1.0f});
            Image target;
            image.Resample(s.toWidth, s.toHeight, mode, target);
            // Filled the same way as the source, so the comparison does not depend on how 0.2 is
            // rounded to a byte.
            Image expected;
            expected.SetSize(s.toWidth, s.toHeight, 32);
            expected.Fill(Color{0.2f, 0.4f, 0.6f, 1.0f});
            ExpectImage(target, s.toWidth, s.toHeight, 32, expected.GetPixels());
        }
    }
}

TEST_F(ImageTest, BicubicKeepsTheEndsOfAnEdgeAndClampsItsOvershoot) {
    Image edge = MakeImage(4, 1, 8, {0, 0, 255, 255});
    Image wide;
    edge.Resample(10, 1, Mode::Bicubic, wide);
    ASSERT_EQ(wide.GetPixels().size(), 10u);
    EXPECT_EQ(wide.GetPixels().front(), 0);
    EXPECT_EQ(wide.GetPixels().back(), 255);
    // Cubic weights can overshoot next to a hard edge. Stored in a byte without clamping, a value
    // below 0 or above 255 would wrap round and break the rising order.
    for (std::size_t i = 1; i < 10; ++i)
        EXPECT_GE(wide.GetPixels()[i], wide.GetPixels()[i - 1]) << "at " << i;
}

TEST_F(ImageTest, ResampleToTheSameSizeIsACopyAndInPlaceTakesTheResult) {
    Image image = Numbered(3, 2);
    Image copy;
    image.Resample(3, 2, Mode::Bicubic, copy);
    EXPECT_EQ(copy.GetPixels(), image.GetPixels());
    image.ResampleInPlace(6, 4, Mode::Nearest);
    EXPECT_EQ(image.GetWidth(), 6u);
    EXPECT_EQ(image.GetHeight(), 4u);
    // The last pixel comes from the source's far corner (2, 1), which Numbered set to 2 + 16.
    EXPECT_EQ(image.GetPixels().back(), 2 + 16);
}

// A codec that refuses every stream after reading some of it, and counts.
class RefusingCodec final : public ImageCodec {
public:
    explicit RefusingCodec(int& calls) : m_calls(calls) {}
    bool Load(Image& /*image*/, cStream& stream) const override {
        ++m_calls;
        // Moves the stream on by up to five bytes, so the next codec finds its data only if the
        // position is put back.
        uint8_t bytes[5];
        (void)stream.Read(bytes, sizeof bytes);
        return false;
    }
    bool Save(const Image& /*image*/, cStream& /*stream*/) const override { return false; }

private:
    // A reference, because Load is const and the registry takes ownership of the codec; the test
    // reads its own counter.
    int& m_calls;
};

// A 1 x 1 24-bit TGA holding blue 1, green 2, red 3.
Bytes OnePixelTga() {
    return {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0, 1, 2, 3};
}

class ImageCodecRegistryTest : public HeadlessTest {};

TEST_F(ImageCodecRegistryTest, HoldsTheTgaAndJpegCodecsByName) {
    ImageCodecRegistry* registry = ImageCodecRegistry::Instance();
    EXPECT_NE(registry->Find("tga"), nullptr);
    EXPECT_NE(registry->Find("jpg"), nullptr);
    EXPECT_EQ(registry->Find("png"), nullptr);
    // A name already taken is refused, and the caller learns it from the false result.
    EXPECT_FALSE(registry->Register("tga", std::make_unique<TgaCodec>()));
}

TEST_F(ImageCodecRegistryTest, TriesTheLastRegisteredFirstAndEachFromTheSamePosition) {
    int calls = 0;
    ASSERT_TRUE(ImageCodecRegistry::Instance()->Register("refuses", std::make_unique<RefusingCodec>(calls)));
    Bytes file = {'p', 'r', 'e', 'f', 'i', 'x'};
    const Bytes tga = OnePixelTga();
    file.insert(file.end(), tga.begin(), tga.end());
    cMemoryStream stream = StreamOf(file);
    // Starts behind the six bytes of prefix, so going back to the beginning of the stream instead
    // of to this position would not find the TGA.
    stream.Seek(6, cStream::SeekBegin);
    Image image;
    EXPECT_TRUE(ImageCodecRegistry::Instance()->Load(image, stream));
    // The TGA codec accepts this data, so the refusing codec can only have been called if it was
    // tried first.
    EXPECT_EQ(calls, 1);
    ExpectImage(image, 1, 1, 24, {3, 2, 1});
}

TEST_F(ImageCodecRegistryTest, DataNoCodecTakesGiveAnEmptyImageAndAnErrorEntry) {
    // Set up before the image is built, because the constructor does the decoding and writes the
    // entry.
    StderrCapture log;
    cMemoryStream stream = StreamOf({'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    const Image image(stream);
    EXPECT_TRUE(image.IsEmpty());
    EXPECT_EQ(image.GetWidth(), 0u);
    EXPECT_EQ(image.GetBitsPerPixel(), 0u);
    EXPECT_NE(log.Text().find("Error: TGA image"), std::string::npos);
}

TEST_F(ImageCodecRegistryTest, TheStreamConstructorDecodes) {
    cMemoryStream stream = StreamOf(OnePixelTga());
    const Image image(stream);
    // The file holds blue first, while the image holds red first.
    ExpectImage(image, 1, 1, 24, {3, 2, 1});
}

} // namespace
