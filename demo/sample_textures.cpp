// The wall textures and flats of the samples.

#include <algorithm>
#include <cmath>

#include "drawing.hpp"
#include "sample_art.hpp"

namespace demo {

namespace {

using draw::hash;
using draw::pixel;
using draw::smoothNoise;
using Colours = std::array<std::uint8_t, 16>;

// `count` shades of `hue` from `first` on, into local colours from `at` on.
void shadeRun(Colours& colours, int at, Hue hue, int first, int count) {
    // at + count must stay within 16.
    for (int k = 0; k < count; ++k) colours[static_cast<std::size_t>(at + k)] = colour(hue, first + k);
}

// -1, 0 or 1, now and then, for a grainy surface.
int grain(int x, int y, int seed) {
    const double h = hash(x, y, seed);
    // Only hash values below 0.2 or above 0.8 move the shade.
    return h < 0.2 ? -1 : h > 0.8 ? 1 : 0;
}

// Raised edges: lighter at the top and left of a w x h block, darker at its
// bottom and right.
int bevel(int ix, int iy, int w, int h) {
    // The top row gets +2 and the bottom row -2. Otherwise the second row or left column adds 1
    // and the second-last row or right column takes 1, so a cell that is both keeps 0.
    if (iy == 0) return 2;
    if (iy == h - 1) return -2;
    int lift = 0;
    if (iy == 1 || ix == 0) lift += 1;
    if (iy == h - 2 || ix == w - 1) lift -= 1;
    return lift;
}

// Staggered blocks with mortar between them: local colours 0 to
// `mortarColours` - 1 for the mortar, the rest for the blocks.
Picture blockWall(int size, int blockW, int blockH, int mortar, int mortarColours, int seed) {
    Picture picture = draw::blank(size, size);
    const int blockColours = 16 - mortarColours;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int row = y / blockH;
            // Odd rows are shifted half a block and wrapped by `size`, so the stagger tiles across
            // the picture's edge.
            const int sx = (x + (row % 2) * (blockW / 2)) % size;
            const int ix = sx % blockW, iy = y % blockH;
            int local;
            if (ix >= blockW - mortar || iy >= blockH - mortar) {
                // Mortar sits around the middle of its colours and is one darker on its first row.
                // With 4 mortar colours that is 2, or 1 on the first row, give or take grain.
                local = mortarColours / 2 + grain(x, y, seed) - (iy == blockH - mortar ? 1 : 0);
                local = std::clamp(local, 0, mortarColours - 1);
            } else {
                // Smooth noise plus a per-block hash, each scaled by 3, gives every block its own
                // brightness on top of gentle variation.
                const double stone = smoothNoise(x, y, 4, size, seed + 1) * 3 + hash(sx / blockW, row, seed) * 3;
                int shade = blockColours / 2 - 2 + static_cast<int>(stone) + grain(x, y, seed + 2);
                // The bevel uses the block's size without its mortar, so its edges fall on the
                // block's own rim.
                shade += bevel(ix, iy, blockW - mortar, blockH - mortar);
                local = mortarColours + std::clamp(shade, 0, blockColours - 1);
            }
            // Pixels hold local colours 0 to 15, which become palette indices only through
            // inPalette.
            pixel(picture, x, y) = static_cast<std::uint8_t>(local);
        }
    return picture;
}

Texture bricks() {
    Colours colours{};
    shadeRun(colours, 0, Hue::Grey, 3, 4);
    shadeRun(colours, 4, Hue::Brick, 3, 12);
    // Local colours 0 to 3 are grey shades 3 to 6 for the mortar, and 4 to 15 are brick shades 3
    // to 14; this matches blockWall's 4 mortar colours.
    return {"BRICK01", blockWall(64, 16, 8, 1, 4, 11), {colours}};
}

Texture bigBlocks() {
    Colours colours{};
    shadeRun(colours, 0, Hue::Brown, 1, 3);
    shadeRun(colours, 3, Hue::Stone, 3, 13);
    return {"TECH04", blockWall(64, 32, 16, 2, 3, 23), {colours}};
}

// Metal plates of 32 x 32 with seams, rivets and, on every other row of
// plates, a vent; local colour k is shade k + `lowest` of steel, clamped to
// the colours given.
Picture metalPlates(int width, int height, int lowest, int colours, int seed) {
    Picture picture = draw::blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int px = x % 32, py = y % 32;
            const bool vent = (y / 32) % 2 == 1 && px >= 6 && px <= 25 && py >= 8 && py <= 23;
            // hash(x, 0, seed) depends only on x, which gives faint vertical streaks.
            int shade = 7 + static_cast<int>(hash(x, 0, seed) * 2 + smoothNoise(x, y, 16, 64, seed + 1) * 2) + grain(x, y, seed);
            if (px == 0 || py == 0) shade = 2;
            else if (px == 1 || py == 1) shade = 12;
            else if (px == 31 || py == 31) shade = 4;
            else if (vent) shade = py % 4 == 0 ? 1 : py % 4 == 1 ? 10 : 6;
            for (int rx : {4, 27})
                for (int ry : {4, 27}) {
                    const int dx = px - rx, dy = py - ry;
                    // dx² + dy² ≤ 2 covers a 3 x 3 rivet: lit on its upper-left half, dark on its
                    // lower-right half, and mid on the diagonal.
                    if (dx * dx + dy * dy <= 2) shade = dx + dy < 0 ? 14 : dx + dy > 0 ? 3 : 11;
                }
            // Subtracting `lowest` shifts the shade range down for a caller that keeps fewer
            // colours.
            pixel(picture, x, y) = static_cast<std::uint8_t>(std::clamp(shade - lowest, 0, colours - 1));
        }
    return picture;
}

