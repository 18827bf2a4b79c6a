#pragma once
// Small drawing helpers for the sample pictures: repeatable noise, ordered
// dithering between palette colours, lit round shapes and sprite outlines.

#include <cstdint>
#include <vector>

#include "sample_palette.hpp"
#include "support/console_pictures.hpp"

namespace demo::draw {

using fixture::Picture;

Picture blank(int width, int height, std::uint8_t fill = 0);
inline std::uint8_t& pixel(Picture& picture, int x, int y) {
    return picture.rows[static_cast<std::size_t>(y * picture.width + x)];
}
inline bool inside(const Picture& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width && y < picture.height;
}

// A repeatable value in [0, 1) for each point and seed.
double hash(int x, int y, int seed);
// Smooth noise in [0, 1) over cells of `cell` pixels, repeating every
// `period` pixels (a multiple of `cell`), so a texture tiles.
double smoothNoise(double x, double y, int cell, int period, int seed);

// The colour at `t` (0 to 1) along `stops`, the steps between neighbouring
// stops blended by a 4 x 4 ordered dither.
std::uint8_t dithered(const std::vector<std::uint8_t>& stops, double t, int x, int y);

// Light on a round bulge at (dx, dy) from its middle, in radii, lit from the
// upper left: 0 (dark) to 1.
double bulgeLight(double dx, double dy);

// Fills an ellipse with shades `darkest` to `lightest` of `hue`, lit as a bulge.
void shadedEllipse(Picture& picture, double cx, double cy, double rx, double ry, Hue hue, int darkest, int lightest);

// Darkens each drawn pixel of a sprite (0 is transparent) that touches a
// transparent one or the picture's edge to shade `shade` of its own hue.
void outline(Picture& picture, int shade = 1);

}  // namespace demo::draw
