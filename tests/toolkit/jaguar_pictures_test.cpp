// Jaguar pictures exported as PNG: full-screen pictures, sprite pairs,
// flats and wall textures, in PLAYPAL palette 0.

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

constexpr std::uint8_t kGap = 255;  // where the sprite fixtures draw nothing

Rgba colour(std::uint8_t i) {
    // Made-up colours; i * 7 wraps modulo 256, so index 40 gives (40, 215, 24).
    return {i, static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 7), 255};
}
Rgba spriteColour(std::uint8_t i) { return i == kGap ? Rgba{0, 0, 0, 0} : colour(i); }

Bytes playpal() {
    // Palette 0 holds colour(i) and palette 1 is all (9, 9, 9), so a picture drawn from the wrong
    // palette would not match.
    std::vector<std::array<std::uint8_t, 3>> first, second(256, {9, 9, 9});
    for (int i = 0; i < 256; ++i) {
        const Rgba c = colour(static_cast<std::uint8_t>(i));
        first.push_back({c[0], c[1], c[2]});
    }
    return fixture::rgbPalettes({first, second});
}

const Picture kTitle{5, 3, {0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 200, 201, 202, 203, 254}};
// Gaps above, between and below posts, and an empty column; offsets kept.
const Picture kSprite{4, 5,
                      {kGap, 7, kGap, 0,     //
                       1, 8, kGap, 0,        //
                       2, kGap, kGap, 0,     //
                       kGap, 9, kGap, kGap,  //
                       3, 9, kGap, 6},
                      -3, 40};

Picture flatPicture() {
    Picture flat{64, 64, {}};
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) flat.rows.push_back(static_cast<std::uint8_t>(x * 4 + y));
    return flat;
}

const Picture kWall{5, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}};

// Wall texture lumps hold 320 bytes more than their pixels.
Bytes wallLump(const Picture& wall) {
    Bytes lump = fixture::textureLump(wall);
    // 0xEE does not occur in kWall, so a picture drawn from the padding would not match.
    lump.resize(lump.size() + 320, 0xEE);
    return lump;
}

void addSpritePair(WadBuilder& wad, const char* name, const fixture::LumpPair& pair) {
    // The pixel lump directly follows its header lump and is named ".".
    wad.lump(name, pair.header).lump(".", pair.pixels);
}

}  // namespace

