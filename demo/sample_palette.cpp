/*
 * Builds the samples' 256-colour palette, its tinted PLAYPAL variants and the consoles' packed
 * colour forms. basePalette lays out 16 blocks of 16 shades: a grey ramp first, then each later
 * hue of kHues shaded by shadeOf. playpalSet blends that palette towards a tint colour with
 * tinted, and the packers keep each channel's top five bits.
 */
#include "sample_palette.hpp"

#include <algorithm>
#include <cmath>

#include "support/console_picture_lumps.hpp"

namespace demo {

namespace {

// Each hue's colour at full strength, reached at shade 9; darker shades fade
// it towards black, lighter ones towards a pale tint of it.
constexpr std::array<Rgb, kShades> kHues = {{
    {128, 128, 128},  // grey
    {124, 82, 48},    // brown
    {158, 64, 44},    // brick
    {196, 34, 30},    // red
    {226, 118, 32},   // orange
    {228, 186, 58},   // gold
    {122, 132, 54},   // olive
    {64, 156, 64},    // green
    {42, 140, 128},   // teal
    {84, 168, 226},   // sky
    {54, 82, 200},    // blue
    {120, 62, 188},   // violet
    {198, 62, 150},   // magenta
    {220, 160, 120},  // skin
    {138, 128, 112},  // stone
    {108, 122, 142},  // steel
}};
constexpr int kFullShade = 9;

// Rounds to the nearest integer and clamps, so a blend that lands outside 0 to 255 saturates
// instead of wrapping.
std::uint8_t channel(double value) { return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

Rgb shadeOf(const Rgb& full, int shade) {
    Rgb result{};
    for (std::size_t c = 0; c < 3; ++c) {
        const double base = full[c];
        // Shade 9 gives the full colour, shade 0 keeps 8% of it and shade 15 goes 80% of the way
        // to white. For a channel of 128, shade 0 gives 10 and shade 15 gives 230.
        const double value = shade <= kFullShade
                                 ? base * (0.08 + 0.92 * shade / kFullShade)
                                 : base + (255.0 - base) * 0.8 * (shade - kFullShade) / (kShades - 1 - kFullShade);
        result[c] = channel(value);
    }
    return result;
}

Palette tinted(const Palette& palette, const Rgb& toward, double amount) {
    Palette result;
    for (const Rgb& c : palette)
        result.push_back({channel(c[0] + (toward[0] - c[0]) * amount), channel(c[1] + (toward[1] - c[1]) * amount),
                          channel(c[2] + (toward[2] - c[2]) * amount)});
    return result;
}

}  // namespace

Palette basePalette() {
    Palette palette;
    // 17 x 15 = 255, so shade 15 is pure white; kHues[0] is never read, because the greys take its
    // block.
    for (int shade = 0; shade < kShades; ++shade)  // the greys run evenly from black to white
        palette.push_back({channel(17.0 * shade), channel(17.0 * shade), channel(17.0 * shade)});
    for (std::size_t hue = 1; hue < kHues.size(); ++hue)
        for (int shade = 0; shade < kShades; ++shade) palette.push_back(shadeOf(kHues[hue], shade));
    return palette;
}

std::vector<Palette> playpalSet(int count) {
    const Palette base = basePalette();
    std::vector<Palette> set;
    for (int k = 0; k < count; ++k) {
        // For example, k = 8 blends 80% towards red and k = 12 blends 32% towards gold.
        if (k >= 1 && k <= 8) set.push_back(tinted(base, {255, 0, 0}, 0.1 * k));
        else if (k >= 9 && k <= 12) set.push_back(tinted(base, {215, 186, 69}, 0.08 * (k - 8)));
        else if (k == 13) set.push_back(tinted(base, {0, 255, 0}, 0.125));
        else set.push_back(base);
    }
    return set;
}

std::uint16_t bgr555(const Rgb& colour) {
    // Shifting by 3 keeps each channel's top five bits, so 255 becomes 31.
    return static_cast<std::uint16_t>((colour[0] >> 3) | ((colour[1] >> 3) << 5) | ((colour[2] >> 3) << 10));
}

std::uint16_t rgba5551(const Rgb& colour, bool opaque) {
    return fixture::rgba5551(colour[0] >> 3u, colour[1] >> 3u, colour[2] >> 3u, opaque);
}

}  // namespace demo
