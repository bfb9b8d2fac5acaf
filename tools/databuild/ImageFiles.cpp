#include "ImageFiles.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <jpeglib.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {

void Put16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

// One pixel in the file's channel order: blue, green, red (alpha).
void PutPixel(std::vector<uint8_t>& out, const uint8_t* pixel, uint32_t channels) {
    if (channels == 1) {
        out.push_back(pixel[0]);
        return;
    }
    out.push_back(pixel[2]);
    out.push_back(pixel[1]);
    out.push_back(pixel[0]);
    if (channels == 4) out.push_back(pixel[3]);
}

// Run-length packets for one row: runs of two or more equal pixels as repeat
// packets, everything else as raw packets, at most 128 pixels a packet.
void PutRunLengthRow(std::vector<uint8_t>& out, const uint8_t* row, uint32_t width, uint32_t channels) {
    auto same = [&](uint32_t a, uint32_t b) {
        return std::equal(row + a * channels, row + (a + 1) * channels, row + b * channels);
    };
    uint32_t x = 0;
    while (x < width) {
        uint32_t run = 1;
        while (x + run < width && run < 128 && same(x, x + run))
            ++run;
        if (run >= 2) {
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            PutPixel(out, row + x * channels, channels);
            x += run;
            continue;
        }
        uint32_t raw = 1;
        while (x + raw < width && raw < 128 && !(x + raw + 1 < width && same(x + raw, x + raw + 1)))
            ++raw;
        out.push_back(static_cast<uint8_t>(raw - 1));
        for (uint32_t i = 0; i < raw; ++i)
            PutPixel(out, row + (x + i) * channels, channels);
        x += raw;
    }
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Drawing helpers. Coordinates are in pixels, y downwards.

// Rounded to the nearest byte; 255.5 still truncates to 255.
uint8_t Byte(double value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0) + 0.5);
}

// 1 inside a disc, 0 outside, with an edge one pixel wide.
double Disc(double x, double y, double cx, double cy, double radius) {
    const double distance = std::hypot(x - cx, y - cy);
    return std::clamp(radius - distance + 0.5, 0.0, 1.0);
}

// 1 inside a diamond of that half-size, with a soft edge.
double Diamond(double x, double y, double cx, double cy, double half) {
    const double distance = std::abs(x - cx) + std::abs(y - cy);
    return std::clamp(half - distance + 0.5, 0.0, 1.0);
}

void Blend(uint8_t* pixel, const double colour[3], double amount) {
    for (int c = 0; c < 3; ++c)
        pixel[c] = Byte(pixel[c] * (1.0 - amount) + colour[c] * amount);
}

// Red across, green up, blue falling along the diagonal.
Picture Gradient(uint32_t size) {
    Picture picture(size, size, 3);
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, y);
            const double u = x / double(size - 1), v = 1.0 - y / double(size - 1);
            p[0] = Byte(255.0 * u);
            p[1] = Byte(255.0 * v);
            p[2] = Byte(255.0 * (1.0 - (u + v) / 2.0));
        }
    }
    return picture;
}

// A faceted gem: a diamond with a lighter upper half and a highlight; the
// alpha is the diamond's shape.
Picture Gem(uint32_t size) {
    Picture picture(size, size, 4);
    const double centre = (size - 1) / 2.0, half = size * 0.45;
    const double body[3] = {40, 110, 230}, light[3] = {150, 200, 255}, shine[3] = {255, 255, 255};
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(body[c]);
            if (y < centre) Blend(p, light, 0.6 * (centre - y) / centre);
            Blend(p, shine, Disc(x, y, centre - half * 0.35, centre - half * 0.35, size * 0.08));
            p[3] = Byte(255.0 * Diamond(x, y, centre, centre, half));
        }
    }
    return picture;
}

// Every channel at full: a white picture for panels that their colour tints,
// or an opacity mask that lets the colour's alpha through unchanged.
Picture Plain(uint32_t size, uint32_t channels) {
    Picture picture(size, size, channels);
    std::fill(picture.pixels.begin(), picture.pixels.end(), uint8_t{255});
    return picture;
}

