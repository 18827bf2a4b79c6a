// PlayStation pictures exported as PNG, each in the palette its name calls
// for, colour 0 transparent in sprites only.

#include <gtest/gtest.h>

#include "picture_test_support.hpp"
#include "support/console_picture_lumps.hpp"
#include "support/wad_builder.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::Picture;
using fixture::WadBuilder;
using pictures_test::Rgba;

namespace {

// Palette p's colour i: red i & 31, green p, blue i >> 3 (5-bit channels).
std::uint16_t psxColour(int palette, int i) {
    return static_cast<std::uint16_t>((i & 31) | (palette << 5) | (((i >> 3) & 31) << 10) | 0x8000);
}

// This is the colour the export should give for index i of palette p: each 5-bit channel of
// psxColour is scaled to 8 bits by a left shift of 3. For example, index 200 of palette 16 gives
// red 64, green 128, blue 200, opaque. With clearZero set, index 0 becomes fully transparent
// instead.
std::function<Rgba(std::uint8_t)> paletteColour(int palette, bool clearZero = false) {
    return [=](std::uint8_t i) -> Rgba {
        if (clearZero && i == 0) return {0, 0, 0, 0};
        return {static_cast<std::uint8_t>((i & 31) << 3), static_cast<std::uint8_t>(palette << 3),
                static_cast<std::uint8_t>(((i >> 3) & 31) << 3), 255};
    };
}

// Builds palettes of 256 colours each, stored as little-endian 16-bit values, so each palette is
// 512 bytes; 17 palettes make the 8704 bytes that the second test's failure reports. The palette
// number is held in the 5-bit green channel, so palettes stay distinct only below 32.
Bytes playpal(int palettes) {
    std::vector<std::vector<std::uint16_t>> colours(static_cast<std::size_t>(palettes));
    for (int p = 0; p < palettes; ++p)
        for (int i = 0; i < 256; ++i) colours[static_cast<std::size_t>(p)].push_back(psxColour(p, i));
    return fixture::colourPalettes(colours, 256, ByteOrder::Little);
}

// kSprite has index 0 in three of its six pixels, so it shows whether colour 0 turns transparent.
// kScreen uses indices from both ends of the range.
const Picture kSprite{3, 2, {0, 7, 0, 200, 0, 31}};
const Picture kScreen{4, 2, {0, 1, 2, 3, 250, 251, 252, 253}};

// Pads the lump with 0x33 bytes, so its size exceeds what its header's width and height call for.
Bytes withExtra(Bytes lump, std::size_t extra) {
    lump.resize(lump.size() + extra, 0x33);
    return lump;
}

}  // namespace

