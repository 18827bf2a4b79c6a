#pragma once
// The Atari Jaguar edition's pictures, from expanded lump bytes: PLAYPAL's
// first palette (768 bytes of R, G, B), full-screen pictures (16-byte
// big-endian header, rows), sprite pairs (a header lump of posts and a pixel
// lump), 64 x 64 flats (rows), and wall textures (columns, sized by
// TEXTURE1).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/byte_order.hpp"
#include "toolkit/pictures/picture_types.hpp"

namespace toolkit::pictures::jaguar {

inline constexpr std::size_t kRgbPaletteSize = 768;

// Palette 0 of a PLAYPAL made of 768-byte palettes of R, G, B triples.
Result<Palette> firstRgbPalette(std::span<const std::uint8_t> playpal);

// A full-screen picture's header gives width and height (big-endian, bytes
// 0 and 2); the lump is exactly that header and width x height pixels.
bool isFullScreenPicture(std::span<const std::uint8_t> lump);
Result<IndexedPicture> fullScreenPicture(std::span<const std::uint8_t> lump);

// The header lump and the "." lump after it. Column offsets are read as
// 16-bit, or as 32-bit when only that reading gives well-formed columns.
Result<IndexedPicture> spritePair(std::span<const std::uint8_t> header, std::span<const std::uint8_t> pixels);

Result<IndexedPicture> flat(std::span<const std::uint8_t> lump);

// Pixels column after column; the lump may hold more than width x height.
Result<IndexedPicture> wallTexture(std::span<const std::uint8_t> lump, int width, int height);

struct TextureSize {
    std::string name;  // up to 8 bytes, as stored
    int width = 0;
    int height = 0;
};

// The name, width and height of each texture of a TEXTURE1 in the PC layout
// (count, offsets, 22-byte texture heads) read in `order`; nothing when a
// count or offset does not fit the lump.
std::optional<std::vector<TextureSize>> textureSizes(std::span<const std::uint8_t> texture1, common::ByteOrder order);

}  // namespace toolkit::pictures::jaguar