// An opacity mask: a disc that fades out towards its rim, clear outside.
Picture RoundMask(uint32_t size) {
    Picture picture(size, size, 1);
    const double centre = (size - 1) / 2.0, radius = size * 0.45;
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            const double distance = std::hypot(x - centre, y - centre) / radius;
            const double fade = std::clamp((1.0 - distance) * 3.0, 0.0, 1.0);
            *picture.At(x, y) = Byte(255.0 * fade);
        }
    }
    return picture;
}

// A board backdrop: a vertical sky gradient, a checker of tiles and discs.
Picture Backdrop(uint32_t width, uint32_t height) {
    Picture picture(width, height, 3);
    const double top[3] = {20, 30, 70}, bottom[3] = {70, 40, 90};
    const double tile[3] = {230, 200, 120}, disc[3] = {240, 90, 60};
    for (uint32_t y = 0; y < height; ++y) {
        const double t = y / double(height - 1);
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(top[c] * (1.0 - t) + bottom[c] * t);
            if (((x / 32) + (y / 32)) % 2 == 0) Blend(p, tile, 0.15);
            Blend(p, disc, Disc(x, y, width * 0.25, height * 0.3, height * 0.12));
            Blend(p, tile, Disc(x, y, width * 0.7, height * 0.65, height * 0.18));
        }
    }
    return picture;
}

// Grey rings, for a greyscale JPEG.
Picture Rings(uint32_t size) {
    Picture picture(size, size, 1);
    const double centre = (size - 1) / 2.0;
    for (uint32_t y = 0; y < size; ++y)
        for (uint32_t x = 0; x < size; ++x)
            *picture.At(x, y) = Byte(128.0 + 100.0 * std::cos(std::hypot(x - centre, y - centre) / 4.0));
    return picture;
}

// Distance from the point to the edge of a rounded rectangle, negative inside.
double RoundedEdge(double x, double y, double left, double top, double width, double height, double radius) {
    const double cx = std::clamp(x, left + radius, left + width - radius);
    const double cy = std::clamp(y, top + radius, top + height - radius);
    return std::hypot(x - cx, y - cy) - radius;
}

// One button look in a cell of the picture: a dark outline, a light frame and
// a body in the look's colour, lighter at the top, on the dark ground that
// fills the corners.
void DrawButton(Picture& picture, uint32_t left, uint32_t top, uint32_t width, uint32_t height,
                const double colour[3]) {
    const double radius = height * 0.3;
    for (uint32_t y = top; y < top + height; ++y) {
        for (uint32_t x = left; x < left + width; ++x) {
            const double edge =
                RoundedEdge(x + 0.5, y + 0.5, left + 2.0, top + 2.0, width - 4.0, height - 4.0, radius);
            uint8_t* p = picture.At(x, y);
            const double light = 1.25 - 0.5 * (y - top) / double(height);
            for (int c = 0; c < 3; ++c) {
                double value = colour[c] * light;
                if (edge > -7.0) value = 235.0; // the frame
                if (edge > -2.0) value = 25.0;  // the outline
                if (edge > 0.0) value = 15.0;   // the ground
                p[c] = Byte(value);
            }
        }
    }
}

// The four looks of a push button on a 2 x 2 grid, frame by frame: normal,
// hover, pressed, disabled. Texture rows count from the picture's bottom, so
// the first two frames are the lower row.
Picture ButtonLooks(uint32_t width, uint32_t height) {
    Picture picture(width, height, 3);
    const double looks[4][3] = {{50, 100, 190}, {80, 160, 245}, {235, 140, 35}, {120, 120, 120}};
    const uint32_t w = width / 2;
    const uint32_t h = height / 2;
    for (uint32_t frame = 0; frame < 4; ++frame)
        DrawButton(picture, (frame % 2) * w, (1 - frame / 2) * h, w, h, looks[frame]);
    return picture;
}