TEST(JaguarPictures, EveryKindIsDrawnInPaletteZeroAndOtherLumpsAreLeftOut) {
    // TEXTURE1 is written in each byte order inside a big-endian WAD; the expected note reports
    // which order it was read in.
    for (const ByteOrder textureOrder : {ByteOrder::Big, ByteOrder::Little}) {
        SCOPED_TRACE(textureOrder == ByteOrder::Big ? "TEXTURE1 big-endian" : "TEXTURE1 little-endian");
        WadBuilder wad(ByteOrder::Big);
        wad.lump("PLAYPAL", playpal())
            .lump("TEXTURE1", fixture::texture1({{"WALL1", 5, 4}}, textureOrder))
            .compressedLump("TITLE", fixture::jaguarImage(kTitle))
            .marker("S_START");
        // The two pairs differ in their last argument, yet both are expected to draw kSprite's
        // pixels.
        addSpritePair(wad, "TROOA1", fixture::jaguarSpritePair(kSprite, kGap, 2));
        addSpritePair(wad, "BOSSA1", fixture::jaguarSpritePair(kSprite, kGap, 4));
        wad.marker("S_END")
            .marker("F_START")
            .lump("FLAT1", flatPicture().rows)
            .marker("F_END")
            .marker("T_START")
            .lump("wall1", wallLump(kWall))
            .marker("T_END")
            .lump("JUNK", Bytes(30, 1))
            .marker("MAP01")
            .lump("THINGS", fixture::jaguarImage({2, 2, {1, 2, 3, 4}}));  // a picture's layout, but a level's lump

        const auto result = pictures_test::exportOf(toolkit::Mode::Jaguar, wad.build());
        EXPECT_EQ(pictures_test::failureLines(result), std::vector<std::string>{});
        // Names are the lump index plus the name: TITLE 2, TROOA1 4, BOSSA1 6, FLAT1 10, wall1 13.
        // The lower-case wall1 is still drawn at TEXTURE1's 5 x 4 for WALL1. PLAYPAL, TEXTURE1,
        // markers, pixel lumps, JUNK and the level lumps are left out.
        EXPECT_EQ(pictures_test::fileNames(result),
                  (std::vector<std::string>{"0002_TITLE.png", "0004_TROOA1.png", "0006_BOSSA1.png", "0010_FLAT1.png",
                                            "0013_wall1.png"}));
        EXPECT_EQ(result.notes, std::vector<std::string>{std::string("TEXTURE1 read ") +
                                                         (textureOrder == ByteOrder::Big ? "big" : "little") +
                                                         "-endian: 1 of its 1 textures fit their lumps"});

        EXPECT_EQ(pictures_test::decodedFile(result, "0002_TITLE.png"), pictures_test::expected(kTitle, colour));
        EXPECT_EQ(pictures_test::decodedFile(result, "0004_TROOA1.png"), pictures_test::expected(kSprite, spriteColour));
        EXPECT_EQ(pictures_test::decodedFile(result, "0006_BOSSA1.png"), pictures_test::expected(kSprite, spriteColour));
        EXPECT_EQ(pictures_test::decodedFile(result, "0010_FLAT1.png"), pictures_test::expected(flatPicture(), colour));
        EXPECT_EQ(pictures_test::decodedFile(result, "0013_wall1.png"), pictures_test::expected(kWall, colour));
    }
}

