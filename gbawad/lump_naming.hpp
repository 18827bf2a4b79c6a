#pragma once
// The directory name a lump file gets in the IWAD.

#include <string_view>

#include "common/wad_format.hpp"

namespace braskolt {

// The name derived from the path (base name up to its first '.', upper-cased,
// at most 8 characters); inside the sprite section a path holding
// "_data.lmp" (exact case) gives the first four bytes of that name followed
// by DATA, so all frames of one sprite share their data lump's name.
common::wad::Name lumpName(std::string_view path, bool inSpriteSection);

}  // namespace braskolt
