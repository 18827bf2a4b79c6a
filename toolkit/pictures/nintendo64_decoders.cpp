/*
 * Decodes Nintendo 64 sprites, textures and graphics from big-endian lumps. Each decoder reads its
 * header and copies the stored rows with storedRows. It then restores odd rows with
 * undoRowInterleave, turns the rows into 4- or 8-bit indices, and colours them with palettes that
 * paletteAt builds from 16-bit colours. An 8-bit sprite whose palette field is odd takes the
 * palette the caller decoded with paletteLump; other sprites use a palette in their own lump.
 * Textures give one image per palette, and graphics fall back to a grey ramp when they carry no
 * palette.
 */
#include "toolkit/pictures/nintendo64_decoders.hpp"

#include <algorithm>

#include "common/byte_buffer.hpp"
#include "common/text_format.hpp"
#include "toolkit/pictures/picture_reasons.hpp"

namespace toolkit::pictures::nintendo64 {

namespace {

using common::ByteOrder;
using common::ByteReader;

constexpr std::size_t kSpriteHeaderSize = 16;
constexpr std::size_t kTextureHeaderSize = 8;
constexpr std::size_t kGraphicHeaderSize = 8;
constexpr std::size_t kExternalPaletteStart = 8;
constexpr std::size_t kColourSize = 2;
constexpr std::size_t kGroup = 8;  // odd rows have the 4-byte halves of each 8-byte group exchanged
constexpr int kMaxShift = 9;       // textures are at most 512 pixels a side
constexpr std::size_t kMaxTexturePalettes = 64;  // the game's own carry up to 9

// Example: roundUp(13, 8) is 16, and roundUp(16, 8) stays 16.
std::size_t roundUp(std::size_t value, std::size_t step) { return (value + step - 1) / step * step; }

Rgba colourOf(std::uint16_t value) {
    const auto widen = [](unsigned bits) { return static_cast<std::uint8_t>((bits & 0x1F) << 3); };
    // Red is bits 11-15, green 6-10 and blue 1-5, each shifted up by 3; bit 0 is opacity. Example:
    // 0xF801 gives red 248, green 0, blue 0, opaque.
    return {widen(value >> 11), widen(value >> 6), widen(value >> 1), (value & 1) ? kOpaque : std::uint8_t{0}};
}

Result<Palette> paletteAt(std::span<const std::uint8_t> lump, std::uint64_t at, std::size_t colours) {
    // The range is checked before any read, so the unchecked dereferences below stay inside the
    // lump.
    if (!common::fits(lump.size(), at, colours * kColourSize))
        return Failure{common::format(reason::kPaletteOutside, static_cast<unsigned long long>(at), lump.size())};
    const ByteReader in(lump, ByteOrder::Big);
    Palette palette(colours);
    for (std::size_t i = 0; i < colours; ++i) palette[i] = colourOf(*in.u16(at + kColourSize * i));
    return palette;
}

// Rows of `stride` bytes; within each tile of `rowsPerTile` rows (0: one
// tile), every odd row gets the halves of its 8-byte groups back in place.
void undoRowInterleave(std::vector<std::uint8_t>& rows, std::size_t stride, int height, int rowsPerTile) {
    for (int y = 0; y < height; ++y) {
        // With rowsPerTile 0, the parity of y itself decides which rows are restored.
        const int rowInTile = rowsPerTile > 0 ? y % rowsPerTile : y;
        if (rowInTile % 2 == 0) continue;
        auto row = rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * stride);
        // Bytes 0-3 of each group are exchanged with bytes 4-7. A tail shorter than 8 bytes is
        // left as it is; with stride 12, one group is swapped and the last 4 bytes stay.
        for (std::size_t group = 0; group + kGroup <= stride; group += kGroup)
            std::swap_ranges(row + static_cast<std::ptrdiff_t>(group), row + static_cast<std::ptrdiff_t>(group + 4),
                             row + static_cast<std::ptrdiff_t>(group + 4));
    }
}

// The stored rows, or why the lump does not hold them.
Result<std::vector<std::uint8_t>> storedRows(std::span<const std::uint8_t> lump, std::size_t at, std::size_t stride,
                                              int width, int height) {
    // Taken in 64 bits so a large stride x height cannot wrap.
    const std::uint64_t needed = static_cast<std::uint64_t>(stride) * static_cast<std::uint64_t>(height);
    if (!common::fits(lump.size(), at, needed))
        return Failure{common::format(reason::kPixelsShort, width, height, static_cast<unsigned long long>(needed),
                                      lump.size() >= at ? lump.size() - at : 0)};
    return std::vector<std::uint8_t>(lump.begin() + static_cast<std::ptrdiff_t>(at),
                                     lump.begin() + static_cast<std::ptrdiff_t>(at + needed));
}

// 4-bit pixels, the left one in the high nibble.
IndexedPicture unpackNibbles(const std::vector<std::uint8_t>& rows, std::size_t stride, int width, int height) {
    IndexedPicture picture = IndexedPicture::solid(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Two pixels share a byte. Example: x = 5 reads byte 2 of the row and takes its low
            // nibble.
            const std::uint8_t pair = rows[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) / 2];
            picture.index(x, y) = static_cast<std::uint8_t>(x % 2 == 0 ? pair >> 4 : pair & 0x0F);
        }
    return picture;
}

