// -exportall through the built program, one WAD of each edition holding a
// palette, pictures of every kind the edition has, and a level: each PNG
// read back with libpng, each lump file equal to its expansion, the level as
// -dumpmap writes it, and index.txt naming every file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "common/png_image.hpp"
#include "gbasprites/sprite_pair.hpp"
#include "picture_test_support.hpp"
#include "support/console_picture_lumps.hpp"
#include "support/pc_patch_reader.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/n64_codec.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::Picture;
using fixture::WadBuilder;
using pictures_test::Rgba;

namespace {

const std::string kTarvel = fixture::programPath("Tarvel");
const char* const kLevelLumps[] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS",
                                   "SSECTORS", "NODES", "SECTORS", "REJECT", "BLOCKMAP"};
// kGap is palette index 255, which spriteColour maps to fully transparent.
constexpr std::uint8_t kGap = 255;  // transparent in the post sprites below

// Each index gets its own colour; index 100 gives 100, 155 and 44, since 300 wraps to 44.
Rgba rgbColour(std::uint8_t i) { return {i, static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 3), 255}; }
Rgba spriteColour(std::uint8_t i) { return i == kGap ? Rgba{0, 0, 0, 0} : rgbColour(i); }

Bytes rgbPlaypal() {
    std::vector<std::array<std::uint8_t, 3>> colours;
    for (int i = 0; i < 256; ++i) {
        const Rgba c = rgbColour(static_cast<std::uint8_t>(i));
        colours.push_back({c[0], c[1], c[2]});
    }
    // The same 256-colour table is passed twice.
    return fixture::rgbPalettes({colours, colours});
}

// Pixel values run in row order as (k * 7 + seed) % modulo; width 4, seed 5 and modulo 250 start
// with 5, 12, 19, 26.
Picture pattern(int width, int height, int modulo, int seed = 0) {
    Picture picture{width, height, {}};
    for (int k = 0; k < width * height; ++k) picture.rows.push_back(static_cast<std::uint8_t>((k * 7 + seed) % modulo));
    return picture;
}

const Picture kSprite{3, 4, {kGap, 7, 1, 2, kGap, 0, kGap, kGap, 9, 3, 4, kGap}, -2, 30};

// A level's lumps after its marker, compressed as the consoles keep them.
void addLevel(WadBuilder& wad, bool playStation) {
    wad.marker("MAP01");
    unsigned seed = 1;
    for (const char* name : kLevelLumps) {
        // Each level lump is 52 bytes of values below 200, with the seed running from 1 to 10.
        const Picture bytes = pattern(4, 13, 200, static_cast<int>(seed++));
        wad.compressedLump(name, bytes.rows);
    }
    if (playStation) wad.compressedLump("LEAFS", Bytes(8, 1));
}

struct EditionCase {
    const char* name;
    std::vector<std::string> modeWords;
    Bytes wad;
    std::string mapFile;
    std::vector<std::string> mapWords;  // the command that writes mapFile beside the WAD
    // A std::map keeps the names sorted, so listing them matches the sorted folder listing from
    // filesIn.
    std::map<std::string, common::RgbaImage> pictures;  // file name -> pixels
};

EditionCase jaguar() {
    const Picture title = pattern(6, 3, 256);
    const Picture flat = pattern(64, 64, 251);
    const Picture wall = pattern(4, 8, 250, 5);
    WadBuilder wad(ByteOrder::Big);
    // The file numbers in the map below follow the directory order: 0002 TITLE, 0004 TROOA1
    // (followed by its pixel lump "."), 0008 FLAT1 and 0011 WALL1.
    wad.lump("PLAYPAL", rgbPlaypal())
        .lump("TEXTURE1", fixture::texture1({{"WALL1", 4, 8}}, ByteOrder::Big))
        .compressedLump("TITLE", fixture::jaguarImage(title))
        .marker("S_START");
    const auto pair = fixture::jaguarSpritePair(kSprite, kGap);
    wad.lump("TROOA1", pair.header).lump(".", pair.pixels).marker("S_END");
    wad.marker("F_START").compressedLump("FLAT1", flat.rows).marker("F_END");
    wad.marker("T_START").compressedLump("WALL1", fixture::textureLump(wall)).marker("T_END");
    addLevel(wad, false);
    // The map writes the flat with the plain colours, so a flat has no transparent pixels.
    return {"jaguar", {}, wad.buildAt(262144), "MAP01.wad", {"-dumpmap", "1"},
            {{"0002_TITLE.png", pictures_test::expected(title, rgbColour)},
             {"0004_TROOA1.png", pictures_test::expected(kSprite, spriteColour)},
             {"0008_FLAT1.png", pictures_test::expected(flat, rgbColour)},
             {"0011_WALL1.png", pictures_test::expected(wall, rgbColour)}}};
}

