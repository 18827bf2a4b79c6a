/*
 * Drawing helpers for palette-indexed Pictures. hash gives a repeatable value for each grid point
 * and seed. smoothNoise blends four of those values with a smoothstep curve and wraps the grid so
 * the pattern tiles. dithered maps a value from 0 to 1 onto palette stops through a 4 x 4
 * threshold matrix. bulgeLight and shadedEllipse shade round shapes, and outline marks a sprite's
 * edge by testing a copy taken before any pixel changes.
 */
#include "drawing.hpp"

#include <algorithm>
#include <cmath>

namespace demo::draw {

namespace {

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Eases from 0 to 1 with zero slope at both ends, so neighbouring noise cells meet without a
// crease.
double smoothStep(double t) { return t * t * (3 - 2 * t); }

// The result stays in [0, period) for negative values too: wrap(-1, 4) is 3, while -1 % 4 alone is
// -1.
int wrap(int value, int period) { return ((value % period) + period) % period; }

}  // namespace

Picture blank(int width, int height, std::uint8_t fill) {
    return Picture{width, height, fixture::Bytes(static_cast<std::size_t>(width * height), fill)};
}

double hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits divided by 2^24 give a value in [0, 1).
    return (h & 0xFFFFFF) / double(0x1000000);
}

double smoothNoise(double x, double y, int cell, int period, int seed) {
    // Grid indices wrap every `cells` points, so x and x + period sample the same value; a cell of
    // 8 and a period of 64 give 8 cells.
    const int cells = period / cell;
    const double gx = x / cell, gy = y / cell;
    const int x0 = static_cast<int>(std::floor(gx)), y0 = static_cast<int>(std::floor(gy));
    const double fx = smoothStep(gx - x0), fy = smoothStep(gy - y0);
    auto at = [&](int cx, int cy) { return hash(wrap(cx, cells), wrap(cy, cells), seed); };
    // A bilinear blend: first across x along the top and bottom edges of the cell, then across y
    // between them.
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

std::uint8_t dithered(const std::vector<std::uint8_t>& stops, double t, int x, int y) {
    // t is clamped, then spread over the gaps between stops: with three stops, t = 0.75 gives
    // position 1.5.
    const double position = std::clamp(t, 0.0, 1.0) * static_cast<double>(stops.size() - 1);
    const auto step = std::min(static_cast<std::size_t>(position), stops.size() - 1);
    // At t = 1 the position lands on the last stop, and there is no next stop to blend toward.
    if (step + 1 >= stops.size()) return stops.back();
    const double threshold = (kBayer[wrap(y, 4)][wrap(x, 4)] + 0.5) / 16.0;
    // The fractional part is compared with this pixel's threshold, so about that fraction of
    // pixels take the next stop: position 1.5 picks stops[2] wherever the threshold is below 0.5.
    return position - static_cast<double>(step) > threshold ? stops[step + 1] : stops[step];
}

double bulgeLight(double dx, double dy) {
    const double rim = dx * dx + dy * dy;
    // The bulge is a unit hemisphere, and beyond the rim dz is held at 0.
    const double dz = std::sqrt(std::max(0.0, 1.0 - rim));
    // Light from the upper left and a little in front.
    constexpr double lx = -0.5, ly = -0.6, lz = 0.62;
    const double lit = (dx * lx + dy * ly + dz * lz) / std::sqrt(lx * lx + ly * ly + lz * lz);
    // The 0.15 floor keeps sides facing away from the light from going fully black.
    return std::clamp(0.15 + 0.85 * lit, 0.0, 1.0);
}

void shadedEllipse(Picture& picture, double cx, double cy, double rx, double ry, Hue hue, int darkest, int lightest) {
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            // Distances are taken from pixel centres and divided by the radii, which turns the
            // ellipse into the unit circle.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy > 1) continue;
            const double light = bulgeLight(dx, dy);
            pixel(picture, x, y) = colour(hue, darkest + static_cast<int>(std::lround(light * (lightest - darkest))));
        }
}

void outline(Picture& picture, int shade) {
    // Edge tests read this copy, so pixels already darkened do not make their neighbours look like
    // edges.
    const Picture before = picture;
    auto clear = [&](int x, int y) { return !inside(before, x, y) || before.at(x, y) == 0; };
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t c = before.at(x, y);
            if (c == 0) continue;
            // The new value keeps the pixel's hue block (c / kShades * kShades) and replaces only
            // its shade.
            if (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1))
                pixel(picture, x, y) = static_cast<std::uint8_t>(c / kShades * kShades + shade);
        }
}

}  // namespace demo::draw
