#pragma once
// A contact sheet: pictures laid out in a grid of equal square cells (a wide
// picture spans two side by side), each scaled by a whole factor (up or
// down) to fit and centred, its transparent pixels over a checkerboard, a
// thin gap between cells.

#include <vector>

#include "common/png_image.hpp"

namespace demo {

struct SheetLayout {
    int cell = 128;     // a cell's side, in sheet pixels
    int gap = 4;        // between cells and round the sheet
    int columns = 12;   // at most this many cells a row
    int checker = 8;    // a checkerboard square's side
};

// Whole-factor scaling: a picture is shown `up` times larger or `down`
// times smaller (one of them is 1), the largest that fits the room.
struct Scale {
    int up = 1;
    int down = 1;
};
Scale fitIn(int width, int height, int roomWidth, int roomHeight);

// How many cells a picture spans: 2 when it is more than half as wide
// again as it is high, else 1.
int cellsFor(int width, int height);

// Each group starts a row of its own and wraps onto more rows when its
// cells pass `columns`. Shrunk pixels are averaged (weighted by their
// opacity) before they are laid over the checkerboard.
common::RgbaImage contactSheet(const std::vector<std::vector<common::RgbaImage>>& groups, const SheetLayout& layout);

}  // namespace demo
