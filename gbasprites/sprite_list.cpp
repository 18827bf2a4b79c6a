/*
 * Reads one sprite name from the first four bytes of each whole 8-byte entry; a 20-byte file gives
 * two names.
 */
#include "gbasprites/sprite_list.hpp"

#include <algorithm>

namespace gbasprites {

std::vector<SpriteName> readSpriteList(std::span<const std::uint8_t> file) {
    std::vector<SpriteName> list(file.size() / kSpriteListEntrySize);
    for (std::size_t i = 0; i < list.size(); ++i)
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(i * kSpriteListEntrySize), list[i].size(), list[i].begin());
    return list;
}

}  // namespace gbasprites
