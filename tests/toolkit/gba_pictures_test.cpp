// GBA sprite pairs, as sprbuild -i writes them, exported as PNG in the GBA
// PLAYPAL's colours, read either way its size allows.

#include <gtest/gtest.h>

#include "gbasprites/sprite_pair.hpp"
#include "picture_test_support.hpp"
#include "support/console_picture_lumps.hpp"
#include "support/pc_patch_reader.hpp"
#include "support/wad_builder.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::Picture;
using fixture::WadBuilder;
using pictures_test::Rgba;

namespace {

// Pixels of this value are expected to come out fully transparent in the exported PNG.
constexpr std::uint8_t kGap = gbasprites::kTransparent;

// Odd width; gaps above, between and below posts; an empty column; 0 drawn.
const Picture kImp{3, 5, {kGap, 7, kGap, 0, 8, kGap, 2, kGap, kGap, kGap, 9, kGap, 3, 9, kGap}, -7, 30};
// A solid picture with no gap pixels and zero offsets.
const Picture kTall{2, 4, {1, 2, 3, 4, 5, 6, 7, 8}};

// Encodes a picture as a sprite pair, feeding its pixels in column order.
gbasprites::SpritePair pairOf(const Picture& picture) {
    return gbasprites::encodeSpritePair({picture.width, picture.height, picture.left, picture.top},
                                        fixture::columnMajor(picture));
}

void addPair(WadBuilder& wad, const std::string& name, const Picture& picture) {
    const gbasprites::SpritePair pair = pairOf(picture);
    // The data lump is named from the first four letters: TROOA1 gives TROODATA, POSSA2A8 gives
    // POSSDATA.
    wad.lump(name, pair.spriteLump).lump(name.substr(0, 4) + "DATA", pair.dataLump);
}

Rgba rgb(std::uint8_t i) {
    // Distinct, made-up colours for the RGB reading; index 2 gives (6, 3, 253).
    return {static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(i + 1), static_cast<std::uint8_t>(255 - i), 255};
}
Rgba bits15(std::uint8_t i) {
    // The 15-bit reading of colourPlaypal's entries, each 5-bit field shifted left by 3. Index 9
    // is stored as 9 | 2 << 5 | 13 << 10 = 13385 and read as (72, 16, 104).
    return {static_cast<std::uint8_t>((i & 31) << 3), static_cast<std::uint8_t>(((i >> 2) & 31) << 3),
            static_cast<std::uint8_t>(((i * 5) & 31) << 3), 255};
}

Bytes rgbPlaypal(int palettes) {
    // Only palette 0 carries real colours; the rest are filled with (1, 2, 3), so drawing from any
    // other palette would not match.
    std::vector<std::vector<std::array<std::uint8_t, 3>>> all(static_cast<std::size_t>(palettes),
                                                               std::vector<std::array<std::uint8_t, 3>>(256, {1, 2, 3}));
    for (int i = 0; i < 256; ++i) {
        const Rgba c = rgb(static_cast<std::uint8_t>(i));
        all[0][static_cast<std::size_t>(i)] = {c[0], c[1], c[2]};
    }
    return fixture::rgbPalettes(all);
}

Bytes colourPlaypal(int palettes) {
    // Same scheme for 15-bit entries, with 0x7FFF filling the later palettes: red in the low five
    // bits, green in the next five, blue in the five after.
    std::vector<std::vector<std::uint16_t>> all(static_cast<std::size_t>(palettes), std::vector<std::uint16_t>(256, 0x7FFF));
    for (int i = 0; i < 256; ++i)
        all[0][static_cast<std::size_t>(i)] =
            static_cast<std::uint16_t>((i & 31) | (((i >> 2) & 31) << 5) | (((i * 5) & 31) << 10));
    return fixture::colourPalettes(all, 256, ByteOrder::Little);
}

std::function<Rgba(std::uint8_t)> withGaps(Rgba (*colour)(std::uint8_t)) {
    // Gap pixels become transparent black; every other index keeps its colour.
    return [=](std::uint8_t i) { return i == kGap ? Rgba{0, 0, 0, 0} : colour(i); };
}

}  // namespace

