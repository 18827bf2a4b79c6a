#pragma once
// The samples' colours: 16 hues of 16 shades each (colour 16 x hue + shade,
// shade 0 the darkest), the screen-tint sets of a PLAYPAL lump, and the
// consoles' 15- and 16-bit forms of a colour.

#include <array>
#include <cstdint>
#include <vector>

namespace demo {

using Rgb = std::array<std::uint8_t, 3>;
using Palette = std::vector<Rgb>;  // 256 colours

enum class Hue : std::uint8_t {
    Grey, Brown, Brick, Red, Orange, Gold, Olive, Green, Teal, Sky, Blue, Violet, Magenta, Skin, Stone, Steel
};

inline constexpr int kShades = 16;

// The palette index of a hue's shade (0 to 15).
constexpr std::uint8_t colour(Hue hue, int shade) {
    return static_cast<std::uint8_t>(static_cast<int>(hue) * kShades + shade);
}

Palette basePalette();

// PLAYPAL's palettes: 0 the normal one, 1 to 8 ever redder (pain), 9 to 12
// golden (pickups), 13 green (radiation suit); past 13 the normal one again.
std::vector<Palette> playpalSet(int count);

// PlayStation and GBA hardware colour: red in bits 0-4, green 5-9, blue 10-14.
std::uint16_t bgr555(const Rgb& colour);
// Nintendo 64 colour: red in bits 11-15, green 6-10, blue 1-5, bit 0 opaque.
std::uint16_t rgba5551(const Rgb& colour, bool opaque = true);

}  // namespace demo