Texture greyPanels() {
    Colours colours{};
    shadeRun(colours, 0, Hue::Steel, 0, 16);
    // A height of 128 gives four rows of plates, with vents on the second and fourth.
    return {"STWAR01", metalPlates(64, 128, 0, 16, 31), {colours}};
}

// A plate with a switch box whose lamp is local colours 12 to 15: red in
// the first colour set, green (switched) in the second.
Texture switchPanel() {
    // Steel shades 2 to 13 map to local colours 0 to 11, leaving 12 to 15 free for the lamp.
    Picture picture = metalPlates(64, 64, 2, 12, 41);
    for (int y = 14; y < 50; ++y)
        for (int x = 20; x < 44; ++x) {
            int local = 3 + grain(x, y, 43);
            if (x == 20 || y == 14) local = 0;
            else if (x == 43 || y == 49) local = 10;
            else if (x == 21 || y == 15) local = 1;
            const double dx = x + 0.5 - 32, dy = y + 0.5 - 26;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r < 7) local = 1;
            // Inside the ring, the lamp's colour is 12 plus bulgeLight scaled by 3 and rounded.
            if (r < 6) local = 12 + static_cast<int>(std::lround(3 * draw::bulgeLight(dx / 6, dy / 6)));
            // A lever plate below the lamp, and then the lever itself drawn over it.
            if (x >= 29 && x <= 34 && y >= 37 && y <= 45) local = x == 29 || y == 37 ? 0 : 2;
            if (x >= 31 && x <= 32 && y >= 34 && y <= 41) local = x == 31 ? 9 : 6;
            pixel(picture, x, y) = static_cast<std::uint8_t>(local);
        }
    Colours red{}, green{};
    shadeRun(red, 0, Hue::Steel, 2, 12);
    green = red;
    for (int k = 0; k < 4; ++k) {
        // The lamp uses shades 6, 9, 12 and 15, in red for the first set and green for the second.
        red[static_cast<std::size_t>(12 + k)] = colour(Hue::Red, 6 + 3 * k);
        green[static_cast<std::size_t>(12 + k)] = colour(Hue::Green, 6 + 3 * k);
    }
    return {"SW1STAR", picture, {red, green}};
}

