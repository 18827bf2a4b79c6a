#pragma once
// An index over a WAD directory's names for deriving the sprite tables: the
// entries that can start a frame, grouped by sprite name, and the first
// entry of each name. It answers exactly what scanning the whole directory
// would, in time independent of the directory's length.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "gbasprites/picture_name.hpp"

namespace gbasprites {

class DirectoryIndex {
public:
    explicit DirectoryIndex(std::span<const Name> names);

    // Directory indices, in ascending order, of the entries whose name
    // starts with `sprite` and can start a frame.
    std::span<const std::size_t> frameStarts(const SpriteName& sprite) const;

    // The first entry whose name equals `name` (a comparison stops at a
    // zero byte); -1 when none does.
    std::int32_t findFirst(const Name& name) const;

private:
    std::unordered_map<std::uint32_t, std::vector<std::size_t>> frameStarts_;
    std::unordered_map<std::uint64_t, std::int32_t> firstByName_;
};

}  // namespace gbasprites
