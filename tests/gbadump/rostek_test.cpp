/*
 * Runs the GBA WAD dumper ROSTEK as a separate process, from its own copy in a temporary tools
 * folder. The tests check its exact output, its exit status and the files it writes into the
 * Sprites and Maps folders beside itself. Each test builds a WAD with WadBuilder, hands it to a
 * DumpFolder and runs the program with that folder as working directory. The cases cover sprite
 * pairs up to the T_START marker, the lumps of one map, refused inputs and lump names, files kept
 * after an error, an input the run would overwrite, and the decimal parser that reads the map
 * number. Checked runs past the usage text exit with status 1 whether they succeed or not.
 */
#include <gtest/gtest.h>

#include "common/decimal_word.hpp"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "gbadump/rostek.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

namespace fs = std::filesystem;
using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {

// Compared byte for byte with both the program's output and the output of gbadump::run in process,
// so the two must print the same text.
const char* const kUsage =
    "ROSTEK.exe usage: -wad input [option]\n"
    "Options: -dumpgbasprites :Dumps all of the sprites in the gbadoom iwad\n"
    "-dumpmaplumps :Dumps all map data lumps (THINGS, LINEDEFS etc";

// Lump data that tells lumps apart: `n` bytes starting at `seed`.
Bytes dataOf(std::uint8_t seed, std::size_t n) {
    Bytes d(n);
    // Values wrap through the 8-bit cast: dataOf(2, 3) is {2, 3, 4}, and dataOf(250, 8) ends with
    // 0 and 1.
    for (std::size_t i = 0; i < n; ++i) d[i] = static_cast<std::uint8_t>(seed + i);
    return d;
}

// A folder holding its own copy of the dumper in tools/ (with the Sprites
// and Maps folders it writes into) and the WAD; runs take place in the
// folder itself.
struct DumpFolder {
    fixture::TempDir dir;
    fs::path tools = dir.path() / "tools";
    // Copies the program into tools, where it writes its output. With outputFolders false, Sprites
    // and Maps/MAP03 are left out, so opening an output file fails. Only MAP03's folder is made,
    // so map 3 is the only map that can be dumped. The WAD goes into the working folder, outside
    // tools.
    explicit DumpFolder(const Bytes& wad, bool outputFolders = true) {
        fs::create_directory(tools);
        fs::copy_file(fixture::programPath("ROSTEK"), tools / fixture::programFileName("ROSTEK"));
        if (outputFolders) {
            fs::create_directory(tools / "Sprites");
            fs::create_directories(tools / "Maps" / "MAP03");
        }
        fixture::writeBytes(dir / "GBADOOM.WAD", wad);
    }
    fixture::RunResult dump(const std::vector<std::string>& args) const {
        // Runs the copy in tools with the folder above it as working directory, so relative input
        // paths are resolved from there.
        return fixture::runProgram((tools / fixture::programFileName("ROSTEK")).string(), args, dir.path());
    }
    std::vector<std::string> files(const std::string& sub) const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(tools / sub)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    Bytes read(const std::string& relative) const { return fixture::readBytes(tools / relative); }
};

std::string words(const std::vector<std::string>& args) {
    std::string w;
    for (const auto& a : args) w += a + " ";
    return w;
}

}  // namespace

TEST(RostekTest, UsageWithoutArguments) {
    DumpFolder folder(WadBuilder(ByteOrder::Little).build());
    const auto result = folder.dump({});
    // With no arguments the program prints the usage text and exits 0, the only process here
    // expected to do so.
    EXPECT_EQ(result.out, kUsage);
    EXPECT_EQ(result.status, 0);
}

