/*
 * Paints every picture pixel by pixel from plain formulas and hands the results to the TGA and
 * JPEG writers. WriteJournalImages drives the work: one painter fills each Picture, and the two
 * images with opacity then pass through Channels, which splits colour from opacity. Each painter
 * lays down a base colour first and blends details over it with Mix, so the order of its steps
 * decides what lies on top. The painters share no state.
 */
#include "JournalImages.h"
#include "ImageFiles.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Clamps before the cast, because converting an out-of-range double to uint8_t is undefined. The
// fraction is dropped, not rounded: 119.9 becomes 119.
uint8_t Channel(double value) {
    return static_cast<uint8_t>(std::clamp(value, 0.0, 255.0));
}

// An amount of 0 keeps the pixel and 1 replaces it. Only the first three bytes change, so an alpha
// byte survives, and the picture needs at least three channels.
void Mix(uint8_t* pixel, const double colour[3], double amount) {
    for (int c = 0; c < 3; ++c)
        pixel[c] = Channel(pixel[c] * (1.0 - amount) + colour[c] * amount);
}

// An open book: two cream pages on a leather cover, darker at the gutter,
// with faint ruled lines.
Picture Journal(uint32_t width, uint32_t height) {
    Picture picture(width, height, 3);
    const double cover[3] = {90, 50, 25}, paper[3] = {238, 225, 190}, rule[3] = {170, 160, 140};
    // Whole division: a width of 512 gives a border of 12 pixels on all four sides.
    const uint32_t border = width / 40;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = picture.At(x, y);
            const bool page = x >= border && x < width - border && y >= border && y < height - border;
            const double* base = page ? paper : cover;
            for (int c = 0; c < 3; ++c)
                p[c] = Channel(base[c]);
            if (!page) continue;
            // Distance from the middle column, 0 at the gutter and 1 at the left edge. The shading
            // below starts at 0.35 and reaches 0 at about 0.117, some 30 pixels either side of the
            // gutter when the width is 512.
            const double gutter = std::abs(static_cast<double>(x) - width / 2.0) / (width / 2.0);
            const double shade[3] = {120, 95, 60};
            Mix(p, shade, std::max(0.0, 0.35 - gutter * 3.0));
            // With a height of 256 the step is 10 rows. The height must be at least 24, or the
            // step is 0 and the remainder divides by zero.
            if (y % (height / 24) == 0) Mix(p, rule, 0.4);
        }
    }
    return picture;
}

// A net of 4 x 3 frames of a card over a square texture for the radio
// buttons: plain, lighter while the cursor is over it, and with a gold frame
// while checked (frames 3, 8 and 9). sketch draws pencil hatching in place
// of the photograph.
Picture CardNet(uint32_t size, bool sketch) {
    Picture picture(size, size, 3);
    const double paper[3] = {235, 228, 205}, photo[3] = {120, 150, 170}, pencil[3] = {90, 90, 95},
                 gold[3] = {220, 175, 40}, light[3] = {255, 255, 240};
    // Kept as doubles because a third of 256 is 85.33: row 85 still belongs to the first line of
    // frames and row 86 starts the second.
    const double width = size / 4.0, height = size / 3.0;
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            const auto column = static_cast<uint32_t>(x / width), row = static_cast<uint32_t>(y / height);
            // Frames count from 0, left to right and then down, so frame 9 is the second one in
            // the bottom line.
            const uint32_t frame = row * 4 + column;
            const double u = (x - column * width) / width, v = (y - row * height) / height;
            const bool checked = frame == 3 || frame == 8 || frame == 9;
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Channel(paper[c]);
            const bool inner = u > 0.1 && u < 0.9 && v > 0.1 && v < 0.75;
            // The photograph grows stronger downwards, from about 0.54 at its top to 0.8 at its
            // bottom.
            if (inner && !sketch) Mix(p, photo, 0.5 + 0.4 * v);
            if (inner && sketch && (x + y) % 6 == 0) Mix(p, pencil, 0.6);
            // The gold band stops at 0.06 and the inner picture starts at 0.1, so a strip of paper
            // stays between them.
            if (checked && (u < 0.06 || u > 0.94 || v < 0.06 || v > 0.94)) Mix(p, gold, 1.0);
            if (frame == 1 || frame == 2) Mix(p, light, 0.25);
        }
    }
    return picture;
}

