// The Nintendo 64 sample: its IWAD and the cartridge image holding it.

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "common/byte_order.hpp"
#include "sample_art.hpp"
#include "sample_editions.hpp"
#include "sample_level.hpp"
#include "sample_palette.hpp"
#include "support/console_picture_lumps.hpp"
#include "support/n64_cartridge.hpp"
#include "toolkit/n64_codec.hpp"

namespace demo {

namespace {

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

// A sprite's rows go to texture memory in tiles of at most this many bytes.
constexpr int kTileBytes = 2048;

// The palette in the cartridge's colours; colour 0 is see-through in sprites.
std::vector<std::uint16_t> cartridgeColours(const Palette& palette, bool clearZero) {
    std::vector<std::uint16_t> colours;
    for (std::size_t i = 0; i < palette.size(); ++i) colours.push_back(rgba5551(palette[i], !(clearZero && i == 0)));
    return colours;
}

std::vector<std::uint16_t> cartridgeColours(const std::array<std::uint8_t, 16>& indices, bool clearZero) {
    const Palette base = basePalette();
    Palette chosen;
    for (std::uint8_t i : indices) chosen.push_back(base[i]);
    return cartridgeColours(chosen, clearZero);
}

// The sprite in tiles of whole rows, its header counting them.
Bytes spriteLump(fixture::N64Sprite sprite) {
    const int width = sprite.picture.width, height = sprite.picture.height;
    const int stride = sprite.eightBit ? (width + 7) / 8 * 8 : (width + 15) / 16 * 8;
    sprite.rowsPerTile = std::min(height, kTileBytes / stride / 2 * 2);
    Bytes lump = fixture::n64Sprite(sprite);
    const int tiles = (height + sprite.rowsPerTile - 1) / sprite.rowsPerTile;
    common::store16(lump.data(), static_cast<std::uint16_t>(tiles), ByteOrder::Big);
    return lump;
}

// Palette lumps stand before the 8-bit sprites that use them, which name
// them by how many entries back they are.
void addSprites(WadBuilder& wad) {
    const auto sprites = monsterSprites();
    const auto colours = cartridgeColours(basePalette(), true);
    wad.marker("S_START");
    wad.compressedLump("PALTROO0", fixture::n64PaletteLump(colours));
    wad.compressedLump(sprites[0].name, nintendo64Sprite());
    wad.compressedLump(sprites[1].name, spriteLump({sprites[1].picture, true, 0, {}, 2}));
    wad.compressedLump("PALPOSS0", fixture::n64PaletteLump(colours));
    wad.compressedLump(sprites[2].name, spriteLump({sprites[2].picture, true, 0, {}, 1}));
    const Texture potion = potionSprite();
    wad.compressedLump(potion.name, spriteLump({potion.shades, false, 0, cartridgeColours(potion.colourSets[0], true), {}}));
    wad.marker("S_END");
}

void addSecondCodecLump(WadBuilder& wad, const std::string& name, const Bytes& data) {
    wad.compressedStream(name, toolkit::compressN64(data), static_cast<std::int32_t>(data.size()));
}

void addTextures(WadBuilder& wad) {
    wad.marker("T_START");
    for (const Texture& texture : wallTextures()) {
        std::vector<std::vector<std::uint16_t>> palettes;
        for (const auto& set : texture.colourSets) palettes.push_back(cartridgeColours(set, false));
        const Picture& shades = texture.shades;
        const Bytes lump = fixture::n64Texture(shades, std::countr_zero(static_cast<unsigned>(shades.width)),
                                               std::countr_zero(static_cast<unsigned>(shades.height)), palettes);
        addSecondCodecLump(wad, texture.name, lump);
    }
    wad.marker("T_END");
}

Bytes levelWad() {
    WadBuilder level(ByteOrder::Little);
    for (const auto& [name, data] : nintendo64Level()) level.lump(name, data);
    return level.build();
}

}  // namespace

Bytes nintendo64Sprite() {
    return spriteLump({monsterSprites()[0].picture, true, 0, {}, 1});
}

Bytes nintendo64Iwad() {
    const Bytes title = fixture::n64Graphic(titlePicture(), cartridgeColours(basePalette(), false));
    const Bytes level = levelWad();
    // Header, lumps and directory make up the cartridge's length: a plain
    // lump where no picture rule looks for one takes the rest.
    auto build = [&](std::size_t fillerSize) {
        WadBuilder wad(ByteOrder::Little);
        addSprites(wad);
        wad.lump("FILLER", Bytes(fillerSize, 0));
        addTextures(wad);
        wad.compressedLump("TITLE", title);
        addSecondCodecLump(wad, "MAP01", level);
        wad.marker("ENDOFWAD");
        return wad.build();
    };
    const std::size_t used = build(0).size();
    if (used > kN64WadLength) throw std::length_error("the Nintendo 64 sample outgrew the cartridge's IWAD");
    return build(kN64WadLength - used);
}

Bytes nintendo64Rom() {
    Bytes image = fixture::n64Cartridge({"Doom64", 'E', 0, 0xA8});
    fixture::placeAt(image, kN64WadOffset, nintendo64Iwad());
    return image;
}

}  // namespace demo