IndexedPicture fromBytes(const std::vector<std::uint8_t>& rows, std::size_t stride, int width, int height) {
    IndexedPicture picture = IndexedPicture::solid(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.index(x, y) = rows[static_cast<std::size_t>(y) * stride + x];
    return picture;
}

Failure impossibleSize(std::int64_t width, std::int64_t height) {
    return Failure{common::format(reason::kImpossibleSize, static_cast<long long>(width), static_cast<long long>(height))};
}

}  // namespace

std::optional<int> SpriteHeader::paletteLumpDistance() const {
    // Only an 8-bit sprite with an odd field refers to a palette lump, at the field halved.
    // Example: field 7 gives distance 3.
    if (!eightBit || paletteField % 2 == 0) return std::nullopt;
    return paletteField >> 1;
}

Result<SpriteHeader> spriteHeader(std::span<const std::uint8_t> lump) {
    const ByteReader in(lump, ByteOrder::Big);
    if (!in.has(0, kSpriteHeaderSize)) return Failure{common::format(reason::kHeaderShort, lump.size(), kSpriteHeaderSize)};
    SpriteHeader header;
    // The sign bit of the 16-bit field at offset 2 marks 8-bit pixels.
    header.eightBit = static_cast<std::int16_t>(*in.u16(2)) < 0;
    header.paletteField = *in.u16(4);
    header.width = *in.u16(10);
    header.height = *in.u16(12);
    header.rowsPerTile = *in.u16(14);
    // The size is judged before any pixel bytes are measured.
    if (!plausibleSize(header.width, header.height)) return impossibleSize(header.width, header.height);
    return header;
}

// 256 colours that start 8 bytes into the palette lump.
Result<Palette> paletteLump(std::span<const std::uint8_t> lump) { return paletteAt(lump, kExternalPaletteStart, 256); }

Result<common::RgbaImage> sprite(std::span<const std::uint8_t> lump, const SpriteHeader& header,
                                 const Palette& external) {
    const auto width = static_cast<std::size_t>(header.width);
    // 8-bit rows are padded to a multiple of 8 bytes, and 4-bit rows to 16 pixels. Example: width
    // 20 gives 24 bytes at 8 bits and 32 / 2 = 16 bytes at 4 bits.
    const std::size_t stride = header.eightBit ? roundUp(width, 8) : roundUp(width, 16) / 2;
    auto rows = storedRows(lump, kSpriteHeaderSize, stride, header.width, header.height);
    if (!rows) return Failure{rows.why()};
    undoRowInterleave(*rows, stride, header.height, header.rowsPerTile);

    // The sprite's own palette lies paletteField bytes past the 16-byte header.
    const std::uint64_t ownPalette = kSpriteHeaderSize + std::uint64_t{header.paletteField};
    // 4-bit sprites take 16 colours from their lump. 8-bit sprites take the caller's palette when
    // they name a palette lump, else 256 colours from their own lump.
    const auto palette = !header.eightBit                  ? paletteAt(lump, ownPalette, 16)
                         : header.paletteLumpDistance() ? Result<Palette>(external)
                                                          : paletteAt(lump, ownPalette, 256);
    if (!palette) return Failure{palette.why()};
    const IndexedPicture picture = header.eightBit ? fromBytes(*rows, stride, header.width, header.height)
                                                   : unpackNibbles(*rows, stride, header.width, header.height);
    return paint(picture, *palette);
}