// The tooltip's panel: a dark green body, so that white text reads on it,
// inside a thin pale frame that sets it off from whatever it covers.
Picture HintPanel(uint32_t width, uint32_t height) {
    Picture picture(width, height, 3);
    const double body[3] = {20, 92, 52}, frame[3] = {190, 235, 200};
    constexpr uint32_t kFrame = 3;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            const bool edge = x < kFrame || y < kFrame || x >= width - kFrame || y >= height - kFrame;
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(edge ? frame[c] : body[c]);
        }
    }
    return picture;
}

// The looks of check boxes and radio buttons on a 4 x 3 grid, frame by
// frame from the bottom row: 0 to 2 normal, hover and pressed, 6 disabled;
// checked, 3 normal, 8 hover or disabled, 9 pressed (4, 5 and 7 are not
// shown). Each frame has a colour of its own, and a checked one a dark mark
// in its middle. The picture is
// square (textures are a power of two), so the rows are a third of it each.
Picture CheckLooks(uint32_t size) {
    Picture picture(size, size, 3);
    const double looks[10][3] = {{50, 100, 190}, {80, 160, 245}, {235, 140, 35},  {40, 170, 80},
                                 {200, 60, 60},  {160, 60, 200}, {120, 120, 120}, {60, 200, 200},
                                 {90, 220, 120}, {240, 200, 40}};
    const uint32_t w = size / 4;
    const auto rowTop = [size](uint32_t row) { return (size * row + 1) / 3; };
    for (uint32_t frame = 0; frame < 10; ++frame) {
        const uint32_t left = (frame % 4) * w;
        const uint32_t top = rowTop(2 - frame / 4);
        const uint32_t h = rowTop(3 - frame / 4) - top;
        DrawButton(picture, left, top, w, h, looks[frame]);
        if (frame != 3 && frame != 8 && frame != 9) continue;
        for (uint32_t y = top + h * 3 / 8; y < top + h * 5 / 8; ++y)
            for (uint32_t x = left + w * 3 / 8; x < left + w * 5 / 8; ++x)
                std::fill_n(picture.At(x, y), 3, uint8_t{20});
    }
    return picture;
}

} // namespace

void WriteTga(const fs::path& path, const Picture& picture, TgaOrigin origin, bool runLength) {
    const uint32_t c = picture.channels;
    if ((c != 1 && c != 3 && c != 4) || picture.width == 0 || picture.height == 0 || picture.width > 0xFFFF ||
        picture.height > 0xFFFF)
        throw std::runtime_error("no TGA for " + path.string());
    const bool grey = c == 1;
    std::vector<uint8_t> file;
    file.push_back(0); // identification length
    file.push_back(0); // no colour map
    file.push_back(static_cast<uint8_t>((grey ? 3 : 2) | (runLength ? 8 : 0)));
    Put16(file, 0);    // first colour map entry
    Put16(file, 0);    // colour map length
    file.push_back(0); // colour map entry size
    Put16(file, 0);    // x origin
    Put16(file, 0);    // y origin
    Put16(file, picture.width);
    Put16(file, picture.height);
    file.push_back(static_cast<uint8_t>(c * 8));
    // Bits 0-3: alpha bits per pixel; bit 5: the first row is the top.
    file.push_back(static_cast<uint8_t>((c == 4 ? 8 : 0) | (origin == TgaOrigin::TopLeft ? 0x20 : 0)));
    for (uint32_t i = 0; i < picture.height; ++i) {
        const uint32_t y = origin == TgaOrigin::TopLeft ? i : picture.height - 1 - i;
        const uint8_t* row = picture.pixels.data() + std::size_t{y} * picture.width * c;
        if (runLength) {
            PutRunLengthRow(file, row, picture.width, c);
        } else {
            for (uint32_t x = 0; x < picture.width; ++x)
                PutPixel(file, row + std::size_t{x} * c, c);
        }
    }
    WriteFile(path, file);
}

