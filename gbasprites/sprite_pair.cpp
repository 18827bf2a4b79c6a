/*
 * Encodes a raw image stored column by column: each run of non-transparent pixels becomes a post
 * of top row, length and big-endian data offset, its pixels go to the data lump, and each column's
 * posts end with a terminator post.
 */
#include "gbasprites/sprite_pair.hpp"

#include "common/byte_buffer.hpp"

namespace gbasprites {

using common::ByteOrder;
using common::ByteWriter;

namespace {

std::uint16_t low16(std::int64_t value) { return static_cast<std::uint16_t>(value); }
std::uint16_t low16(std::size_t value) { return static_cast<std::uint16_t>(value); }

}  // namespace

SpritePair encodeSpritePair(const SpriteGeometry& geometry, std::span<const std::uint8_t> pixels) {
    const auto width = static_cast<std::size_t>(geometry.width);
    const auto height = static_cast<std::size_t>(geometry.height);
    // Posts follow the header and the offset table; a width of 3 gives a table of 4 entries, so
    // posts start at 8 + 2 * 4 = 16.
    const std::size_t postsStart = kSpriteHeaderSize + 2 * tableWidth(width);

    ByteWriter posts(ByteOrder::Big);
    std::vector<std::uint8_t> data;
    std::vector<std::size_t> columnEnds;  // offset just past each column's terminator
    columnEnds.reserve(width);
    std::uint8_t lastOpaque = 0;  // what a column before the first opaque pixel trails with

    for (std::size_t x = 0; x < width; ++x) {
        const auto column = pixels.subspan(x * height, height);
        bool leadWritten = false;
        for (std::size_t y = 0; y < height;) {
            if (column[y] == kTransparent) {
                ++y;
                continue;
            }
            // Each column's first opaque pixel is stored once more ahead of its first run; the
            // column 5, 251, 7 gives data 5, 5, 7, then the trailing 7, and posts (0,1,1) and
            // (2,1,2).
            if (!leadWritten) {
                data.push_back(column[y]);
                leadWritten = true;
            }
            const std::size_t top = y;
            const std::size_t dataPos = data.size();
            for (; y < height && column[y] != kTransparent; ++y) data.push_back(column[y]);
            lastOpaque = data.back();
            posts.u8(static_cast<std::uint8_t>(top));
            posts.u8(static_cast<std::uint8_t>(y - top));
            posts.u16(low16(dataPos));
        }
        posts.fill(kPostSize, kTerminator);
        data.push_back(lastOpaque);
        columnEnds.push_back(postsStart + posts.size());
    }

    ByteWriter lump(ByteOrder::Big);
    lump.u16(low16(geometry.width));
    lump.u16(low16(geometry.height));
    lump.u16(low16(geometry.xOffset));
    lump.u16(low16(geometry.yOffset));
    lump.u16(low16(postsStart));
    // Entry k is where column k's posts start: postsStart comes first, then the end of each
    // earlier column; an odd width adds the last column's end.
    for (std::size_t k = 1; k < tableWidth(width); ++k) lump.u16(low16(columnEnds[k - 1]));
    lump.append(posts.bytes());
    return {lump.take(), std::move(data)};
}

}  // namespace gbasprites
