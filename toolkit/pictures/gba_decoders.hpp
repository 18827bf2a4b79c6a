#pragma once
// The GBA edition's pictures: sprite pairs (a sprite lump of posts and the
// data lump after it), coloured by the GBA PLAYPAL. No description of that
// PLAYPAL is known, so it is read by its size: a multiple of 768 bytes as
// palettes of R, G, B triples (like the Jaguar edition it is built from),
// else a multiple of 512 as palettes of 15-bit little-endian colours (red in
// bits 0-4, green 5-9, blue 10-14).

#include <cstdint>
#include <span>

#include "toolkit/pictures/picture_types.hpp"

namespace toolkit::pictures::gba {

enum class PlaypalReading { RgbTriples, Colours15Bit };

struct GbaPalette {
    Palette colours;  // palette 0
    PlaypalReading reading = PlaypalReading::RgbTriples;
};

Result<GbaPalette> firstPalette(std::span<const std::uint8_t> playpal);

Result<IndexedPicture> spritePair(std::span<const std::uint8_t> spriteLump, std::span<const std::uint8_t> dataLump);

}  // namespace toolkit::pictures::gba