// A medal: a white disc with a ring and a ribbon notch, for the window's
// colour to tint; clear around it.
Picture Medal(uint32_t size) {
    Picture picture(size, size, 4);
    const double ring[3] = {170, 170, 170};
    const double centre = size / 2.0;
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, y);
            p[0] = p[1] = p[2] = 255;
            // Measured from the pixel's centre, hence the 0.5, in units of half the size. At size
            // 32 the disc reaches 15.2 pixels out.
            const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre) / centre;
            if (distance > 0.72 && distance < 0.82) Mix(p, ring, 1.0);
            p[3] = distance < 0.95 ? 255 : 0;
        }
    }
    return picture;
}

// An arrow pointing right, white for the window's colour to tint.
Picture Arrow(uint32_t size) {
    Picture picture(size, size, 4);
    for (uint32_t y = 0; y < size; ++y) {
        for (uint32_t x = 0; x < size; ++x) {
            uint8_t* p = picture.At(x, y);
            p[0] = p[1] = p[2] = 255;
            const double dy = std::abs(static_cast<double>(y) - size / 2.0);
            const bool shaft = x < size / 2 && dy < size / 8.0;
            // The head is as tall as the picture at the middle column and narrows to a point at
            // the right edge, while the shaft keeps one thickness.
            const bool head = x >= size / 2 && dy < (size - x) * 1.0;
            p[3] = shaft || head ? 255 : 0;
        }
    }
    return picture;
}

// A landscape of the level: sky, hills of the level's colour and a sun
// placed by the level's number.
Picture LevelPicture(uint32_t width, uint32_t height, uint32_t level) {
    Picture picture(width, height, 3);
    // Level 1 gives a sky of 170, 190, 215 and level 4 one of 230, 190, 170. Higher levels may
    // leave the byte range, which Channel clamps.
    const double sky[3] = {150.0 + 20.0 * level, 190, 230.0 - 15.0 * level};
    const double hill[3] = {60.0 + 30.0 * level, 140.0 - 15.0 * level, 70}, sun[3] = {255, 230, 120};
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* p = picture.At(x, y);
            for (int c = 0; c < 3; ++c)
                p[c] = Channel(sky[c]);
            // The ridge swings between 0.45 and 0.65 of the height from the top; the level shifts
            // the wave sideways by 40 pixels.
            const double ground = height * (0.55 + 0.1 * std::sin((x + 40.0 * level) / (width / 6.0)));
            if (y > ground) Mix(p, hill, 1.0 - 0.3 * (y - ground) / height);
            // The sun moves right from 0.35 of the width at level 1 to 0.8 at level 4. Its lower
            // rim, at 0.35 of the height, stays above the highest ridge.
            const double sx = width * (0.2 + 0.15 * level), sy = height * 0.25;
            if (std::hypot(x - sx, y - sy) < height / 10.0) Mix(p, sun, 1.0);
        }
    }
    return picture;
}

// Copies count neighbouring channels out of each pixel, starting at first. The sum of first and
// count must not exceed the picture's channels; 3 and 1 pick the alpha of a four-channel picture.
Picture Channels(const Picture& picture, uint32_t first, uint32_t count) {
    Picture part(picture.width, picture.height, count);
    for (std::size_t i = 0; i < std::size_t{picture.width} * picture.height; ++i)
        for (uint32_t c = 0; c < count; ++c)
            part.pixels[i * count + c] = picture.pixels[i * picture.channels + first + c];
    return part;
}

} // namespace

int WriteJournalImages(const fs::path& pack) {
    const fs::path folder = pack / "textures";
    fs::create_directories(folder);
    WriteJpeg(folder / "journal.jpg", Journal(512, 256), 90);
    WriteTga(folder / "journal_card.tga", CardNet(256, false), TgaOrigin::TopLeft, true);
    WriteTga(folder / "journal_draw.tga", CardNet(256, true), TgaOrigin::TopLeft, true);
    // Colour and opacity go to separate files, the opacity as a grey picture with "_mask" added to
    // the name.
    for (const auto& [name, picture] :
         {std::pair{"journal_arrow", Arrow(32)}, std::pair{"journal_medal", Medal(32)}}) {
        WriteTga(folder / (std::string(name) + ".tga"), Channels(picture, 0, 3), TgaOrigin::TopLeft, true);
        WriteTga(folder / (std::string(name) + "_mask.tga"), Channels(picture, 3, 1), TgaOrigin::TopLeft,
                 true);
    }
    for (uint32_t level = 1; level <= 4; ++level)
        WriteJpeg(folder / ("level_pic_" + std::to_string(level) + ".jpg"), LevelPicture(128, 128, level),
                  90);
    // One journal, two card nets, two files each for arrow and medal, and four level pictures.
    // Change this number whenever a file is added or dropped above.
    return 11;
}
