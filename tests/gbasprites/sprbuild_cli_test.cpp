/*
 * Runs sprbuild as a separate program, and also in-process through gbasprites::run, and checks its
 * messages, exit status and the files it leaves. The -s mode reads a WAD and a list of sprite
 * names and writes SPRDEF.lmp and SPRTABLE.dat into the program's folder. The -i mode turns a raw
 * column-major image with width, height and offsets into a NAME.lmp and NAME_data.lmp pair, named
 * after the image file. Every run whose status is checked ends with 1, except a run without
 * arguments, which prints nothing and returns 0. A failed run must create no file and leave
 * earlier outputs untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/decimal_word.hpp"
#include "gbasprites/sprbuild.hpp"
#include "support/per_os.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

namespace fs = std::filesystem;
using fixture::Bytes;
using fixture::RunResult;
using fixture::TempDir;
using fixture::WadBuilder;

namespace {

// The text printed when a WAD name comes with no option.
const std::string kUsage =
    "Please Specify an option\n-s: Generates SPRITES data lump\n-i: Creates a sprite lump out of image file (argument 3)\n";

// A copy of the program in a folder of its own (where its outputs land),
// run from another folder.
struct Sprbuild {
    TempDir bin;
    TempDir work;
    // program is built from bin, which is declared before it, so member order matters here.
    std::string program = bin / fixture::programFileName("sprbuild");
    std::string dir = fixture::asProgramFolder(bin.path());  // the program directory as printed

    // Copying the program into a private folder means outputs() sees only what the runs wrote.
    Sprbuild() { fs::copy_file(fixture::programPath("sprbuild"), program); }
    RunResult operator()(const std::vector<std::string>& args) const { return fixture::runProgram(program, args, work.path()); }
    // What the run left beside the program.
    std::vector<std::string> outputs() const {
        auto files = bin.files();
        std::erase(files, fixture::programFileName("sprbuild"));
        return files;
    }
    Bytes output(const std::string& name) const { return fixture::readBytes(bin / name); }
};

// run() in-process with the program directory `dir`.
RunResult runIn(const std::string& dir, std::vector<std::string> args) {
    // run() takes the program folder from args[0] and writes its outputs there, so a test can
    // choose the output folder without copying a program.
    args.insert(args.begin(), dir + "/sprbuild");
    std::ostringstream out;
    const int status = gbasprites::run(args, out);
    return {out.str(), status, out.str()};
}

// Three pictures lie in the sprite section: BAR1A0, a one-picture frame, and TROOA1 and TROOA2A8,
// each followed by a data lump. The identification lets the same content be tried as an IWAD or a
// PWAD.
Bytes spriteWad(const char* identification = "IWAD") {
    return WadBuilder(common::ByteOrder::Little)
        .identification(identification)
        .alignLumps(0xDD)
        .lump("SPRTABLE", Bytes(8))
        .marker("S_START")
        .lump("BAR1A0", {1, 2, 3})
        .lump("BAR1DATA", {4})
        .lump("TROOA1", {5})
        .lump("TROODATA", {6})
        .lump("TROOA2A8", {7})
        .lump("TROODATA", {8})
        .marker("S_END")
        .build();
}
// The list order is TROO then BAR1; since tables are built from the last entry back, BAR1 comes
// first in both outputs.
const Bytes kList = {'T', 'R', 'O', 'O', 0, 0, 0, 0, 'B', 'A', 'R', '1', 0, 0, 0, 0};
const std::string kInspected = "Inspecting: BAR1A0\nInspecting: TROOA1\nInspecting: TROOA2A8\n";
// The directory indices are SPRTABLE 0, S_START 1, BAR1A0 2, BAR1DATA 3, TROOA1 4, TROODATA 5 and
// TROOA2A8 6. BAR1's record has flag 0 and index 2 in all eight slots. TROO's record has flag 1,
// index 4 in slot 1, index 6 in slots 2 and 8, and 0 elsewhere, with mirror byte 1 only for slot
// 8.
const Bytes kSprdef = {
    0, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 0, 0, 0, 4, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
// Each record is a frame count then an offset: BAR1 has one frame at 0, and TROO one frame at 44,
// since TROOA1 and TROOA2A8 share letter A.
const Bytes kSprtable = {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 44, 0, 0, 0};

}  // namespace

TEST(SprbuildTest, CommandLineMessagesAndStatuses) {
    Sprbuild sprbuild;
    fixture::writeBytes(sprbuild.work / "GBADOOM.WAD", spriteWad());
    // Options are matched exactly, so -S and -sx are refused. A -s without a list name falls back
    // to SPRLIST.lmp in the program's folder.
    const struct {
        std::vector<std::string> args;
        std::string out;
        int status;
    } cases[] = {
        {{}, "", 0},
        {{"GBADOOM.WAD"}, kUsage, 1},
        {{"GBADOOM.WAD", "-S", "list"}, "Error: Invalid Option -S\n", 1},
        {{"GBADOOM.WAD", "-sx"}, "Error: Invalid Option -sx\n", 1},
        {{"GBADOOM.WAD", "-s"}, "Error: " + sprbuild.dir + "/SPRLIST.lmp not found\n", 1},
        {{"missing.wad", "-s", "list"}, "Error: Can't read file missing.wad\n", 1},
        {{"missing.raw", "-i", "1", "1", "0", "0"}, "Error: Can't read file missing.raw\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        const auto result = sprbuild(c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, c.status);
        // Checked after every case: no case, not even a refused one, leaves a file beside the
        // program.
        EXPECT_TRUE(sprbuild.outputs().empty());
    }
}

TEST(SprbuildTest, TablesLandBesideTheProgramForIwadsAndPwads) {
    // The same content under either identification must give byte-identical tables.
    for (const char* id : {"IWAD", "PWAD"}) {
        SCOPED_TRACE(id);
        Sprbuild sprbuild;
        fixture::writeBytes(sprbuild.work / "GBADOOM.WAD", spriteWad(id));
        fixture::writeBytes(sprbuild.work / "SPRLIST.lmp", kList);
        const auto result = sprbuild({"GBADOOM.WAD", "-s", "SPRLIST.lmp"});
        EXPECT_EQ(result.out, kInspected + "Written files to " + sprbuild.dir + "\n");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(sprbuild.outputs(), (std::vector<std::string>{"SPRDEF.lmp", "SPRTABLE.dat"}));
        EXPECT_EQ(sprbuild.output("SPRDEF.lmp"), kSprdef);
        EXPECT_EQ(sprbuild.output("SPRTABLE.dat"), kSprtable);
    }
}

TEST(SprbuildTest, TablesFromShortListsAndRefusedInputs) {
    TempDir dir;
    fixture::writeBytes(dir / "sprites.wad", spriteWad());
    fixture::writeBytes(dir / "empty.lst", {});
    // short.lst holds 7 bytes, less than one 8-byte entry, so it names no sprite and gives empty
    // tables. long.lst holds one whole BAR1 entry plus 3 leftover bytes, which are dropped, so
    // only BAR1's record is written.
    fixture::writeBytes(dir / "short.lst", Bytes{'T', 'R', 'O', 'O', 0, 0, 0});
    fixture::writeBytes(dir / "long.lst", Bytes{'B', 'A', 'R', '1', 0, 0, 0, 0, 'T', 'R', 'O'});
    fixture::writeBytes(dir / "list", kList);
    // tiny.wad is too short to hold an identification, and wad3's is unknown; both give "Not a wad
    // file". The others carry a known identification but a lump count of -1, a count of two over
    // one built lump, or a header cut off after 7 bytes.
    fixture::writeBytes(dir / "tiny.wad", Bytes{'I', 'W', 'A'});
    fixture::writeBytes(dir / "wad3", Bytes{'W', 'A', 'D', '3', 0, 0, 0, 0, 12, 0, 0, 0});
    fixture::writeBytes(dir / "negative.wad", WadBuilder(common::ByteOrder::Little).lumpCountField(-1).build());
    fixture::writeBytes(dir / "beyond.wad", WadBuilder(common::ByteOrder::Little).marker("S_START").lumpCountField(2).build());
    fixture::writeBytes(dir / "headless.wad", Bytes{'P', 'W', 'A', 'D', 0, 0, 0});
    // The folder printed for in-process runs ends with a slash, taken from the dir + "/sprbuild"
    // path given to run().
    const std::string written = "Written files to " + dir.path().string() + "/\n";
    const struct {
        std::string wad, list;
        std::string out;
        Bytes sprdef, sprtable;
        bool outputs;
    } cases[] = {
        {"sprites.wad", "empty.lst", written, {}, {}, true},
        {"sprites.wad", "short.lst", written, {}, {}, true},
        {"sprites.wad", "long.lst", "Inspecting: BAR1A0\n" + written, Bytes(kSprdef.begin(), kSprdef.begin() + 44),
         Bytes(kSprtable.begin(), kSprtable.begin() + 8), true},
        {"sprites.wad", "missing.lst", "Error: Can't read file " + dir / "missing.lst" + "\n", {}, {}, false},
        {"tiny.wad", "list", "Error: Not a wad file\n", {}, {}, false},
        {"wad3", "list", "Error: Not a wad file\n", {}, {}, false},
        {"negative.wad", "list", "Error: Lump directory is damaged\n", {}, {}, false},
        {"beyond.wad", "list", "Error: Lump directory is damaged\n", {}, {}, false},
        {"headless.wad", "list", "Error: Lump directory is damaged\n", {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wad + " " + c.list);
        // Outputs land in dir beside the inputs, so they are removed after each case to let the
        // next one start clean.
        const auto result = runIn(dir.path().string(), {dir / c.wad, "-s", dir / c.list});
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(fs::exists(dir / "SPRDEF.lmp"), c.outputs);
        EXPECT_EQ(fs::exists(dir / "SPRTABLE.dat"), c.outputs);
        if (c.outputs) {
            EXPECT_EQ(fixture::readBytes(dir / "SPRDEF.lmp"), c.sprdef);
            EXPECT_EQ(fixture::readBytes(dir / "SPRTABLE.dat"), c.sprtable);
        }
        // fs::remove returns false rather than throwing when the file was never written.
        fs::remove(dir / "SPRDEF.lmp");
        fs::remove(dir / "SPRTABLE.dat");
    }
}

// A directory of `frames` one-picture frames of TROO and a list naming TROO
// `times` times: SPRDEF takes times x frames records of 44 bytes.
std::pair<Bytes, Bytes> repeatedFrames(int frames, int times) {
    WadBuilder wad(common::ByteOrder::Little);
    // Each TROOA0 is its own frame, so each list entry adds `frames` records. With 7000 of each,
    // that is 7000 x 7000 x 44 = 2,156,000,000 bytes, past 2 GiB (2,147,483,648).
    for (int k = 0; k < frames; ++k) wad.lump("TROOA0", {});
    Bytes list;
    for (int k = 0; k < times; ++k) list.insert(list.end(), {'T', 'R', 'O', 'O', 0, 0, 0, 0});
    return {wad.build(), list};
}

TEST(SprbuildTest, AFailedRunLeavesBothPreviousOutputsAsTheyWere) {
    // TROOB1 and TROOB2C8 share letter B, but TROOB2C8's second half names frame C, so the run
    // prints it as inspected and then stops on it.
    const Bytes invalidSpriteWad = WadBuilder(common::ByteOrder::Little)
                                       .lump("BAR1A0", {1})
                                       .lump("BAR1DATA", {1})
                                       .lump("TROOA1", {1})
                                       .lump("TROODATA", {1})
                                       .lump("TROOB1", {1})
                                       .lump("TROODATA", {1})
                                       .lump("TROOB2C8", {1})
                                       .build();
    // The huge WAD is only 7000 empty lumps; the size limit must be caught before anything is
    // written.
    const auto [hugeWad, hugeList] = repeatedFrames(7000, 7000);  // 2,156,000,000 bytes of SPRDEF
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> previous;  // the earlier pair beside the program
        std::string out;
    } cases[] = {
        {"an invalid sprite", {"bad.wad", "-s", "l"}, {"SPRDEF.lmp", "SPRTABLE.dat"},
         "Inspecting: BAR1A0\nInspecting: TROOA1\nInspecting: TROOB1\nInspecting: TROOB2C8\n"
         "Error: Invalid sprite TROOB2C8 found\n"},
        {"an unreadable list", {"w.wad", "-s", "missing"}, {"SPRDEF.lmp", "SPRTABLE.dat"},
         "Error: Can't read file missing\n"},
        {"SPRDEF past 2 GiB", {"huge.wad", "-s", "huge"}, {"SPRDEF.lmp", "SPRTABLE.dat"},
         "Error: SPRDEF would pass 2 GiB, more than SPRTABLE's offsets reach\n"},
        {"a missing number", {"img.raw", "-i", "2", "2", "0"}, {"IMG.lmp", "IMG_data.lmp"}, "Specify Y Offset!\n"},
        {"a wrong width", {"img.raw", "-i", "3", "2", "0", "0"}, {"IMG.lmp", "IMG_data.lmp"},
         "Error: Image img.raw holds 4 bytes, fewer than width x height\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sprbuild sprbuild;
        fixture::writeBytes(sprbuild.work / "bad.wad", invalidSpriteWad);
        fixture::writeBytes(sprbuild.work / "w.wad", spriteWad());
        fixture::writeBytes(sprbuild.work / "l", kList);
        fixture::writeBytes(sprbuild.work / "huge.wad", hugeWad);
        fixture::writeBytes(sprbuild.work / "huge", hugeList);
        fixture::writeBytes(sprbuild.work / "img.raw", {1, 2, 3, 4});
        // Each earlier output holds its own name as content, so a rewritten or swapped file would
        // show.
        for (const std::string& name : c.previous) fixture::writeBytes(sprbuild.bin / name, fixture::bytesOf(name));
        const auto result = sprbuild(c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(sprbuild.outputs(), c.previous);  // nothing else: no temporary file
        for (const std::string& name : c.previous) EXPECT_EQ(sprbuild.output(name), fixture::bytesOf(name));
    }

    // Without an earlier pair, a failed run leaves none.
    Sprbuild sprbuild;
    fixture::writeBytes(sprbuild.work / "img.raw", {1, 2, 3, 4});
    // The -i mode asks for the numbers in order, so a lone width gets the height request.
    EXPECT_EQ(sprbuild({"img.raw", "-i", "2"}).out, "Specify Height!\n");
    EXPECT_TRUE(sprbuild.outputs().empty());
}

TEST(SprbuildTest, NoOutputReplacesAnInput) {
    const struct {
        const char* what;
        std::string input;  // written beside the program under this name
        std::vector<std::string> args;
        std::string output;
    } cases[] = {
        {"the raw image", "TROOA1.lmp", {"@TROOA1.lmp", "-i", "1", "1", "0", "0"}, "TROOA1.lmp"},
        {"the WAD", "SPRDEF.lmp", {"@SPRDEF.lmp", "-s", "l"}, "SPRDEF.lmp"},
        {"the list", "SPRTABLE.dat", {"w.wad", "-s", "@SPRTABLE.dat"}, "SPRTABLE.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sprbuild sprbuild;
        fixture::writeBytes(sprbuild.work / "w.wad", spriteWad());
        fixture::writeBytes(sprbuild.work / "l", kList);
        // The planted file is a valid WAD or list, matching what the run reads under that name, so
        // the refusal can only come from the name clash.
        const Bytes input = c.input == "SPRTABLE.dat" ? kList : spriteWad();
        fixture::writeBytes(sprbuild.bin / c.input, input);
        std::vector<std::string> args = c.args;
        for (std::string& arg : args)
            if (arg[0] == '@') arg = sprbuild.bin / arg.substr(1);
        const auto result = sprbuild(args);
        EXPECT_EQ(result.out, "Error: Output file " + sprbuild.dir + "/" + c.output + " is one of the run's inputs\n");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(sprbuild.outputs(), std::vector<std::string>{c.input});
        EXPECT_EQ(sprbuild.output(c.input), input);
    }
}

TEST(SprbuildTest, SpritePairNamedAfterTheImageBesideTheProgram) {
    Sprbuild sprbuild;
    fs::create_directories(sprbuild.work.path() / "my.art" / "v2");
    // Only the file name counts, cut at its first dot, so the folders and the .raw.bak ending
    // leave TROOA1.
    const std::string image = "my.art/v2/trooa1.raw.bak";
    fixture::writeBytes(sprbuild.work / image, {251, 251, 251, 251, 251, 7, 251, 251});
    // Numbers are read like decimalNumber, so " +70000xyz" gives 70000. It is stored in 16 bits as
    // 0x1170 (70000 - 65536 = 4464), and -1 is stored as 0xFFFF.
    const auto result = sprbuild({image, "-i", "1", "8", " +70000xyz", "-1"});
    EXPECT_EQ(result.out, "Written Sprite files to " + sprbuild.dir + "\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(sprbuild.outputs(), (std::vector<std::string>{"TROOA1.lmp", "TROOA1_data.lmp"}));
    // The header gives width 1 and height 8. Column 0's offset is 12, and its one post starts at
    // row 5, the only pixel other than 251, with length 1 and data offset 1. Four 0xFF bytes then
    // close the column.
    EXPECT_EQ(sprbuild.output("TROOA1.lmp"),
              (Bytes{0, 1, 0, 8, 0x11, 0x70, 0xFF, 0xFF, 0, 12, 0, 20, 5, 1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(sprbuild.output("TROOA1_data.lmp"), (Bytes{7, 7, 7}));

    // Eight characters at most, cut at the first dot, a-z upper-cased only.
    fixture::writeBytes(sprbuild.work.path() / fixture::utf8Path("Possessed-é.raw"), {1});
    // The name keeps eight bytes, so "Possessed-é" becomes POSSESSE. In "a-é.x" only the a is
    // upper-cased, and the é passes through unchanged.
    sprbuild({"Possessed-é.raw", "-i", "1", "1", "0", "0"});
    EXPECT_TRUE(fs::exists(sprbuild.bin / "POSSESSE.lmp"));
    fixture::writeBytes(sprbuild.work.path() / fixture::utf8Path("a-é.x"), {1});
    sprbuild({"a-é.x", "-i", "1", "1", "0", "0"});
    EXPECT_TRUE(fs::exists(sprbuild.bin.path() / fixture::utf8Path("A-é_data.lmp")));
}

TEST(SprbuildTest, SpritePairWritesBesideTheProgramFoundOnPath) {
    SKIP_ON_WINDOWS("/bin/sh to set PATH");
    Sprbuild sprbuild;
    fixture::writeBytes(sprbuild.work / "bar1a0", {3});
    // Started by name through PATH, the program gets no folder in args[0], yet it must still find
    // its own folder; the message shows that folder in canonical form.
    const auto result = fixture::runProgram(
        "/bin/sh", {"-c", "PATH='" + sprbuild.bin.path().string() + "' exec sprbuild bar1a0 -i 1 1 0 0"},
        sprbuild.work.path());
    const std::string folder = fs::canonical(sprbuild.bin.path()).string();
    EXPECT_EQ(result.out, "Written Sprite files to " + folder + "\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(sprbuild.outputs(), (std::vector<std::string>{"BAR1A0.lmp", "BAR1A0_data.lmp"}));
}

TEST(SprbuildTest, SpritePairBeyondTheFormatsLimitsIsRefused) {
    TempDir dir;
    const auto image = [&dir](const std::string& name, Bytes pixels) {
        fixture::writeBytes(dir / name, pixels);
        return dir / name;
    };
    // Within each column of 255 rows, even rows are opaque and odd rows transparent, giving 128
    // posts in each of the 127 columns and pushing the sprite lump past 65,535 bytes.
    Bytes stripes(127 * 255);  // every other row opaque: 128 posts a column
    for (std::size_t k = 0; k < stripes.size(); ++k) stripes[k] = (k % 255) % 2 ? 251 : 1;
    const std::string small = image("small", Bytes(6, 1));
    // By the expected messages, each 255-row opaque column costs 257 data bytes: 256 columns give
    // 65,792, and the 255 columns run below give exactly 65,535.
    const std::string opaque = image("opaque", Bytes(256 * 255, 1));
    const std::string striped = image("striped", stripes);
    const struct {
        std::vector<std::string> args;
        std::string out;
    } refused[] = {
        {{small, "-i", "0", "1", "0", "0"}, "Error: Width 0 is out of range (1 or more)\n"},
        {{small, "-i", "-3", "1", "0", "0"}, "Error: Width -3 is out of range (1 or more)\n"},
        {{small, "-i", "abc", "1", "0", "0"}, "Error: Width 0 is out of range (1 or more)\n"},
        {{small, "-i", "1", "0", "0", "0"}, "Error: Height 0 is out of range (1 to 255)\n"},
        {{small, "-i", "1", "256", "0", "0"}, "Error: Height 256 is out of range (1 to 255)\n"},
        {{small, "-i", "7", "1", "0", "0"}, "Error: Image " + small + " holds 6 bytes, fewer than width x height\n"},
        {{small, "-i", "4", "2", "0", "0"}, "Error: Image " + small + " holds 6 bytes, fewer than width x height\n"},
        {{small, "-i", "99999999999999999999", "255", "0", "0"},
         "Error: Image " + small + " holds 6 bytes, fewer than width x height\n"},
        {{striped, "-i", "127", "255", "0", "0"}, "Error: Sprite lump would take 65796 bytes, more than 65535\n"},
        {{opaque, "-i", "256", "255", "0", "0"}, "Error: Sprite data lump would take 65792 bytes, more than 65535\n"},
    };
    // "abc" reads as 0 and is reported as width 0. The 20-digit width clamps to the largest int64,
    // so that run is refused for holding too few bytes rather than for range.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.out);
        const auto result = runIn(dir.path().string(), c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
        // A refused run must leave the folder holding only the three images.
        EXPECT_EQ(dir.files(), (std::vector<std::string>{"opaque", "small", "striped"}));
    }
    // Right at the limits: 255 rows, and a data lump of exactly 65,535 bytes.
    const auto result = runIn(dir.path().string(), {opaque, "-i", "255", "255", "0", "0"});
    EXPECT_EQ(result.out, "Written Sprite files to " + dir.path().string() + "/\n");
    EXPECT_EQ(fixture::readBytes(dir / "OPAQUE_data.lmp").size(), 65535u);
}

TEST(SprbuildTest, OutputsThatCannotBeMadeAndUnsafeNames) {
    TempDir dir;
    fixture::writeBytes(dir / "a.raw", {1});
    fixture::writeBytes(dir / "w.wad", spriteWad());
    fixture::writeBytes(dir / "l", kList);
    // A control byte in a sprite name; Windows holds no such file name, and
    // refuses a name that ends in a blank.
    const std::string unsafe = fixture::kWindows ? "ab .raw" : "ab\x01.raw";
    const std::string unsafeName = fixture::kWindows ? "AB " : "AB\\x01";
    fixture::writeBytes(dir / unsafe, {1});
    const std::string nowhere = dir / "no-such-folder";
    const struct {
        std::string programDir;
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {nowhere, {dir / "a.raw", "-i", "1", "1", "0", "0"}, "Error: Can't create file " + nowhere + "//A.lmp\n"},
        {nowhere, {dir / "w.wad", "-s", dir / "l"}, "Error: Can't create file " + nowhere + "//SPRDEF.lmp\n"},
        {dir.path().string(), {dir / unsafe, "-i", "1", "1", "0", "0"},
         "Error: Sprite name " + unsafeName + " can't be used as a file name\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.out);
        const auto result = runIn(c.programDir, c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
        // Neither a partial output nor a file with the unsafe name may be left behind.
        EXPECT_EQ(dir.files(), (std::vector<std::string>{"a.raw", unsafe, "l", "w.wad"}));
    }
}

TEST(SprbuildTest, NumbersReadLikeTheCommandLineSays) {
    // Leading blanks are skipped, and at most one sign must be followed directly by digits. Digits
    // are read up to the first non-digit, so "0x10" gives 0 and text with no digits gives 0.
    // Values beyond the int64 range clamp to INT64_MAX or INT64_MIN.
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {
        {"42", 42}, {"  -17", -17}, {"\t+8px", 8}, {"", 0}, {"x1", 0}, {"- 1", 0}, {"0x10", 0},
        {"9223372036854775807", INT64_MAX}, {"9223372036854775808", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
        {"-99999999999999999999", INT64_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(common::decimalNumber(c.text), c.value);
    }
}