void WriteJpeg(const fs::path& path, const Picture& picture, int quality) {
    if (picture.channels != 1 && picture.channels != 3)
        throw std::runtime_error("no JPEG for " + path.string());
    // libjpeg's default error exit reports and ends the program, which for a
    // build step is the right end.
    jpeg_compress_struct info{};
    jpeg_error_mgr error{};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = picture.width;
    info.image_height = picture.height;
    info.input_components = static_cast<int>(picture.channels);
    info.in_color_space = picture.channels == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = std::size_t{picture.width} * picture.channels;
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const; it does not write through it.
        auto* row = const_cast<JSAMPLE*>(picture.pixels.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
    WriteFile(path, std::vector<uint8_t>(buffer, buffer + size));
}

// The chips: a 4 x 2 grid of cells, the five colours in cells 0 to 4 as
// lit discs, the stone in cell 7 as a grey slab; cells 5 and 6 stay clear.
// The alpha is each picture's shape.
Picture ChipAtlas(uint32_t cell) {
    Picture picture(cell * 4, cell * 2, 4);
    const double colours[8][3] = {{220, 50, 50},  {240, 200, 40}, {60, 180, 70}, {50, 110, 230},
                                  {170, 70, 210}, {0, 0, 0},      {0, 0, 0},     {130, 125, 120}};
    const double shine[3] = {255, 255, 255};
    const double c = (cell - 1) / 2.0;
    for (uint32_t frame : {0u, 1u, 2u, 3u, 4u, 7u}) {
        const uint32_t left = (frame % 4) * cell, top = (frame / 4) * cell;
        for (uint32_t y = 0; y < cell; ++y) {
            for (uint32_t x = 0; x < cell; ++x) {
                uint8_t* p = picture.At(left + x, top + y);
                for (int k = 0; k < 3; ++k)
                    p[k] = Byte(colours[frame][k] * (0.7 + 0.3 * (cell - y) / cell));
                const double shape =
                    frame == 7
                        ? std::clamp(cell * 0.42 - std::max(std::abs(x - c), std::abs(y - c)) + 0.5, 0.0, 1.0)
                        : Disc(x, y, c, c, cell * 0.42);
                Blend(p, shine, 0.7 * Disc(x, y, c - cell * 0.15, c - cell * 0.15, cell * 0.08));
                p[3] = Byte(255.0 * shape);
            }
        }
    }
    return picture;
}

// What lies over a chip, each a picture of its own: "ice" a pale frost,
// "tough" a dark rim, "key" a white crystal, "glow" a soft white ring.
Picture ChipOverlay(uint32_t size, const std::string& kind) {
    Picture picture(size, size, 4);
    const double c = (size - 1) / 2.0;
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, y);
            const double r = std::hypot(x - c, y - c) / (size * 0.5);
            double colour[3] = {255, 255, 255}, alpha = 0.0;
            if (kind == "ice") {
                colour[0] = 200, colour[1] = 235;
                alpha = 0.55 * std::clamp((1.0 - r) * 4.0, 0.0, 1.0);
            } else if (kind == "tough") {
                colour[0] = colour[1] = colour[2] = 60;
                alpha = std::clamp(1.0 - std::abs(r - 0.85) * 10.0, 0.0, 1.0);
            } else if (kind == "key") {
                alpha = Diamond(x, y, c, c, size * 0.3);
            } else {
                alpha = std::clamp(1.0 - std::abs(r - 0.9) * 6.0, 0.0, 1.0);
            }
            for (int k = 0; k < 3; ++k)
                p[k] = Byte(colour[k]);
            p[3] = Byte(255.0 * alpha);
        }
    }
    return picture;
}

// Channels first to first + count of a picture of four channels.
// The trophy room's wall: warm panelling darkening downwards, with two
// shelves where the pedestals stand.
Picture TrophyRoom(uint32_t size) {
    Picture picture(size, size, 3);
    const double top[3] = {120, 70, 40}, bottom[3] = {50, 25, 15}, shelf[3] = {200, 150, 90};
    for (uint32_t y = 0; y < size; ++y) {
        const double t = y / double(size - 1);
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(top[c] * (1.0 - t) + bottom[c] * t);
            if (x % (size / 8) == 0) Blend(p, bottom, 0.5);
            const uint32_t row = y * 3 / size;
            if (row < 2 && y % (size / 3) > size / 3 - size / 24) Blend(p, shelf, 0.8);
        }
    }
    return picture;
}

