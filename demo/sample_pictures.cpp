/*
 * Draws four small indexed-colour pictures from formulas and has the fixture library turn each
 * into a different console picture format. It writes them into `folder` and returns each file name
 * with a description. draw builds a picture by asking a per-pixel function for every position.
 */
#include "sample_pictures.hpp"

#include <cstdint>
#include <cstdlib>

#include "support/console_pictures.hpp"
#include "support/program_runner.hpp"

namespace demo {

namespace {

using fixture::Picture;

template <class PixelAt>
Picture draw(int width, int height, PixelAt pixelAt) {
    Picture picture{width, height, {}};
    // Pixels are appended with y outer and x inner, so `rows` ends up row-major.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.rows.push_back(static_cast<std::uint8_t>(pixelAt(x, y)));
    return picture;
}

// Bricks with mortar of colour 0, which a Jaguar image conversion turns into 251.
Picture bricks() {
    return draw(64, 32, [](int x, int y) {
        const int row = y / 8;
        // Every other row of bricks slides 8 pixels, so the joints stagger.
        const int shifted = x + (row % 2) * 8;
        const bool mortar = y % 8 == 7 || shifted % 16 == 15;
        return mortar ? 0 : 64 + (x * 3 + y * 5) % 8;
    });
}

Picture stone() {
    // x ^ y and x * y are never negative here, so the colours stay within 96 to 111.
    return draw(32, 64, [](int x, int y) { return 96 + ((x ^ y) * 7 + x * y) % 16; });
}

Picture panel() {
    return draw(48, 40, [](int x, int y) {
        const bool edge = x < 2 || y < 2 || x >= 46 || y >= 38;
        return edge ? 4 : 160 + (x / 6 + y / 5) % 8;
    });
}

// A round blob on colour 0, the see-through colour of a sprite.
Picture blob() {
    Picture picture = draw(24, 16, [](int x, int y) {
        // dx and dy scale the distance from about (11.5, 7.3) by 2 and 3, so the blob is an
        // ellipse wider than it is tall.
        const int dx = 2 * x - 23, dy = 3 * y - 22;
        return dx * dx + dy * dy < 500 ? 176 + (x + y) % 4 : 0;
    });
    picture.left = 12;
    picture.top = 15;
    return picture;
}

}  // namespace

std::vector<SampleFile> writeSamplePictures(const std::filesystem::path& folder) {
    fixture::writeBytes(folder / "brick.jag", fixture::jaguarImage(bricks()));
    fixture::writeBytes(folder / "STONE.lmp", fixture::textureLump(stone()));
    fixture::writeBytes(folder / "panel.img", fixture::psxImage(panel()));
    fixture::writeBytes(folder / "blob.spr", fixture::n64Sprite(blob()));
    return {
        {"brick.jag", "Jaguar image file (64 x 32, rows after a 16-byte header)"},
        {"STONE.lmp", "texture lump file (32 x 64, column after column, no header)"},
        {"panel.img", "PlayStation image file (48 x 40, rows after an 8-byte header)"},
        {"blob.spr", "Nintendo 64 sprite file (24 x 16, offsets 12 and 15)"},
    };
}

}  // namespace demo
