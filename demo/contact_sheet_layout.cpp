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

void paint(common::RgbaImage& sheet, int x, int y, const Colour& c) {
    std::uint8_t* p = sheet.at(x, y);
    for (std::size_t k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(c[k]);
    p[3] = 255;
}

// The picture's colour under sheet pixel (x, y) of its scaled form, and its
// opacity (0 to 255).
std::array<int, 4> sample(const common::RgbaImage& picture, const Scale& scale, int x, int y) {
    if (scale.down == 1) {
        const std::uint8_t* p = picture.at(x / scale.up, y / scale.up);
        return {p[0], p[1], p[2], p[3]};
    }
    long sum[3] = {0, 0, 0}, alpha = 0, count = 0;
    for (int sy = y * scale.down; sy < std::min(picture.height, (y + 1) * scale.down); ++sy)
        for (int sx = x * scale.down; sx < std::min(picture.width, (x + 1) * scale.down); ++sx) {
            const std::uint8_t* p = picture.at(sx, sy);
            for (std::size_t k = 0; k < 3; ++k) sum[k] += long{p[k]} * p[3];
            alpha += p[3];
            ++count;
        }
    if (alpha == 0) return {0, 0, 0, 0};
    return {static_cast<int>(sum[0] / alpha), static_cast<int>(sum[1] / alpha), static_cast<int>(sum[2] / alpha),
            static_cast<int>(alpha / count)};
}

void place(common::RgbaImage& sheet, const common::RgbaImage& picture, int cellX, int cellY, const SheetLayout& layout) {
    const Scale scale = fitInCell(picture.width, picture.height, layout.cell);
    // A shrunk picture keeps its last, partial blocks of pixels.
    const int width = (picture.width * scale.up + scale.down - 1) / scale.down;
    const int height = (picture.height * scale.up + scale.down - 1) / scale.down;
    const int left = cellX + (layout.cell - width) / 2, top = cellY + (layout.cell - height) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const auto [r, g, b, a] = sample(picture, scale, x, y);
            const bool light = (x / layout.checker + y / layout.checker) % 2 == 0;
            const Colour& under = light ? kCheckerLight : kCheckerDark;
            const Colour c = {(r * a + under[0] * (255 - a)) / 255, (g * a + under[1] * (255 - a)) / 255,
                              (b * a + under[2] * (255 - a)) / 255};
            paint(sheet, left + x, top + y, c);
        }
}

}  // namespace

Scale fitInCell(int width, int height, int cell) {
    const int longest = std::max(width, height);
    if (longest <= 0) return {};
    if (longest <= cell) return {cell / longest, 1};
    return {1, (longest + cell - 1) / cell};
}

common::RgbaImage contactSheet(const std::vector<std::vector<common::RgbaImage>>& groups, const SheetLayout& layout) {
    int columns = 0, rows = 0;
    for (const auto& group : groups) {
        if (group.empty()) continue;
        const int count = static_cast<int>(group.size());
        columns = std::max(columns, std::min(count, layout.columns));
        rows += (count + layout.columns - 1) / layout.columns;
    }
    const int step = layout.cell + layout.gap;
    common::RgbaImage sheet = common::RgbaImage::blank(layout.gap + columns * step, layout.gap + rows * step);
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x) paint(sheet, x, y, kSheet);

    int row = 0;
    for (const auto& group : groups) {
        for (std::size_t k = 0; k < group.size(); ++k) {
            const int column = static_cast<int>(k) % layout.columns;
            if (k > 0 && column == 0) ++row;
            const int cellX = layout.gap + column * step, cellY = layout.gap + row * step;
            for (int y = 0; y < layout.cell; ++y)
                for (int x = 0; x < layout.cell; ++x) paint(sheet, cellX + x, cellY + y, kCell);
            place(sheet, group[k], cellX, cellY, layout);
        }
        if (!group.empty()) ++row;
    }
    return sheet;
}

}  // namespace demo
