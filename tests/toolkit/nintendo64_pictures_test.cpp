// Nintendo 64 pictures exported as PNG: sprites (8-bit and 4-bit, own or
// external palette, rows interleaved by tile), textures with one PNG per
// palette, and the graphics after T_END.

#include <gtest/gtest.h>

#include <functional>

#include "picture_test_support.hpp"
#include "support/console_picture_lumps.hpp"
#include "support/wad_builder.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::Picture;
using fixture::WadBuilder;
using pictures_test::Rgba;

namespace {

// Colour i of palette `seed`: 5-bit channels from i and the seed; colours
// 5 and 13 have alpha bit 0.
std::uint16_t n64Colour(int seed, int i) {
    // Worked example: colour 40 of seed 1 has red 40 & 31 = 8, green (5 + 1) & 31 = 6 and blue 31
    // - 8 = 23.
    return fixture::rgba5551(static_cast<unsigned>(i & 31), static_cast<unsigned>((i >> 3) + seed) & 31,
                             static_cast<unsigned>(31 - (i & 31)), i != 5 && i != 13);
}

std::vector<std::uint16_t> palette(int seed, int colours) {
    std::vector<std::uint16_t> result;
    for (int i = 0; i < colours; ++i) result.push_back(n64Colour(seed, i));
    return result;
}

// Gives the PNG pixel expected for n64Colour(seed, i): each 5-bit channel is shifted left by 3, so
// 31 becomes 248. The two colours with alpha bit 0 are expected as all-zero pixels, not as their
// RGB values.
std::function<Rgba(std::uint8_t)> colourOf(int seed) {
    return [=](std::uint8_t i) -> Rgba {
        if (i == 5 || i == 13) return {0, 0, 0, 0};
        return {static_cast<std::uint8_t>((i & 31) << 3), static_cast<std::uint8_t>((((i >> 3) + seed) & 31) << 3),
                static_cast<std::uint8_t>((31 - (i & 31)) << 3), 255};
    };
}

// Index k gets (7k + 3) mod `modulo`, so k = 0, 1, 2 give 3, 10, 17 with modulo 256. With modulo
// 16 the same k give 3, 10, 1, which keeps values inside a 4-bit palette.
Picture pattern(int width, int height, int modulo) {
    Picture picture{width, height, {}};
    for (int k = 0; k < width * height; ++k) picture.rows.push_back(static_cast<std::uint8_t>((k * 7 + 3) % modulo));
    return picture;
}

// Expected colours for a graphic without a palette, matching the ramp named in the export's note.
std::function<Rgba(std::uint8_t)> grey() {
    return [](std::uint8_t v) { return Rgba{v, v, v, 255}; };
}

}  // namespace

