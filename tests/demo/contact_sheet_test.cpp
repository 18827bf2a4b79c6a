// The contact sheet: whole-factor fitting, the grid's rows, and pixels laid
// over the checkerboard.

#include <gtest/gtest.h>

#include "contact_sheet_layout.hpp"

namespace {

using common::RgbaImage;

RgbaImage filled(int width, int height, std::uint8_t r, std::uint8_t a) {
    RgbaImage image = RgbaImage::blank(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            image.at(x, y)[0] = r;
            image.at(x, y)[3] = a;
        }
    return image;
}

std::array<int, 4> at(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

TEST(ContactSheetTest, PicturesScaleByTheLargestWholeFactorThatFits) {
    struct Case {
        int width, height, roomWidth, up, down;
    } const cases[] = {
        {64, 64, 128, 2, 1}, {48, 60, 128, 2, 1},  {64, 128, 128, 1, 1}, {129, 10, 128, 1, 2},
        {1, 1, 128, 128, 1}, {320, 200, 260, 1, 2}, {256, 32, 260, 1, 1},
    };
    for (const Case& c : cases) {
        const demo::Scale scale = demo::fitIn(c.width, c.height, c.roomWidth, 128);
        EXPECT_EQ(scale.up, c.up) << c.width << " x " << c.height;
        EXPECT_EQ(scale.down, c.down) << c.width << " x " << c.height;
    }
    EXPECT_EQ(demo::cellsFor(320, 200), 2);
    EXPECT_EQ(demo::cellsFor(30, 20), 1);
    EXPECT_EQ(demo::cellsFor(64, 128), 1);
}

TEST(ContactSheetTest, EachGroupStartsARowAndWrapsAfterTheColumns) {
    const demo::SheetLayout layout{4, 1, 2, 2};
    const RgbaImage red = filled(2, 2, 200, 255);
    // Three pictures wrap onto a second row; the next group starts a third,
    // where a wide picture takes both cells and the gap between them.
    const RgbaImage sheet = demo::contactSheet({{red, red, red}, {filled(4, 1, 200, 255)}}, layout);
    ASSERT_EQ(sheet.width, 1 + 2 * 5);
    ASSERT_EQ(sheet.height, 1 + 3 * 5);
    for (const auto& [x, y] : {std::pair{1, 1}, {6, 1}, {1, 6}, {1, 12}, {5, 12}, {8, 12}})
        EXPECT_EQ(at(sheet, x, y)[0], 200) << x << "," << y;
    EXPECT_NE(at(sheet, 6, 6)[0], 200);  // no fourth picture in the first group
    EXPECT_NE(at(sheet, 5, 1)[0], 200);  // the gap between cells
}

TEST(ContactSheetTest, TransparencyShowsTheCheckerboardAndShrinkingAveragesByOpacity) {
    const demo::SheetLayout layout{2, 0, 1, 1};
    const RgbaImage clear = RgbaImage::blank(1, 1);
    const RgbaImage sheet = demo::contactSheet({{clear}}, layout);
    // Doubled to fill the cell: the checkerboard's two greys alternate.
    EXPECT_NE(at(sheet, 0, 0), at(sheet, 1, 0));
    EXPECT_NE(at(sheet, 0, 0), at(sheet, 0, 1));
    EXPECT_EQ(at(sheet, 0, 0), at(sheet, 1, 1));

    // Four pixels, one of them transparent, shrink to one: the opaque
    // colours' mean, three quarters opaque over the checkerboard.
    RgbaImage mixed = RgbaImage::blank(4, 1);
    for (int x = 0; x < 3; ++x) {
        mixed.at(x, 0)[0] = static_cast<std::uint8_t>(100 + 50 * x);
        mixed.at(x, 0)[3] = 255;
    }
    const RgbaImage small = demo::contactSheet({{mixed}}, {1, 0, 1, 1});
    const int under = at(demo::contactSheet({{clear}}, {1, 0, 1, 1}), 0, 0)[0];
    EXPECT_EQ(at(small, 0, 0)[0], (150 * 191 + under * (255 - 191)) / 255);
}

}  // namespace
