#include "ImageTestSupport.h"
#include "render/texture/JpegCodec.h"
#include "support/HeadlessTest.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>

using namespace image_test;

namespace {

struct EncodeOptions {
    bool progressive = false;
    bool jfif = true; // the APP0 segment
    Bytes app1 = {};  // an APP1 segment body to write after it, when not empty
};

// A JPEG from libjpeg's own encoder: quality 100, no chroma subsampling. The
// pixels are given top row first, as JPEG stores them.
Bytes EncodeJpeg(uint32_t width, uint32_t height, int components, const Bytes& topFirst,
                 const EncodeOptions& options = {}) {
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    for (int c = 0; c < info.num_components; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    if (options.progressive) jpeg_simple_progression(&info);
    info.write_JFIF_header = options.jfif ? TRUE : FALSE;
    jpeg_start_compress(&info, TRUE);
    if (!options.app1.empty())
        jpeg_write_marker(&info, JPEG_APP0 + 1, options.app1.data(),
                          static_cast<unsigned>(options.app1.size()));
    const std::size_t stride = std::size_t{width} * static_cast<std::size_t>(components);
    while (info.next_scanline < height) {
        auto* row = const_cast<JSAMPLE*>(topFirst.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes file(buffer, buffer + size);
    std::free(buffer);
    return file;
}

// width x height, the top half one colour and the bottom half another.
Bytes Halves(uint32_t width, uint32_t height, const Bytes& top, const Bytes& bottom) {
    Bytes pixels;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x)
            pixels.insert(pixels.end(), y < height / 2 ? top.begin() : bottom.begin(),
                          y < height / 2 ? top.end() : bottom.end());
    return pixels;
}

// Pseudo-random pixels, so that the entropy-coded data are long.
Bytes Noise(uint32_t count) {
    Bytes pixels(count);
    uint32_t state = 12345;
    for (auto& p : pixels) {
        state = state * 1103515245u + 12345u;
        p = static_cast<uint8_t>(state >> 24);
    }
    return pixels;
}

void ExpectPixelNear(const Image& image, uint32_t x, uint32_t y, const Bytes& expected, int tolerance) {
    const uint8_t* pixel = image.GetRow(y) + std::size_t{x} * image.GetBytesPerPixel();
    for (std::size_t c = 0; c < expected.size(); ++c)
        EXPECT_NEAR(pixel[c], expected[c], tolerance) << "pixel " << x << "," << y << " channel " << c;
}

// An 8 x 16 greyscale baseline JPEG laid out by hand: the top 8 x 8 block
// grey 144, the bottom one grey 112. Quantisation 1 everywhere; every block
// has only its DC coefficient, so the inverse DCT gives DC / 8 + 128 exactly.
// clang-format off
const Bytes kHandLaidJpeg = {
    0xFF, 0xD8,                                                // start of image
    0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00,          // APP0 JFIF
    0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00,      //   1.01, no units, 1:1, no thumbnail
    0xFF, 0xDB, 0x00, 0x43, 0x00,                              // quantisation table 0, 8-bit
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, //
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, //
    0xFF, 0xC0, 0x00, 0x0B, 0x08, 0x00, 0x10, 0x00, 0x08,     // baseline frame: 8 bits, 16 high, 8 wide
    0x01, 0x01, 0x11, 0x00,                                    //   one component, 1 x 1, table 0
    0xFF, 0xC4, 0x00, 0x15, 0x00,                              // DC table 0
    0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,      //   two codes of 2 bits: 00, 01
    0x08, 0x09,                                                //   00 = category 8, 01 = category 9
    0xFF, 0xC4, 0x00, 0x14, 0x10,                              // AC table 0
    0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,         //   one code of 1 bit: 0
    0x00,                                                      //   0 = end of block
    0xFF, 0xDA, 0x00, 0x08, 0x01, 0x01, 0x00, 0x00, 0x3F, 0x00, // scan: component 1, tables 0/0, 0..63
    // Top block: 00 (category 8), 10000000 (DC +128), 0 (end of block).
    // Bottom block: 01 (category 9), 011111111 (difference -256, DC -128), 0.
    // Then one 1 bit of padding: 00100000 00001011 11111101.
    0x20, 0x0B, 0xFD,
    0xFF, 0xD9, // end of image
};
// clang-format on

class JpegCodecTest : public HeadlessTest {};

TEST_F(JpegCodecTest, DecodesAHandLaidGreyscaleFile) {
    cMemoryStream stream = StreamOf(kHandLaidJpeg);
    Image image;
    ASSERT_TRUE(JpegCodec().Load(image, stream));
    Bytes expected(8 * 8, 112); // row 0 is the bottom
    expected.resize(8 * 16, 144);
    ExpectImage(image, 8, 16, 8, expected);
}

TEST_F(JpegCodecTest, AColourFileGivesTwentyFourBitsWithRowZeroAtTheBottom) {
    const Bytes file = EncodeJpeg(16, 16, 3, Halves(16, 16, {255, 0, 0}, {0, 0, 255}));
    cMemoryStream stream = StreamOf(file);
    Image image;
    ASSERT_TRUE(JpegCodec().Load(image, stream));
    EXPECT_EQ(image.GetWidth(), 16u);
    EXPECT_EQ(image.GetHeight(), 16u);
    EXPECT_EQ(image.GetBitsPerPixel(), 24u);
    ExpectPixelNear(image, 3, 0, {0, 0, 255}, 4);
    ExpectPixelNear(image, 12, 15, {255, 0, 0}, 4);
}

TEST_F(JpegCodecTest, AGreyscaleFileGivesEightBits) {
    const Bytes file = EncodeJpeg(16, 16, 1, Halves(16, 16, {200}, {50}));
    cMemoryStream stream = StreamOf(file);
    Image image;
    ASSERT_TRUE(JpegCodec().Load(image, stream));
    EXPECT_EQ(image.GetBitsPerPixel(), 8u);
    ExpectPixelNear(image, 0, 0, {50}, 3);
    ExpectPixelNear(image, 15, 15, {200}, 3);
}

TEST_F(JpegCodecTest, AnAppOneSegmentAfterTheJfifHeaderIsRead) {
    const Bytes exif = {'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42};
    const Bytes file = EncodeJpeg(8, 8, 3, Halves(8, 8, {0, 255, 0}, {0, 255, 0}), {.app1 = exif});
    ASSERT_EQ(file[20], 0xFF);
    ASSERT_EQ(file[21], 0xE1);
    cMemoryStream stream = StreamOf(file);
    Image image;
    ASSERT_TRUE(JpegCodec().Load(image, stream));
    ExpectPixelNear(image, 4, 4, {0, 255, 0}, 4);
}

TEST_F(JpegCodecTest, AFileThatStartsWithAppOneIsRefusedQuietlyWhereItStands) {
    const Bytes exif = {'E', 'x', 'i', 'f', 0, 0};
    const Bytes file = EncodeJpeg(8, 8, 3, Bytes(8 * 8 * 3, 90), {.jfif = false, .app1 = exif});
    ASSERT_EQ(Bytes(file.begin(), file.begin() + 4), (Bytes{0xFF, 0xD8, 0xFF, 0xE1}));
    cMemoryStream stream = StreamOf(file);
    stream.Seek(0, cStream::SeekBegin);
    Image image;
    StderrCapture log;
    EXPECT_FALSE(JpegCodec().Load(image, stream));
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(stream.GetPosition(), 0u);
    EXPECT_TRUE(image.IsEmpty());
}

TEST_F(JpegCodecTest, ATruncatedFileDecodesAsFarAsItsDataGo) {
    const Bytes full = EncodeJpeg(64, 64, 3, Noise(64 * 64 * 3));
    cMemoryStream fullStream = StreamOf(full);
    Image whole;
    ASSERT_TRUE(JpegCodec().Load(whole, fullStream));

    const Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(full.size() / 2));
    cMemoryStream stream = StreamOf(cut);
    Image image;
    StderrCapture log;
    ASSERT_TRUE(JpegCodec().Load(image, stream));
    EXPECT_NE(log.Text().find("Warning: JPEG image:"), std::string::npos);
    EXPECT_EQ(image.GetWidth(), 64u);
    EXPECT_EQ(image.GetHeight(), 64u);
    // The top rows come first in the file, so they are all there.
    EXPECT_TRUE(std::equal(image.GetRow(63), image.GetRow(63) + 64 * 3, whole.GetRow(63)));
}

TEST_F(JpegCodecTest, FatalErrorsEndTheDecodingWithAnErrorEntry) {
    const Bytes good = EncodeJpeg(32, 32, 3, Noise(32 * 32 * 3), {.progressive = true});
    // The component of the second scan, a progressive refinement that libjpeg
    // reads after the frame has started: the byte after its count.
    Bytes badScan = good;
    int scans = 0;
    for (std::size_t i = 0; i + 5 < badScan.size(); ++i) {
        if (badScan[i] == 0xFF && badScan[i + 1] == 0xDA && ++scans == 2) {
            badScan[i + 5] = 0x77;
            break;
        }
    }
    ASSERT_EQ(scans, 2);
    Bytes badFrame = good; // a frame of 0 components
    for (std::size_t i = 0; i + 9 < badFrame.size(); ++i) {
        if (badFrame[i] == 0xFF && (badFrame[i + 1] == 0xC0 || badFrame[i + 1] == 0xC2)) {
            badFrame[i + 9] = 0;
            break;
        }
    }
    const struct {
        const char* why;
        Bytes file;
    } cases[] = {
        {"a scan naming a component the frame lacks", badScan},
        {"a frame without components", badFrame},
        {"cut inside the tables", Bytes(good.begin(), good.begin() + 100)},
        {"the signature and nothing else", Bytes{0xFF, 0xD8, 0xFF, 0xE0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cMemoryStream stream = StreamOf(c.file);
        Image image = MakeImage(1, 1, 8, {5});
        StderrCapture log;
        EXPECT_FALSE(JpegCodec().Load(image, stream));
        EXPECT_NE(log.Text().find("Error: JPEG image:"), std::string::npos) << log.Text();
        ExpectImage(image, 1, 1, 8, {5});
    }
    // Nothing of a failed decoding stays behind for the next one.
    cMemoryStream stream = StreamOf(good);
    Image image;
    EXPECT_TRUE(JpegCodec().Load(image, stream));
    EXPECT_EQ(image.GetWidth(), 32u);
}

TEST_F(JpegCodecTest, SavingIsRefused) {
    cMemoryStream stream;
    StderrCapture log;
    EXPECT_FALSE(JpegCodec().Save(MakeImage(1, 1, 8, {1}), stream));
    EXPECT_NE(log.Text().find("Error: JPEG image:"), std::string::npos);
    EXPECT_EQ(stream.GetSize(), 0u);
}

} // namespace
