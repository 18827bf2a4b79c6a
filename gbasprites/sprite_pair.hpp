#pragma once
// The sprite pair of the GBA edition: a sprite lump (big-endian header,
// column offset table, each column's posts closed by a terminator) and a
// sprite data lump holding the posts' pixels, made from a raw image stored
// column by column with 251 marking transparent pixels.

#include <cstdint>
#include <span>
#include <vector>

namespace gbasprites {

inline constexpr std::uint8_t kTransparent = 251;
inline constexpr std::size_t kSpriteHeaderSize = 8;
inline constexpr std::size_t kPostSize = 4;
inline constexpr std::uint8_t kTerminator = 0xFF;  // four of them close a column
inline constexpr std::int64_t kMaxHeight = 255;     // top row and length are single bytes
inline constexpr std::size_t kMaxLumpSize = 0xFFFF;  // offsets into both lumps are 16-bit

struct SpriteGeometry {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::int64_t xOffset = 0;  // the header keeps the low 16 bits of each
    std::int64_t yOffset = 0;
};

struct SpritePair {
    std::vector<std::uint8_t> spriteLump;
    std::vector<std::uint8_t> dataLump;
};

// The column offset table's entry count: the width rounded up to even.
inline std::size_t tableWidth(std::size_t width) { return width + (width & 1); }

// Expects a width of at least 1, a height of 1 to 255 and at least width x
// height pixels (pixel x, y at x * height + y). Offsets are stored in 16
// bits: a result with either lump above 65,535 bytes does not hold together.
SpritePair encodeSpritePair(const SpriteGeometry& geometry, std::span<const std::uint8_t> pixels);

}  // namespace gbasprites
