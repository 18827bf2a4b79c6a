/*
 * Checks the sprite-pair encoder against hand-built bytes and against a decoder. encodeSpritePair
 * takes a geometry (width, height and two signed offsets) and pixels stored column by column. It
 * returns a sprite lump holding a header, a column offset table and posts, plus a data lump of
 * pixel bytes that the posts point into. The first test fixes the exact bytes for small images.
 * The second round-trips random images through sprites_test::decodeSpritePair and checks how the
 * lump ends.
 */
#include <gtest/gtest.h>

#include <random>

#include "gbasprites/sprite_pair.hpp"
#include "picture_decoding.hpp"

using fixture::Bytes;
using gbasprites::encodeSpritePair;
using gbasprites::SpriteGeometry;

namespace {
// Pixel value the encoder leaves out of posts; the random test draws opaque pixels from 0 to 250,
// so they never equal it.
constexpr std::uint8_t T = 251;  // transparent
}

TEST(SpritePairTest, EncodesColumnsPostsAndOffsetTablesByteForByte) {
    // Per these cases the sprite lump holds four big-endian 16-bit header fields, then
    // width-rounded-up-to-even 16-bit column offsets, then per column posts of (top row, length,
    // 16-bit data offset) closed by FF FF FF FF. In the data lump each column's opaque pixels are
    // framed by a copy of its first and last one: the 1x8 case gives 7,7,7 with the post pointing
    // at offset 1. A column with no opaque pixel gives one byte repeating the last opaque pixel so
    // far, or 0 if there is none.
    const struct {
        const char* what;
        SpriteGeometry geometry;
        Bytes pixels;
        Bytes lump;
        Bytes data;
    } cases[] = {
        {"one opaque pixel at row 5 of a 1x8 image",
         {1, 8, 0, 0},
         {T, T, T, T, T, 7, T, T},
         {0, 1, 0, 8, 0, 0, 0, 0, /*table*/ 0, 12, 0, 20, /*post*/ 5, 1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF},
         {7, 7, 7}},
        {"even width: two posts, then a fully transparent column ending the lump",
         {2, 4, 3, -2},
         {1, T, 2, 3, /*column 1*/ T, T, T, T},
         {0, 2, 0, 4, 0, 3, 0xFF, 0xFE, /*table*/ 0, 12, 0, 24,
          /*column 0*/ 0, 1, 0, 1, 2, 2, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF, /*column 1*/ 0xFF, 0xFF, 0xFF, 0xFF},
         {1, 1, 2, 3, 3, /*column 1 trails with the last opaque pixel*/ 3}},
        {"odd width: an empty first column trails with 0, pixel 0 is opaque, last entry is the lump's end",
         {3, 2, 0, 0},
         {T, T, /*column 1*/ 0, 0, /*column 2*/ T, 9},
         {0, 3, 0, 2, 0, 0, 0, 0, /*table*/ 0, 16, 0, 20, 0, 28, 0, 36, /*column 0*/ 0xFF, 0xFF, 0xFF, 0xFF,
          /*column 1*/ 0, 2, 0, 2, 0xFF, 0xFF, 0xFF, 0xFF, /*column 2*/ 1, 1, 0, 6, 0xFF, 0xFF, 0xFF, 0xFF},
         {0, /*column 1*/ 0, 0, 0, 0, /*column 2*/ 9, 9, 9}},
        {"header fields keep their low 16 bits",
         {1, 1, 70000, -32769},
         {T},
         {0, 1, 0, 1, 0x11, 0x70, 0x7F, 0xFF, 0, 12, 0, 16, 0xFF, 0xFF, 0xFF, 0xFF},
         {0}},
        {"a post running to the bottom row, another starting at the top of the next column",
         {2, 3, 0, 0},
         {T, 4, 5, /*column 1*/ 6, T, T},
         {0, 2, 0, 3, 0, 0, 0, 0, 0, 12, 0, 20, 1, 2, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0, 1, 0, 5, 0xFF, 0xFF, 0xFF,
          0xFF},
         {4, 4, 5, 5, /*column 1*/ 6, 6, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In the header case 70000 is 0x11170, so its low 16 bits are 0x11 0x70, and -32769 wraps
        // to 0x7FFF.
        const auto pair = encodeSpritePair(c.geometry, c.pixels);
        EXPECT_EQ(pair.spriteLump, c.lump);
        EXPECT_EQ(pair.dataLump, c.data);
    }
}

TEST(SpritePairTest, DecodingGivesBackTheOpaquePixelsOfAnyImage) {
    std::mt19937 random(6);
    for (int round = 0; round < 300; ++round) {
        // Widths from 1 to 40 cover both parities of the table; heights run from 1 to 255.
        const int width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 255);
        const auto transparentShare = random() % 5;  // from none to most of the pixels
        Bytes pixels(static_cast<std::size_t>(width * height));
        // A pixel is transparent when random()%4 falls below the share, so share 0 makes none
        // transparent and share 4 makes every pixel transparent, which yields wholly empty
        // columns.
        for (auto& p : pixels) p = (random() % 4 < transparentShare) ? T : static_cast<std::uint8_t>(random() % 251);
        SCOPED_TRACE(::testing::Message() << width << "x" << height << " round " << round);

        const auto pair = encodeSpritePair({width, height, -5, 300}, pixels);
        const auto decoded = sprites_test::decodeSpritePair(pair.spriteLump, pair.dataLump);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, (sprites_test::RawPicture{width, height, -5, 300, pixels}));

        // The table's last entry for an odd width, and the last terminator
        // for an even one, close the lump.
        const std::size_t tableWidth = static_cast<std::size_t>(width + width % 2);
        if (width % 2) {
            // The table starts at byte 8, so its last 2-byte entry sits at 8 + 2*(tableWidth-1).
            // For width 3, tableWidth is 4 and the entry is at byte 14, which in the hand-built
            // case reads 36, the lump's size.
            const std::size_t last = 6 + 2 * tableWidth;
            EXPECT_EQ(static_cast<std::size_t>(pair.spriteLump[last] << 8 | pair.spriteLump[last + 1]), pair.spriteLump.size());
        }
        EXPECT_EQ(Bytes(pair.spriteLump.end() - 4, pair.spriteLump.end()), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    }
}
