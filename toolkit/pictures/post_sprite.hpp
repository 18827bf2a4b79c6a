#pragma once
// Sprites stored as posts, as the Jaguar and GBA editions keep them: a
// big-endian header (width, height, left, top), a table of column offsets,
// and for each column 4-byte posts (top row, length, big-endian 16-bit
// position of the first pixel in a second lump) until a top row of 0xFF.
// Rows no post covers are transparent.

#include <cstdint>
#include <span>

#include "toolkit/pictures/picture_types.hpp"

namespace toolkit::pictures {

inline constexpr std::size_t kPostSpriteHeaderSize = 8;

// `offsetSize` is the width of one column offset: 2 or 4 bytes. A column
// offset pointing into the header or the table itself is refused, so a
// table read with the wrong width rarely passes.
Result<IndexedPicture> decodePostSprite(std::span<const std::uint8_t> sprite, std::span<const std::uint8_t> pixels,
                                        std::size_t offsetSize);

}  // namespace toolkit::pictures
