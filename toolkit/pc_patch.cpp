/*
 * Writes PC patches from console picture pixels. PixelGrid views a caller's byte span row by row
 * or column by column through two strides, without copying it, and can read every 0 pixel as a
 * chosen value. encodePatch checks the size with checkPatchSize, takes the header and column
 * offset table from encodePatchHead, then writes one full-height post per column with the chosen
 * pad byte. The offset table is computed rather than taken from written positions, so it matches
 * the posts only because each post is exactly height + 5 bytes.
 */
#include "toolkit/pc_patch.hpp"

#include "common/byte_buffer.hpp"
#include "common/text_format.hpp"
#include "common/tool_error.hpp"
#include "toolkit/messages.hpp"

namespace toolkit {

namespace {
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kPostOverhead = 5;  // top delta, length, pad, pad, end of column
constexpr std::uint8_t kEndOfColumn = 255;

bool holds(std::span<const std::uint8_t> bytes, int width, int height) {
    // Negative sizes are rejected before the casts to unsigned, where they would become huge
    // counts.
    if (width < 0 || height < 0) return false;
    // Both are at most INT_MAX, so the product fits in 64 bits.
    const std::uint64_t needed = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    // The span may hold more than the picture; the extra bytes are never read.
    return needed <= bytes.size();
}

// Column x's entry: where its post starts, counted from the patch's first byte.
std::uint32_t columnOffset(std::int64_t width, std::int64_t height, std::int64_t x) {
    // Example: width 2, height 3: the header is 8 bytes and the table 8, so column 0 starts at 16
    // and column 1 at 8 + 8 + 1 * (3 + 5) = 24.
    const std::int64_t offset = static_cast<std::int64_t>(kHeaderSize) + 4 * width +
                                x * (height + static_cast<std::int64_t>(kPostOverhead));
    return static_cast<std::uint32_t>(offset);  // the low 32 bits, as the int32 field holds them
}
}  // namespace

std::optional<PixelGrid> PixelGrid::rows(std::span<const std::uint8_t> bytes, int width, int height) {
    if (!holds(bytes, width, height)) return std::nullopt;
    // Rows: x steps by 1 and y by the width. With width 4, pixel (1, 2) is byte 1 + 2 * 4 = 9.
    return PixelGrid(bytes, width, height, 1, static_cast<std::size_t>(width));
}

std::optional<PixelGrid> PixelGrid::columns(std::span<const std::uint8_t> bytes, int width, int height) {
    if (!holds(bytes, width, height)) return std::nullopt;
    // Columns: x steps by the height and y by 1.
    return PixelGrid(bytes, width, height, static_cast<std::size_t>(height), 1);
}

PixelGrid PixelGrid::withZeroAs(std::uint8_t value) const {
    // The copy views the same span, so the caller's bytes must outlive both grids.
    PixelGrid grid = *this;
    grid.zeroAs_ = value;
    return grid;
}

std::uint8_t PixelGrid::at(int x, int y) const {
    const std::uint8_t pixel =
        bytes_[static_cast<std::size_t>(x) * columnStep_ + static_cast<std::size_t>(y) * rowStep_];
    // The substitute applies only when withZeroAs set one; otherwise a 0 pixel is returned as 0.
    return pixel == 0 && zeroAs_ ? *zeroAs_ : pixel;
}

std::vector<std::uint8_t> PixelGrid::columnOrder() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int x = 0; x < width_; ++x)
        for (int y = 0; y < height_; ++y) bytes.push_back(at(x, y));
    return bytes;
}

void checkPatchSize(int width, int height) {
    // Negative sizes are checked first, so the limit checks below only see sizes of 0 or more.
    if (width < 0 || height < 0) throw common::ToolError(common::format(msg::kNegativeSize, width, height));
    if (height > kMaxPostLength) throw common::ToolError(common::format(msg::kHeightAbove255, height));
    if (width > kMaxPatchWidth) throw common::ToolError(common::format(msg::kWidthAbove32767, width));
}

// The table depends only on width and height, so it can be written before any post exists.
std::vector<std::uint8_t> encodePatchHead(std::int16_t width, std::int16_t height, PatchOffsets offsets) {
    common::ByteWriter patch(common::ByteOrder::Little);
    patch.u16(static_cast<std::uint16_t>(width));
    patch.u16(static_cast<std::uint16_t>(height));
    patch.u16(static_cast<std::uint16_t>(offsets.left));
    patch.u16(static_cast<std::uint16_t>(offsets.top));
    for (int x = 0; x < width; ++x) patch.u32(columnOffset(width, height, x));
    return patch.take();
}

std::vector<std::uint8_t> encodePatch(const PixelGrid& pixels, PadRule pad, PatchOffsets offsets) {
    const int width = pixels.width();
    const int height = pixels.height();
    checkPatchSize(width, height);

    common::ByteWriter patch(common::ByteOrder::Little);
    // The casts to int16 keep the values, because checkPatchSize has limited both sizes.
    const std::vector<std::uint8_t> head =
        encodePatchHead(static_cast<std::int16_t>(width), static_cast<std::int16_t>(height), offsets);
    patch.append(head);
    // The same pad for every column, taken in 64 bits. Example: 10 x 30 = 300, whose low byte is
    // 44.
    const auto areaLowByte = static_cast<std::uint8_t>(static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height));
    for (int x = 0; x < width; ++x) {
        patch.u8(0);  // top delta: the post starts at the column's top
        patch.u8(static_cast<std::uint8_t>(height));
        // Always 0, since the height is at most 255; it is the pad byte before the pixels.
        patch.u8(static_cast<std::uint8_t>(height >> 8));
        for (int y = 0; y < height; ++y) patch.u8(pixels.at(x, y));
        if (pad == PadRule::AreaLowByte) patch.u8(areaLowByte);
        else patch.u8(height > 0 ? pixels.at(x, height - 1) : 0);
        patch.u8(kEndOfColumn);
    }
    return patch.take();
}

}  // namespace toolkit