TEST(GbaPictures, SpritePairsAreDrawnWithThePlaypalReadingItsSizeAllows) {
    // rgbPlaypal(2) is 1536 bytes, a multiple of both 768 and 512, yet it is expected to be read
    // as RGB; colourPlaypal(5) is 2560 bytes, a multiple of 512 only.
    const struct {
        Bytes playpal;
        Rgba (*colour)(std::uint8_t);
        const char* note;
    } readings[] = {
        {rgbPlaypal(2), rgb, "palette: GBA PLAYPAL read as RGB triples (768 bytes a palette)"},
        {colourPlaypal(5), bits15, "palette: GBA PLAYPAL read as 15-bit colours (512 bytes a palette)"},
    };
    for (const auto& reading : readings) {
        SCOPED_TRACE(reading.note);
        WadBuilder wad(ByteOrder::Big);
        wad.lump("PLAYPAL", reading.playpal).marker("S_START");
        addPair(wad, "TROOA1", kImp);
        addPair(wad, "POSSA2A8", kTall);
        wad.marker("S_END").marker("T_START").lump("WALL", Bytes(64, 1)).marker("T_END");
        const auto result = pictures_test::exportOf(toolkit::Mode::Gba, wad.build());
        EXPECT_EQ(pictures_test::failureLines(result), std::vector<std::string>{});
        EXPECT_EQ(result.notes, std::vector<std::string>{reading.note});
        // Names begin with the lump index: PLAYPAL 0, S_START 1, TROOA1 2, TROODATA 3, POSSA2A8 4.
        // The WALL lump between T_START and T_END is not exported.
        EXPECT_EQ(pictures_test::fileNames(result), (std::vector<std::string>{"0002_TROOA1.png", "0004_POSSA2A8.png"}));
        EXPECT_EQ(pictures_test::decodedFile(result, "0002_TROOA1.png"), pictures_test::expected(kImp, withGaps(reading.colour)));
        EXPECT_EQ(pictures_test::decodedFile(result, "0004_POSSA2A8.png"), pictures_test::expected(kTall, reading.colour));
    }
}

TEST(GbaPictures, UndrawableSpritesAreListedAndTheRestExported) {
    const gbasprites::SpritePair imp = pairOf(kImp);
    Bytes shortData = imp.dataLump;
    // 3 bytes cannot hold the sprite's pixels, yet the failure is listed under the sprite lump
    // TROOA1.
    shortData.resize(3);
    Bytes tooTall = imp.spriteLump;
    // Height 4 against kImp's 5 rows, so a post reaching the bottom row runs past it.
    common::store16(tooTall.data() + 2, 4, ByteOrder::Big);

    WadBuilder wad(ByteOrder::Big);
    wad.lump("PLAYPAL", rgbPlaypal(1))
        .marker("S_START")
        .lump("TROOA1", imp.spriteLump)
        .lump("TROODATA", shortData)
        .lump("TROODATA", imp.dataLump)  // no sprite lump before it
        .lump("SARGA1", tooTall)
        .lump("SARGDATA", imp.dataLump)
        .lump("BOSSA1", imp.spriteLump);  // no data lump after it
    addPair(wad, "POSSA1", kTall);
    wad.marker("S_END");
    const auto result = pictures_test::exportOf(toolkit::Mode::Gba, wad.build());
    EXPECT_EQ(pictures_test::failureLines(result),
              (std::vector<std::string>{"TROOA1: column 0 has a post whose pixels lie outside the pixel lump",
                                        "TROODATA: sprite data lump without a sprite lump before it",
                                        "SARGA1: column 0 has a post past the picture's bottom",
                                        "BOSSA1: no sprite data lump (....DATA) follows the sprite lump"}));
    // Only POSSA1 is drawn; it is lump 8, after PLAYPAL, S_START and the six broken lumps.
    EXPECT_EQ(pictures_test::fileNames(result), std::vector<std::string>{"0008_POSSA1.png"});
}

TEST(GbaPictures, APlaypalOfNeitherSizeLeavesEverySpriteUndrawn) {
    WadBuilder wad(ByteOrder::Big);
    // 700 divides by neither 768 nor 512, so no reading applies and no note is given.
    wad.lump("PLAYPAL", Bytes(700, 1)).marker("S_START");
    addPair(wad, "TROOA1", kImp);
    wad.marker("S_END");
    const auto result = pictures_test::exportOf(toolkit::Mode::Gba, wad.build());
    EXPECT_TRUE(result.pictures.empty());
    EXPECT_EQ(result.notes, std::vector<std::string>{});
    EXPECT_EQ(pictures_test::failureLines(result),
              std::vector<std::string>{
                  "TROOA1: PLAYPAL is 700 bytes, neither a multiple of 768 (RGB triples) nor of 512 (15-bit colours)"});
}