// A pedestal: a stone block with a lighter top edge; clear above its top.
Picture TrophyStand(uint32_t width, uint32_t height) {
    Picture picture(width, height, 4);
    const double stone[3] = {150, 145, 135}, edge[3] = {225, 220, 210};
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(stone[c] * (1.0 - 0.3 * y / double(height)));
            if (y < height / 6) Blend(p, edge, 1.0);
            const bool inside = x >= width / 16 && x < width - width / 16;
            p[3] = inside ? 255 : 0;
        }
    }
    return picture;
}

// A cup in light grey, which the window's colour tints bronze, silver or
// gold: a bowl with two handles on a stem and a foot.
Picture TrophyCup(uint32_t size) {
    Picture picture(size, size, 4);
    const double body[3] = {235, 235, 235}, shine[3] = {255, 255, 255};
    const double s = size;
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(body[c] * (1.0 - 0.35 * x / s));
            const double bowl = y < s * 0.55 ? Disc(x, y, s * 0.5, s * 0.12, s * 0.38) : 0.0;
            const double handles =
                std::max(Disc(x, y, s * 0.15, s * 0.25, s * 0.1), Disc(x, y, s * 0.85, s * 0.25, s * 0.1));
            const bool stem = std::abs(x - s * 0.5) < s * 0.06 && y >= s * 0.45 && y < s * 0.8;
            const bool foot = std::abs(x - s * 0.5) < s * 0.25 && y >= s * 0.8 && y < s * 0.92;
            Blend(p, shine, Disc(x, y, s * 0.35, s * 0.25, s * 0.06));
            p[3] = Byte(255.0 * std::max({bowl, handles, stem || foot ? 1.0 : 0.0}));
        }
    }
    return picture;
}

// A newspaper page: off-white paper a little tinted by the location, a
// heavy rule under the masthead and grey columns of print.
Picture NewspaperPage(uint32_t size, uint32_t location) {
    Picture picture(size, size, 3);
    const double paper[3] = {240.0 - 6.0 * location, 232.0, 205.0 + 6.0 * location}, ink[3] = {60, 60, 60};
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(paper[c]);
            const bool margin = x < size / 16 || x >= size - size / 16;
            if (!margin && y >= size / 5 && y < size / 5 + size / 64) Blend(p, ink, 0.9);
            const bool column = (x * 3 / size) != ((x + size / 32) * 3 / size);
            if (!margin && !column && y > size / 4 && y < size * 7 / 8 && y % 6 < 2) Blend(p, ink, 0.25);
        }
    }
    return picture;
}

// What tells the five speakers apart, 1 where it covers the picture.
double SpeakerMark(uint32_t speaker, double x, double y, double w, double h) {
    const double cx = w * 0.5;
    const auto inside = [](bool in) { return in ? 1.0 : 0.0; };
    switch (speaker) {
    case 0: return inside(std::abs(y - h * 0.17) < h * 0.02 && std::abs(x - cx) < w * 0.3);
    case 1: return Disc(x, y, cx, h * 0.44, w * 0.13);
    case 2: return inside(y < h * 0.2 && std::abs(x - cx) < w * (0.02 + 0.9 * y / h));
    case 3: return inside(std::abs(y - h * 0.5) < h * 0.025 && std::abs(x - cx) < w * 0.24);
    default:
        return std::max({Disc(x, y, cx, h * 0.08, w * 0.06), Disc(x, y, cx - w * 0.14, h * 0.11, w * 0.06),
                         Disc(x, y, cx + w * 0.14, h * 0.11, w * 0.06)});
    }
}

