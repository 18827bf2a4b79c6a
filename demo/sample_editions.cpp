// The Jaguar, GBA and PlayStation samples.

#include "sample_editions.hpp"

#include "gbasprites/sprite_pair.hpp"
#include "sample_art.hpp"
#include "sample_level.hpp"
#include "sample_palette.hpp"
#include "support/console_picture_lumps.hpp"
#include "support/pc_patch_reader.hpp"

namespace demo {

namespace {

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

// The Jaguar PLAYPAL holds 14 palettes, and gbaRom reuses this count; the PlayStation PLAYPAL
// holds 20.
constexpr int kJaguarPalettes = 14;
constexpr int kPlayStationPalettes = 20;

// A level's lumps after its marker, each compressed as the consoles store
// map lumps.
void addLevel(WadBuilder& wad, const LevelLumps& lumps) {
    // The marker is a plain lump named MAP01; the level's lumps follow it, compressed, in the
    // order the LevelLumps vector lists them.
    wad.marker("MAP01");
    for (const auto& [name, data] : lumps) wad.compressedLump(name, data);
}

// Each palette from playpalSet is copied into a vector of RGB triples, the form
// fixture::rgbPalettes takes.
Bytes rgbPlaypal(int count) {
    std::vector<std::vector<std::array<std::uint8_t, 3>>> palettes;
    for (const Palette& palette : playpalSet(count)) palettes.emplace_back(palette.begin(), palette.end());
    return fixture::rgbPalettes(palettes);
}

// Raw wall textures, column after column, between T_START and T_END.
void addColumnTextures(WadBuilder& wad) {
    wad.marker("T_START");
    // Each texture is written with its first colour set only (inPalette's default set 0), so
    // alternative colourings such as the lit switch lamp are not stored here.
    for (const Texture& texture : wallTextures()) wad.compressedLump(texture.name, fixture::textureLump(inPalette(texture)));
    wad.marker("T_END");
}

}  // namespace

Bytes jaguarCartridge() {
    // TEXTURE1 records only each wall texture's name, width and height; the pixels go into the
    // T_START block that addColumnTextures adds later.
    std::vector<fixture::TextureEntry> sizes;
    for (const Texture& texture : wallTextures()) sizes.push_back({texture.name, texture.shades.width, texture.shades.height});

    WadBuilder wad(ByteOrder::Big);
    wad.lump("PLAYPAL", rgbPlaypal(kJaguarPalettes));
    wad.lump("TEXTURE1", fixture::texture1(sizes, ByteOrder::Big));
    wad.compressedLump("TITLE", fixture::jaguarImage(titlePicture()));
    addLevel(wad, consoleLevel());
    wad.marker("S_START");
    for (const NamedPicture& sprite : monsterSprites()) {
        const fixture::LumpPair pair = fixture::jaguarSpritePair(sprite.picture, 0);
        // Each sprite becomes two lumps, a header under the sprite's name and its pixels under
        // "."; lump() returns the builder, so the two calls chain.
        wad.lump(sprite.name, pair.header).lump(".", pair.pixels);
    }
    wad.marker("S_END");
    wad.marker("F_START");
    for (const NamedPicture& flat : flats()) wad.compressedLump(flat.name, flat.picture.rows);
    wad.marker("F_END");
    addColumnTextures(wad);
    wad.marker("ENDOFWAD");
    // The WAD is placed at byte 262144 of a 4 MiB cartridge image.
    return wad.buildAt(kJaguarWadOffset, kJaguarImageSize);
}

Bytes gbaRom() {
    WadBuilder wad(ByteOrder::Big);
    wad.lump("PLAYPAL", rgbPlaypal(kJaguarPalettes));
    addLevel(wad, consoleLevel());
    wad.marker("S_START");
    for (const NamedPicture& sprite : monsterSprites()) {
        // The sprite is copied so that colour 0, transparent in monsterSprites, can be swapped for
        // gbasprites::kTransparent without touching the shared picture.
        Picture picture = sprite.picture;
        for (std::uint8_t& c : picture.rows)
            if (c == 0) c = gbasprites::kTransparent;
        // The encoder takes width, height, the left and top offsets, and the pixels in
        // column-major order.
        const auto pair = gbasprites::encodeSpritePair({picture.width, picture.height, picture.left, picture.top},
                                                       fixture::columnMajor(picture));
        // The data lump is named from the sprite name's first four letters plus DATA, so both
        // TROOA1 and TROOB1 add a lump named TROODATA.
        wad.lump(sprite.name, pair.spriteLump).lump(sprite.name.substr(0, 4) + "DATA", pair.dataLump);
    }
    wad.marker("S_END");
    addColumnTextures(wad);
    wad.marker("ENDOFWAD");
    // The WAD is placed at byte 606908 of an 8 MiB ROM image.
    return wad.buildAt(kGbaWadOffset, kGbaImageSize);
}

Bytes playStationWad() {
    // The header's first four bytes are the picture's left and top offsets.
    auto image = [](const Picture& picture) {
        // The left offset fills the low 16 bits and the top offset the high 16; each is cast to
        // uint16_t first, so a negative left cannot sign-extend into the top half. For example,
        // left 24 and top 56 give 0x00380018.
        const auto tag = static_cast<std::uint32_t>(static_cast<std::uint16_t>(picture.left)) |
                         static_cast<std::uint32_t>(static_cast<std::uint16_t>(picture.top)) << 16;
        return fixture::psxImage(picture, tag);
    };
    std::vector<std::vector<std::uint16_t>> palettes;
    for (const Palette& palette : playpalSet(kPlayStationPalettes)) {
        palettes.emplace_back();
        // Each RGB colour is packed into 15 bits by bgr555.
        for (const Rgb& c : palette) palettes.back().push_back(bgr555(c));
    }

    // The level stands first, as in the game's own level files.
    WadBuilder wad(ByteOrder::Little);
    addLevel(wad, playStationLevel());
    // Each palette is written as 256 little-endian entries.
    wad.lump("PLAYPAL", fixture::colourPalettes(palettes, 256, ByteOrder::Little));
    wad.compressedLump("STATUS", image(statusBar()));
    wad.marker("S_START");
    for (const NamedPicture& sprite : monsterSprites()) wad.compressedLump(sprite.name, image(sprite.picture));
    wad.marker("S_END");
    wad.marker("T_START");
    for (const Texture& texture : wallTextures()) wad.compressedLump(texture.name, image(inPalette(texture)));
    wad.marker("T_END");
    wad.marker("F_START");
    for (const NamedPicture& flat : flats()) wad.compressedLump(flat.name, image(flat.picture));
    wad.marker("F_END");
    wad.marker("ENDOFWAD");
    // build() takes no offset, so the result is a bare WAD file and not an image.
    return wad.build();
}

}  // namespace demo
