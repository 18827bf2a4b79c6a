/*
 * Builds console-format lumps as byte vectors for tests. Sprite, texture and graphic pixels go in
 * as Jaguar-style posts or as packed rows. The N64 builders pack rows with packedRows, optionally
 * swap halves of alternate rows with interleaveRows, then prefix a 16-bit header. Palettes are
 * written by appendColours, either inline or as separate lumps. All N64 and Jaguar output is
 * big-endian; texture1 and colourPalettes take the byte order as an argument.
 */
#include "support/console_picture_lumps.hpp"

#include <algorithm>

#include "common/byte_buffer.hpp"

namespace fixture {

namespace {

using common::ByteOrder;
using common::ByteWriter;

// For example, roundUp(10, 16) = 16.
std::size_t roundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

void padTo8(Bytes& bytes, std::size_t from) {
    // Counts only the bytes after `from`, zero-filling them up to a multiple of 8.
    bytes.resize(from + roundUp(bytes.size() - from, 8), 0);
}

void appendColours(ByteWriter& out, const std::vector<std::uint16_t>& colours, std::size_t entries) {
    // Writes exactly `entries` colours: missing ones are 0 and extra ones are dropped.
    for (std::size_t i = 0; i < entries; ++i) out.u16(i < colours.size() ? colours[i] : 0);
}

}  // namespace

LumpPair jaguarSpritePair(const Picture& picture, std::uint8_t transparent, std::size_t offsetSize) {
    ByteWriter posts(ByteOrder::Big);
    Bytes pixels;
    std::vector<std::size_t> columnStarts;
    // An 8-byte head, then one column offset of offsetSize bytes per column. Width 2 with 2-byte
    // offsets puts the posts at 12.
    const std::size_t postsStart = 8 + offsetSize * static_cast<std::size_t>(picture.width);
    for (int x = 0; x < picture.width; ++x) {
        // Column offsets are absolute positions within the first lump, not relative to the posts.
        columnStarts.push_back(postsStart + posts.size());
        for (int y = 0; y < picture.height;) {
            if (picture.at(x, y) == transparent) {
                ++y;
                continue;
            }
            const int top = y;
            const std::size_t data = pixels.size();
            for (; y < picture.height && picture.at(x, y) != transparent; ++y) pixels.push_back(picture.at(x, y));
            // A post is top and length as one byte each, then a 16-bit offset into the pixel lump.
            // Runs over 255 rows or pixel data past 65535 bytes are truncated.
            posts.u8(static_cast<std::uint8_t>(top));
            posts.u8(static_cast<std::uint8_t>(y - top));
            posts.u16(static_cast<std::uint16_t>(data));
        }
        // Four 0xFF bytes end every column, including an empty one.
        posts.fill(4, 0xFF);
    }
    ByteWriter header(ByteOrder::Big);
    header.u16(static_cast<std::uint16_t>(picture.width));
    header.u16(static_cast<std::uint16_t>(picture.height));
    header.u16(static_cast<std::uint16_t>(picture.left));
    header.u16(static_cast<std::uint16_t>(picture.top));
    for (std::size_t start : columnStarts) {
        // Any offsetSize other than 2 writes 32-bit offsets.
        if (offsetSize == 2) header.u16(static_cast<std::uint16_t>(start));
        else header.u32(static_cast<std::uint32_t>(start));
    }
    header.append(posts.bytes());
    // The pair is the header-and-posts lump followed by the raw pixel lump.
    return {header.take(), pixels};
}

Bytes texture1(const std::vector<TextureEntry>& textures, ByteOrder order) {
    // Each texture is 32 bytes: name 8, masked 4, width 2, height 2, column directory 4, patch
    // count 2 and one 10-byte patch.
    constexpr std::size_t kTextureSize = 22 + 10;  // the head and one patch
    ByteWriter out(order);
    out.u32(static_cast<std::uint32_t>(textures.size()));
    for (std::size_t k = 0; k < textures.size(); ++k)
        out.u32(static_cast<std::uint32_t>(4 + 4 * textures.size() + k * kTextureSize));
    for (const TextureEntry& texture : textures) {
        Bytes name(8, 0);
        // Names are cut at 8 bytes and zero-padded.
        std::copy_n(texture.name.begin(), std::min<std::size_t>(8, texture.name.size()), name.begin());
        out.append(name);
        out.u32(0);  // masked
        out.u16(static_cast<std::uint16_t>(texture.width));
        out.u16(static_cast<std::uint16_t>(texture.height));
        out.u32(0);  // column directory
        out.u16(1);  // one patch: origin, patch number, step, colour map
        out.fill(10, 0);
    }
    return out.take();
}

Bytes rgbPalettes(const std::vector<std::vector<std::array<std::uint8_t, 3>>>& palettes) {
    Bytes bytes;
    for (const auto& palette : palettes) {
        // Each palette is always 256 triples (768 bytes): missing entries are black and extra ones
        // are dropped.
        for (std::size_t i = 0; i < 256; ++i) {
            const std::array<std::uint8_t, 3> colour = i < palette.size() ? palette[i] : std::array<std::uint8_t, 3>{};
            bytes.insert(bytes.end(), colour.begin(), colour.end());
        }
    }
    return bytes;
}

Bytes colourPalettes(const std::vector<std::vector<std::uint16_t>>& palettes, std::size_t entries, ByteOrder order) {
    ByteWriter out(order);
    for (const auto& palette : palettes) appendColours(out, palette, entries);
    return out.take();
}

std::uint16_t rgba5551(unsigned r, unsigned g, unsigned b, bool opaque) {
    // Components are not masked, so each must be 0 to 31 to stay in its five bits. rgba5551(31, 0,
    // 0, true) = 0xF801.
    return static_cast<std::uint16_t>((r << 11) | (g << 6) | (b << 1) | (opaque ? 1u : 0u));
}

void interleaveRows(Bytes& rows, std::size_t stride, int height, int rowsPerTile) {
    for (int y = 0; y < height; ++y) {
        // With rowsPerTile at 0, rows are counted from the top of the image; otherwise they are
        // counted within their tile. Only odd rows are changed.
        const int inTile = rowsPerTile > 0 ? y % rowsPerTile : y;
        if (inTile % 2 == 0) continue;
        auto row = rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride);
        // Swaps the 4-byte halves of each 8-byte group, so bytes 0..7 become 4 5 6 7 0 1 2 3. A
        // trailing group shorter than 8 bytes is left as is.
        for (std::size_t group = 0; group + 8 <= stride; group += 8)
            std::swap_ranges(row + static_cast<std::ptrdiff_t>(group), row + static_cast<std::ptrdiff_t>(group + 4),
                             row + static_cast<std::ptrdiff_t>(group + 4));
    }
}

