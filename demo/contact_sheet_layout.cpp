/*
 * Builds a contact sheet image from groups of RGBA pictures. arrange first gives each picture a
 * row, a column and a span of cells, wrapping a group onto a new row when it passes the column
 * limit. contactSheet sizes the sheet from the rows and columns that arrange used, fills the
 * background and paints each cell. It then calls place, which picks a whole-number scale with
 * fitIn, samples each scaled pixel with sample and blends it over a checkerboard. Layout has to
 * come before drawing, because the sheet's size depends on those totals.
 */
#include "contact_sheet_layout.hpp"

#include <algorithm>
#include <array>

namespace demo {

namespace {

using Colour = std::array<int, 3>;

constexpr Colour kSheet = {28, 28, 34};
constexpr Colour kCell = {44, 44, 52};
constexpr Colour kCheckerLight = {104, 104, 112};
constexpr Colour kCheckerDark = {76, 76, 84};

// Blending has already happened, so each pixel is written fully opaque.
void paint(common::RgbaImage& sheet, int x, int y, const Colour& c) {
    std::uint8_t* p = sheet.at(x, y);
    for (std::size_t k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(c[k]);
    p[3] = 255;
}

// The picture's colour under sheet pixel (x, y) of its scaled form, and its
// opacity (0 to 255).
std::array<int, 4> sample(const common::RgbaImage& picture, const Scale& scale, int x, int y) {
    // When enlarging, each sheet pixel maps back to a single source pixel: at up = 3, sheet x 7
    // reads source x 2.
    if (scale.down == 1) {
        const std::uint8_t* p = picture.at(x / scale.up, y / scale.up);
        return {p[0], p[1], p[2], p[3]};
    }
    // Shrinking averages a down-by-down block of source pixels, and the min against the picture's
    // edge keeps the last, partial block in range.
    long sum[3] = {0, 0, 0}, alpha = 0, count = 0;
    for (int sy = y * scale.down; sy < std::min(picture.height, (y + 1) * scale.down); ++sy)
        for (int sx = x * scale.down; sx < std::min(picture.width, (x + 1) * scale.down); ++sx) {
            const std::uint8_t* p = picture.at(sx, sy);
            // Colour is weighted by alpha, so the hidden colour of transparent pixels does not
            // pull the average.
            for (std::size_t k = 0; k < 3; ++k) sum[k] += long{p[k]} * p[3];
            alpha += p[3];
            ++count;
        }
    // A fully transparent block returns zero opacity and skips the division by alpha below.
    if (alpha == 0) return {0, 0, 0, 0};
    // Opacity is averaged over the pixel count of the block: two opaque and two clear pixels give
    // 510 / 4 = 127.
    return {static_cast<int>(sum[0] / alpha), static_cast<int>(sum[1] / alpha), static_cast<int>(sum[2] / alpha),
            static_cast<int>(alpha / count)};
}

// Draws the picture centred in the room whose top left corner is (roomX, roomY).
void place(common::RgbaImage& sheet, const common::RgbaImage& picture, int roomX, int roomY, int roomWidth,
           int roomHeight, const SheetLayout& layout) {
    const Scale scale = fitIn(picture.width, picture.height, roomWidth, roomHeight);
    // A shrunk picture keeps its last, partial blocks of pixels.
    const int width = (picture.width * scale.up + scale.down - 1) / scale.down;
    const int height = (picture.height * scale.up + scale.down - 1) / scale.down;
    // Halves are taken in integers, so an odd leftover pixel ends up on the right or at the
    // bottom.
    const int left = roomX + (roomWidth - width) / 2, top = roomY + (roomHeight - height) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [r, g, b, a] = sample(picture, scale, x, y);
            // The checkerboard is counted from the picture's own corner, not from the sheet's.
            const bool light = (x / layout.checker + y / layout.checker) % 2 == 0;
            const Colour& under = light ? kCheckerLight : kCheckerDark;
            // An over-blend with alpha from 0 to 255: at a = 255 the picture's colour shows, and
            // at a = 0 the checker's colour shows.
            const Colour c = {(r * a + under[0] * (255 - a)) / 255, (g * a + under[1] * (255 - a)) / 255,
                              (b * a + under[2] * (255 - a)) / 255};
            paint(sheet, left + x, top + y, c);
        }
}

struct Slot {
    int row, column, cells;
};

// Where each picture of each group goes, and how many rows and columns that takes.
std::vector<std::vector<Slot>> arrange(const std::vector<std::vector<common::RgbaImage>>& groups, int columns,
                                       int& rows, int& usedColumns) {
    std::vector<std::vector<Slot>> slots;
    rows = 0;
    usedColumns = 0;
    for (const auto& group : groups) {
        auto& placed = slots.emplace_back();
        int column = 0;
        for (const common::RgbaImage& picture : group) {
            // The span is capped at columns, so a wide picture still fits when columns is 1.
            const int cells = std::min(columns, cellsFor(picture.width, picture.height));
            // A picture that would pass the last column moves to the start of the next row.
            if (column + cells > columns) {
                ++rows;
                column = 0;
            }
            placed.push_back({rows, column, cells});
            column += cells;
            usedColumns = std::max(usedColumns, column);
        }
        // The row in progress is closed after each non-empty group, so the next group starts on a
        // fresh row.
        if (!group.empty()) ++rows;
    }
    return slots;
}

}  // namespace

Scale fitIn(int width, int height, int roomWidth, int roomHeight) {
    // A picture with no area gets the default scale of 1 and 1.
    if (width <= 0 || height <= 0) return {};
    // When the picture fits, it takes the largest whole enlargement that fits both sides: 40 x 30
    // in 128 x 128 gives min(3, 4) = 3.
    if (width <= roomWidth && height <= roomHeight) return {std::min(roomWidth / width, roomHeight / height), 1};
    // When it is too large, it takes the smallest shrink, rounded up, that fits both sides: 300 x
    // 100 in 128 x 128 gives max(3, 1) = 3.
    return {1, std::max((width + roomWidth - 1) / roomWidth, (height + roomHeight - 1) / roomHeight)};
}

// For 64 x 40, 128 > 120, so the picture spans 2 cells; for 60 x 40, 120 is not more than 120, so
// it spans 1.
int cellsFor(int width, int height) { return 2 * width > 3 * height ? 2 : 1; }

common::RgbaImage contactSheet(const std::vector<std::vector<common::RgbaImage>>& groups, const SheetLayout& layout) {
    int rows = 0, columns = 0;
    const auto slots = arrange(groups, layout.columns, rows, columns);
    const int step = layout.cell + layout.gap;
    // Each column and row takes a cell plus a gap, and one more gap borders the sheet: 3 columns
    // at the defaults give 4 + 3 * 132 = 400 pixels.
    common::RgbaImage sheet = common::RgbaImage::blank(layout.gap + columns * step, layout.gap + rows * step);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) paint(sheet, x, y, kSheet);

    for (std::size_t g = 0; g < groups.size(); ++g)
        for (std::size_t k = 0; k < groups[g].size(); ++k) {
            const Slot& slot = slots[g][k];
            const int x0 = layout.gap + slot.column * step, y0 = layout.gap + slot.row * step;
            // A two-cell slot also covers the gap between its cells: 2 * 132 - 4 = 260 pixels at
            // the defaults.
            const int width = slot.cells * step - layout.gap;
            for (int y = 0; y < layout.cell; ++y)
                for (int x = 0; x < width; ++x) paint(sheet, x0 + x, y0 + y, kCell);
            place(sheet, groups[g][k], x0, y0, width, layout.cell, layout);
        }
    return sheet;
}

}  // namespace demo