// Squares of 16 x 16 in two colours, each raised at its edges.
Texture checkerFloor() {
    Picture picture = draw::blank(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool light = (x / 16 + y / 16) % 2 == 0;
            int shade = 4 + bevel(x % 16, y % 16, 16, 16) + grain(x, y, 51) +
                        static_cast<int>(smoothNoise(x, y, 8, 64, 52) * 2) - 1;
            // Light squares use local colours 8 to 15 (skin), and dark ones use 0 to 7 (brown).
            pixel(picture, x, y) = static_cast<std::uint8_t>((light ? 8 : 0) + std::clamp(shade, 0, 7));
        }
    Colours colours{};
    shadeRun(colours, 0, Hue::Brown, 3, 8);
    shadeRun(colours, 8, Hue::Skin, 5, 8);
    return {"FLOOR4", picture, {colours}};
}

// Irregular stones round jittered points on a grid of 16, mortar where two
// stones meet; it tiles.
Picture flagstones() {
    constexpr int kSide = 64, kCell = 16, kCells = kSide / kCell;
    Picture picture = draw::blank(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            double nearest = 1e9, second = 1e9;
            int stone = 0;
            for (int cy = -1; cy <= kCells; ++cy)
                for (int cx = -1; cx <= kCells; ++cx) {
                    // Cells one beyond each side wrap to the opposite cell's point, shifted a
                    // whole picture over, so stones continue across the edges.
                    const int wx = (cx + kCells) % kCells, wy = (cy + kCells) % kCells;
                    // Each point is offset from its cell's corner by 0.2 plus 0.6 times a hash, in
                    // cell units.
                    const double px = (cx + 0.2 + 0.6 * hash(wx, wy, 61)) * kCell;
                    const double py = (cy + 0.2 + 0.6 * hash(wx, wy, 62)) * kCell;
                    const double d = std::hypot(x + 0.5 - px, y + 0.5 - py);
                    if (d < nearest) {
                        second = nearest;
                        nearest = d;
                        stone = wy * kCells + wx;
                    } else if (d < second) {
                        second = d;
                    }
                }
            // The gap between the two nearest distances is small near the line where two stones
            // meet, so it marks the mortar.
            const double edge = second - nearest;
            // A stone's hue and shade come from its wrapped cell number, so a stone split by the
            // edge matches on both sides.
            const Hue hue = hash(stone, 0, 63) < 0.25 ? Hue::Olive : Hue::Stone;
            int shade = 6 + static_cast<int>(hash(stone, 1, 64) * 4) + grain(x, y, 65);
            if (edge < 1.5) shade = 2;
            else if (edge < 3) shade -= 2;
            pixel(picture, x, y) = colour(hue, std::clamp(shade, 1, 14));
        }
    return picture;
}

// Grey tiles round a bright square lamp.
Picture ceilingLamp() {
    Picture picture = draw::blank(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t c = colour(Hue::Grey, std::clamp(6 + bevel(x % 16, y % 16, 16, 16) + grain(x, y, 71), 1, 15));
            const int lx = x - 16, ly = y - 16;
            if (lx >= 0 && ly >= 0 && lx < 32 && ly < 32) {
                // This is the square distance from the lamp's centre: 15.5 on its outermost ring
                // and 14.5 on the next, so those two rings frame the lamp.
                const double r = std::max(std::abs(lx - 15.5), std::abs(ly - 15.5));
                if (r > 14.5) c = colour(Hue::Steel, 2);
                else if (r > 13.5) c = colour(Hue::Steel, 13);
                else c = draw::dithered({colour(Hue::Grey, 15), colour(Hue::Gold, 15), colour(Hue::Gold, 13),
                                         colour(Hue::Gold, 11)},
                                        r / 13.5, x, y);
            }
            pixel(picture, x, y) = c;
        }
    return picture;
}

}  // namespace

Picture inPalette(const Texture& texture, std::size_t set) {
    Picture picture = texture.shades;
    // & 15 keeps each pixel within the 16 local colours, and `set` must be a valid index into
    // colourSets.
    for (std::uint8_t& c : picture.rows) c = texture.colourSets[set][c & 15];
    return picture;
}

std::vector<Texture> wallTextures() { return {checkerFloor(), greyPanels(), bigBlocks(), bricks(), switchPanel()}; }

std::vector<NamedPicture> flats() { return {{"FLOOR4_8", flagstones()}, {"CEIL3_5", ceilingLamp()}}; }

}  // namespace demo
