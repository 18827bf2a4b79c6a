/*
 * Implements the pieces every picture decoder shares: 15-bit colour expansion, index pictures with
 * an optional drawn mask, reading raw one-byte pixels from a lump, and painting indices through a
 * palette. A decoder builds an IndexedPicture either with solid() or undrawn() plus draw(), or
 * with readPixels(). paint() then turns it into an RGBA image, and an empty drawn mask means every
 * pixel counts as drawn.
 */
#include "toolkit/pictures/picture_types.hpp"

#include "common/byte_buffer.hpp"
#include "common/text_format.hpp"
#include "toolkit/pictures/picture_reasons.hpp"

namespace toolkit::pictures {

Rgba colour15Bit(std::uint16_t value) {
    // Each 5-bit field is shifted left by 3, so full intensity 31 becomes 248, not 255: 0x7FFF
    // gives (248, 248, 248, 255).
    const auto widen = [](unsigned bits) { return static_cast<std::uint8_t>((bits & 0x1F) << 3); };
    return {widen(value), widen(value >> 5u), widen(value >> 10u), kOpaque};
}

IndexedPicture IndexedPicture::solid(int width, int height) {
    IndexedPicture picture{width, height, {}, {}};
    picture.indices.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    return picture;
}

IndexedPicture IndexedPicture::undrawn(int width, int height) {
    IndexedPicture picture = IndexedPicture::solid(width, height);
    // The mask is all zeros, one per index, so only pixels later set through draw() are painted.
    picture.drawn.assign(picture.indices.size(), 0);
    return picture;
}

void IndexedPicture::draw(int x, int y, std::uint8_t value) {
    const std::size_t at = static_cast<std::size_t>(y) * width + x;
    indices[at] = value;
    if (!drawn.empty()) drawn[at] = 1;
}

Result<IndexedPicture> readPixels(std::span<const std::uint8_t> lump, std::size_t at, int width, int height,
                                  PixelOrder order) {
    const std::uint64_t needed = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (!common::fits(lump.size(), at, needed))
        return Failure{common::format(reason::kPixelsShort, width, height, static_cast<unsigned long long>(needed),
                                      lump.size() >= at ? lump.size() - at : 0)};
    IndexedPicture picture = IndexedPicture::solid(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // For width 3 and height 2, pixel (1, 0) is byte 2 after `at` in column order, and
            // byte 1 in row order.
            const std::size_t k = order == PixelOrder::Columns ? static_cast<std::size_t>(x) * height + y
                                                               : static_cast<std::size_t>(y) * width + x;
            picture.index(x, y) = lump[at + k];
        }
    return picture;
}

bool plausibleSize(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide;
}

Result<common::RgbaImage> paint(const IndexedPicture& picture, const Palette& palette) {
    common::RgbaImage image = common::RgbaImage::blank(picture.width, picture.height);
    for (std::size_t at = 0; at < picture.indices.size(); ++at) {
        if (!picture.drawn.empty() && !picture.drawn[at]) continue;
        const std::uint8_t index = picture.indices[at];
        // The index is checked before the lookup, so a 16-colour palette fails on value 16.
        if (index >= palette.size()) return Failure{common::format(reason::kIndexPastPalette, index, palette.size())};
        const Rgba& colour = palette[index];
        // An alpha of 0 leaves the blank pixel as it is, rather than copying the palette's colour
        // bytes.
        if (colour[3] == 0) continue;
        std::copy(colour.begin(), colour.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(4 * at));
    }
    return image;
}

}  // namespace toolkit::pictures