namespace {

// Rows of `stride` bytes: one byte a pixel, or two pixels a byte (left one
// in the high nibble).
Bytes packedRows(const Picture& picture, std::size_t stride, bool nibbles) {
    Bytes rows(stride * static_cast<std::size_t>(picture.height), 0);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t& byte = rows[static_cast<std::size_t>(y) * stride +
                                      (nibbles ? static_cast<std::size_t>(x) / 2 : static_cast<std::size_t>(x))];
            if (!nibbles) byte = picture.at(x, y);
            else byte = static_cast<std::uint8_t>(byte | (x % 2 == 0 ? picture.at(x, y) << 4 : picture.at(x, y) & 0x0F));
        }
    return rows;
}

}  // namespace

Bytes n64Sprite(const N64Sprite& sprite) {
    const Picture& picture = sprite.picture;
    const std::size_t width = static_cast<std::size_t>(picture.width);
    // Strides are multiples of 8 bytes. Width 10 gives 16 for 8-bit pixels, or roundUp(10, 16) / 2
    // = 8 for 4-bit pixels.
    const std::size_t stride = sprite.eightBit ? roundUp(width, 8) : roundUp(width, 16) / 2;
    Bytes rows = packedRows(picture, stride, !sprite.eightBit);
    interleaveRows(rows, stride, picture.height, sprite.rowsPerTile);

    // With a palette lump distance d, the field is the odd value 2 * d + 1 (3 gives 7). Otherwise
    // it is the pixel byte count, after which the inline palette follows.
    const std::uint16_t paletteField = sprite.paletteLumpDistance
                                           ? static_cast<std::uint16_t>(2 * *sprite.paletteLumpDistance + 1)
                                           : static_cast<std::uint16_t>(rows.size());
    ByteWriter out(ByteOrder::Big);
    out.u16(1);
    // 0xFFFF marks 8-bit pixels; 0 marks 4-bit pixels.
    out.u16(sprite.eightBit ? 0xFFFF : 0);
    out.u16(paletteField);
    out.u16(static_cast<std::uint16_t>(picture.left));
    out.u16(static_cast<std::uint16_t>(picture.top));
    out.u16(static_cast<std::uint16_t>(picture.width));
    out.u16(static_cast<std::uint16_t>(picture.height));
    out.u16(static_cast<std::uint16_t>(sprite.rowsPerTile));
    out.append(rows);
    // An inline palette of 256 or 16 colours is written only when no palette lump is referenced.
    if (!sprite.paletteLumpDistance) appendColours(out, sprite.palette, sprite.eightBit ? 256 : 16);
    return out.take();
}