// A dialogue speaker from the waist up on a clear ground: a robe in the
// speaker's colour, a head, and what tells the five apart: the hero's hat
// brim, the old man's beard, the shaman's tall hat, the guide's scarf and
// the chief's feathers.
Picture Speaker(uint32_t width, uint32_t height, uint32_t speaker) {
    Picture picture(width, height, 4);
    static const double robes[5][3] = {{40, 90, 170}, {130, 120, 110}, {110, 50, 140}, {40, 130, 70}, {170, 50, 40}};
    const double skin[3] = {225, 180, 140}, white[3] = {240, 240, 235}, dark[3] = {50, 35, 25};
    const double w = width, h = height, cx = w * 0.5;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            // Drawn head up: the quads show the picture's first row at the bottom.
            uint8_t* p = picture.At(x, height - 1 - y);
            const double spread = y < h * 0.45 ? 0.0 : (y - h * 0.45) / (h * 0.55);
            const bool robe = y >= h * 0.45 && std::abs(x - cx) < w * (0.22 + 0.26 * spread);
            const double head = Disc(x, y, cx, h * 0.32, w * 0.2);
            double cover = std::max(robe ? 1.0 : 0.0, head);
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(robe ? robes[speaker][c] * (1.0 - 0.3 * spread) : skin[c]);
            const double mark = SpeakerMark(speaker, x, y, w, h);
            Blend(p, speaker == 1 || speaker == 3 ? white : speaker == 4 ? robes[4] : dark, mark);
            cover = std::max(cover, mark);
            p[3] = Byte(255.0 * cover);
        }
    }
    return picture;
}

// A board of the lock: wood of that colour with a grain of waves along it
// and a darker rim.
Picture LockBoard(uint32_t size, const double wood[3]) {
    Picture picture(size, size, 3);
    const double dark[3] = {wood[0] * 0.5, wood[1] * 0.5, wood[2] * 0.5};
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(wood[c]);
            Blend(p, dark, 0.25 * (0.5 + 0.5 * std::sin(y * 0.6 + 2.0 * std::sin(x * 0.1))));
            const uint32_t rim = size / 16;
            if (x < rim || y < rim || x >= size - rim || y >= size - rim) Blend(p, dark, 0.7);
        }
    }
    return picture;
}

// The puzzle's picture: a sky with a sun and clouds over hills of striped
// fields and a house, its colours shifting across, so that each of its
// 7 x 7 cells looks different. Drawn bottom up: the quads' texture rows run
// from the bottom.
Picture PuzzlePicture(uint32_t size) {
    Picture picture(size, size, 3);
    const double sun[3] = {255, 220, 80}, cloud[3] = {250, 250, 250}, far[3] = {40, 110, 80};
    const double field[3] = {200, 180, 60}, wall[3] = {220, 200, 170}, roof[3] = {180, 50, 40};
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, size - 1 - y);
            const double u = x / double(size), v = y / double(size);
            const double sky[3] = {70 + 80 * u, 130 + 40 * v, 230 - 60 * u};
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(sky[c]);
            Blend(p, sun, Disc(x, y, size * 0.78, size * 0.2, size * 0.1));
            for (const double cx : {0.15, 0.45, 0.6})
                Blend(p, cloud, 0.8 * Disc(x, y * 2.0, size * cx, size * (0.3 + cx * 0.3), size * 0.09));
            if (v > 0.55 + 0.08 * std::sin(u * 9.0)) Blend(p, far, 1.0);
            if (v > 0.7 + 0.06 * std::cos(u * 6.0)) {
                const double hill[3] = {60 + 60 * u, 150 - 40 * v, 60};
                Blend(p, hill, 1.0);
                if (std::fmod((u + v) * 14.0, 2.0) < 0.5) Blend(p, field, 0.5);
            }
            if (u > 0.2 && u < 0.42 && v > 0.5 && v < 0.72) Blend(p, wall, 1.0);
            if (u > 0.27 && u < 0.33 && v > 0.62 && v < 0.72) Blend(p, roof, 0.8);
            if (v > 0.36 && v <= 0.5 && std::abs(u - 0.31) < (v - 0.36) * 1.0) Blend(p, roof, 1.0);
        }
    }
    return picture;
}

// An outline of that many pixels on a clear square: the frame, a place.
Picture Outline(uint32_t size, uint32_t width, const double colour[3]) {
    Picture picture(size, size, 4);
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Byte(colour[c]);
            const bool edge = x < width || y < width || x >= size - width || y >= size - width;
            p[3] = edge ? 255 : 0;
        }
    }
    return picture;
}

