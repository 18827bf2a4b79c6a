/*
 * Reads the GBA PLAYPAL by its size and decodes GBA sprite pairs through the shared post sprite
 * decoder.
 */
#include "toolkit/pictures/gba_decoders.hpp"

#include "common/byte_buffer.hpp"
#include "common/text_format.hpp"
#include "toolkit/pictures/jaguar_decoders.hpp"
#include "toolkit/pictures/picture_reasons.hpp"
#include "toolkit/pictures/post_sprite.hpp"

namespace toolkit::pictures::gba {

namespace {
constexpr std::size_t kColours15BitPaletteSize = 512;

}  // namespace

Result<GbaPalette> firstPalette(std::span<const std::uint8_t> playpal) {
    const std::size_t size = playpal.size();
    // The triple reading comes first, so a size that is a multiple of both 768 and 512, such as
    // 1536, is read as triples.
    if (size > 0 && size % jaguar::kRgbPaletteSize == 0) {
        auto colours = jaguar::firstRgbPalette(playpal);
        if (!colours) return Failure{colours.why()};
        return GbaPalette{std::move(*colours), PlaypalReading::RgbTriples};
    }
    if (size == 0 || size % kColours15BitPaletteSize != 0) return Failure{common::format(reason::kGbaPlaypalSize, size)};
    const common::ByteReader in(playpal, common::ByteOrder::Little);
    Palette colours(256);
    // Only the first 256 colours are read. The size check guarantees at least 512 bytes, so each
    // u16 lies inside the lump.
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = colour15Bit(*in.u16(2 * i));
    return GbaPalette{std::move(colours), PlaypalReading::Colours15Bit};
}

Result<IndexedPicture> spritePair(std::span<const std::uint8_t> spriteLump, std::span<const std::uint8_t> dataLump) {
    // Only the 2 reading is tried; unlike the Jaguar pair, there is no retry with 4.
    return decodePostSprite(spriteLump, dataLump, 2);
}

}  // namespace toolkit::pictures::gba
