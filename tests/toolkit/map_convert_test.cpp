/*
 * Covers -dumpmap, which copies a level's marker and the lumps after it out of a console image
 * into a PC PWAD. Ten lumps are taken, except on PlayStation, which needs eleven. consoleLevel
 * makes ten patterned lumps with a two-record SIDEDEFS and an empty NODES, and addLevel stores
 * them compressed behind a marker. pwad() builds the expected output byte for byte. PlayStation
 * tests check pcVertexesFromPsx and pcSectorsFromPsx directly, then check that the program applies
 * them by directory position. The last test runs missing, short and damaged maps, each of which
 * must fail and leave only the input file.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/byte_buffer.hpp"
#include "common/wad_format.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/psx_map_records.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {
const std::string kTarvel = fixture::programPath("Tarvel");
// Lump order in the source level and in the expected PWAD; index 2 is SIDEDEFS, 3 VERTEXES, 6
// NODES, 7 SECTORS.
const char* const kLumpNames[] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS",
                                  "SSECTORS", "NODES",   "SECTORS",  "REJECT",   "BLOCKMAP"};

using Lumps = std::vector<std::pair<std::string, Bytes>>;

// Each value repeats three times before stepping by 5, so pattern(6, 1) is {1, 1, 1, 6, 6, 6}.
Bytes pattern(std::size_t n, std::uint8_t seed) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + (i / 3) * 5);
    return b;
}

// A 30-byte side record: fixed bytes at 0, 2 and 28 and three zero-padded eight-byte texture names
// at 4, 12 and 20.
Bytes sidedef(const char* upper, const char* lower, const char* middle) {
    Bytes s(30, 0);
    s[0] = 0x10;
    s[2] = 0x20;
    s[28] = 0x03;
    std::memcpy(s.data() + 4, upper, std::strlen(upper));
    std::memcpy(s.data() + 12, lower, std::strlen(lower));
    std::memcpy(s.data() + 20, middle, std::strlen(middle));
    return s;
}

// A level's ten lumps, SIDEDEFS with console texture names, NODES empty.
Lumps consoleLevel() {
    Lumps lumps;
    std::uint8_t seed = 1;
    // The comma expression advances seed after each lump, so sizes run 40 + 13 × seed, from 53
    // bytes for THINGS to 170 for BLOCKMAP.
    for (const char* name : kLumpNames) lumps.emplace_back(name, pattern(40u + seed * 13u, seed)), ++seed;
    // Includes a lower-case name and "-", which the rename cases below expect to see handled
    // differently.
    Bytes sides = sidedef("STWAR01", "-", "bigdoor2");
    const Bytes second = sidedef("SKY", "TECH04", "SKULLS01");
    sides.insert(sides.end(), second.begin(), second.end());
    lumps[2].second = sides;
    lumps[6].second.clear();
    return lumps;
}

// The PC PWAD of a level, laid out lump after lump.
Bytes pwad(const std::string& marker, const Lumps& lumps) {
    common::ByteWriter out(ByteOrder::Little);
    std::int32_t total = 0;
    for (const auto& lump : lumps) total += static_cast<std::int32_t>(lump.second.size());
    // The count adds two for the marker and ENDOFWAD, and the directory follows all lump data at
    // 12 + total.
    common::wad::writeHeader(out, {common::wad::kPwad, static_cast<std::int32_t>(lumps.size() + 2), 12 + total});
    for (const auto& lump : lumps) out.append(lump.second);
    // The marker entry takes position 12 with size 0, so it shares the first lump's position.
    common::wad::writeEntry(out, {12, 0, common::wad::nameFromText(marker)});
    std::int32_t position = 12;
    for (const auto& lump : lumps) {
        common::wad::writeEntry(out, {position, static_cast<std::int32_t>(lump.second.size()),
                                      common::wad::nameFromText(lump.first)});
        position += static_cast<std::int32_t>(lump.second.size());
    }
    // ENDOFWAD sits at the end of the data, which is also where the directory starts.
    common::wad::writeEntry(out, {12 + total, 0, common::wad::nameFromText("ENDOFWAD")});
    return out.take();
}

void addLevel(WadBuilder& wad, const std::string& marker, const Lumps& lumps) {
    wad.marker(marker);
    // Every lump is stored compressed, so the converter has to expand each one rather than copy
    // stored bytes.
    for (const auto& [name, data] : lumps) wad.compressedLump(name, data);
}

Bytes le32(std::int32_t v) {
    Bytes b(4);
    common::store32(b.data(), static_cast<std::uint32_t>(v), ByteOrder::Little);
    return b;
}

Bytes psxSector(std::int16_t floor, std::int16_t ceiling, const std::string& floorFlat, const std::string& ceilingFlat,
                std::uint8_t light, std::uint8_t colour, std::uint16_t special, std::uint16_t tag, std::uint16_t flags) {
    Bytes s(28, 0);
    common::store16(s.data(), static_cast<std::uint16_t>(floor), ByteOrder::Little);
    common::store16(s.data() + 2, static_cast<std::uint16_t>(ceiling), ByteOrder::Little);
    std::memcpy(s.data() + 4, floorFlat.data(), std::min<std::size_t>(8, floorFlat.size()));
    std::memcpy(s.data() + 12, ceilingFlat.data(), std::min<std::size_t>(8, ceilingFlat.size()));
    s[20] = light;
    s[21] = colour;
    common::store16(s.data() + 22, special, ByteOrder::Little);
    common::store16(s.data() + 24, tag, ByteOrder::Little);
    common::store16(s.data() + 26, flags, ByteOrder::Little);
    return s;
}

fixture::RunResult tarvel(const fixture::TempDir& dir, const std::vector<std::string>& args) {
    return fixture::runProgram(kTarvel, args, dir.path());
}
}  // namespace

TEST(DumpMapTest, JaguarAndGbaLevelsBecomePcPwads) {
    const Lumps level = consoleLevel();
    // Expected SIDEDEFS after -renametextures: STWAR01 becomes STARGR1, bigdoor2 BIGDOOR2, TECH04
    // BIGBRIK1 and SKULLS01 SP_FACE2, while "-" and SKY stay.
    Lumps renamed = level;
    Bytes sides = sidedef("STARGR1", "-", "BIGDOOR2");
    const Bytes second = sidedef("SKY", "BIGBRIK1", "SP_FACE2");
    sides.insert(sides.end(), second.begin(), second.end());
    renamed[2].second = sides;

    const struct {
        const char* what;
        std::vector<std::string> modeWords;
        std::size_t base;
    } modes[] = {
        {"Jaguar cartridge", {"./in.rom"}, 262144},
        {"bare Jaguar WAD", {"./in.rom"}, 0},
        {"GBA ROM image", {"-gbawadformat", "./in.rom"}, 606908},
    };
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.what);
        fixture::TempDir dir;
        WadBuilder wad(ByteOrder::Big);
        wad.lump("PLAYPAL", Bytes(30, 1));
        addLevel(wad, "MAP01", level);
        wad.compressedLump("LEAFS", Bytes(50, 9));  // an eleventh lump is not carried over
        addLevel(wad, "MAP02", {});
        // buildAt gives the image a size past the WAD's end; only the header offset differs
        // between the three modes.
        fixture::writeBytes(dir / "in.rom", wad.buildAt(mode.base, mode.base + 40000));

        const struct {
            std::vector<std::string> options;
            // A reference into level or renamed, which both outlive the loop.
            const Lumps& lumps;
        } runs[] = {
            {{}, level},
            {{"-renametextures"}, renamed},
            {{"-RENAMETEXTURES"}, level},
            {{"-renametextures", "more", "words"}, renamed},
        };
        for (const auto& run : runs) {
            SCOPED_TRACE(testing::PrintToString(run.options));
            std::vector<std::string> args = mode.modeWords;
            args.insert(args.end(), {"-dumpmap", "1"});
            args.insert(args.end(), run.options.begin(), run.options.end());
            const auto result = tarvel(dir, args);
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.status, 0);
            // The output is named after the marker, in the input's directory.
            const Bytes out = fixture::readBytes(dir / "MAP01.wad");
            EXPECT_EQ(out, pwad("MAP01", run.lumps));
        }
    }
}

TEST(DumpMapTest, LaysTheOutputOutByteForByte) {
    // Two tiny lumps and eight empty ones: every byte of the result spelled out.
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Big);
    wad.marker("MAP07").compressedLump("THINGS", {1, 2, 3}).lump("LINEDEFS", {4, 5});  // stored plain: copied
    // The remaining eight lumps are empty streams claiming size 0, so all of them share position
    // 17.
    for (int k = 0; k < 8; ++k) wad.compressedStream(kLumpNames[k + 2], {0x01, 0x00, 0x00}, 0);
    fixture::writeBytes(dir / "in.rom", wad.build());
    ASSERT_EQ(tarvel(dir, {"./in.rom", "-dumpmap", "7"}).status, 0);

    // Header: count 12, the marker, ten lumps and ENDOFWAD; directory at 17, which is 12 + 3 + 2;
    // then the five data bytes.
    Bytes expected = {'P', 'W', 'A', 'D', 12, 0, 0, 0, 17, 0, 0, 0, 1, 2, 3, 4, 5};
    auto entry = [&](std::int32_t position, std::int32_t size, const char* name) {
        const Bytes p = le32(position), s = le32(size);
        expected.insert(expected.end(), p.begin(), p.end());
        expected.insert(expected.end(), s.begin(), s.end());
        const auto n = common::wad::nameFromText(name);
        expected.insert(expected.end(), n.begin(), n.end());
    };
    entry(12, 0, "MAP07");
    entry(12, 3, "THINGS");
    entry(15, 2, "LINEDEFS");
    for (int k = 2; k < 10; ++k) entry(17, 0, kLumpNames[k]);
    entry(17, 0, "ENDOFWAD");
    EXPECT_EQ(fixture::readBytes(dir / "MAP07.wad"), expected);
    // 12 header bytes, 5 data bytes and twelve 16-byte entries.
    EXPECT_EQ(expected.size(), 12u + 5u + 12u * 16u);
}

TEST(DumpMapTest, PlayStationConvertsVertexesAndSectors) {
    Bytes vertexes;
    const std::int32_t fixed[] = {
        2147418112, -196609,  // 32767.0 gives 32767; just below -3.0 gives -3
        -98304, -32768,       // -1.5 gives -1; -0.5 gives 0
        INT32_MIN, 65535,     // -32768.0 gives -32768; just below 1.0 gives 0
    };
    for (std::int32_t v : fixed) {
        const Bytes b = le32(v);
        vertexes.insert(vertexes.end(), b.begin(), b.end());
    }
    vertexes.insert(vertexes.end(), {1, 2, 3, 4, 5});  // an incomplete record is dropped
    // Each eight-byte record of two 32-bit values becomes two little-endian 16-bit integers, so
    // three whole records give 12 bytes.
    const Bytes expectedVertexes = {0xFF, 0x7F, 0xFD, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00};

    // The nine-byte floor name passes only eight bytes; the ceiling name checks that bytes after a
    // zero come out as zeros.
    Bytes sectors = psxSector(-8, 128, std::string("FLOOR4_8\0", 9), std::string("CEIL\0XYZ", 8), 200, 0x55, 11, 0x1234, 0x8899);
    const Bytes second = psxSector(0, 72, "NUKAGE1", "F_SKY1", 255, 0, 0, 0, 0xFFFF);
    sectors.insert(sectors.end(), second.begin(), second.end());
    sectors.insert(sectors.end(), 27, 0xAB);  // an incomplete record is dropped
    const Bytes expectedSectors = {
        0xF8, 0xFF, 0x80, 0x00, 'F', 'L', 'O', 'O', 'R', '4', '_', '8', 'C', 'E', 'I', 'L', 0, 0, 0, 0,
        200, 0, 11, 0, 0x34, 0x12,  // light widened; special from 22, tag from 24; colour and flags gone
        0x00, 0x00, 0x48, 0x00, 'N', 'U', 'K', 'A', 'G', 'E', '1', 0, 'F', '_', 'S', 'K', 'Y', '1', 0, 0,
        255, 0, 0, 0, 0, 0,
    };
    // Both converters are called directly here, and the run below must produce the same bytes
    // inside the PWAD.
    EXPECT_EQ(toolkit::pcVertexesFromPsx(vertexes), expectedVertexes);
    EXPECT_EQ(toolkit::pcSectorsFromPsx(sectors), expectedSectors);

    Lumps level = consoleLevel();
    level[3].second = vertexes;
    level[7].second = sectors;
    level[0].first = "things";  // named by its display name in the output
    level.emplace_back("LEAFS", Bytes(20, 6));
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Little);
    addLevel(wad, "MAP01", level);
    fixture::writeBytes(dir / "PSXDOOM.WAD", wad.build());
    // PlayStation output takes the PSX prefix, and -renametextures is accepted but renames nothing
    // here.
    const auto result = tarvel(dir, {"-psxwadformat", "./PSXDOOM.WAD", "-dumpmap", "1", "-renametextures"});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);

    Lumps expected = level;  // no texture renames in this mode
    expected[0].first = "THINGS";
    expected[3].second = expectedVertexes;
    expected[7].second = expectedSectors;
    EXPECT_EQ(fixture::readBytes(dir / "PSXMAP01.wad"), pwad("MAP01", expected));
}

TEST(DumpMapTest, PlayStationConvertsByDirectoryPosition) {
    // MAP02 stands behind MAP01: entries 4 and 8 belong to MAP01, so MAP02's
    // own vertexes and sectors stay as they are.
    Lumps first = consoleLevel(), second = consoleLevel();
    first.emplace_back("LEAFS", Bytes(4, 1));
    second.emplace_back("LEAFS", Bytes(4, 2));
    second[3].second = pattern(16, 7);
    second[7].second = pattern(56, 8);
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Little);
    addLevel(wad, "MAP01", first);
    addLevel(wad, "MAP02", second);
    // Position 4 of this WAD is MAP01's VERTEXES, position 8 its SECTORS.
    fixture::writeBytes(dir / "PSXDOOM.WAD", wad.build());
    // "02" is read as map 2, so the MAP02 marker is found.
    ASSERT_EQ(tarvel(dir, {"-psxwadformat", "./PSXDOOM.WAD", "-dumpmap", "02"}).status, 0);
    EXPECT_EQ(fixture::readBytes(dir / "PSXMAP02.wad"), pwad("MAP02", second));

    // A level that starts one entry in: whatever lands on positions 4 and 8 is converted.
    fixture::TempDir shifted;
    WadBuilder one(ByteOrder::Little);
    // PLAYPAL shifts the level by one: entry 4 is now SIDEDEFS and entry 8 NODES, and those are
    // the lumps converted.
    one.lump("PLAYPAL", Bytes(6));
    addLevel(one, "MAP03", first);
    fixture::writeBytes(shifted / "PSXDOOM.WAD", one.build());
    ASSERT_EQ(tarvel(shifted, {"-psxwadformat", "./PSXDOOM.WAD", "-dumpmap", "3"}).status, 0);
    Lumps expected = first;
    expected[2].second = toolkit::pcVertexesFromPsx(first[2].second);  // SIDEDEFS at position 4
    expected[6].second = toolkit::pcSectorsFromPsx(first[6].second);   // NODES at position 8
    EXPECT_EQ(fixture::readBytes(shifted / "PSXMAP03.wad"), pwad("MAP03", expected));
}

TEST(DumpMapTest, MissingOrIncompleteMapsLeaveNoFile) {
    WadBuilder jaguar(ByteOrder::Big);
    addLevel(jaguar, "MAP01", consoleLevel());
    jaguar.marker("MAP10000");  // what MAP1000000 would find if cut to eight characters
    Lumps nine = consoleLevel();
    // Dropping BLOCKMAP leaves MAP02, the last level, with nine lumps after its marker.
    nine.pop_back();
    addLevel(jaguar, "MAP02", nine);

    WadBuilder damaged(ByteOrder::Big);
    addLevel(damaged, "MAP01", consoleLevel());
    damaged.compressedStream("EXTRA", {0x01, 0x00, 0x00}, 0);
    Bytes damagedFile = damaged.build();
    // SEGS (entry 5) now claims an expansion of 16 bytes from a stream that writes more.
    common::store32(damagedFile.data() + damagedFile.size() - 12 * 16 + 5 * 16 + 4, 16, ByteOrder::Big);

    WadBuilder psx(ByteOrder::Little);
    addLevel(psx, "MAP01", consoleLevel());  // ten lumps where eleven are needed

    const struct {
        const char* what;
        Bytes file;
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {"no number", jaguar.build(), {"./in.wad", "-dumpmap"}, "Error: Specify a map #\n"},
        {"no such map", jaguar.build(), {"./in.wad", "-dumpmap", "5"}, "Error: Map MAP05 not found\n"},
        {"not a number", jaguar.build(), {"./in.wad", "-dumpmap", "x"}, "Error: Map MAP00 not found\n"},
        {"marker name too long", jaguar.build(), {"./in.wad", "-dumpmap", "1000000"}, "Error: Map MAP1000000 not found\n"},
        {"nine lumps", jaguar.build(), {"./in.wad", "-dumpmap", "2"}, "Error: Map MAP02 has fewer than 10 lumps after its marker\n"},
        {"ten PlayStation lumps", psx.build(), {"-psxwadformat", "./in.wad", "-dumpmap", "1"},
         "Error: Map MAP01 has fewer than 11 lumps after its marker\n"},
        {"damaged lump", damagedFile, {"./in.wad", "-dumpmap", "1"}, "Error: Lump SEGS is damaged\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        fixture::writeBytes(dir / "in.wad", c.file);
        const auto result = tarvel(dir, c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
        // Every failure, including a damaged lump found after others were read, leaves only the
        // input file.
        EXPECT_EQ(dir.files(), std::vector<std::string>{"in.wad"});
    }
}
