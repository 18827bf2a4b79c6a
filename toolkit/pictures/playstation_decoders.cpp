/*
 * Decodes PlayStation palettes and pictures from little-endian bytes. palette() expands one
 * 512-byte block of PLAYPAL into 256 colours, and paletteNumberOf() picks the block by lump name.
 * isPicture() tells whether a lump outside the marker ranges is a bare picture. picture() reads
 * the header, then the rows through readPixels.
 */
#include "toolkit/pictures/playstation_decoders.hpp"

#include "common/byte_buffer.hpp"
#include "common/text_format.hpp"
#include "toolkit/pictures/picture_reasons.hpp"

namespace toolkit::pictures::playstation {

namespace {

using common::ByteOrder;
using common::ByteReader;

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kMaxPadding = 3;

struct Size {
    std::int64_t width;
    std::int64_t height;
};

// Width and height sit at bytes 4 and 6 and are read as signed 16-bit, so a stored 0xFFFF becomes
// -1 and fails plausibleSize. Callers must have checked the 8 header bytes first.
Size headerSize(const ByteReader& in) {
    return {static_cast<std::int16_t>(*in.u16(4)), static_cast<std::int16_t>(*in.u16(6))};
}

}  // namespace

Result<Palette> palette(std::span<const std::uint8_t> playpal, int number, bool clearIndexZero) {
    // Palette 17 starts at byte 8704, so PLAYPAL needs at least 9216 bytes for it.
    const std::size_t start = static_cast<std::size_t>(number) * kPaletteSize;
    if (!common::fits(playpal.size(), start, kPaletteSize))
        return Failure{common::format(reason::kPlaypalShort, playpal.size(), number, kPaletteSize)};
    const ByteReader in(playpal, ByteOrder::Little);
    Palette colours(256);
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = colour15Bit(*in.u16(start + 2 * i));
    if (clearIndexZero) colours[0] = {0, 0, 0, 0};
    return colours;
}

int paletteNumberOf(std::string_view name) {
    if (name == "STATUS" || name == "LOADING" || name == "LEGALS") return 16;
    if (name == "DOOM") return 17;
    return 0;
}

bool isPicture(std::span<const std::uint8_t> lump) {
    const ByteReader in(lump, ByteOrder::Little);
    if (!in.has(0, kHeaderSize)) return false;
    const Size size = headerSize(in);
    if (!plausibleSize(size.width, size.height)) return false;
    // Both sides are 1 to 4096 here, so the product fits easily.
    const auto pixels = static_cast<std::uint64_t>(size.width * size.height);
    const std::uint64_t after = lump.size() - kHeaderSize;
    // For a 10 x 5 picture, lumps of 58 to 61 bytes count as pictures; 57 or 62 bytes do not.
    return after >= pixels && after - pixels <= kMaxPadding;
}

Result<IndexedPicture> picture(std::span<const std::uint8_t> lump) {
    const ByteReader in(lump, ByteOrder::Little);
    if (!in.has(0, kHeaderSize)) return Failure{common::format(reason::kHeaderShort, lump.size(), kHeaderSize)};
    const Size size = headerSize(in);
    if (!plausibleSize(size.width, size.height))
        return Failure{common::format(reason::kImpossibleSize, static_cast<long long>(size.width),
                                      static_cast<long long>(size.height))};
    // The casts stay within int because plausibleSize capped both sides. Bytes beyond the pixels
    // are ignored.
    return readPixels(lump, kHeaderSize, static_cast<int>(size.width), static_cast<int>(size.height),
                      PixelOrder::Rows);
}

}  // namespace toolkit::pictures::playstation
