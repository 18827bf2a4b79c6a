/*
 * Builds seven small sprite images in memory and writes each as a raw file, together with a text
 * table of their sizes and offsets and a name-list lump. Pixels are stored column by column, at x
 * * height + y, and start as 251 so that undrawn pixels stay transparent. monster draws one view
 * per angle step; squashed and gem each draw a single frame.
 */
#include "sample_sprites.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>

#include "support/program_runner.hpp"

namespace demo {

namespace {

using fixture::Bytes;

constexpr std::uint8_t kClear = 251;

struct Image {
    const char* file;
    int width, height, xOffset, yOffset;
    Bytes pixels;
};

// A round body with an eye that moves round it as the view angle turns.
Image monster(const char* file, int angle) {
    const int w = 24, h = 32;
    Image image{file, w, h, w / 2, h - 2, Bytes(static_cast<std::size_t>(w * h), kClear)};
    // Each angle step is 45 degrees, so the eye sits at x = 12 at step 0, about 17 at step 1, 19
    // at step 2, and back near 12 at step 4.
    const double eyeX = 12 + 7 * std::sin(angle * std::numbers::pi / 4), eyeY = 11;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const double dx = (x - 11.5) / 11.5, dy = (y - 17.0) / 14.0;
            if (dx * dx + dy * dy > 1) continue;
            std::uint8_t colour = static_cast<std::uint8_t>(64 + y);  // shaded top to bottom
            // The eye, colour 0, is left out where cos is -0.5 or less, which is at steps 3 and 4,
            // when it has turned round the back.
            if (std::hypot(x - eyeX, y - eyeY) < 2.5 && std::cos(angle * std::numbers::pi / 4) > -0.5) colour = 0;
            image.pixels[static_cast<std::size_t>(x * h + y)] = colour;
        }
    return image;
}

// The same body squashed flat: a frame shown alike from every angle.
Image squashed(const char* file) {
    const int w = 28, h = 10;
    Image image{file, w, h, w / 2, h - 1, Bytes(static_cast<std::size_t>(w * h), kClear)};
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            if (std::abs(x - 13.5) / 13.5 + (h - 1 - y) / 10.0 < 1.2) image.pixels[static_cast<std::size_t>(x * h + y)] = 96;
    return image;
}

// A diamond with a hole in the middle, so some columns have two posts.
Image gem(const char* file) {
    const int w = 15, h = 15;
    Image image{file, w, h, 7, 14, Bytes(static_cast<std::size_t>(w * h), kClear)};
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const int d = std::abs(x - 7) + std::abs(y - 7);
            // Distances 3 to 7 get colours 115 to 119, while the centre within distance 2 stays
            // clear. Columns 5 to 9 therefore cross the hole and hold two runs each.
            if (d <= 7 && d > 2) image.pixels[static_cast<std::size_t>(x * h + y)] = static_cast<std::uint8_t>(112 + d);
        }
    return image;
}

}  // namespace

std::vector<SampleFile> writeSampleSprites(const std::filesystem::path& folder) {
    // Creates the folder and any parents first.
    std::filesystem::create_directories(folder);
    const Image images[] = {
        monster("bloba1.raw", 0), monster("bloba2a8.raw", 1), monster("bloba3a7.raw", 2),
        monster("bloba4a6.raw", 3), monster("bloba5.raw", 4), squashed("blobb0.raw"), gem("gemsa0.raw"),
    };
    std::ofstream table(folder / "sprites.txt");
    for (const auto& image : images) {
        fixture::writeBytes(folder / image.file, image.pixels);
        table << image.file << ' ' << image.width << ' ' << image.height << ' ' << image.xOffset << ' '
              << image.yOffset << '\n';
    }
    // Two names, each padded with zeros to 8 bytes.
    fixture::writeBytes(folder / "SPRLIST.lmp", {'B', 'L', 'O', 'B', 0, 0, 0, 0, 'G', 'E', 'M', 'S', 0, 0, 0, 0});
    return {
        {"sprites/*.raw", "raw images for sprbuild -i: monster BLOB (frame A from five angles, frame B for all), item GEMS"},
        {"sprites/sprites.txt", "each image's width, height and offsets"},
        {"sprites/SPRLIST.lmp", "the sprite name list for sprbuild -s: BLOB, GEMS"},
    };
}

}  // namespace demo
