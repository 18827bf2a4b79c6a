#pragma once
// Picture lumps of the console WADs written in code, from a picture of
// palette indices: Jaguar sprite pairs and TEXTURE1, Nintendo 64 sprites,
// textures and graphics (rows interleaved as the game stores them), and
// palettes in each edition's colours.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/byte_order.hpp"
#include "support/console_pictures.hpp"

namespace fixture {

struct LumpPair {
    Bytes header;  // the sprite (header) lump
    Bytes pixels;  // the pixel lump after it
};

// Posts over every run of pixels other than `transparent`; column offsets
// of `offsetSize` bytes (2 or 4), all big-endian.
LumpPair jaguarSpritePair(const Picture& picture, std::uint8_t transparent, std::size_t offsetSize = 2);

struct TextureEntry {
    std::string name;
    int width = 0;
    int height = 0;
};
// The PC TEXTURE1 layout (count, offsets, one patch a texture) in `order`.
Bytes texture1(const std::vector<TextureEntry>& textures, common::ByteOrder order);

// 768 bytes a palette of R, G, B.
Bytes rgbPalettes(const std::vector<std::vector<std::array<std::uint8_t, 3>>>& palettes);
// 16-bit colours in `order`, `entries` a palette (missing entries are 0).
Bytes colourPalettes(const std::vector<std::vector<std::uint16_t>>& palettes, std::size_t entries,
                     common::ByteOrder order);

// Nintendo 64 RGBA5551 from 5-bit channels and the alpha bit.
std::uint16_t rgba5551(unsigned r, unsigned g, unsigned b, bool opaque);

// The halves of each 8-byte group exchanged on every odd row of each tile
// of `rowsPerTile` rows (0: one tile), as the Nintendo 64 stores them.
void interleaveRows(Bytes& rows, std::size_t stride, int height, int rowsPerTile);

struct N64Sprite {
    Picture picture;
    bool eightBit = true;
    int rowsPerTile = 0;
    std::vector<std::uint16_t> palette;  // own palette (16 or 256 colours)
    std::optional<int> paletteLumpDistance;  // 8-bit: palette in the lump this many entries before
};
Bytes n64Sprite(const N64Sprite& sprite);
// A PAL... lump: 8 bytes, then 256 big-endian colours.
Bytes n64PaletteLump(const std::vector<std::uint16_t>& colours);

// 4-bit texture of 2^widthShift x 2^heightShift with `palettes` of 16 colours.
Bytes n64Texture(const Picture& picture, int widthShift, int heightShift,
                 const std::vector<std::vector<std::uint16_t>>& palettes);

// A graphic after T_END: 8-bit rows, then `palette` (none when empty).
Bytes n64Graphic(const Picture& picture, const std::vector<std::uint16_t>& palette, bool interleaved = false);

}  // namespace fixture
