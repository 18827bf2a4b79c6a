#pragma once
// Reading pictures back into raw column-major images (251 = transparent):
// the GBA sprite pair, and the PC patch that freedoom's sprites come as.

#include <cstdint>
#include <optional>
#include <string>

#include "support/wad_builder.hpp"

namespace sprites_test {

struct RawPicture {
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    fixture::Bytes pixels;  // pixel x, y at x * height + y

    bool operator==(const RawPicture&) const = default;
};

// Follows the column offset table and the posts into the data lump; fails
// on anything that points outside either lump.
std::optional<RawPicture> decodeSpritePair(const fixture::Bytes& spriteLump, const fixture::Bytes& dataLump);

std::optional<RawPicture> decodePcPatch(const fixture::Bytes& patch);

}  // namespace sprites_test