EditionCase gba() {
    // GBA sprites see through colour 251, as sprbuild -i takes it.
    Picture sprite = kSprite;
    std::replace(sprite.rows.begin(), sprite.rows.end(), kGap, gbasprites::kTransparent);
    const auto pair = gbasprites::encodeSpritePair({sprite.width, sprite.height, sprite.left, sprite.top},
                                                   fixture::columnMajor(sprite));
    WadBuilder wad(ByteOrder::Big);
    wad.lump("PLAYPAL", rgbPlaypal()).marker("S_START");
    wad.lump("TROOA1", pair.spriteLump).lump("TROODATA", pair.dataLump).marker("S_END");
    addLevel(wad, false);
    // Only the GBA transparent index is cleared; every other index keeps the plain colour.
    auto gbaColour = [](std::uint8_t i) { return i == gbasprites::kTransparent ? Rgba{0, 0, 0, 0} : rgbColour(i); };
    return {"gba", {"-gbawadformat"}, wad.buildAt(606908), "MAP01.wad", {"-dumpmap", "1"},
            {{"0002_TROOA1.png", pictures_test::expected(sprite, gbaColour)}}};
}

EditionCase playStation() {
    std::vector<std::vector<std::uint16_t>> palettes(17);
    for (int p = 0; p < 17; ++p)
        for (int i = 0; i < 256; ++i) palettes[static_cast<std::size_t>(p)].push_back(static_cast<std::uint16_t>((i & 31) | (p << 5)));
    auto colourOf = [](int p, bool clearZero) {
        return [=](std::uint8_t i) -> Rgba {
            if (clearZero && i == 0) return {0, 0, 0, 0};
            // Both 5-bit fields are scaled by 8: palette 16 and index 33 give red (33 & 31) * 8 =
            // 8 and green 128.
            return {static_cast<std::uint8_t>((i & 31) << 3), static_cast<std::uint8_t>(p << 3), 0, 255};
        };
    };
    const Picture sprite = pattern(3, 5, 40);
    const Picture wall = pattern(8, 4, 60, 1);
    const Picture flat = pattern(4, 4, 30, 2);
    const Picture status = pattern(10, 2, 90, 3);
    WadBuilder wad(ByteOrder::Little);
    wad.lump("PLAYPAL", fixture::colourPalettes(palettes, 256, ByteOrder::Little))
        .compressedLump("STATUS", fixture::psxImage(status))
        .marker("S_START").compressedLump("TROOA1", fixture::psxImage(sprite)).marker("S_END")
        .marker("T_START").compressedLump("WALL1", fixture::psxImage(wall)).marker("T_END")
        .marker("F_START").lump("FLAT1", fixture::psxImage(flat)).marker("F_END");
    addLevel(wad, true);
    return {"playstation", {"-psxwadformat"}, wad.build(), "PSXMAP01.wad", {"-dumpmap", "1"},
            {{"0001_STATUS.png", pictures_test::expected(status, colourOf(16, false))},
             {"0003_TROOA1.png", pictures_test::expected(sprite, colourOf(0, true))},
             {"0006_WALL1.png", pictures_test::expected(wall, colourOf(0, false))},
             {"0009_FLAT1.png", pictures_test::expected(flat, colourOf(0, false))}}};
}

// Nintendo 64: a sprite stored with the LZSS codec, a texture of two
// palettes and a level and a demo stored with the second codec, a graphic
// after T_END; colours RGBA5551 of each picture's own.
EditionCase nintendo64() {
    auto palette = [](int seed, int colours) {
        std::vector<std::uint16_t> result;
        for (int i = 0; i < colours; ++i)
            result.push_back(fixture::rgba5551(static_cast<unsigned>(i & 31), static_cast<unsigned>(seed), 3, i != 5));
        return result;
    };
    auto colourOf = [](int seed) {
        return [=](std::uint8_t i) -> Rgba {
            if (i == 5) return {0, 0, 0, 0};
            return {static_cast<std::uint8_t>((i & 31) << 3), static_cast<std::uint8_t>(seed << 3), 3 << 3, 255};
        };
    };
    auto second = [](WadBuilder& wad, const char* name, const Bytes& data) {
        // The stored stream comes from the N64 codec, while the size field keeps the length of the
        // uncompressed data.
        wad.compressedStream(name, toolkit::compressN64(data), static_cast<std::int32_t>(data.size()));
    };
    // The wall's values stay below 16, so both of its 16-colour palettes can index them.
    const Picture sprite = pattern(9, 6, 256), wall = pattern(16, 8, 16, 1), title = pattern(6, 3, 256, 2);
    // The level lump is itself a small little-endian WAD holding THINGS and LIGHTS.
    const Bytes level = WadBuilder(ByteOrder::Little).lump("THINGS", Bytes(28, 4)).lump("LIGHTS", Bytes(12, 9)).build();
    WadBuilder wad(ByteOrder::Little);
    wad.marker("S_START").compressedLump("TROOA1", fixture::n64Sprite({sprite, true, 2, palette(1, 256), std::nullopt}));
    wad.marker("S_END").marker("T_START");
    second(wad, "WALL1", fixture::n64Texture(wall, 4, 3, {palette(2, 16), palette(3, 16)}));
    wad.marker("T_END").compressedLump("TITLE", fixture::n64Graphic(title, palette(4, 256)));
    second(wad, "MAP01", level);
    second(wad, "DEMO1LMP", Bytes(300, 7));
    // The N64 level is checked through -dumplump MAP01, and WALL1's second palette gives a second
    // picture, 0004_WALL1.1.png.
    return {"nintendo64", {"-n64wadformat"}, wad.build(), "MAP01.wad", {"-dumplump", "MAP01"},
            {{"0001_TROOA1.png", pictures_test::expected(sprite, colourOf(1))},
             {"0004_WALL1.png", pictures_test::expected(wall, colourOf(2))},
             {"0004_WALL1.1.png", pictures_test::expected(wall, colourOf(3))},
             {"0006_TITLE.png", pictures_test::expected(title, colourOf(4))}}};
}