Bytes n64PaletteLump(const std::vector<std::uint16_t>& colours) {
    ByteWriter out(ByteOrder::Big);
    // Eight 0x5A bytes precede the 256 colours, giving 520 bytes.
    out.fill(8, 0x5A);
    appendColours(out, colours, 256);
    return out.take();
}

Bytes n64Texture(const Picture& picture, int widthShift, int heightShift,
                 const std::vector<std::vector<std::uint16_t>>& palettes) {
    // Two pixels a byte, unpadded, so interleaveRows leaves any bytes past the last full 8-byte
    // group of a row untouched.
    const std::size_t stride = (static_cast<std::size_t>(picture.width) + 1) / 2;
    Bytes rows = packedRows(picture, stride, true);
    interleaveRows(rows, stride, picture.height, 0);
    ByteWriter out(ByteOrder::Big);
    out.u16(7);  // id
    out.u16(static_cast<std::uint16_t>(palettes.size()));
    out.u16(static_cast<std::uint16_t>(widthShift));
    out.u16(static_cast<std::uint16_t>(heightShift));
    Bytes bytes = out.take();
    bytes.insert(bytes.end(), rows.begin(), rows.end());
    // Pads the pixel data after the 8-byte header to a multiple of 8 before the palettes.
    padTo8(bytes, 8);
    // Sixteen colours for each palette, counted in the header.
    const Bytes colours = colourPalettes(palettes, 16, ByteOrder::Big);
    bytes.insert(bytes.end(), colours.begin(), colours.end());
    return bytes;
}

Bytes n64Graphic(const Picture& picture, const std::vector<std::uint16_t>& palette, bool interleaved) {
    // One byte a pixel, and the stride is the width itself.
    Bytes rows = packedRows(picture, static_cast<std::size_t>(picture.width), false);
    if (interleaved) interleaveRows(rows, static_cast<std::size_t>(picture.width), picture.height, 0);
    ByteWriter out(ByteOrder::Big);
    out.u16(0);  // flag
    // 1 when a palette follows the pixels, 0 otherwise.
    out.u16(palette.empty() ? 0 : 1);
    out.u16(static_cast<std::uint16_t>(picture.width));
    out.u16(static_cast<std::uint16_t>(picture.height));
    Bytes bytes = out.take();
    bytes.insert(bytes.end(), rows.begin(), rows.end());
    padTo8(bytes, 8);
    if (!palette.empty()) {
        // The single palette is written as 256 colours.
        const Bytes colours = colourPalettes({palette}, 256, ByteOrder::Big);
        bytes.insert(bytes.end(), colours.begin(), colours.end());
    }
    return bytes;
}

}  // namespace fixture
