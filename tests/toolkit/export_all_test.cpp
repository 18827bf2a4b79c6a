/*
 * Runs the built Tarvel program with -exportall on WADs made by WadBuilder. Each test checks the
 * program's output, its exit status, the lump, picture and map files it writes, and index.txt. The
 * tests cover the three editions with their header base offsets, damaged lumps that are listed and
 * skipped, lump names escaped into safe file names, and output folders that cannot be created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {

const std::string kTarvel = fixture::programPath("Tarvel");
const char* const kLevelLumps[] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS",
                                   "SSECTORS", "NODES", "SECTORS", "REJECT", "BLOCKMAP"};

Bytes pattern(std::size_t n, unsigned seed) {
    Bytes b(n);
    // Each value repeats five times and then steps up by 3, wrapping at 256: seed 7 gives 7, 7, 7,
    // 7, 7, 10.
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(seed + (i / 5) * 3);
    return b;
}

// A level of ten compressed lumps after its marker (PlayStation: eleven, the
// last LEAFS).
void addLevel(WadBuilder& wad, const char* marker, bool playStation) {
    wad.marker(marker);
    unsigned seed = 1;
    // The comma operator advances seed after each lump, so THINGS gets seed 1 and LINEDEFS seed 2.
    // On PlayStation, seed 4, which is VERTEXES, gets 48 bytes instead of 52.
    for (const char* name : kLevelLumps) wad.compressedLump(name, pattern(playStation && seed == 4 ? 48 : 52, seed)), ++seed;
    if (playStation) wad.compressedLump("LEAFS", pattern(12, 99));
}

using fixture::readText;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Edition {
    const char* name;
    std::vector<std::string> modeWords;  // before the WAD path
    ByteOrder order;
    std::size_t base;
    bool playStation;
};

}  // namespace

TEST(ExportAllTest, EveryLumpExpandedEveryLevelConvertedAndAnIndexOfBoth) {
    // The Jaguar and GBA WADs are placed at those base offsets inside a larger image, while the
    // PlayStation one starts at byte 0.
    const Edition editions[] = {
        {"jaguar", {}, ByteOrder::Big, 262144, false},
        {"gba", {"-gbawadformat"}, ByteOrder::Big, 606908, false},
        {"playstation", {"-psxwadformat"}, ByteOrder::Little, 0, true},
    };
    for (const Edition& edition : editions) {
        SCOPED_TRACE(edition.name);
        fixture::TempDir dir;
        WadBuilder wad(edition.order);
        wad.lump("PLAYPAL", pattern(768, 7)).compressedLump("COLORMAP", pattern(300, 2)).marker("t_start");
        addLevel(wad, "MAP01", edition.playStation);
        addLevel(wad, "MAP07", edition.playStation);
        fixture::writeBytes(dir / "game.bin", wad.buildAt(edition.base));

        std::vector<std::string> words = edition.modeWords;
        words.insert(words.end(), {"./game.bin", "-exportall", "out"});
        const auto result = fixture::runProgram(kTarvel, words, dir.path());
        // The lump count is 3 lumps before the levels, plus 11 per level (marker and ten lumps),
        // giving 25; PlayStation levels carry LEAFS too, giving 3 + 12 + 12 = 27.
        EXPECT_EQ(result.out,
                  "Exporting " + std::to_string(edition.playStation ? 27 : 25) + " lumps to out/lumps\n"
                  "Exporting pictures to out/pictures\nExporting maps to out/maps\nWriting out/index.txt\nDone\n");
        EXPECT_EQ(result.status, 0);

        // The files are numbered by directory index: 0003 is the MAP01 marker and 0004 is THINGS,
        // so 0005 is LINEDEFS, expanded back to pattern(52, 2).
        EXPECT_EQ(fixture::readBytes(dir / "out/lumps/0000_PLAYPAL.lmp"), pattern(768, 7));
        EXPECT_EQ(fixture::readBytes(dir / "out/lumps/0001_COLORMAP.lmp"), pattern(300, 2));
        EXPECT_EQ(fixture::readBytes(dir / "out/lumps/0002_t_start.lmp"), Bytes{});
        EXPECT_EQ(fixture::readBytes(dir / "out/lumps/0005_LINEDEFS.lmp"), pattern(52, 2));

        // Each level is what -dumpmap writes.
        for (const char* number : {"1", "7"}) {
            std::vector<std::string> dump = edition.modeWords;
            dump.insert(dump.end(), {"./game.bin", "-dumpmap", number});
            ASSERT_EQ(fixture::runProgram(kTarvel, dump, dir.path()).status, 0);
        }
        const std::string prefix = edition.playStation ? "PSX" : "";
        // Each map file under out/maps must match, byte for byte, the one -dumpmap wrote next to
        // the WAD, including the PSX prefix on PlayStation.
        for (const std::string map : {"MAP01", "MAP07"})
            EXPECT_EQ(fixture::readBytes(dir / ("out/maps/" + prefix + map + ".wad")),
                      fixture::readBytes(dir / (prefix + map + ".wad")));

        const auto index = linesOf(readText(dir.path() / "out/index.txt"));
        // The index holds a header row plus one row per lump.
        ASSERT_EQ(index.size(), (edition.playStation ? 27u : 25u) + 1);
        EXPECT_EQ(index[0], "index\tname\tstored\texpanded\tcodec\tfiles");
        EXPECT_EQ(index[1], "0\tPLAYPAL\t768\t768\tnone\tlumps/0000_PLAYPAL.lmp");
        // A level marker has stored and expanded sizes of 0, and its row lists both its lump file
        // and its converted map.
        EXPECT_EQ(index[4], "3\tMAP01\t0\t0\tnone\tlumps/0003_MAP01.lmp maps/" + prefix + "MAP01.wad");
        // The stored size of COLORMAP depends on the compressor's output, so only the fields
        // around it are checked.
        EXPECT_TRUE(index[2].starts_with("1\tCOLORMAP\t")) << index[2];
        EXPECT_TRUE(index[2].ends_with("\t300\tlzss\tlumps/0001_COLORMAP.lmp")) << index[2];
    }
}

TEST(ExportAllTest, ADamagedLumpIsListedAndSkippedAndTheRunEndsWithItsCount) {
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Big);
    wad.lump("PLAYPAL", pattern(768, 7));
    // The reference 0xFF 0xF3 has distance 4096 and length 4, which is impossible as the first
    // item. Its row shows stored size 3 and expanded size 16.
    wad.compressedStream("BROKEN", {0x01, 0xFF, 0xF3}, 16);  // reaches before its start
    addLevel(wad, "MAP02", false);
    // Eight literals cannot fit into a declared size of 2, so expansion overflows; this entry is
    // index 13, after MAP02 and its ten lumps.
    wad.compressedStream("SECTORS", {0x00, 1, 2, 3, 4, 5, 6, 7, 8}, 2);  // runs past its size
    wad.lump("BADSPR", {0x7F, 0xFF, 0x7F, 0xFF, 0, 0, 0, 0}).lump(".", {1, 2});  // a sprite of 32767 x 32767
    fixture::writeBytes(dir / "jag.wad", wad.build());

    const auto result = fixture::runProgram(kTarvel, {"./jag.wad", "-exportall", "x"}, dir.path());
    // The three failures are BROKEN, SECTORS and the BADSPR picture, and they make the exit status
    // 1 even though the other lumps are written.
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.ends_with("Error: 3 lumps could not be exported; x/index.txt lists them\n")) << result.out;

    EXPECT_EQ(fixture::readBytes(dir / "x/lumps/0000_PLAYPAL.lmp"), pattern(768, 7));
    // A lump that cannot be expanded gets no file, and its index row has "-" in the files column.
    EXPECT_FALSE(std::filesystem::exists(dir / "x/lumps/0001_BROKEN.lmp"));
    EXPECT_EQ(fixture::readBytes(dir / "x/lumps/0003_THINGS.lmp"), pattern(52, 1));
    const std::string index = readText(dir.path() / "x/index.txt");
    EXPECT_NE(index.find("\n1\tBROKEN\t3\t16\tlzss\t-\n"), std::string::npos) << index;
    EXPECT_NE(index.find("\nfailed\tlump\t0001_BROKEN\tLump BROKEN is damaged\n"), std::string::npos) << index;
    EXPECT_NE(index.find("\nfailed\tlump\t0013_SECTORS\tLump SECTORS is damaged\n"), std::string::npos) << index;
    EXPECT_NE(index.find("\nfailed\tpicture\t0014_BADSPR\t"), std::string::npos) << index;
    // The undrawable picture's lumps are still exported as they are.
    EXPECT_EQ(fixture::readBytes(dir / "x/lumps/0015_..lmp"), (Bytes{1, 2}));
}

TEST(ExportAllTest, LumpNamesThatCouldSteerAFileAreWrittenEscaped) {
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Little);
    // Each name holds a character that a file path could treat specially; the last is a 2-byte
    // name starting with byte 0x01.
    wad.lump("../X", {1}).lump("A:B*", {2}).lump("50%", {3}).lump(std::string("\x01z", 2), {4});
    fixture::writeBytes(dir / "p.wad", wad.build());
    const auto result = fixture::runProgram(kTarvel, {"-psxwadformat", "./p.wad", "-exportall", "e"}, dir.path());
    EXPECT_EQ(result.status, 0) << result.out;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "e/lumps")) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    // The characters /, :, *, % and 0x01 become % followed by two hex digits, while dots are kept,
    // so ../X stays inside the lumps folder as ..%2FX.
    EXPECT_EQ(names, (std::vector<std::string>{"0000_..%2FX.lmp", "0001_A%3AB%2A.lmp", "0002_50%25.lmp", "0003_%01z.lmp"}));
}

TEST(ExportAllTest, AFolderThatCannotBeMadeIsOneLineAndNothingIsWritten) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "p.wad", WadBuilder(ByteOrder::Little).lump("A", {1}).build());
    fixture::writeBytes(dir / "afile", {1});
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"-psxwadformat", "./p.wad", "-exportall"}, "Error: You must enter a folder name\n"},
        {{"-psxwadformat", "./p.wad", "-exportall", "no/such/folder"}, "Error: Can't create folder no/such/folder\n"},
        {{"-psxwadformat", "./p.wad", "-exportall", "afile"}, "Error: Can't create folder afile\n"},
    };
    for (const auto& c : cases) {
        const auto result = fixture::runProgram(kTarvel, c.args, dir.path());
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
    }
    // After all three runs, the folder must still hold only the two files written above, so a
    // refused export leaves nothing behind.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"afile", "p.wad"}));
}
