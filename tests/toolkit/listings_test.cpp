/*
 * Runs the built Tarvel program in a temporary directory on WADs assembled with WadBuilder, and
 * compares the listing files it writes. These are the PlayStation and Nintendo 64 lump lists, the
 * two extract.bat generators and the texture list. Each test writes an input image and calls
 * tarvel() with mode words and a command. It then checks the exit status, the console output and
 * the exact text written. makeBatBlock and makeBat2Block rebuild the per-sprite batch text, and a
 * table-driven test covers absent markers, where some commands exit 1 and write nothing while
 * others write an empty or heading-only file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/lzss_compressor.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {
// Path of the program under test; every test here runs it as a child process, so only status,
// console output and written files are observable.
const std::string kTarvel = fixture::programPath("Tarvel");
// Directory prefix the program writes into every extract.bat command; the expected batch text must
// repeat it exactly, trailing slash included.
const std::string kRelease = "E:/Doom2/sources/Tarvel/Tarvel/Release/";

std::string textOf(const fixture::TempDir& dir, const std::string& name) { return fixture::readText(dir / name); }

// Expected -makebat text for one sprite n: a dump of n, a blank line, the converter run reading
// n.lmp and writing d64Sprites/n.bin and d64Sprites/n.act, then a del of n.lmp and a blank line.
// For n = "TROOA1" the converter line names TROOA1.lmp, d64Sprites/TROOA1.bin and
// d64Sprites/TROOA1.act.
std::string makeBatBlock(const std::string& n) {
    return kRelease + "Tarvel.exe -n64wadformat " + kRelease + "DOOM64.WAD -dumplump " + n + "\n\n" + kRelease +
           "Sorrelkin.exe " + kRelease + n + ".lmp " + kRelease + "d64Sprites/" + n + ".bin " + kRelease +
           "d64Sprites/" + n + ".act\ndel " + kRelease + n + ".lmp\n\n";
}

// Expected -makebat2 text for sprite n with palette p: both lumps are dumped, the converter gets
// n.lmp, d64Sprites/n.bin, p.lmp and d64Sprites/p.act, and only n.lmp is deleted afterwards, so
// the palette's .lmp stays on disk.
std::string makeBat2Block(const std::string& n, const std::string& p) {
    return kRelease + "Tarvel.exe -n64wadformat " + kRelease + "DOOM64.WAD -dumplump " + n + "\n" + kRelease +
           "Tarvel.exe -n64wadformat " + kRelease + "DOOM64.WAD -dumplump " + p + "\n\n" + kRelease +
           "Sorrelkin.exe " + kRelease + n + ".lmp " + kRelease + "d64Sprites/" + n + ".bin " + kRelease + p +
           ".lmp " + kRelease + "d64Sprites/" + p + ".act\ndel " + kRelease + n + ".lmp\n\n";
}

// Uses dir as the working directory, so relative inputs such as "./in.wad" and every output name
// resolve inside the temporary directory.
fixture::RunResult tarvel(const fixture::TempDir& dir, const std::vector<std::string>& args) {
    return fixture::runProgram(kTarvel, args, dir.path());
}
}  // namespace

// The list runs from PLAYPAL through ENDOFWAD inclusive; BEFORE and AFTER lie outside that range
// and must not appear.
TEST(ListingTest, PlayStationLumpListRunsFromPlaypalToEndOfWad) {
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Little);
    wad.lump("BEFORE", Bytes(3))
        .lump("PLAYPAL", Bytes(768))
        .compressedLump("flat1", Bytes(4096, 1))  // listed by its display name
        .marker("ENDOFWAD")
        .lump("AFTER", Bytes(2));
    fixture::writeBytes(dir / "PSXDOOM.WAD", wad.build());
    const auto result = tarvel(dir, {"-psxwadformat", "PSXDOOM.WAD", "-dumplist"});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    // Positions are stored offsets: 12 header bytes plus BEFORE's 3 and PLAYPAL's 768 put flat1 at
    // 783. ENDOFWAD follows flat1's compressed stream, so the size column shows 4096 while the
    // next position advances only by the stored length.
    const std::string flatPosition = std::to_string(12 + 3 + 768);
    const std::string endPosition = std::to_string(12 + 3 + 768 + fixture::compress(Bytes(4096, 1)).size());
    // No separator in the path: the output name begins with the input's own name.
    EXPECT_EQ(textOf(dir, "PSXDOOM.WADlumplist.txt"),
              "Here are a list of all the lumps within the PSXDOOM.wad\n"
              "PLAYPAL\t\t768\t\t15\n"
              "FLAT1\t\t4096\t\t" + flatPosition + "\n"
              "ENDOFWAD\t\t0\t\t" + endPosition + "\n");
}

TEST(ListingTest, Nintendo64LumpListHasItsHeadingAndRange) {
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Little);
    wad.lump("PLAYPAL", Bytes(6)).marker("S_START").compressedLump("TROOA1", Bytes(500, 4)).marker("ENDOFWAD").lump(
        "LAST", Bytes(1));
    const Bytes file = wad.build();
    fixture::writeBytes(dir / "DOOM64.WAD", file);
    EXPECT_EQ(tarvel(dir, {"-n64wadformat", "./DOOM64.WAD", "-dumplumplist"}).status, 0);
    // The builder puts the directory after all lump data, so five 16-byte entries start 80 bytes
    // before the end; the count line reports all five although only S_START through ENDOFWAD are
    // listed.
    const std::string directory = std::to_string(file.size() - 5 * 16);
    // A marker holds no data, so S_START shares TROOA1's position 18, which is 12 header bytes
    // plus PLAYPAL's 6.
    EXPECT_EQ(textOf(dir, "D64lumplist.txt"),
              "Here are a list of all the lumps within the DOOM64.wad\n"
              "Number of Lumps: 5\nStarting Directory: " + directory + "\n\n"
              "Name\t\tLumpSize\tLumpLocation\n"
              "============================================\n"
              "S_START\t\t0\t\t18\n"
              "TROOA1\t\t500\t\t18\n"
              "ENDOFWAD\t\t0\t\t" + std::to_string(18 + fixture::compress(Bytes(500, 4)).size()) + "\n");
}

TEST(ListingTest, MakeBatSkipsPalettesAndTheEntryBeforeSEnd) {
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Little);
    wad.marker("S_START")
        .compressedLump("TROOA1", Bytes(10, 1))
        .lump("PALTROO0", Bytes(8))
        .lump("POSSA1", Bytes(10))
        .lump("SKIPPED", Bytes(10))
        .marker("S_END");
    fixture::writeBytes(dir / "DOOM64.WAD", wad.build());
    EXPECT_EQ(tarvel(dir, {"-n64wadformat", "./DOOM64.WAD", "-makebat"}).status, 0);
    // Only TROOA1 and POSSA1 get blocks: S_START itself is not emitted, PALTROO0 is a palette, and
    // SKIPPED, directly before S_END, is not reached. TROOA1 appears by its plain name although
    // stored compressed.
    EXPECT_EQ(textOf(dir, "extract.bat"), makeBatBlock("TROOA1") + makeBatBlock("POSSA1"));
}

TEST(ListingTest, MakeBat2PairsSpritesWithPalettesUnflaggedSoFar) {
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Little);
    wad.lump("PALS_ST0", Bytes(8))  // S_START's own palette name
        .marker("S_START")
        .lump("PALTROO0", Bytes(8))
        .lump("TROOA1", Bytes(10))
        .lump("POSSA1", Bytes(10))  // its palette is still flagged when POSSA1 is visited
        .compressedLump("PALPOSS0", Bytes(8, 1))
        .lump("POSSB1", Bytes(10))  // now it is cleared
        .lump("BAR", Bytes(10))    // a short name gives the palette name PALBAR
        .lump("PALBAR", Bytes(8))
        .lump("NOPAL1", Bytes(10))
        .lump("LASTONE", Bytes(10))  // the entry before S_END is visited
        .lump("PALLAST0", Bytes(8))
        .marker("S_END");
    fixture::writeBytes(dir / "DOOM64.WAD", wad.build());
    EXPECT_EQ(tarvel(dir, {"-n64wadformat", "./DOOM64.WAD", "-makebat2"}).status, 0);
    // Five blocks are expected, S_START's included, because this range opens at S_START itself.
    // POSSA1, whose palette is still flagged, and NOPAL1, with no matching palette entry, produce
    // none.
    EXPECT_EQ(textOf(dir, "extract.bat"), makeBat2Block("S_START", "PALS_ST0") + makeBat2Block("TROOA1", "PALTROO0") +
                                              makeBat2Block("POSSB1", "PALPOSS0") + makeBat2Block("BAR", "PALBAR") +
                                              makeBat2Block("LASTONE", "PALLAST0"));
}

TEST(ListingTest, TextureListNamesEachTextureTwice) {
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Big);
    wad.lump("BEFORE", Bytes(1))
        .marker("T_START")
        .compressedLump("FLOOR4", Bytes(64, 1))
        .lump("FLOOR4", Bytes(64, 1))
        .lump("BIGDOOR2", Bytes(64, 2))  // eight characters, no zero after them
        .lump("lower", Bytes(64, 3))     // not case-folded
        .marker("T_END")
        .lump("AFTER", Bytes(1));
    // buildAt(262144) puts the WAD header that far into the image, as in a cartridge; with no mode
    // word the program reads it big-endian.
    fixture::writeBytes(dir / "jag.rom", wad.buildAt(262144));
    EXPECT_EQ(tarvel(dir, {"./jag.rom", "-dumptexturelist"}).status, 0);
    // Each entry strictly between T_START and T_END appears in one brace pair; the compressed
    // FLOOR4 and its plain twin both print as FLOOR4.
    EXPECT_EQ(textOf(dir, "textures.txt"),
              "{\"FLOOR4\", \"FLOOR4\"},\n"
              "{\"FLOOR4\", \"FLOOR4\"},\n"
              "{\"BIGDOOR2\", \"BIGDOOR2\"},\n"
              "{\"lower\", \"lower\"},\n");
}

TEST(ListingTest, MissingMarkers) {
    // onlyLumps has no markers at all, noEnds opens S_START but has neither S_END nor ENDOFWAD,
    // and noEndsJaguar has T_START without T_END.
    const Bytes onlyLumps = WadBuilder(ByteOrder::Little).lump("A", Bytes(1)).lump("B", Bytes(1)).build();
    const Bytes noEnds =
        WadBuilder(ByteOrder::Little).lump("PLAYPAL", Bytes(1)).marker("S_START").lump("A", Bytes(1)).build();
    const Bytes noEndsJaguar = WadBuilder(ByteOrder::Big).marker("T_START").lump("A", Bytes(1)).build();
    const struct {
        const char* what;
        Bytes wad;
        std::vector<std::string> args;
        std::string out;
        int status;
        const char* file;  // written, with these contents, when status is 0
        std::string text;
    } cases[] = {
        {"no PLAYPAL", onlyLumps, {"-psxwadformat", "./in.wad", "-dumplist"}, "Error: Marker PLAYPAL not found\n", 1, nullptr, ""},
        {"no S_START", onlyLumps, {"-n64wadformat", "./in.wad", "-dumplumplist"}, "Error: Marker S_START not found\n", 1, nullptr, ""},
        {"no S_START", onlyLumps, {"-n64wadformat", "./in.wad", "-makebat2"}, "Error: Marker S_START not found\n", 1, nullptr, ""},
        // -makebat starts at index 0 by its arithmetic; with no S_END the range is empty.
        {"no S_START", onlyLumps, {"-n64wadformat", "./in.wad", "-makebat"}, "", 0, "extract.bat", ""},
        {"no ENDOFWAD", noEnds, {"-psxwadformat", "./in.wad", "-dumplist"}, "", 0, "lumplist.txt",
         "Here are a list of all the lumps within the PSXDOOM.wad\n"},
        {"no S_END", noEnds, {"-n64wadformat", "./in.wad", "-makebat2"}, "", 0, "extract.bat", ""},
        {"no T_END", noEndsJaguar, {"./in.wad", "-dumptexturelist"}, "", 0, "textures.txt", ""},
    };
    for (const auto& c : cases) {
        // what alone repeats across the S_START rows, so the last argument, the command word, is
        // added to tell the traces apart.
        SCOPED_TRACE(std::string(c.what) + " " + c.args[c.args.size() - 1]);
        fixture::TempDir dir;
        fixture::writeBytes(dir / "in.wad", c.wad);
        const auto result = tarvel(dir, c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, c.status);
        if (c.file) {
            EXPECT_EQ(textOf(dir, c.file), c.text);
        } else {
            // A failing command must leave the directory holding only its input.
            EXPECT_EQ(dir.files(), std::vector<std::string>{"in.wad"});
        }
    }
}

TEST(ListingTest, TextureListWithoutTStartStartsAtTheFirstEntry) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "jag.rom",
                        WadBuilder(ByteOrder::Big).lump("FIRST", Bytes(1)).lump("SECOND", Bytes(1)).marker("T_END").build());
    EXPECT_EQ(tarvel(dir, {"./jag.rom", "-dumptexturelist"}).status, 0);
    // Without T_START the list begins at entry 0 and still stops before the T_END marker.
    EXPECT_EQ(textOf(dir, "textures.txt"), "{\"FIRST\", \"FIRST\"},\n{\"SECOND\", \"SECOND\"},\n");
}

TEST(ListingTest, AnOutputThatCannotBeCreatedIsNamed) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "PSXDOOM.WAD", WadBuilder(ByteOrder::Little).lump("PLAYPAL", Bytes(1)).build());
    // A directory under the output name makes creation fail; the message shows the name built from
    // the input's "./" prefix, and the status is 1.
    std::filesystem::create_directory(dir.path() / "lumplist.txt");
    const auto result = tarvel(dir, {"-psxwadformat", "./PSXDOOM.WAD", "-dumplist"});
    EXPECT_EQ(result.out, "Error: Can't create file ./lumplist.txt\n");
    EXPECT_EQ(result.status, 1);
}
