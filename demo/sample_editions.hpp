#pragma once
// Each edition's sample file, byte for byte: the level of sample_level.hpp
// and the pictures of sample_art.hpp in the edition's own layouts.

#include <cstddef>

#include "support/wad_builder.hpp"

namespace demo {

inline constexpr std::size_t kJaguarWadOffset = 262144;
inline constexpr std::size_t kJaguarImageSize = 4 << 20;
inline constexpr std::size_t kGbaWadOffset = 606908;
inline constexpr std::size_t kGbaImageSize = 8 << 20;
// The USA 1.0 cartridge's IWAD: where it lies and its whole length.
inline constexpr std::size_t kN64WadOffset = 0x63D10;
inline constexpr std::size_t kN64WadLength = 6101168;

// Jaguar cartridge image: big-endian WAD with PLAYPAL (14 palettes of R, G,
// B), TEXTURE1, a full-screen TITLE, MAP01, sprite pairs (header lump and
// "." pixel lump), flats and wall textures (pixels column after column).
fixture::Bytes jaguarCartridge();

// GBA ROM image: big-endian WAD with PLAYPAL, MAP01, sprite pairs as
// `sprbuild -i` makes them (sprite lump, then NAMEDATA) and wall textures.
fixture::Bytes gbaRom();

// PlayStation WAD: MAP01 first, PLAYPAL (20 palettes of 15-bit colours),
// STATUS, and sprites, wall textures and flats with the 8-byte header.
fixture::Bytes playStationWad();

// Nintendo 64 IWAD of exactly kN64WadLength bytes, its directory last:
// sprites (8-bit with palette lumps, one 4-bit with its own colours) and
// the TITLE graphic stored with LZSS; 4-bit wall textures and MAP01 (a WAD
// of its own) stored with the second codec; a plain lump that makes up the
// length.
fixture::Bytes nintendo64Iwad();

// An 8 MiB USA 1.0 cartridge image in the cartridge's own (z64) order, the
// IWAD at kN64WadOffset.
fixture::Bytes nintendo64Rom();

// The Nintendo 64 sprite TROOA1 as the IWAD stores it, expanded.
fixture::Bytes nintendo64Sprite();

}  // namespace demo
