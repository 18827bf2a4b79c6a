/*
 * Checks the library pieces behind the picture commands without running the program: decimalWord's
 * reading of number words, PixelGrid's reading of row- or column-ordered bytes with its size
 * checks, the patch size limits, and the bytes encodePatch and encodePatchHead produce. Each patch
 * here is an 8-byte head, one 4-byte offset per column, then per column a post of 0, the height,
 * 0, the pixels, a pad byte and 255. A w x h patch is therefore 8 + w * (h + 9) bytes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "common/tool_error.hpp"
#include "support/wad_builder.hpp"
#include "common/decimal_word.hpp"
#include "toolkit/pc_patch.hpp"

using fixture::Bytes;
using toolkit::PadRule;
using toolkit::PixelGrid;

// Leading blanks and one sign are taken, digits stop at the first non-digit, no digits gives 0 (so
// "0x10" reads as 0), and values out of range clamp to INT_MAX or INT_MIN.
TEST(DecimalWordTest, ReadsLeadingDigitsLikeTheCommandLineDoes) {
    const struct {
        const char* word;
        int value;
    } cases[] = {
        {"12", 12},          {"  -7", -7},   {"\t+3x", 3},         {"3 4", 3},
        {"abc", 0},          {"", 0},        {"-", 0},             {"0x10", 0},
        {"2147483647", INT_MAX},             {"99999999999", INT_MAX},
        {"-2147483648", INT_MIN},            {"-99999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(common::decimalWord(c.word), c.value);
    }
}

TEST(PixelGridTest, ReadsRowsAndColumnsAlikeAndRefusesTooFewPixels) {
    // The same 2 x 3 picture both ways: rows (1,2), (3,0), (5,6) are columns (1,3,5) and (2,0,6).
    const Bytes rows = {1, 2, 3, 0, 5, 6};
    const Bytes columns = {1, 3, 5, 2, 0, 6};
    const auto byRows = PixelGrid::rows(rows, 2, 3);
    const auto byColumns = PixelGrid::columns(columns, 2, 3);
    ASSERT_TRUE(byRows && byColumns);
    EXPECT_EQ(byRows->columnOrder(), columns);
    EXPECT_EQ(byColumns->columnOrder(), columns);
    EXPECT_EQ(byRows->withZeroAs(251).columnOrder(), (Bytes{1, 3, 5, 2, 251, 6}));
    // The patch does not depend on which order the grid was read in.
    EXPECT_EQ(toolkit::encodePatch(*byRows, PadRule::LastPixel), toolkit::encodePatch(*byColumns, PadRule::LastPixel));

    // 7 x 1 and 2 x 4 need more than the 6 bytes given, negative sizes are refused, INT_MAX
    // squared must not wrap to a small count, and 0 x 5 needs no bytes at all.
    EXPECT_FALSE(PixelGrid::rows(rows, 7, 1));
    EXPECT_FALSE(PixelGrid::columns(rows, 2, 4));
    EXPECT_FALSE(PixelGrid::rows(rows, -1, -6));
    EXPECT_FALSE(PixelGrid::rows(rows, INT_MAX, INT_MAX));
    EXPECT_TRUE(PixelGrid::rows({}, 0, 5));
}

TEST(PcPatchTest, SizeLimitsOfOnePostPerColumn) {
    EXPECT_NO_THROW(toolkit::checkPatchSize(32767, 255));
    EXPECT_NO_THROW(toolkit::checkPatchSize(0, 0));
    for (const auto& [width, height] : {std::pair{1, 256}, std::pair{32768, 1}, std::pair{-1, 1}, std::pair{1, -1}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        EXPECT_THROW(toolkit::checkPatchSize(width, height), common::ToolError);
    }
    // A picture 0 wide is the header alone; 0 high, posts without pixels.
    EXPECT_EQ(toolkit::encodePatch(*PixelGrid::rows({}, 0, 3), PadRule::LastPixel), (Bytes{0, 0, 3, 0, 0, 0, 0, 0}));
    // 1 x 0 gives one offset, 12, then a post of 0, 0, 0, the pad and 255; under the area rule the
    // pad is the low byte of 1 * 0, which is 0.
    EXPECT_EQ(toolkit::encodePatch(*PixelGrid::rows({}, 1, 0), PadRule::AreaLowByte),
              (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 255}));
}

TEST(PcPatchTest, HeadCarriesSignedOffsetsAndTheTableOnly) {
    // Each field is little-endian 16-bit two's complement, so -3 is FD FF and 32767 is FF 7F; with
    // an empty list the head is its 8 bytes alone.
    EXPECT_EQ(toolkit::encodePatchHead(2, -3, {-2, 32767}),
              (Bytes{2, 0, 0xFD, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 16, 0, 0, 0, 18, 0, 0, 0}));
    EXPECT_EQ(toolkit::encodePatchHead(-1, 4, {}).size(), 8u);
}
