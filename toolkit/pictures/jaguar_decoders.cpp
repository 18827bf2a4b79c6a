/*
 * Decodes Jaguar pictures from expanded lump bytes. Full-screen pictures, flats and wall textures
 * are handed to readPixels with a start offset, a size and a pixel order, after checks on their
 * header or lump size. Sprite pairs go to the shared post decoder. textureSizes reads TEXTURE1
 * heads in a byte order the caller chooses; the exporter runs it in both orders and compares the
 * results.
 */
#include "toolkit/pictures/jaguar_decoders.hpp"

#include "common/byte_buffer.hpp"
#include "common/text_format.hpp"
#include "toolkit/pictures/picture_reasons.hpp"
#include "toolkit/pictures/post_sprite.hpp"

namespace toolkit::pictures::jaguar {

namespace {

using common::ByteOrder;
using common::ByteReader;

constexpr std::size_t kFullScreenHeaderSize = 16;
constexpr int kFlatSide = 64;
constexpr std::size_t kTextureHeadSize = 22;  // name, masked, width, height, column directory, patch count

struct Size {
    std::int64_t width;
    std::int64_t height;
};

Size fullScreenSize(const ByteReader& in) {
    // Both fields are signed 16-bit, so a stored 0x8000 or above becomes negative and is left for
    // plausibleSize to judge. Widening to int64 keeps the product in isFullScreenPicture from
    // overflowing.
    return {static_cast<std::int16_t>(*in.u16(0)), static_cast<std::int16_t>(*in.u16(2))};
}

}  // namespace

Result<Palette> firstRgbPalette(std::span<const std::uint8_t> playpal) {
    if (playpal.size() < kRgbPaletteSize)
        return Failure{common::format(reason::kPlaypalShort, playpal.size(), 0, kRgbPaletteSize)};
    Palette palette(256);
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = {playpal[3 * i], playpal[3 * i + 1], playpal[3 * i + 2], kOpaque};
    return palette;
}

bool isFullScreenPicture(std::span<const std::uint8_t> lump) {
    const ByteReader in(lump, ByteOrder::Big);
    if (!in.has(0, kFullScreenHeaderSize)) return false;
    const Size size = fullScreenSize(in);
    return plausibleSize(size.width, size.height) &&
           lump.size() - kFullScreenHeaderSize == static_cast<std::uint64_t>(size.width * size.height);
}

Result<IndexedPicture> fullScreenPicture(std::span<const std::uint8_t> lump) {
    const ByteReader in(lump, ByteOrder::Big);
    if (!in.has(0, kFullScreenHeaderSize))
        return Failure{common::format(reason::kHeaderShort, lump.size(), kFullScreenHeaderSize)};
    const Size size = fullScreenSize(in);
    if (!plausibleSize(size.width, size.height))
        return Failure{common::format(reason::kImpossibleSize, static_cast<long long>(size.width),
                                      static_cast<long long>(size.height))};
    return readPixels(lump, kFullScreenHeaderSize, static_cast<int>(size.width), static_cast<int>(size.height),
                      PixelOrder::Rows);
}

Result<IndexedPicture> spritePair(std::span<const std::uint8_t> header, std::span<const std::uint8_t> pixels) {
    // The 16-bit reading is tried first. When both readings fail, the reason from the 16-bit
    // reading is the one reported.
    Result<IndexedPicture> shortOffsets = decodePostSprite(header, pixels, 2);
    if (shortOffsets) return shortOffsets;
    Result<IndexedPicture> longOffsets = decodePostSprite(header, pixels, 4);
    return longOffsets ? std::move(longOffsets) : std::move(shortOffsets);
}

Result<IndexedPicture> flat(std::span<const std::uint8_t> lump) {
    // A flat is exactly 4096 bytes, with no header.
    if (lump.size() != static_cast<std::size_t>(kFlatSide * kFlatSide))
        return Failure{common::format(reason::kFlatSize, lump.size())};
    return readPixels(lump, 0, kFlatSide, kFlatSide, PixelOrder::Rows);
}

Result<IndexedPicture> wallTexture(std::span<const std::uint8_t> lump, int width, int height) {
    if (!plausibleSize(width, height))
        return Failure{common::format(reason::kImpossibleSize, static_cast<long long>(width), static_cast<long long>(height))};
    // The product is taken in 64 bits; a lump longer than width x height is accepted.
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > lump.size())
        return Failure{common::format(reason::kTextureShort, width, height, lump.size())};
    return readPixels(lump, 0, width, height, PixelOrder::Columns);
}

std::optional<std::vector<TextureSize>> textureSizes(std::span<const std::uint8_t> texture1, ByteOrder order) {
    const ByteReader in(texture1, order);
    const auto count = in.i32(0);
    // The count must be present and non-negative, and the whole offset table must fit after the
    // 4-byte count.
    if (!count || *count < 0 || !in.has(4, 4 * static_cast<std::uint64_t>(*count))) return std::nullopt;
    std::vector<TextureSize> sizes;
    sizes.reserve(static_cast<std::size_t>(*count));
    for (std::size_t k = 0; k < static_cast<std::size_t>(*count); ++k) {
        // This read cannot fail, because the table was checked to fit.
        const auto offset = in.i32(4 + 4 * k);
        // Every head must fit whole, so the name and the sizes at +12 and +14 can be read without
        // further checks.
        if (*offset < 0 || !in.has(static_cast<std::size_t>(*offset), kTextureHeadSize)) return std::nullopt;
        const auto at = static_cast<std::size_t>(*offset);
        const auto name = *in.bytes(at, 8);
        TextureSize size;
        // The name ends at the first NUL byte, or after all 8 bytes.
        for (std::uint8_t c : name) {
            if (c == 0) break;
            size.name.push_back(static_cast<char>(c));
        }
        // Width and height are read as signed 16-bit values.
        size.width = static_cast<std::int16_t>(*in.u16(at + 12));
        size.height = static_cast<std::int16_t>(*in.u16(at + 14));
        sizes.push_back(std::move(size));
    }
    return sizes;
}

}  // namespace toolkit::pictures::jaguar
