#pragma once
// SPRLIST: 8-byte entries, one per sprite; bytes 0-3 are the sprite name and
// bytes 4-7 are never read. A trailing partial entry is ignored.

#include <cstdint>
#include <span>
#include <vector>

#include "gbasprites/picture_name.hpp"

namespace gbasprites {

inline constexpr std::size_t kSpriteListEntrySize = 8;

std::vector<SpriteName> readSpriteList(std::span<const std::uint8_t> file);

}  // namespace gbasprites