TEST(Nintendo64Pictures, SpritesTexturesAndGraphicsAreDrawnInTheirOwnPalettes) {
    const Picture external = pattern(10, 5, 256), own = pattern(9, 7, 256), fourBit = pattern(20, 3, 16);
    const Picture wall = pattern(16, 4, 16), cloud = pattern(16, 4, 256), fire = pattern(8, 2, 256),
                  title = pattern(6, 3, 256), status = pattern(12, 2, 256);
    // Each drawn picture gets a different palette seed, so any picture drawn with the wrong
    // palette fails its comparison. TROOA1's last field of 1 points at PALTROO0 one lump before
    // it. MAP01 and DEMO1LMP are not pictures and must produce no file.
    const Bytes wad =
        WadBuilder(ByteOrder::Little)
            .marker("S_START")
            .compressedLump("PALTROO0", fixture::n64PaletteLump(palette(1, 256)))
            .compressedLump("TROOA1", fixture::n64Sprite({external, true, 2, {}, 1}))
            .lump("TROOB1", fixture::n64Sprite({own, true, 3, palette(2, 256), std::nullopt}))
            .lump("BOSSA1", fixture::n64Sprite({fourBit, false, 2, palette(3, 16), std::nullopt}))
            .marker("S_END")
            .marker("T_START")
            .lump("WALLA", fixture::n64Texture(wall, 4, 2, {palette(4, 16), palette(5, 16)}))
            .marker("T_END")
            .lump("STATUS", fixture::n64Sprite({status, true, 0, palette(6, 256), std::nullopt}))
            .lump("CLOUD", fixture::n64Graphic(cloud, palette(7, 256), true))
            .lump("FIRE", fixture::n64Graphic(fire, {}))
            .lump("TITLE", fixture::n64Graphic(title, palette(8, 256)))
            .lump("MAP01", Bytes(40, 1))
            .lump("DEMO1LMP", Bytes(40, 1))
            .build();
    const auto result = pictures_test::exportOf(toolkit::Mode::Nintendo64, wad);
    EXPECT_EQ(pictures_test::failureLines(result), std::vector<std::string>{});
    EXPECT_EQ(result.notes, std::vector<std::string>{"FIRE has no palette: drawn with a grey ramp (value v as grey v)"});
    // The prefix is the lump's position in the directory, counting markers from S_START at 0:
    // TROOA1 is 2 and WALLA is 7. WALLA's second palette adds ".1". Markers, PALTROO0, MAP01 and
    // DEMO1LMP produce no file.
    EXPECT_EQ(pictures_test::fileNames(result),
              (std::vector<std::string>{"0002_TROOA1.png", "0003_TROOB1.png", "0004_BOSSA1.png", "0007_WALLA.png",
                                        "0007_WALLA.1.png", "0009_STATUS.png", "0010_CLOUD.png", "0011_FIRE.png",
                                        "0012_TITLE.png"}));
    EXPECT_EQ(pictures_test::decodedFile(result, "0002_TROOA1.png"), pictures_test::expected(external, colourOf(1)));
    EXPECT_EQ(pictures_test::decodedFile(result, "0003_TROOB1.png"), pictures_test::expected(own, colourOf(2)));
    EXPECT_EQ(pictures_test::decodedFile(result, "0004_BOSSA1.png"), pictures_test::expected(fourBit, colourOf(3)));
    // Both PNGs of WALLA share one set of pixels and differ only in the palette used.
    EXPECT_EQ(pictures_test::decodedFile(result, "0007_WALLA.png"), pictures_test::expected(wall, colourOf(4)));
    EXPECT_EQ(pictures_test::decodedFile(result, "0007_WALLA.1.png"), pictures_test::expected(wall, colourOf(5)));
    EXPECT_EQ(pictures_test::decodedFile(result, "0009_STATUS.png"), pictures_test::expected(status, colourOf(6)));
    EXPECT_EQ(pictures_test::decodedFile(result, "0010_CLOUD.png"), pictures_test::expected(cloud, colourOf(7)));
    EXPECT_EQ(pictures_test::decodedFile(result, "0011_FIRE.png"), pictures_test::expected(fire, grey()));
    EXPECT_EQ(pictures_test::decodedFile(result, "0012_TITLE.png"), pictures_test::expected(title, colourOf(8)));
}

// The stored bytes spelled out: in the second row of a tile the two halves
// of each 8-byte group are exchanged; the first row of the next tile is not.
TEST(Nintendo64Pictures, OddRowsOfEachTileHaveTheirGroupHalvesExchanged) {
    // Opaque colours whose red channel is the low 5 bits of the index, so each decoded pixel shows
    // its index as red i << 3.
    std::vector<std::uint16_t> colours;
    for (int i = 0; i < 256; ++i) colours.push_back(fixture::rgba5551(static_cast<unsigned>(i & 31), 0, 0, true));
    // The pixel data is three 8-byte rows. The first is stored as is, the second with its two
    // 4-byte halves exchanged, and the third, which starts the next tile, as is.
    Bytes lump = {0, 1, 0xFF, 0xFF, 0, 24, 0, 0, 0, 0, 0, 8, 0, 3, 0, 2,  // 8 x 3, two rows a tile, palette at 24
                  0, 1, 2, 3, 4, 5, 6, 7,                                 //
                  12, 13, 14, 15, 8, 9, 10, 11,                           //
                  16, 17, 18, 19, 20, 21, 22, 23};
    const Bytes paletteBytes = fixture::colourPalettes({colours}, 256, ByteOrder::Big);
    lump.insert(lump.end(), paletteBytes.begin(), paletteBytes.end());

    // The file is 0001 because ROWSA1 is the first entry after the S_START marker.
    const auto result = pictures_test::exportOf(toolkit::Mode::Nintendo64,
                                                WadBuilder(ByteOrder::Little).marker("S_START").lump("ROWSA1", lump).marker("S_END").build());
    // The expected pixels are 0 to 23 in reading order, so the decoder has to undo the exchange in
    // the middle row.
    Picture rows{8, 3, {}};
    for (std::uint8_t v = 0; v < 24; ++v) rows.rows.push_back(v);
    EXPECT_EQ(pictures_test::decodedFile(result, "0001_ROWSA1.png"),
              pictures_test::expected(rows, [](std::uint8_t i) { return Rgba{static_cast<std::uint8_t>(i << 3), 0, 0, 255}; }));
}