TEST(JaguarPictures, AnUndrawablePictureIsListedWithItsReasonAndTheRestExported) {
    // Overwrites the big-endian height field at bytes 2 and 3 of a sprite header.
    const auto withHeight = [](Bytes header, int height) {
        common::store16(header.data() + 2, static_cast<std::uint16_t>(height), ByteOrder::Big);
        return header;
    };
    const fixture::LumpPair sprite = fixture::jaguarSpritePair(kSprite, kGap, 2);
    Bytes outsideTable = sprite.header;
    // The expected failure names column 0, so bytes 8 and 9 hold its offset; 0xFFF0 puts it far
    // past the lump's end.
    common::store16(outsideTable.data() + 8, 0xFFF0, ByteOrder::Big);
    Bytes shortPixels = sprite.pixels;
    // Drops the last pixel byte; in column order it belongs to column 3, whose bottom pixel is 6.
    shortPixels.pop_back();

    struct Case {
        const char* what;
        std::function<void(WadBuilder&)> add;
        std::vector<std::string> failures;
    };
    // In negative width, 0xFFFB read signed is -5 with height 8; post below the bottom sets height
    // 2 while kSprite's posts reach row 4; table past the end declares 100 columns with only 2
    // bytes after the 8-byte header; 4095 is one short of 64 x 64.
    const Case cases[] = {
        {"negative width", [&](WadBuilder& w) { addSpritePair(w, "TROOA1", {{0xFF, 0xFB, 0, 8, 0, 0, 0, 0}, {}}); },
         {"TROOA1: impossible size -5 x 8"}},
        {"header cut short", [&](WadBuilder& w) { addSpritePair(w, "TROOA1", {{0, 4, 0}, sprite.pixels}); },
         {"TROOA1: 3 bytes, too short for a 8-byte picture header"}},
        {"post below the bottom", [&](WadBuilder& w) { addSpritePair(w, "TROOA1", {withHeight(sprite.header, 2), sprite.pixels}); },
         {"TROOA1: column 0 has a post past the picture's bottom"}},
        {"column outside the lump", [&](WadBuilder& w) { addSpritePair(w, "TROOA1", {outsideTable, sprite.pixels}); },
         {"TROOA1: column 0 starts outside the lump"}},
        {"pixel lump cut short", [&](WadBuilder& w) { addSpritePair(w, "TROOA1", {sprite.header, shortPixels}); },
         {"TROOA1: column 3 has a post whose pixels lie outside the pixel lump"}},
        {"table past the end", [&](WadBuilder& w) { addSpritePair(w, "TROOA1", {{0, 100, 0, 8, 0, 0, 0, 0, 0, 20}, {}}); },
         {"TROOA1: the column offset table of 100 columns runs past the lump's end"}},
        {"pixel lump alone", [&](WadBuilder& w) { w.marker("S_START").lump(".", {1, 2}); },
         {".: pixel lump without a sprite header before it"}},
        {"flat of the wrong size", [&](WadBuilder& w) { w.marker("F_START").lump("FLAT1", Bytes(4095, 1)).marker("F_END"); },
         {"FLAT1: 4095 bytes, not a 64 x 64 flat (4096 bytes)"}},
        {"damaged compressed flat",
         [&](WadBuilder& w) { w.marker("F_START").compressedStream("FLAT1", {0xFF, 1}, 4096).marker("F_END"); },
         {"FLAT1: Error: Lump FLAT1 is damaged"}},
        {"texture shorter than TEXTURE1 says",
         [&](WadBuilder& w) {
             w.lump("TEXTURE1", fixture::texture1({{"WALL1", 5, 4}, {"WALL2", 5, 4}}, ByteOrder::Big))
                 .lump("WALL1", wallLump(kWall))
                 .lump("WALL2", Bytes(19, 1));
         },
         {"WALL2: TEXTURE1 gives 5 x 4, the lump has only 19 bytes"}},
    };
    // Every case starts with PLAYPAL and an uncompressed TITLE at index 1, so the title must still
    // be exported whatever fails after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WadBuilder wad(ByteOrder::Big);
        wad.lump("PLAYPAL", playpal()).lump("TITLE", fixture::jaguarImage(kTitle));
        c.add(wad);
        const auto result = pictures_test::exportOf(toolkit::Mode::Jaguar, wad.build());
        EXPECT_EQ(pictures_test::failureLines(result), c.failures);
        // ASSERT stops the case before pictures[0] is read from an empty list.
        ASSERT_FALSE(result.pictures.empty());
        EXPECT_EQ(result.pictures[0].fileName, "0001_TITLE.png");
        EXPECT_EQ(pictures_test::decodedFile(result, "0001_TITLE.png"), pictures_test::expected(kTitle, colour));
    }
}

TEST(JaguarPictures, WithoutAWholePaletteEveryPictureIsListedAsFailed) {
    const Bytes title = fixture::jaguarImage(kTitle);
    // Each case lacks a usable palette 0: 700 bytes is under 768, PLAYPAL is absent, or its
    // compressed stream is damaged.
    const struct {
        WadBuilder wad;
        std::string why;
    } cases[] = {
        {WadBuilder(ByteOrder::Big).lump("PLAYPAL", Bytes(700, 1)).lump("TITLE", title),
         "PLAYPAL is 700 bytes, too short for palette 0 (768 bytes a palette)"},
        {WadBuilder(ByteOrder::Big).lump("TITLE", title), "no PLAYPAL lump for the colours"},
        {WadBuilder(ByteOrder::Big).compressedStream("PLAYPAL", {0xFF, 1}, 768).lump("TITLE", title),
         "PLAYPAL: Error: Lump PLAYPAL is damaged"},
    };
    for (const auto& c : cases) {
        const auto result = pictures_test::exportOf(toolkit::Mode::Jaguar, c.wad.build());
        EXPECT_TRUE(result.pictures.empty());
        // The palette failure is listed against the picture, prefixed with its name, and nothing
        // is exported.
        EXPECT_EQ(pictures_test::failureLines(result), std::vector<std::string>{"TITLE: " + c.why});
    }
}
