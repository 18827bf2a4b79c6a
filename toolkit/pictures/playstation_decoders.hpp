#pragma once
// The PlayStation edition's pictures, from expanded lump bytes: PLAYPAL's
// 512-byte palettes of 16-bit little-endian colours, and pictures with an
// 8-byte little-endian header (left, top, width, height) and rows of pixels.

#include <cstdint>
#include <span>
#include <string_view>

#include "toolkit/pictures/picture_types.hpp"

namespace toolkit::pictures::playstation {

inline constexpr std::size_t kPaletteSize = 512;

// Palette `number` of PLAYPAL; with `clearIndexZero` its colour 0 is
// transparent (as in sprites).
Result<Palette> palette(std::span<const std::uint8_t> playpal, int number, bool clearIndexZero);

// The palette a picture is shown with, by its lump name.
int paletteNumberOf(std::string_view name);

// True when the lump is a header and exactly its pixels, or at most 3 bytes
// more (padding to a multiple of 4).
bool isPicture(std::span<const std::uint8_t> lump);
// The header and at least width x height pixels; more bytes are not read.
Result<IndexedPicture> picture(std::span<const std::uint8_t> lump);

}  // namespace toolkit::pictures::playstation
