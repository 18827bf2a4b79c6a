// The samples' full-screen and interface pictures.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "drawing.hpp"
#include "sample_art.hpp"

namespace demo {

namespace {

using draw::dithered;
using draw::pixel;

constexpr int kScreenW = 320, kScreenH = 200;
constexpr int kHorizon = 150;

// 5 x 7 letters, one string a row.
struct Glyph {
    char letter;
    std::array<std::string_view, 7> rows;
};
// Only these four letters exist; letterMask skips any other character but still leaves room for
// it.
constexpr Glyph kGlyphs[] = {
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
};

// Where `text`'s letters cover the screen, each letter cell `scale` pixels.
std::vector<bool> letterMask(std::string_view text, int scale, int top) {
    std::vector<bool> mask(kScreenW * kScreenH, false);
    // A letter is 5 cells wide, so a cell and a quarter separate letters; with scale 8 the advance
    // is 50 pixels.
    const int advance = 6 * scale + scale / 4;
    // Centres the text without counting the gap after its last letter: "DEMO" at scale 8 is 4 x 50
    // - 10 = 190 pixels wide, so it starts at x = 65. The text must fit inside the screen, since
    // each cell is written straight into the mask.
    const int left = (kScreenW - static_cast<int>(text.size()) * advance + scale + scale / 4) / 2;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const Glyph* glyph = nullptr;
        for (const Glyph& g : kGlyphs)
            if (g.letter == text[k]) glyph = &g;
        if (!glyph) continue;
        for (int gy = 0; gy < 7; ++gy)
            for (int gx = 0; gx < 5; ++gx) {
                if (glyph->rows[static_cast<std::size_t>(gy)][static_cast<std::size_t>(gx)] != '#') continue;
                for (int y = 0; y < scale; ++y)
                    for (int x = 0; x < scale; ++x)
                        mask[static_cast<std::size_t>((top + gy * scale + y) * kScreenW + left +
                                                      static_cast<int>(k) * advance + gx * scale + x)] = true;
            }
    }
    return mask;
}

// The three sine weights sum to 1, so the ridge stays within `height` of `base`.
double ridge(int x, double base, double phase, double height) {
    return base - height * (0.55 * std::sin(x * 0.031 + phase) + 0.3 * std::sin(x * 0.083 + 2 * phase) +
                            0.15 * std::sin(x * 0.21 + 3 * phase));
}

// The list runs from dark violet to gold, and the fraction passed grows from 0 at the top to
// nearly 1 at the horizon.
std::uint8_t sky(int x, int y) {
    return dithered({colour(Hue::Violet, 1), colour(Hue::Violet, 3), colour(Hue::Magenta, 4), colour(Hue::Magenta, 6),
                     colour(Hue::Red, 7), colour(Hue::Orange, 9), colour(Hue::Orange, 11), colour(Hue::Gold, 13)},
                    static_cast<double>(y) / kHorizon, x, y);
}

// A striped sun sinking behind the hills.
std::optional<std::uint8_t> sun(int x, int y) {
    const double dx = x + 0.5 - 160, dy = y + 0.5 - 112;
    if (dx * dx + dy * dy > 48.0 * 48.0) return std::nullopt;
    const int below = y - 100;
    // Below y = 100, rows are cut in a pattern that thickens downwards; at y = 149 only the rows
    // where below % 9 is 7 or 8 stay.
    if (below > 0 && below % 9 < below / 7) return std::nullopt;
    return dithered({colour(Hue::Gold, 15), colour(Hue::Gold, 13), colour(Hue::Orange, 11), colour(Hue::Orange, 9),
                     colour(Hue::Magenta, 9)},
                    (dy + 48) / 96, x, y);
}

// A floor of glowing lines running to the horizon, lost in a haze near it.
std::uint8_t grid(int x, int y) {
    constexpr double kAcross = 0.8, kAlong = 200;  // line spacing: kAcross x depth, depth^2 / kAlong
    // depth is 3.5 on the first floor row, so the divisions below never meet zero, and it grows
    // towards the bottom of the screen.
    const double depth = y + 0.5 - kHorizon + 3;
    const double across = (x + 0.5 - 160) / (kAcross * depth);
    const double along = kAlong / depth;
    // These are the distances to the nearest line in each direction, turned back from line units
    // into pixels.
    const double nearLine = std::min(std::abs(across - std::round(across)) * kAcross * depth,
                                     std::abs(along - std::round(along)) * depth * depth / kAlong);
    // haze climbs from 0 at depth 3 to 1 at depth 33; where it is below 0.25 (rows 150 to 156)
    // only the plain floor shows.
    const double haze = std::clamp((depth - 3) / 30, 0.0, 1.0);
    const std::uint8_t floor = dithered({colour(Hue::Magenta, 6), colour(Hue::Violet, 3), colour(Hue::Violet, 1)}, haze, x, y);
    if (haze < 0.25) return floor;
    // Lines glow brighter with depth; at full haze a line's core is magenta shade 12 and its
    // fringe is shade 5.
    const int glow = static_cast<int>(haze * 7);
    if (nearLine < 0.6) return colour(Hue::Magenta, 5 + glow);
    if (nearLine < 1.4) return colour(Hue::Magenta, 2 + glow / 2);
    return floor;
}

}  // namespace