TEST(Nintendo64Pictures, UndrawablePicturesAreListedWithTheirReasons) {
    const Picture sprite = pattern(10, 5, 256);
    Bytes cutPixels = fixture::n64Sprite({sprite, true, 0, palette(1, 256), std::nullopt});
    // The message counts 80 bytes for a 10-wide, 5-row sprite, which is 16 bytes a row. That
    // leaves 50 of them after the 16-byte header.
    cutPixels.resize(16 + 50);
    Bytes cutPalette = fixture::n64Sprite({sprite, true, 0, palette(1, 256), std::nullopt});
    // The palette starts at 16 + 80 = 96 and needs 512 bytes, so dropping 2 bytes leaves a
    // 606-byte lump.
    cutPalette.resize(cutPalette.size() - 2);
    Bytes noWidth = fixture::n64Sprite({sprite, true, 0, palette(1, 256), std::nullopt});
    // Zeroing the big-endian width field gives the message "impossible size 0 x 5".
    common::store16(noWidth.data() + 10, 0, ByteOrder::Big);
    const Picture wall = pattern(16, 4, 16);
    Bytes bigTexture = fixture::n64Texture(wall, 4, 2, {palette(1, 16)});
    // Writing 10 into this field makes the texture 1024 wide, as the message "impossible size 1024
    // x 4" shows.
    common::store16(bigTexture.data() + 4, 10, ByteOrder::Big);
    Bytes missingPalette = fixture::n64Texture(wall, 4, 2, {palette(1, 16), palette(2, 16)});
    // The count is raised to 3 palettes while only two are stored, so the 104-byte lump is too
    // short.
    common::store16(missingPalette.data() + 2, 3, ByteOrder::Big);
    Bytes graphicCut = fixture::n64Graphic(pattern(8, 2, 256), palette(1, 256));
    // The graphic's palette begins at byte 24 and its 512 bytes end at 536, so removing 100 bytes
    // leaves 436.
    graphicCut.resize(graphicCut.size() - 100);
    Bytes negativeGraphic = fixture::n64Graphic(pattern(8, 2, 256), palette(1, 256));
    // 0xFFFF must be read as a signed width of -1, as the message shows, not as 65535.
    common::store16(negativeGraphic.data() + 4, 0xFFFF, ByteOrder::Big);

    // Only S_START precedes TROOA1, so an offset of 5 reaches before the directory's start.
    // PALBOSS0's 100 bytes are too few for a palette at byte 8. BOSSE1 is the only lump with a
    // usable palette and size.
    const Bytes wad = WadBuilder(ByteOrder::Little)
                          .marker("S_START")
                          .lump("TROOA1", fixture::n64Sprite({sprite, true, 0, {}, 5}))  // before the first lump
                          .lump("PALBOSS0", Bytes(100, 1))
                          .lump("BOSSA1", fixture::n64Sprite({sprite, true, 0, {}, 1}))
                          .lump("BOSSB1", cutPixels)
                          .lump("BOSSC1", cutPalette)
                          .lump("BOSSD1", noWidth)
                          .lump("BOSSE1", fixture::n64Sprite({sprite, true, 0, palette(1, 256), std::nullopt}))
                          .marker("S_END")
                          .marker("T_START")
                          .lump("NOPAL", fixture::n64Texture(wall, 4, 2, {}))
                          .lump("HUGE", bigTexture)
                          .lump("SHORT", missingPalette)
                          .marker("T_END")
                          .lump("CUT", graphicCut)
                          .lump("WIDE", negativeGraphic)
                          .build();
    const auto result = pictures_test::exportOf(toolkit::Mode::Nintendo64, wad);
    EXPECT_EQ(pictures_test::failureLines(result),
              (std::vector<std::string>{
                  "TROOA1: its palette lump would be 5 entries before it, before the first lump",
                  "BOSSA1: its palette lump PALBOSS0: the palette at byte 8 runs past the lump's end (100 bytes)",
                  "BOSSB1: 10 x 5 pixels need 80 bytes after the header, the lump has 50",
                  "BOSSC1: the palette at byte 96 runs past the lump's end (606 bytes)",
                  "BOSSD1: impossible size 0 x 5",
                  "NOPAL: the texture has no palette",
                  "HUGE: impossible size 1024 x 4",
                  "SHORT: 3 palettes run past the lump's end (104 bytes)",
                  "CUT: the palette at byte 24 runs past the lump's end (436 bytes)",
                  "WIDE: impossible size -1 x 2",
              }));
    // BOSSE1's prefix is 7 because it follows S_START, TROOA1, PALBOSS0 and BOSSA1 to BOSSD1 in
    // the directory.
    EXPECT_EQ(pictures_test::fileNames(result), std::vector<std::string>{"0007_BOSSE1.png"});
}