// A shadow: black at that opacity.
Picture Shade(uint32_t size, double opacity) {
    Picture picture(size, size, 4);
    for (std::size_t i = 0; i < std::size_t{size} * size; ++i)
        picture.pixels[i * 4 + 3] = Byte(255.0 * opacity);
    return picture;
}

Picture ChannelsOf(const Picture& picture, uint32_t first, uint32_t count) {
    Picture part(picture.width, picture.height, count);
    for (std::size_t i = 0; i < std::size_t{picture.width} * picture.height; ++i)
        for (uint32_t c = 0; c < count; ++c)
            part.pixels[i * count + c] = picture.pixels[i * 4 + first + c];
    return part;
}

// The colours of a picture of four channels and, beside them as name +
// "_mask", its alpha as an opacity mask: textures take 24-bit colour.
void WriteWithMask(const fs::path& folder, const std::string& name, const Picture& picture) {
    WriteTga(folder / (name + ".tga"), ChannelsOf(picture, 0, 3), TgaOrigin::TopLeft, true);
    WriteTga(folder / (name + "_mask.tga"), ChannelsOf(picture, 3, 1), TgaOrigin::TopLeft, true);
}

int WriteSampleImages(const fs::path& pack) {
    const fs::path folder = pack / "textures";
    fs::create_directories(folder);
    WriteTga(folder / "gradient.tga", Gradient(128), TgaOrigin::BottomLeft, false);
    WriteTga(folder / "gem.tga", Gem(64), TgaOrigin::TopLeft, true);
    WriteTga(folder / "gem_mask.tga", RoundMask(64), TgaOrigin::BottomLeft, true);
    WriteJpeg(folder / "backdrop.jpg", Backdrop(256, 128), 90);
    WriteJpeg(folder / "rings.jpg", Rings(64), 90);
    WriteTga(folder / "white.tga", Plain(8, 3), TgaOrigin::BottomLeft, false);
    WriteTga(folder / "white_mask.tga", Plain(8, 1), TgaOrigin::BottomLeft, true);
    WriteTga(folder / "button_looks.tga", ButtonLooks(256, 128), TgaOrigin::TopLeft, true);
    WriteTga(folder / "hint_panel.tga", HintPanel(128, 32), TgaOrigin::BottomLeft, true);
    WriteTga(folder / "check_looks.tga", CheckLooks(256), TgaOrigin::TopLeft, true);
    WriteWithMask(folder, "chips", ChipAtlas(64));
    for (const char* overlay : {"ice", "tough", "key", "glow"})
        WriteWithMask(folder, std::string("chip_") + overlay, ChipOverlay(64, overlay));
    WriteTga(folder / "trophy_room.tga", TrophyRoom(256), TgaOrigin::TopLeft, true);
    WriteWithMask(folder, "trophy_stand", TrophyStand(64, 32));
    WriteWithMask(folder, "trophy_cup", TrophyCup(64));
    for (uint32_t location = 0; location < 6; ++location)
        WriteTga(folder / ("newspaper_" + std::to_string(location) + ".tga"), NewspaperPage(128, location),
                 TgaOrigin::TopLeft, true);
    const char* const speakers[] = {"hero", "old_man", "shaman", "guide", "chief"};
    for (uint32_t speaker = 0; speaker < 5; ++speaker)
        WriteWithMask(folder, std::string("speaker_") + speakers[speaker], Speaker(64, 128, speaker));
    const double pine[3] = {200, 160, 100}, cherry[3] = {200, 70, 50}, gilt[3] = {210, 170, 60};
    const double chalk[3] = {240, 240, 230};
    WriteTga(folder / "lock_board.tga", LockBoard(64, pine), TgaOrigin::TopLeft, true);
    WriteTga(folder / "lock_key.tga", LockBoard(64, cherry), TgaOrigin::TopLeft, true);
    WriteTga(folder / "puzzle_picture.tga", PuzzlePicture(256), TgaOrigin::TopLeft, true);
    WriteWithMask(folder, "puzzle_frame", Outline(128, 6, gilt));
    WriteWithMask(folder, "puzzle_place", Outline(64, 2, chalk));
    WriteWithMask(folder, "puzzle_shadow", Shade(8, 0.4));
    return 50;
}