TEST(RostekTest, DumpsSpritePairsUpToTheTextureMarker) {
    // Lumps are taken in pairs from index 0: the even lump names NAME.lmp, and the odd one becomes
    // NAME_data.lmp. T_START ends the walk only at an even index and only in upper case; at index
    // 1 it is simply TROOA1's data. A lone lump at the end, like PLAYPAL at index 2, has no
    // partner and is not written.
    const struct {
        const char* what;
        std::vector<std::string> names;  // each lump's data is dataOf(index, index + 1)
        std::vector<std::string> files;
        std::string out;
    } cases[] = {
        {"T_START at an even index ends the walk",
         {"TROOA1", "TROODATA", "POSSB2B8", "POSSDATA", "T_START", "WALL1", "WALL2", "WALL3"},
         {"POSSB2B8.lmp", "POSSB2B8_data.lmp", "TROOA1.lmp", "TROOA1_data.lmp"},
         "Dumping TROOA1\nDumping POSSB2B8\n"},
        {"T_START first: nothing", {"T_START", "TROOA1", "TROODATA"}, {}, ""},
        {"no T_START: every whole pair up to the end", {"TROOA1", "TROODATA", "PLAYPAL"}, {"TROOA1.lmp", "TROOA1_data.lmp"},
         "Dumping TROOA1\n"},
        {"T_START at an odd index is a data lump",
         {"TROOA1", "T_START", "SARGA1", "SARGDATA"},
         {"SARGA1.lmp", "SARGA1_data.lmp", "TROOA1.lmp", "TROOA1_data.lmp"},
         "Dumping TROOA1\nDumping SARGA1\n"},
        {"t_start in lower case is no marker", {"t_start", "X"}, {"t_start.lmp", "t_start_data.lmp"}, "Dumping t_start\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WadBuilder wad(ByteOrder::Little);
        // Pads each lump's data with 0xDD to a multiple of 4, as a GBA IWAD stores it.
        wad.alignLumps(0xDD);
        for (std::size_t i = 0; i < c.names.size(); ++i) wad.lump(c.names[i], dataOf(static_cast<std::uint8_t>(i), i + 1));
        DumpFolder folder(wad.build());
        const auto result = folder.dump({"GBADOOM.WAD", "-dumpgbasprites"});
        EXPECT_EQ(result.out, c.out);
        // The dumper exits with 1 even after a successful dump.
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(folder.files("Sprites"), c.files);
        for (std::size_t i = 0; i + 1 < c.names.size(); i += 2) {
            if (!fs::exists(folder.tools / "Sprites" / (c.names[i] + ".lmp"))) continue;
            // Each file holds the lump as the IWAD counts it, fill bytes included.
            auto padded = [](Bytes data) {
                // Rounds up to a multiple of 4, so lump 1's {1, 2} is expected as {1, 2, 0xDD,
                // 0xDD}.
                data.resize((data.size() + 3) / 4 * 4, 0xDD);
                return data;
            };
            EXPECT_EQ(folder.read("Sprites/" + c.names[i] + ".lmp"), padded(dataOf(static_cast<std::uint8_t>(i), i + 1)));
            EXPECT_EQ(folder.read("Sprites/" + c.names[i] + "_data.lmp"),
                      padded(dataOf(static_cast<std::uint8_t>(i + 1), i + 2)));
        }
    }
}

TEST(RostekTest, CopiesTheLumpBytesAsTheDirectoryCountsThem) {
    // A GBA IWAD's size fields count the fill bytes: they come out too.
    const Bytes sprite{1, 2, 3, 4, 5, 0xDD, 0xDD, 0xDD};
    // There is no alignLumps here: the fill bytes are part of the given data, so the size field
    // counts them. The empty TROODATA gives an empty file.
    DumpFolder folder(WadBuilder(ByteOrder::Little).lump("TROOA1", sprite).lump("TROODATA", {}).build());
    EXPECT_EQ(folder.dump({"GBADOOM.WAD", "-dumpgbasprites"}).out, "Dumping TROOA1\n");
    EXPECT_EQ(folder.read("Sprites/TROOA1.lmp"), sprite);
    EXPECT_EQ(folder.read("Sprites/TROOA1_data.lmp"), Bytes{});
}

TEST(RostekTest, DumpsTheLumpsOfOneMap) {
    const std::vector<std::string> level{"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS",
                                         "SSECTORS", "NODES", "SECTORS", "REJECT", "BLOCKMAP"};
    auto mapWad = [&](const std::string& twelfth, bool endsEarly) {
        WadBuilder wad(ByteOrder::Little);
        wad.lump("MAP02", dataOf(0xA0, 3)).lump("MAP03", {});
        // Level lump i gets i bytes starting at i * 16, so THINGS is empty and SIDEDEFS, at index
        // 2, is {32, 33}, as checked below.
        for (std::size_t i = 0; i < level.size(); ++i) wad.lump(level[i], dataOf(static_cast<std::uint8_t>(i * 16), i));
        // The lump after the ten is written only if it is exactly LEAFS; endsEarly stops the
        // directory after the ten instead, and MAP02, lying before the marker, is never written.
        if (!endsEarly) wad.lump(twelfth, dataOf(0xF0, 4)).lump("MAP04", {});
        return wad.build();
    };
    std::vector<std::string> eleven{"MAP03.lmp"};
    for (const auto& name : level) eleven.push_back(name + ".lmp");
    std::sort(eleven.begin(), eleven.end());
    std::vector<std::string> twelve = eleven;
    twelve.push_back("LEAFS.lmp");
    std::sort(twelve.begin(), twelve.end());
    // The expected output is the Reading line, then one Getting line for the marker and one for
    // each lump copied.
    std::string getting = "Reading MAP03\nGetting MAP03\n";
    for (const auto& name : level) getting += "Getting " + name + "\n";

    // The map number passes through decimalWord: " +3rd" reads 3, and "three" reads 0 and is
    // printed as MAP00. A number whose marker is not in the WAD prints only the Reading line and
    // writes nothing.
    const struct {
        const char* what;
        Bytes wad;
        std::string number;
        std::vector<std::string> files;
        std::string out;
    } cases[] = {
        {"with LEAFS: twelve files", mapWad("LEAFS", false), "3", twelve, getting + "Getting LEAFS\n"},
        {"without LEAFS: eleven", mapWad("LEAFSX", false), "3", eleven, getting},
        {"leafs in lower case is not LEAFS", mapWad("leafs", false), "3", eleven, getting},
        {"the directory ends after ten", mapWad("", true), "3", eleven, getting},
        {"the number read as a decimal", mapWad("LEAFS", false), " +3rd", twelve, getting + "Getting LEAFS\n"},
        {"a missing marker writes nothing", mapWad("LEAFS", false), "13", {}, "Reading MAP13\n"},
        {"no digits read as map 0", mapWad("LEAFS", false), "three", {}, "Reading MAP00\n"},
        {"a number too long for a name", mapWad("LEAFS", false), "123456", {}, "Reading MAP123456\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DumpFolder folder(c.wad);
        const auto result = folder.dump({"GBADOOM.WAD", "-dumpmaplumps", c.number});
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
        // Always Maps/MAP03, the only map folder made; for the numbers that find no marker it must
        // stay empty.
        EXPECT_EQ(folder.files("Maps/MAP03"), c.files);
        if (!c.files.empty()) {
            EXPECT_EQ(folder.read("Maps/MAP03/MAP03.lmp"), Bytes{});
            EXPECT_EQ(folder.read("Maps/MAP03/SIDEDEFS.lmp"), dataOf(32, 2));
        }
    }
}

TEST(RostekTest, OptionsAndFailures) {
    WadBuilder good(ByteOrder::Little);
    // A sprite pair followed by a MAP03 marker gives both options something to do.
    good.lump("TROOA1", dataOf(1, 4)).lump("TROODATA", dataOf(2, 4)).lump("MAP03", {});
    const Bytes goodWad = good.build();

    // An option in the wrong case, or no option, does nothing and prints nothing. Any of the
    // following prints Invalid Iwad..: an identification other than IWAD or PWAD, a missing file,
    // a folder, a file shorter than a header, or a directory that cannot fit. Entries whose bytes
    // lie outside the file are reported by lump name. So are names holding a slash, names of two
    // dots, and names holding a control byte, which is shown escaped as \x01.
    const struct {
        const char* what;
        Bytes wad;
        bool outputFolders;
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {"no option", goodWad, true, {"GBADOOM.WAD"}, ""},
        {"another option", goodWad, true, {"GBADOOM.WAD", "-DUMPGBASPRITES"}, ""},
        {"map without a number", goodWad, true, {"GBADOOM.WAD", "-dumpmaplumps"}, "Specify a map number!\n"},
        {"a PWAD is read", WadBuilder(ByteOrder::Little).identification("PWAD").build(), true, {"GBADOOM.WAD", "-dumpgbasprites"}, ""},
        {"not a WAD", WadBuilder(ByteOrder::Little).identification("SWAD").build(), true, {"GBADOOM.WAD", "-dumpgbasprites"},
         "Invalid Iwad..\n"},
        {"missing file", goodWad, true, {"missing.wad", "-dumpgbasprites"}, "Invalid Iwad..\n"},
        {"a folder", goodWad, true, {"tools", "-dumpgbasprites"}, "Invalid Iwad..\n"},
        {"short file", fixture::bytesOf("IWAD\1"), true, {"GBADOOM.WAD"}, "Invalid Iwad..\n"},
        {"negative lump count", WadBuilder(ByteOrder::Little).lumpCountField(-1).build(), true, {"GBADOOM.WAD", "-dumpgbasprites"},
         "Invalid Iwad..\n"},
        {"directory past the end", WadBuilder(ByteOrder::Little).marker("A").lumpCountField(3).build(), true,
         {"GBADOOM.WAD", "-dumpgbasprites"}, "Invalid Iwad..\n"},
        {"no Sprites folder", goodWad, false, {"GBADOOM.WAD", "-dumpgbasprites"},
         "Can't open TOOLS//Sprites/TROOA1.lmp\n"},
        {"no Maps folder", goodWad, false, {"GBADOOM.WAD", "-dumpmaplumps", "3"},
         "Reading MAP03\nGetting MAP03\nCan't open TOOLS//Maps/MAP03/MAP03.lmp\n"},
        {"data outside the file", WadBuilder(ByteOrder::Little).lump("TROOA1", dataOf(1, 4)).entry("TROODATA", 12, 400).build(), true,
         {"GBADOOM.WAD", "-dumpgbasprites"}, "Error: Lump TROODATA is damaged\n"},
        {"negative position", WadBuilder(ByteOrder::Little).entry("MAP03", -4, 4).build(), true,
         {"GBADOOM.WAD", "-dumpmaplumps", "3"}, "Reading MAP03\nGetting MAP03\nError: Lump MAP03 is damaged\n"},
        {"a name with a slash", WadBuilder(ByteOrder::Little).lump("../A", {}).lump("B", {}).build(), true,
         {"GBADOOM.WAD", "-dumpgbasprites"}, "Error: Lump name ../A can't be used as a file name\n"},
        {"a name of two dots", WadBuilder(ByteOrder::Little).lump("MAP03", {}).lump("..", {}).build(), true,
         {"GBADOOM.WAD", "-dumpmaplumps", "3"}, "Reading MAP03\nGetting MAP03\nError: Lump name .. can't be used as a file name\n"},
        {"a control byte", WadBuilder(ByteOrder::Little).lump("A\x01", {}).lump("B", {}).build(), true,
         {"GBADOOM.WAD", "-dumpgbasprites"}, "Error: Lump name A\\x01 can't be used as a file name\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + words(c.args));
        DumpFolder folder(c.wad, c.outputFolders);
        const auto result = folder.dump(c.args);
        std::string expected = c.out;
        const auto at = expected.find("TOOLS/");
        // TOOLS/ is replaced by the tools folder in the form fixture::asProgramFolder gives, so
        // the message must read that folder followed by /Sprites/... or /Maps/...; each message
        // holds at most one TOOLS/.
        if (at != std::string::npos) expected.replace(at, 6, fixture::asProgramFolder(folder.tools));
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.status, 1);
        // Nothing lands outside the output folders.
        const std::string program = fixture::programFileName("ROSTEK");
        // tools must hold only the program and the output folders. A name like ../A, which from
        // Sprites would land in tools, must therefore leave no trace.
        EXPECT_EQ(folder.files(""), (c.outputFolders ? std::vector<std::string>{"Maps", program, "Sprites"}
                                                     : std::vector<std::string>{program}));
        std::vector<std::string> top;
        for (const auto& e : fs::directory_iterator(folder.dir.path())) top.push_back(e.path().filename().string());
        std::sort(top.begin(), top.end());
        // The working folder keeps only the WAD and tools, so nothing is written where the run
        // starts.
        EXPECT_EQ(top, (std::vector<std::string>{"GBADOOM.WAD", "tools"}));
    }
}

// Names Windows keeps for devices, or cannot hold in a file name: there they
// are refused before anything is written (AUX.lmp would reach a device,
// A:B.lmp a hidden stream); elsewhere they are ordinary file names.
TEST(RostekTest, NamesWindowsReservesAreRefusedThere) {
    for (const std::string name : {"AUX", "nul", "CON", "COM1", "LPT9", "A:B", "A?", "A."}) {
        SCOPED_TRACE(name);
        DumpFolder folder(WadBuilder(ByteOrder::Little).lump(name, {1, 2}).lump("B", {3}).build());
        const auto result = folder.dump({"GBADOOM.WAD", "-dumpgbasprites"});
        // On Windows the name is refused before the first file is opened, so Sprites stays empty.
        if (fixture::kWindows) {
            EXPECT_EQ(result.out, "Error: Lump name " + name + " can't be used as a file name\n");
            EXPECT_EQ(result.status, 1);
            EXPECT_TRUE(folder.files("Sprites").empty());
        } else {
            EXPECT_EQ(result.out, "Dumping " + name + "\n");
            EXPECT_EQ(folder.read("Sprites/" + name + ".lmp"), (Bytes{1, 2}));
        }
    }
}

TEST(RostekTest, FilesWrittenBeforeAnErrorStay) {
    DumpFolder folder(WadBuilder(ByteOrder::Little)
                          .lump("TROOA1", dataOf(1, 4))
                          .lump("TROODATA", dataOf(2, 4))
                          .lump("SARGA1", dataOf(3, 4))
                          .entry("SARGDATA", 8, 4000)
                          .build());
    // SARGDATA's entry claims 4000 bytes from position 8, past the end of the file.
    const auto result = folder.dump({"GBADOOM.WAD", "-dumpgbasprites"});
    EXPECT_EQ(result.out, "Dumping TROOA1\nError: Lump SARGDATA is damaged\n");
    // SARGA1.lmp is already written when its data lump is found damaged, and it stays, though no
    // Dumping line is printed for that pair.
    EXPECT_EQ(folder.files("Sprites"), (std::vector<std::string>{"SARGA1.lmp", "TROOA1.lmp", "TROOA1_data.lmp"}));
}

TEST(RostekTest, NoDumpedFileReplacesTheIwad) {
    // The IWAD stands where its second sprite lump would be dumped: the
    // first pair is dumped, then the run is refused and the IWAD kept.
    const Bytes wad = WadBuilder(ByteOrder::Little)
                          .lump("TROOA1", dataOf(1, 4))
                          .lump("TROODATA", dataOf(2, 4))
                          .lump("SARGA1", dataOf(3, 4))
                          .lump("SARGDATA", dataOf(4, 4))
                          .build();
    DumpFolder folder(wad);
    fixture::writeBytes(folder.tools / "Sprites" / "SARGA1.lmp", wad);
    // The input is named by a path through tools, and the program must see that it is the file
    // SARGA1.lmp would be written to.
    const auto result = folder.dump({"tools/Sprites/SARGA1.lmp", "-dumpgbasprites"});
    // The expected path is the tools folder with a trailing separator, then /Sprites/SARGA1.lmp,
    // as the program joins them.
    EXPECT_EQ(result.out, "Dumping TROOA1\nError: Output file " + (folder.tools / "").string() +
                              "/Sprites/SARGA1.lmp is one of the run's inputs\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(folder.read("Sprites/SARGA1.lmp"), wad);
    EXPECT_EQ(folder.files("Sprites"), (std::vector<std::string>{"SARGA1.lmp", "TROOA1.lmp", "TROOA1_data.lmp"}));
}

TEST(RostekTest, ParsesNumbersAsTheCommandLineGivesThem) {
    // Leading spaces are skipped, a sign is read, and reading stops at the first non-digit; no
    // digits give 0. Values beyond 2147483647 or below -2147483648 clamp to those limits.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"3", 3}, {"  12x", 12}, {"-7", -7}, {"+4", 4}, {"", 0}, {"x1", 0}, {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}};
    for (const auto& c : cases) EXPECT_EQ(common::decimalWord(c.text), c.value) << c.text;
}

TEST(RostekTest, RunInProcessMatchesTheProgram) {
    std::ostringstream out;
    // gbadump::run takes the arguments with the program name first and writes to the given stream;
    // with no options it prints the same usage and returns 0.
    EXPECT_EQ(gbadump::run({"ROSTEK"}, out), 0);
    EXPECT_EQ(out.str(), kUsage);
}