TEST(PlayStationPictures, EachPictureUsesItsPaletteAndOnlySpritesSeeThroughColourZero) {
    const Bytes wad = WadBuilder(ByteOrder::Little)
                          .lump("PLAYPAL", playpal(20))
                          .marker("S_START")
                          .compressedLump("TROOA1", fixture::psxImage(kSprite, 0x00050004))
                          .marker("S_END")
                          .marker("T_START")
                          .lump("WALL1", withExtra(fixture::psxImage(kScreen), 5))  // in a range, more bytes are fine
                          .marker("T_END")
                          .marker("F_START")
                          .lump("FLAT1", fixture::psxImage(kSprite))
                          .marker("F_END")
                          .lump("STATUS", fixture::psxImage(kScreen))
                          .lump("DOOM", withExtra(fixture::psxImage(kScreen), 2))  // padded to a multiple of 4
                          .lump("LOADING", fixture::psxImage(kScreen))
                          .lump("LEGALS", fixture::psxImage(kScreen))
                          .lump("BACK", fixture::psxImage(kScreen))
                          .lump("JUNK", withExtra(fixture::psxImage(kScreen), 4))  // not a picture's size
                          .marker("MAP01")
                          .lump("SECTORS", fixture::psxImage(kScreen))  // a level's lump
                          .build();
    // The export prefixes each file with its lump index: PLAYPAL is 0 and S_START is 1, so TROOA1
    // becomes 0002. JUNK (15) and the level's SECTORS (17) are left out, with no failure listed.
    const auto result = pictures_test::exportOf(toolkit::Mode::PlayStation, wad);
    EXPECT_EQ(pictures_test::failureLines(result), std::vector<std::string>{});
    EXPECT_EQ(result.notes, std::vector<std::string>{});
    EXPECT_EQ(pictures_test::fileNames(result),
              (std::vector<std::string>{"0002_TROOA1.png", "0005_WALL1.png", "0008_FLAT1.png", "0010_STATUS.png",
                                        "0011_DOOM.png", "0012_LOADING.png", "0013_LEGALS.png", "0014_BACK.png"}));
    // Only sprites clear colour 0: FLAT1 has the same pixels as TROOA1 but expects colour 0 to be
    // opaque. STATUS, LOADING and LEGALS use palette 16 and DOOM uses 17, while BACK and the lumps
    // inside ranges use 0.
    const struct {
        const char* file;
        const Picture& picture;
        int palette;
        bool clearZero;
    } expectations[] = {
        {"0002_TROOA1.png", kSprite, 0, true},  {"0005_WALL1.png", kScreen, 0, false},
        {"0008_FLAT1.png", kSprite, 0, false},  {"0010_STATUS.png", kScreen, 16, false},
        {"0011_DOOM.png", kScreen, 17, false},  {"0012_LOADING.png", kScreen, 16, false},
        {"0013_LEGALS.png", kScreen, 16, false}, {"0014_BACK.png", kScreen, 0, false},
    };
    for (const auto& e : expectations)
        EXPECT_EQ(pictures_test::decodedFile(result, e.file),
                  pictures_test::expected(e.picture, paletteColour(e.palette, e.clearZero)))
            << e.file;
}

TEST(PlayStationPictures, UndrawablePicturesAreListedAndTheRestExported) {
    Bytes truncated = fixture::psxImage({4, 4, Bytes(16, 1)});
    // Keeps the 8-byte header plus only 10 of the 16 pixel bytes that its 4 x 4 size calls for.
    truncated.resize(8 + 10);
    Bytes noWidth = fixture::psxImage(kScreen);
    // Zeroes the 16-bit field at byte 4, which the expected failure reports as the width.
    common::store16(noWidth.data() + 4, 0, ByteOrder::Little);

    const Bytes wad = WadBuilder(ByteOrder::Little)
                          .lump("PLAYPAL", playpal(17))  // no palette 17 for DOOM
                          .marker("S_START")
                          .lump("TROOA1", truncated)
                          .lump("TROOB1", fixture::psxImage(kSprite))
                          .marker("S_END")
                          .marker("T_START")
                          .lump("WALL1", noWidth)
                          .marker("T_END")
                          .marker("F_START")
                          .lump("FLAT1", Bytes(5, 1))
                          .marker("F_END")
                          .lump("DOOM", fixture::psxImage(kScreen))
                          .lump("STATUS", fixture::psxImage(kScreen))
                          .build();
    // Each bad lump is listed without stopping the others. With 17 palettes, PLAYPAL ends at
    // palette 16, so DOOM fails while STATUS still converts.
    const auto result = pictures_test::exportOf(toolkit::Mode::PlayStation, wad);
    EXPECT_EQ(pictures_test::failureLines(result),
              (std::vector<std::string>{"TROOA1: 4 x 4 pixels need 16 bytes after the header, the lump has 10",
                                        "WALL1: impossible size 0 x 2",
                                        "FLAT1: 5 bytes, too short for a 8-byte picture header",
                                        "DOOM: PLAYPAL is 8704 bytes, too short for palette 17 (512 bytes a palette)"}));
    // The indices differ from the first test because TROOB1 follows TROOA1 in the sprite range,
    // which makes STATUS lump 12.
    EXPECT_EQ(pictures_test::fileNames(result), (std::vector<std::string>{"0003_TROOB1.png", "0012_STATUS.png"}));
    EXPECT_EQ(pictures_test::decodedFile(result, "0012_STATUS.png"),
              pictures_test::expected(kScreen, paletteColour(16)));
}