Picture titlePicture() {
    Picture picture = draw::blank(kScreenW, kScreenH);
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            std::uint8_t c = y < kHorizon ? sky(x, y) : grid(x, y);
            if (y < kHorizon)
                if (const auto s = sun(x, y)) c = *s;
            const double far = ridge(x, 128, 1.0, 16), near = ridge(x, 142, 2.3, 10);
            // The near ridge is drawn after the far one so that it covers it, and each ridge gets
            // a one-pixel bright rim along its top.
            if (y >= far && y < kHorizon) c = y < far + 1 ? colour(Hue::Magenta, 8) : colour(Hue::Violet, 3);
            if (y >= near && y < kHorizon) c = y < near + 1 ? colour(Hue::Violet, 5) : colour(Hue::Violet, 1);
            pixel(picture, x, y) = c;
        }

    constexpr int kScale = 8, kTop = 16;
    const std::vector<bool> mask = letterMask("DEMO", kScale, kTop);
    // Points off the screen count as outside the letters, so the neighbour tests below never index
    // past the mask.
    auto in = [&](int x, int y) { return x >= 0 && y >= 0 && x < kScreenW && y < kScreenH && mask[static_cast<std::size_t>(y * kScreenW + x)]; };
    for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x) {
            if (in(x, y)) {
                std::uint8_t c = dithered({colour(Hue::Gold, 15), colour(Hue::Gold, 12), colour(Hue::Gold, 10),
                                           colour(Hue::Orange, 9), colour(Hue::Orange, 7)},
                                          static_cast<double>(y - kTop) / (7 * kScale), x, y);
                // A letter pixel with an outside point 2 above or to its left becomes a highlight.
                // One with an outside point 2 below or to its right becomes a shadow, and the
                // shadow wins where both apply.
                if (!in(x, y - 2) || !in(x - 2, y)) c = colour(Hue::Gold, 15);
                if (!in(x, y + 2) || !in(x + 2, y)) c = colour(Hue::Orange, 5);
                pixel(picture, x, y) = c;
                continue;
            }
            // Outside pixels within 2 of a letter form a dark red outline; beyond that, a copy of
            // the letters offset 5 right and 5 down gives a drop shadow.
            bool near = false;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) near = near || in(x + dx, y + dy);
            if (near) pixel(picture, x, y) = colour(Hue::Red, 1);
            else if (in(x - 5, y - 5)) pixel(picture, x, y) = colour(Hue::Violet, 0);
        }
    return picture;
}

Picture statusBar() {
    constexpr int kW = 256, kH = 32;
    Picture picture = draw::blank(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The base is stone shade 7 with speckle and smooth noise, and then a light top row
            // and a dark bottom row.
            int shade = 7 + (draw::hash(x, y, 81) < 0.25 ? -1 : 0) + static_cast<int>(draw::smoothNoise(x, y, 8, 256, 82) * 2);
            if (y == 0) shade = 11;
            else if (y == kH - 1) shade = 3;
            pixel(picture, x, y) = colour(Hue::Stone, shade);
        }
    struct Well {
        int x0, x1;
    };
    const Well wells[] = {{6, 77}, {110, 145}, {178, 249}};
    for (const Well& well : wells)
        for (int y = 4; y < kH - 4; ++y)
            for (int x = well.x0; x <= well.x1; ++x) {
                std::uint8_t c = colour(Hue::Grey, 1);
                // The wells are sunken: dark on the top and left, light on the bottom and right,
                // the reverse of a raised edge.
                if (y == 4 || x == well.x0) c = colour(Hue::Stone, 2);
                else if (y == kH - 5 || x == well.x1) c = colour(Hue::Stone, 12);
                pixel(picture, x, y) = c;
            }
    // Only bars 0 to 4 are filled, in red with a lighter top row and left column.
    for (int bar = 0; bar < 6; ++bar)  // health
        for (int y = 8; y < 24; ++y)
            for (int x = 10 + bar * 11; x < 18 + bar * 11; ++x)
                if (bar < 5) pixel(picture, x, y) = colour(Hue::Red, y == 8 ? 14 : x == 10 + bar * 11 ? 12 : 9);
    // Each shell is 5 pixels wide, with a gold tip in the top three rows and a red casing, both
    // darkening from left to right.
    for (int shell = 0; shell < 8; ++shell)  // ammunition
        for (int y = 8; y < 24; ++y)
            for (int x = 183 + shell * 8; x < 188 + shell * 8; ++x)
                pixel(picture, x, y) = y < 11 ? colour(Hue::Gold, 14 - (x - 183 - shell * 8)) : colour(Hue::Red, 8 - (x - 183 - shell * 8));
    // The face is drawn into its own blank picture and copied only where it is not 0, so colour 0
    // there means nothing was drawn.
    Picture face = draw::blank(kW, kH);
    draw::shadedEllipse(face, 128, 16, 11, 11.5, Hue::Skin, 3, 13);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (face.at(x, y) != 0) pixel(picture, x, y) = face.at(x, y);
    for (int x : {123, 124, 132, 133}) pixel(picture, x, 13) = colour(Hue::Sky, 4);
    for (int x = 124; x <= 132; ++x) pixel(picture, x, 21) = colour(Hue::Red, 4);
    return picture;
}

}  // namespace demo