Result<std::vector<common::RgbaImage>> texture(std::span<const std::uint8_t> lump) {
    const ByteReader in(lump, ByteOrder::Big);
    if (!in.has(0, kTextureHeaderSize))
        return Failure{common::format(reason::kHeaderShort, lump.size(), kTextureHeaderSize)};
    const std::uint16_t palettes = *in.u16(2);
    const std::uint16_t widthShift = *in.u16(4), heightShift = *in.u16(6);
    // Shifts are limited before 1 << shift is taken; for the message, each shift is capped at 62
    // so the shown size fits in a long long.
    if (widthShift > kMaxShift || heightShift > kMaxShift)
        return Failure{common::format(reason::kImpossibleSize, 1LL << std::min<int>(widthShift, 62),
                                      1LL << std::min<int>(heightShift, 62))};
    // Example: shifts 6 and 7 give a 64 x 128 texture.
    const int width = 1 << widthShift, height = 1 << heightShift;
    if (palettes == 0) return Failure{reason::kNoPalettes};
    if (palettes > kMaxTexturePalettes) return Failure{common::format(reason::kTooManyPalettes, unsigned{palettes})};

    // Two pixels per byte, rounded up.
    const std::size_t stride = (static_cast<std::size_t>(width) + 1) / 2;
    auto rows = storedRows(lump, kTextureHeaderSize, stride, width, height);
    if (!rows) return Failure{rows.why()};
    // Tile size 0: the whole texture alternates by row parity.
    undoRowInterleave(*rows, stride, height, 0);
    const IndexedPicture picture = unpackNibbles(*rows, stride, width, height);

    // The palettes follow the pixels at the next multiple of 8. Example: 64 x 64 gives 2048 bytes
    // of rows, so the first palette starts at 2056.
    const std::uint64_t firstPalette = kTextureHeaderSize + roundUp(rows->size(), 8);
    const std::size_t paletteSize = 16 * kColourSize;
    // All palettes, 32 bytes each, are checked at once; with at most 64 of them, the product stays
    // small.
    if (!common::fits(lump.size(), firstPalette, palettes * paletteSize))
        return Failure{common::format(reason::kPalettesOutside, unsigned{palettes}, lump.size())};
    std::vector<common::RgbaImage> images;
    // Each palette paints the same indices, and any failure drops every image.
    for (std::size_t k = 0; k < palettes; ++k) {
        const auto palette = paletteAt(lump, firstPalette + k * paletteSize, 16);
        if (!palette) return Failure{palette.why()};
        auto image = paint(picture, *palette);
        if (!image) return Failure{image.why()};
        images.push_back(std::move(*image));
    }
    return images;
}

Result<Graphic> graphic(std::span<const std::uint8_t> lump, bool interleaved) {
    const ByteReader in(lump, ByteOrder::Big);
    if (!in.has(0, kGraphicHeaderSize))
        return Failure{common::format(reason::kHeaderShort, lump.size(), kGraphicHeaderSize)};
    const std::uint16_t palettes = *in.u16(2);
    const std::int16_t width = static_cast<std::int16_t>(*in.u16(4));
    const std::int16_t height = static_cast<std::int16_t>(*in.u16(6));
    if (!plausibleSize(width, height)) return impossibleSize(width, height);

    // One byte per pixel, with no row padding.
    const auto stride = static_cast<std::size_t>(width);
    auto rows = storedRows(lump, kGraphicHeaderSize, stride, width, height);
    if (!rows) return Failure{rows.why()};
    if (interleaved) undoRowInterleave(*rows, stride, height, 0);
    const IndexedPicture picture = fromBytes(*rows, stride, width, height);

    const std::uint64_t paletteStart = kGraphicHeaderSize + roundUp(rows->size(), 8);
    Graphic result;
    Palette palette;
    // The grey ramp is used when the header counts no palettes or the lump ends at or before where
    // the palette would start. Index v becomes grey v.
    if (palettes == 0 || lump.size() <= paletteStart) {
        result.greyRamp = true;
        palette.resize(256);
        for (std::size_t v = 0; v < palette.size(); ++v) {
            const auto grey = static_cast<std::uint8_t>(v);
            palette[v] = {grey, grey, grey, kOpaque};
        }
    } else {
        // A lump with some bytes past paletteStart, but fewer than 512, fails here rather than
        // falling back to the grey ramp.
        auto own = paletteAt(lump, paletteStart, 256);
        if (!own) return Failure{own.why()};
        palette = std::move(*own);
    }
    auto image = paint(picture, palette);
    if (!image) return Failure{image.why()};
    result.image = std::move(*image);
    return result;
}

}  // namespace toolkit::pictures::nintendo64