using fixture::readText;

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(ExportEditionsTest, EachEditionsPicturesLumpsAndLevelComeOutWhole) {
    for (const EditionCase& edition : {jaguar(), gba(), playStation(), nintendo64()}) {
        SCOPED_TRACE(edition.name);
        fixture::TempDir dir;
        fixture::writeBytes(dir / "game.wad", edition.wad);
        auto words = edition.modeWords;
        words.insert(words.end(), {"./game.wad", "-exportall", "all"});
        const auto result = fixture::runProgram(kTarvel, words, dir.path());
        ASSERT_EQ(result.status, 0) << result.out;

        std::vector<std::string> expectedNames;
        for (const auto& [name, pixels] : edition.pictures) expectedNames.push_back(name);
        // The pictures folder must hold exactly the expected files, with none extra or missing.
        EXPECT_EQ(filesIn(dir.path() / "all/pictures"), expectedNames);
        for (const auto& [name, pixels] : edition.pictures) {
            const auto decoded = common::decodePng(fixture::readBytes(dir.path() / "all/pictures" / name));
            ASSERT_TRUE(decoded.has_value()) << name;
            // The PNG is decoded and compared pixel by pixel, including transparency, against the
            // colours worked out for each edition.
            EXPECT_EQ(*decoded, pixels) << name;
        }

        // Every lump, expanded, is what -dumplump writes; the level is -dumpmap's.
        auto dump = edition.modeWords;
        dump.push_back("./game.wad");
        dump.insert(dump.end(), edition.mapWords.begin(), edition.mapWords.end());
        ASSERT_EQ(fixture::runProgram(kTarvel, dump, dir.path()).status, 0);
        // -dumplump writes the lump to MAP01.lmp, while -dumpmap writes mapFile.
        const std::string written = edition.mapWords[0] == "-dumplump" ? "MAP01.lmp" : edition.mapFile;
        EXPECT_EQ(fixture::readBytes(dir / ("all/maps/" + edition.mapFile)), fixture::readBytes(dir / written));
        const auto lumps = filesIn(dir.path() / "all/lumps");
        for (const std::string& file : lumps) {
            // Drops the 5-character number prefix and the 4-character ".lmp" extension:
            // "0004_WALL1.lmp" gives "WALL1".
            const std::string name = file.substr(5, file.size() - 9);
            if (name == ".") continue;  // -dumplump refuses the name; its file is checked by the picture above
            auto one = edition.modeWords;
            one.insert(one.end(), {"./game.wad", "-dumplump", name});
            // The run's status is not checked; the comparison that follows is the check.
            fixture::runProgram(kTarvel, one, dir.path());
            EXPECT_EQ(fixture::readBytes(dir.path() / "all/lumps" / file), fixture::readBytes(dir / (name + ".lmp"))) << file;
        }

        // The index names every file written, each once.
        const std::string index = readText(dir.path() / "all/index.txt");
        for (const std::string& file : lumps) EXPECT_NE(index.find("lumps/" + file), std::string::npos) << file;
        for (const auto& [name, pixels] : edition.pictures) EXPECT_NE(index.find("pictures/" + name), std::string::npos) << name;
        EXPECT_NE(index.find("maps/" + edition.mapFile), std::string::npos);
        // A clean export must write no failed rows to the index.
        EXPECT_EQ(index.find("failed"), std::string::npos) << index;
        if (edition.modeWords == std::vector<std::string>{"-n64wadformat"}) {
            // For N64 the codec column must show lzss for the sprite and n64 for the level and the
            // demo; the demo's row also gives its expanded size of 300.
            EXPECT_NE(index.find("\tlzss\tlumps/0001_TROOA1.lmp pictures/0001_TROOA1.png\n"), std::string::npos) << index;
            EXPECT_NE(index.find("\tn64\tlumps/0007_MAP01.lmp maps/MAP01.wad\n"), std::string::npos) << index;
            EXPECT_NE(index.find("\t300\tn64\tlumps/0008_DEMO1LMP.lmp\n"), std::string::npos) << index;
        }
    }
}
