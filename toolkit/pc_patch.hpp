#pragma once
// The PC patch every picture conversion writes: an 8-byte header, a column
// offset table, and one full-height post per column. The conversions differ
// only in where their pixels come from and in the pad byte after each post.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace toolkit {

// The pixels of a picture as a file stores them, row after row or column
// after column. Pixel (x, y) is read in place; nothing is copied.
class PixelGrid {
public:
    // Nothing when `bytes` holds fewer than width x height pixels, or a size
    // is negative.
    static std::optional<PixelGrid> rows(std::span<const std::uint8_t> bytes, int width, int height);
    static std::optional<PixelGrid> columns(std::span<const std::uint8_t> bytes, int width, int height);

    // The same pixels with every 0 read as `value`.
    PixelGrid withZeroAs(std::uint8_t value) const;

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t at(int x, int y) const;
    // The pixels column after column (the texture lump layout).
    std::vector<std::uint8_t> columnOrder() const;

private:
    PixelGrid(std::span<const std::uint8_t> bytes, int width, int height, std::size_t columnStep, std::size_t rowStep)
        : bytes_(bytes), width_(width), height_(height), columnStep_(columnStep), rowStep_(rowStep) {}

    std::span<const std::uint8_t> bytes_;
    int width_, height_;
    std::size_t columnStep_, rowStep_;
    std::optional<std::uint8_t> zeroAs_;
};

// The byte written after a post's pixels.
enum class PadRule {
    LastPixel,    // the column's last pixel again
    AreaLowByte,  // the low byte of width x height, the same for every column
};

struct PatchOffsets {
    std::int16_t left = 0;
    std::int16_t top = 0;
};

inline constexpr int kMaxPostLength = 255;     // a post's length is one byte
inline constexpr int kMaxPatchWidth = 32767;   // the header's width is an int16

// Throws ToolError when a picture of this size cannot be written with one
// post per column.
void checkPatchSize(int width, int height);

// The header and the column offset table, no posts (the table still points
// where the posts would stand).
std::vector<std::uint8_t> encodePatchHead(std::int16_t width, std::int16_t height, PatchOffsets offsets);

// The whole patch. Throws ToolError when the grid's size cannot be written.
std::vector<std::uint8_t> encodePatch(const PixelGrid& pixels, PadRule pad, PatchOffsets offsets = {});

}  // namespace toolkit
