/*
 * Runs the BRASKOLT linker on list files and checks its printed messages, exit status and the
 * GBADOOM.WAD it writes into the folder the program is named from. A list is a run of fixed-size
 * records, each holding a lump file path. The tool names each lump from its path and writes the
 * data, padded to 4 bytes with 0xDD, after a 12-byte IWAD header of lump count and directory
 * offset. A directory of 16-byte entries follows the data. ProgramFolder runs a copied executable
 * as a child process, while runAs calls braskolt::run in-process with a chosen argv0.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/text_format.hpp"
#include "gbawad/braskolt.hpp"
#include "gbawad/gba_iwad.hpp"
#include "gbawad/lump_list.hpp"
#include "support/per_os.hpp"
#include "support/program_runner.hpp"

using fixture::Bytes;
namespace fs = std::filesystem;

namespace {

// Printed first on every run, before usage text or any error.
const std::string kBanner =
    "__________________________________________________________\n"
    "_________BRASKOLT: Iwad linking tool for GBADoom__________\n"
    "________Credits: the console Doom tools developers________\n"
    "__________________________________________________________\n";

const std::string kUsage =
    "Main: no input file specified\n"
    "How to use: BRASKOLT.exe [input .dat file]\n"
    "The input file is a binary file that holds the filepath to each\n"
    "individual lump file. Data file is created with the utility included\n"
    "with BRASKOLT.exe\n";

// A list file as the list editor saves it: the items, then the closing record.
Bytes editorList(const std::vector<std::string>& items) { return gbawad::encodeLumpList(items); }

// Records exactly as given, blank-filled, with no closing record.
Bytes rawList(const std::vector<std::string>& records) {
    // Each record is blank-filled to the record size; longer text is cut to it.
    Bytes file;
    for (const auto& text : records) {
        Bytes record(text.begin(), text.end());
        record.resize(gbawad::kRecordSize, ' ');
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

// Little-endian, matching the header and directory fields.
Bytes le32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 24)};
}

// One directory entry as it lies in the file.
Bytes entry(std::uint32_t position, std::uint32_t size, std::string name) {
    // 16 bytes: position, size, then the name zero-padded or cut to 8.
    Bytes bytes = le32(position);
    const Bytes sizeBytes = le32(size);
    bytes.insert(bytes.end(), sizeBytes.begin(), sizeBytes.end());
    name.resize(8, '\0');
    bytes.insert(bytes.end(), name.begin(), name.end());
    return bytes;
}

Bytes concat(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void writeFile(const fs::path& path, const Bytes& bytes) {
    // Creates missing parent folders so nested lump paths can be written.
    fs::create_directories(path.parent_path());
    fixture::writeBytes(path, bytes);
}

// A folder holding its own copy of the program, which writes beside itself.
struct ProgramFolder {
    // dir is declared before program, so it is constructed first; program's initializer depends on
    // it.
    fixture::TempDir dir;
    std::string program = dir / fixture::programFileName("BRASKOLT");
    // The copy puts the program, and so its output, inside this temporary folder.
    ProgramFolder() { fs::copy_file(fixture::programPath("BRASKOLT"), program); }

    fixture::RunResult run(const std::vector<std::string>& args) const {
        // The folder is also the working directory, so relative list paths resolve there.
        return fixture::runProgram(program, args, dir.path());
    }
    std::string output() const { return dir / "GBADOOM.WAD"; }
};

struct InProcess {
    std::string out;
    int status;
};

// The builder called in-process as if it were the program `argv0`.
InProcess runAs(const std::string& argv0, const std::string& list) {
    std::ostringstream out;
    // Only argv0 and the list path are passed; the output goes to argv0's folder, which need not
    // hold a real program.
    const int status = braskolt::run({argv0, list}, out);
    return {out.str(), status};
}

// The directory's names, all 8 bytes less the trailing zero bytes.
std::vector<std::string> namesIn(const Bytes& file) {
    const auto result = gbawad::readGbaIwad(file);
    EXPECT_TRUE(result.iwad);
    std::vector<std::string> names;
    // A file that does not parse has already failed the expectation above; an empty list is
    // returned.
    if (!result.iwad) return names;
    for (const auto& e : result.iwad->entries) {
        std::string name(e.name.begin(), e.name.end());
        // On an all-zero name find_last_not_of gives npos and npos + 1 wraps to 0, so the whole
        // name is erased to empty.
        name.erase(name.find_last_not_of('\0') + 1);
        names.push_back(name);
    }
    return names;
}

}  // namespace

TEST(BraskoltTest, LinksAListSavedByTheEditor) {
    ProgramFolder folder;
    const auto& dir = folder.dir;
    writeFile(dir / "playpal.lmp", {1, 2, 3, 4, 5});
    writeFile(dir / "lumps/S_START.lmp", {});
    writeFile(dir / "lumps/TROOA1.lmp", {'a', 'b', 'c', 'd'});
    writeFile(dir / "lumps/TROOA1_data.lmp", {6, 6, 6, 6, 6, 6});
    writeFile(dir / "lumps/TROOA2_DATA.LMP", {7});
    writeFile(dir / "lumps/S_END.lmp", {});
    writeFile(dir / "lumps/TROOB1_data.lmp", {8, 8});
    writeFile(dir / "lumps/PLAYPAL12.lmp", {9, 9, 9});
    writeFile(dir / "lumps/.hidden.lmp", {10});
    writeFile(dir / "list.dat", editorList({"playpal.lmp", "", "lumps/S_START.lmp", "lumps/TROOA1.lmp",
                                            "lumps/TROOA1_data.lmp", "lumps/TROOA2_DATA.LMP", "lumps/S_END.lmp",
                                            "lumps/TROOB1_data.lmp", "lumps/PLAYPAL12.lmp", "lumps/.hidden.lmp"}));

    // Arguments after the list path are ignored.
    const auto result = folder.run({"list.dat", "ignored", "words"});
    EXPECT_EQ(result.out, kBanner +
                              "Saving PLAYPAL..\n"
                              "Saving S_START..\n"
                              "Saving TROOA1..\n"
                              "Saving TROODATA..\n"   // a sprite data lump inside the section
                              "Saving TROOA2_D..\n"   // "_DATA.LMP" is not "_data.lmp"
                              "Saving S_END..\n"
                              "Saving TROOB1_D..\n"   // outside the section again
                              "Saving PLAYPAL1..\n"   // cut at 8
                              "Saving ..\n"           // a base name beginning with '.'
                              "Linking " + fixture::asProgramFolder(dir.path()) + "/GBADOOM.WAD..\n"
                              "11 Lumps saved\n");
    // The tests expect status 1 even when linking succeeds.
    EXPECT_EQ(result.status, 1);
    const Bytes dd3 = {0xDD, 0xDD, 0xDD};
    // PLAYPAL's 5 bytes plus 3 pad fill 12..19. The empty S_START and TROOA1 both start at 20, and
    // TROODATA's 6 bytes pad to 8 at 24. The rest take 4 each up to 47, so the directory starts at
    // 48. Directory sizes are padded lengths, e.g. 8 for PLAYPAL. The 11 lumps are nine files, the
    // blank record and ENDOFWAD.
    EXPECT_EQ(fixture::readBytes(folder.output()),
              concat({{'I', 'W', 'A', 'D', 11, 0, 0, 0, 48, 0, 0, 0},
                      {1, 2, 3, 4, 5, 0xDD, 0xDD, 0xDD},
                      {'a', 'b', 'c', 'd'},
                      {6, 6, 6, 6, 6, 6, 0xDD, 0xDD},
                      {7, 0xDD, 0xDD, 0xDD},
                      {8, 8, 0xDD, 0xDD},
                      {9, 9, 9, 0xDD},
                      {10, 0xDD, 0xDD, 0xDD},
                      entry(12, 8, "PLAYPAL"),
                      entry(0, 0, ""),           // the empty slot
                      entry(20, 0, "S_START"),
                      entry(20, 4, "TROOA1"),    // shares its position with the marker
                      entry(24, 8, "TROODATA"),
                      entry(32, 4, "TROOA2_D"),
                      entry(36, 0, "S_END"),
                      entry(36, 4, "TROOB1_D"),
                      entry(40, 4, "PLAYPAL1"),
                      entry(44, 4, ""),
                      entry(0, 0, "ENDOFWAD")}));
}

TEST(BraskoltTest, MessagesAndOutputsOfTheShortRuns) {
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::optional<Bytes> list;
        std::string out;
        std::optional<Bytes> output;  // nothing: no output file
    } cases[] = {
        {"no argument", {}, std::nullopt, kBanner + kUsage, std::nullopt},
        {"list that cannot be opened", {"missing.dat"}, std::nullopt, kBanner + "M_Clear: Invaild blocksize\n",
         Bytes{'I', 'W', 'A', 'D', 0, 0, 0, 0, 12, 0, 0, 0}},
        {"list shorter than a record", {"list.dat"}, Bytes(255, 'a'), kBanner + "M_Clear: Invaild blocksize\n",
         Bytes{'I', 'W', 'A', 'D', 0, 0, 0, 0, 12, 0, 0, 0}},
        {"a folder as the list", {"."}, std::nullopt, kBanner + "M_Clear: Invaild blocksize\n",
         Bytes{'I', 'W', 'A', 'D', 0, 0, 0, 0, 12, 0, 0, 0}},
        {"the editor's empty list", {"list.dat"}, editorList({}), kBanner + "Linking @/GBADOOM.WAD..\n1 Lumps saved\n",
         concat({{'I', 'W', 'A', 'D', 1, 0, 0, 0, 12, 0, 0, 0}, entry(0, 0, "ENDOFWAD")})},
        {"a partial record is ignored", {"list.dat"}, concat({editorList({}), Bytes(255, 'x')}),
         kBanner + "Linking @/GBADOOM.WAD..\n1 Lumps saved\n",
         concat({{'I', 'W', 'A', 'D', 1, 0, 0, 0, 12, 0, 0, 0}, entry(0, 0, "ENDOFWAD")})},
        {"lump file missing", {"list.dat"}, editorList({"a.lmp", "missing.lmp", "a.lmp"}),
         kBanner + "Saving A..\nMain: Error opening file missing.lmp\n", std::nullopt},
        {"a folder as a lump file", {"list.dat"}, editorList({"a.lmp", "folder.lmp"}),
         kBanner + "Saving A..\nMain: Error opening file folder.lmp\n", std::nullopt},
        {"a pipe as a lump file", {"list.dat"}, editorList({"pipe.lmp"}),
         kBanner + "Main: Error opening file pipe.lmp\n", std::nullopt},
        {"blank after the first dot", {"list.dat"}, editorList({"a.lmp x"}),
         kBanner + "Saving A..\nLinking @/GBADOOM.WAD..\n2 Lumps saved\n",
         concat({{'I', 'W', 'A', 'D', 2, 0, 0, 0, 16, 0, 0, 0}, {'A', 0xDD, 0xDD, 0xDD}, entry(12, 4, "A"),
                 entry(0, 0, "ENDOFWAD")})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        // Every case gets the same fixtures: a one-byte a.lmp, a folder and, off Windows, a FIFO,
        // each named like a lump file.
        writeFile(folder.dir / "a.lmp", {'A'});
        fs::create_directory(folder.dir / "folder.lmp");
#ifndef _WIN32
        ASSERT_EQ(::mkfifo((folder.dir / "pipe.lmp").c_str(), 0600), 0);  // opening it must not wait for a writer
#endif
        if (c.list) writeFile(folder.dir / "list.dat", *c.list);
        const auto result = folder.run(c.args);
        std::string expected = c.out;
        // Only the first '@' is replaced, with the program folder as the tool prints it.
        if (const auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, fixture::asProgramFolder(folder.dir.path()));
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.status, 1);
        // A list that cannot be read, is a folder, or is shorter than a record gives the blocksize
        // message, yet still leaves a header-only file with 0 lumps and directory offset 12.
        EXPECT_EQ(fs::exists(folder.output()), c.output.has_value());
        if (c.output && fs::exists(folder.output())) {
            EXPECT_EQ(fixture::readBytes(folder.output()), *c.output);
        }
        // Four counts the program, a.lmp, folder.lmp and pipe.lmp; the output and list add one
        // each when present, so any leftover file raises the count.
        EXPECT_EQ(folder.dir.files().size(), 4u + fs::exists(folder.output()) + c.list.has_value());  // no temporary file
    }
}

TEST(BraskoltTest, AFailedRerunLeavesThePreviousOutputAsItWas) {
    const Bytes previous = concat({{'I', 'W', 'A', 'D', 1, 0, 0, 0, 12, 0, 0, 0}, entry(0, 0, "ENDOFWAD")});
    const struct {
        const char* what;
        Bytes list;
        std::string shell;  // limits the run is started under
        std::string out;
    } cases[] = {
        {"a lump file missing", editorList({"a.lmp", "missing.lmp"}), "",
         "Saving A..\nMain: Error opening file missing.lmp\n"},
        {"a write that fails: the file size limit", editorList({"big.lmp"}), "trap '' XFSZ; ulimit -f 8; ",
         "Saving BIG..\nMain: Error writing file @//GBADOOM.WAD\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        writeFile(folder.dir / "a.lmp", {'A'});
        writeFile(folder.dir / "big.lmp", Bytes(8192, 1));
        writeFile(folder.dir / "list.dat", c.list);
        writeFile(folder.output(), previous);
        // The shell prefix sets limits before exec. trap '' XFSZ ignores the file-size signal, so
        // the oversized write fails as an error instead of ending the process. ulimit -f 8 keeps
        // the file below big.lmp's 8192 bytes plus the header.
        const auto result = fixture::runProgram("/bin/sh", {"-c", c.shell + "exec \"$0\" list.dat", folder.program},
                                                folder.dir.path());
        std::string expected = kBanner + c.out;
        // $0 is the full program path here, so the folder is printed as the plain path string.
        if (const auto at = expected.find('@'); at != std::string::npos) expected.replace(at, 1, folder.dir.path().string());
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.status, 1);
        // The prepared file stays byte-identical, and the file list below shows nothing left over.
        EXPECT_EQ(fixture::readBytes(folder.output()), previous);
        EXPECT_EQ(folder.dir.files(),
                  (std::vector<std::string>{"BRASKOLT", "GBADOOM.WAD", "a.lmp", "big.lmp", "list.dat"}));
    }

    // A run that succeeds replaces it.
    ProgramFolder folder;
    writeFile(folder.dir / "a.lmp", {'A'});
    writeFile(folder.dir / "list.dat", editorList({"a.lmp"}));
    writeFile(folder.output(), previous);
    // A run that links succeeds still exits with 1.
    EXPECT_EQ(folder.run({"list.dat"}).status, 1);
    EXPECT_EQ(fixture::readBytes(folder.output()),
              concat({{'I', 'W', 'A', 'D', 2, 0, 0, 0, 16, 0, 0, 0}, {'A', 0xDD, 0xDD, 0xDD}, entry(12, 4, "A"),
                      entry(0, 0, "ENDOFWAD")}));
    EXPECT_EQ(folder.dir.files(), (std::vector<std::string>{"BRASKOLT", "GBADOOM.WAD", "a.lmp", "list.dat"}));
}

TEST(BraskoltTest, BlankRecordsKeepTheirSlotAndOpenNothing) {
    fixture::TempDir dir;
    const std::string lump = dir / "real.lmp";
    writeFile(lump, {1, 2, 3, 4});
    // Records starting with 0x80, 0xFF, NUL, 0x1F or a blank each become an empty slot, and the
    // missing file is never opened. The absolute lump path is saved as REAL.
    const std::vector<std::string> records = {
        "\x80missing.lmp", "\xFFmissing.lmp", std::string("\0missing.lmp", 12), "\x1Fmissing.lmp",
        " " + lump, lump, "\xC1missing.lmp"};
    writeFile(dir / "list.dat", rawList(records));

    const auto result = runAs(dir / "BRASKOLT", dir / "list.dat");
    // 7 lumps: five empty slots, REAL, and the last record, blank too, turned into ENDOFWAD. Data
    // starts at 12 and the directory at 16.
    EXPECT_EQ(result.out, kBanner + "Saving REAL..\nLinking " + fixture::asProgramFolder(dir.path()) + "/GBADOOM.WAD..\n7 Lumps saved\n");
    EXPECT_EQ(fixture::readBytes(dir / "GBADOOM.WAD"),
              concat({{'I', 'W', 'A', 'D', 7, 0, 0, 0, 16, 0, 0, 0}, {1, 2, 3, 4}, entry(0, 0, ""), entry(0, 0, ""),
                      entry(0, 0, ""), entry(0, 0, ""), entry(0, 0, ""), entry(12, 4, "REAL"),
                      entry(0, 0, "ENDOFWAD")}));
}

TEST(BraskoltTest, EndOfWadOnlyWhenTheLastNameIsEmpty) {
    const struct {
        const char* what;
        std::vector<std::string> lastRecords;
        std::vector<std::string> names;
    } cases[] = {
        {"last record names a lump", {"b.lmp"}, {"A", "B"}},
        {"last lump's base name begins with '.'", {".b.lmp"}, {"A", "ENDOFWAD"}},
        {"two blank records", {"", ""}, {"A", "", "ENDOFWAD"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        writeFile(dir / "a.lmp", {1});
        writeFile(dir / "b.lmp", {2});
        writeFile(dir / ".b.lmp", {3});
        std::vector<std::string> records = {dir / "a.lmp"};
        // Blank records stay blank and the others become absolute paths. rawList adds no closing
        // record, so the last record decides the ending.
        for (const auto& record : c.lastRecords) records.push_back(record.empty() ? record : dir / record);
        writeFile(dir / "list.dat", rawList(records));
        EXPECT_EQ(runAs(dir / "BRASKOLT", dir / "list.dat").status, 1);
        // ENDOFWAD replaces the last entry only when its name is empty, as .b.lmp's is. The first
        // of two blank records keeps an empty name.
        EXPECT_EQ(namesIn(fixture::readBytes(dir / "GBADOOM.WAD")), c.names);
    }
}

TEST(BraskoltTest, SpriteSectionFlagEdges) {
    const struct {
        const char* what;
        std::vector<std::string> paths;
        std::vector<std::string> names;
    } cases[] = {
        {"S_START's own entry lies outside the section",
         {"x_data.lmp/S_START.lmp", "TROOA1_data.lmp"}, {"S_START", "TROODATA"}},
        {"S_END's own entry lies inside the section",
         {"S_START.lmp", "x_data.lmp/S_END.lmp", "TROOA1_data.lmp"}, {"S_START", "S_ENDATA", "TROODATA"}},
        {"S_END closes the section", {"s_start.lmp", "s_end.lmp", "TROOA1_data.lmp"}, {"S_START", "S_END", "TROOA1_D"}},
        {"a name that only begins with S_START", {"S_STARTX.lmp", "TROOA1_data.lmp"}, {"S_STARTX", "TROOA1_D"}},
        {"the test looks at the whole path", {"S_START.lmp", "TROO_data.lmp.bak"}, {"S_START", "TROODATA"}},
        {"a short name keeps its zero bytes", {"S_START.lmp", "a.b_data.lmp"}, {"S_START", std::string("A\0\0\0DATA", 8)}},
    };
    // Inside the section, a path containing "_data.lmp" is renamed to its first four name bytes
    // plus DATA. The section opens after S_START's own entry is named and closes on an entry named
    // S_END. So x_data.lmp/S_END.lmp becomes S_ENDATA, closes nothing, and TROOA1_data.lmp after
    // it is still TROODATA.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        std::vector<std::string> absolute;
        for (const auto& path : c.paths) {
            writeFile(dir / path, {});
            absolute.push_back(dir / path);
        }
        writeFile(dir / "list.dat", rawList(absolute));
        runAs(dir / "BRASKOLT", dir / "list.dat");
        EXPECT_EQ(namesIn(fixture::readBytes(dir / "GBADOOM.WAD")), c.names);
    }
}

TEST(BraskoltTest, PathsAsTheRecordsGiveThem) {
    // Run from a work folder: two leading dots, a file without an extension,
    // and paths of 255 and 256 characters (the latter with no blank after it).
    ProgramFolder folder;
    const auto& dir = folder.dir;
    // 3 + 248 + 4 = 255 and 3 + 249 + 4 = 256 characters.
    const std::string path255 = "dd/" + std::string(248, 'p') + ".lmp";
    const std::string path256 = "dd/" + std::string(249, 'q') + ".lmp";
    ASSERT_EQ(path255.size(), 255u);
    ASSERT_EQ(path256.size(), 256u);
    writeFile(dir / "lumps/colormap.lmp", {1});
    writeFile(dir / "work/PLAYPAL", {2});
    writeFile(dir / ("work/" + path255), {3});
    writeFile(dir / ("work/" + path256), {4});
    writeFile(dir / "work/list.dat", editorList({"../lumps/colormap.lmp", "PLAYPAL", path255, path256}));

    // Relative paths resolve against work, yet the output still goes to the program folder.
    const auto result = fixture::runProgram(folder.program, {"list.dat"}, dir / "work");
    // Names are the base name up to its first dot, upper-cased and cut to 8, so 248 p's give
    // PPPPPPPP.
    EXPECT_EQ(result.out, kBanner + "Saving COLORMAP..\nSaving PLAYPAL..\nSaving PPPPPPPP..\nSaving QQQQQQQQ..\n"
                          "Linking " + fixture::asProgramFolder(dir.path()) + "/GBADOOM.WAD..\n5 Lumps saved\n");
    EXPECT_EQ(namesIn(fixture::readBytes(folder.output())),
              (std::vector<std::string>{"COLORMAP", "PLAYPAL", "PPPPPPPP", "QQQQQQQQ", "ENDOFWAD"}));
}

TEST(BraskoltTest, WritesBesideTheProgramWhereverItRuns) {
    fixture::TempDir dir;
    const fs::path bin = dir.path() / "bin";
    fs::create_directories(bin);
    fs::copy_file(fixture::programPath("BRASKOLT"), bin / fixture::programFileName("BRASKOLT"));
    writeFile(dir / "work/a.lmp", {1, 2, 3, 4});
    writeFile(dir / "work/list.dat", editorList({"a.lmp"}));
    const Bytes expected = concat({{'I', 'W', 'A', 'D', 2, 0, 0, 0, 16, 0, 0, 0}, {1, 2, 3, 4}, entry(12, 4, "A"),
                                   entry(0, 0, "ENDOFWAD")});

    // Named by its path from another folder: the path's folder, separator kept.
    auto result = fixture::runProgram((bin / fixture::programFileName("BRASKOLT")).string(), {"list.dat"}, dir / "work");
    EXPECT_EQ(result.out, kBanner + "Saving A..\nLinking " + fixture::asProgramFolder(bin) + "/GBADOOM.WAD..\n2 Lumps saved\n");
    EXPECT_EQ(fixture::readBytes(bin / "GBADOOM.WAD"), expected);
    fs::remove(bin / "GBADOOM.WAD");

    // Named by its bare name, as a shell passes a program found on PATH: the
    // folder the system says it runs from.
    result = fixture::runProgramAs(fixture::pathText(bin / fixture::programFileName("BRASKOLT")), "BRASKOLT",
                                   {"list.dat"}, dir / "work");
    EXPECT_EQ(result.out, kBanner + "Saving A..\nLinking " + fixture::pathText(fs::canonical(bin)) + "/GBADOOM.WAD..\n2 Lumps saved\n");
    EXPECT_EQ(fixture::readBytes(bin / "GBADOOM.WAD"), expected);
    fs::remove(bin / "GBADOOM.WAD");

    // Found on PATH by a real shell.
    if (fixture::kWindows) return;  // /bin/sh
    result = fixture::runProgram("/bin/sh", {"-c", "PATH=\"$0:$PATH\" exec BRASKOLT list.dat", bin.string()},
                                 dir / "work");
    EXPECT_EQ(result.out, kBanner + "Saving A..\nLinking " + fs::canonical(bin).string() + "/GBADOOM.WAD..\n2 Lumps saved\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(fixture::readBytes(bin / "GBADOOM.WAD"), expected);
    // Nothing is written into the working folder.
    EXPECT_EQ(fs::exists(dir / "work/GBADOOM.WAD"), false);
}

TEST(BraskoltTest, AProgramFolderOfAnyLength) {
    fixture::TempDir dir;
    fs::path deep = dir.path();
    for (int i = 0; i < 4; ++i) deep /= std::string(100, static_cast<char>('a' + i));
    fs::create_directories(deep);
    writeFile(dir / "list.dat", editorList({}));
    const std::string program = (deep / "BRASKOLT").string();
    // The folder path alone passes 400 characters; the in-process call never needs the program
    // file to exist.
    ASSERT_GT(program.size(), 400u);
    const auto result = runAs(program, dir / "list.dat");
    EXPECT_EQ(result.out, kBanner + "Linking " + fixture::asProgramFolder(deep) + "/GBADOOM.WAD..\n1 Lumps saved\n");
    // 28 bytes: the 12-byte header plus one 16-byte ENDOFWAD entry.
    EXPECT_EQ(fixture::readBytes(deep / "GBADOOM.WAD").size(), 28u);
}

TEST(BraskoltTest, OutputThatCannotBeCreatedOrWritten) {
    fixture::TempDir dir;
    writeFile(dir / "a.lmp", {1});
    writeFile(dir / "list.dat", editorList({dir / "a.lmp"}));

    // The folder does not exist; the message shows it with its trailing separator, followed by
    // "/GBADOOM.WAD".
    auto result = runAs("/no/such/folder/BRASKOLT", dir / "list.dat");
    EXPECT_EQ(result.out, kBanner + "Main: Error creating file /no/such/folder//GBADOOM.WAD\n");
    EXPECT_EQ(result.status, 1);

    // A folder of the output's name.
    fs::create_directory(dir / "GBADOOM.WAD");
    result = runAs(dir / "BRASKOLT", dir / "list.dat");
    EXPECT_EQ(result.out, kBanner + "Main: Error creating file " + fixture::asProgramFolder(dir.path()) + "/GBADOOM.WAD\n");
    EXPECT_EQ(result.status, 1);
    // No temporary file is left beside the folder.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"GBADOOM.WAD", "a.lmp", "list.dat"}));
}

TEST(BraskoltTest, TheOutputIsNeverOneOfItsOwnInputs) {
    // The list, or one of its lump files, is the output of an earlier run:
    // refused, that output unchanged.
    const struct {
        const char* what;
        std::string listName;
        std::vector<std::string> lumps;
        std::string out;
    } cases[] = {
        {"a lump file", "list.dat", {"a.lmp", "GBADOOM.WAD"}, "Saving A..\nMain: Output file @//GBADOOM.WAD is one of the run's inputs\n"},
        {"a lump file by another name", "list.dat", {"a.lmp", "./sub/../link.lmp"},
         "Saving A..\nMain: Output file @//GBADOOM.WAD is one of the run's inputs\n"},
        {"the list", "GBADOOM.WAD", {"a.lmp"}, "Main: Output file @//GBADOOM.WAD is one of the run's inputs\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder folder;
        fs::create_directory(folder.dir / "sub");
        writeFile(folder.dir / "a.lmp", {1});
        // The earlier output holds a valid list of these lumps, so it parses when it is itself
        // named as the list.
        writeFile(folder.output(), editorList(c.lumps));
        // link.lmp is a hard link to the output, so ./sub/../link.lmp reaches the same file by
        // another name.
        fs::create_hard_link(folder.output(), folder.dir / "link.lmp");
        const Bytes before = fixture::readBytes(folder.output());
        writeFile(folder.dir / "list.dat", editorList(c.lumps));
        const auto result = folder.run({c.listName});
        std::string expected = kBanner + c.out;
        expected.replace(expected.find('@'), 1, folder.dir.path().string());
        // In the lump cases a.lmp is saved before the refusal, so the check is made per record;
        // when the list itself is the output, the refusal comes before any lump.
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(fixture::readBytes(folder.output()), before);
        EXPECT_EQ(folder.dir.files(),
                  (std::vector<std::string>{"BRASKOLT", "GBADOOM.WAD", "a.lmp", "link.lmp", "list.dat", "sub"}));
    }
}

TEST(BraskoltTest, RunningShortOfMemoryIsItsAllocationMessageAndNoOutput) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#else
    ProgramFolder folder;
    std::error_code ec;
    writeFile(folder.dir / "list.dat", {});
    fs::resize_file(folder.dir / "list.dat", std::uint64_t{1} << 31, ec);  // sparse: 2^23 records, a 128 MiB directory
    if (ec) GTEST_SKIP() << "no sparse files of 2 GiB here";
    // 120'000 is the limit handed to the fixture; under it the 2^23-entry directory cannot be
    // allocated.
    const auto result =
        fixture::runProgramWithAddressSpaceLimit(folder.program, {"list.dat"}, folder.dir.path(), 120'000);
    EXPECT_EQ(result.out, kBanner + "MakeAlloc: Failed allocation\n");
    EXPECT_EQ(result.status, 1);
    // No GBADOOM.WAD is created.
    EXPECT_EQ(folder.dir.files(), (std::vector<std::string>{"BRASKOLT", "list.dat"}));
#endif
}

TEST(BraskoltTest, DataThatWouldPassTheLargestOffsetIsRefused) {
    fixture::TempDir dir;
    writeFile(dir / "a.lmp", {1});
    writeFile(dir / "huge.lmp", {});
    // 0x7FFFFFFF - 15 bytes after the 12-byte header end at 0x7FFFFFFC, already a multiple of 4;
    // a.lmp's byte padded to 4 would then end at 0x80000000.
    fs::resize_file(dir / "huge.lmp", 0x7FFFFFFF - 12 - 3);  // sparse: ends at 0x7FFFFFFC
    writeFile(dir / "list.dat", editorList({dir / "huge.lmp", dir / "a.lmp"}));
    const auto result = runAs(dir / "BRASKOLT", dir / "list.dat");
    EXPECT_EQ(result.out, kBanner + "Saving HUGE..\nMain: GBADOOM.WAD would pass 2 GiB at file " + (dir / "a.lmp") + "\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(fs::exists(dir / "GBADOOM.WAD"));  // stopped in the first pass
}

TEST(BraskoltTest, AListWithMoreRecordsThanAWadCanCountIsRefused) {
    fixture::TempDir dir;
    std::error_code ec;
    writeFile(dir / "list.dat", {});
    // 256-byte records times 2^31 gives 2^31 records, one more than the largest signed 32-bit
    // count.
    fs::resize_file(dir / "list.dat", (std::uint64_t{1} << 31) * 256, ec);  // sparse: 2^31 empty records
    if (ec) GTEST_SKIP() << "no sparse files of 512 GiB here";
    const auto result = runAs(dir / "BRASKOLT", dir / "list.dat");
    EXPECT_EQ(result.out, kBanner + "Main: Too many lumps in " + (dir / "list.dat") + "\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(fs::exists(dir / "GBADOOM.WAD"));
}

TEST(BraskoltTest, MoreLumpFilesThanItMayKeepOpen) {
    SKIP_ON_WINDOWS("/bin/sh's ulimit");
    // With few file descriptors the second pass opens the files again.
    ProgramFolder folder;
    std::vector<std::string> paths;
    Bytes data;
    std::string saving;
    for (int i = 0; i < 40; ++i) {
        const std::string lumpName = common::format("L%d", i);
        writeFile(folder.dir / (lumpName + ".lmp"), {static_cast<std::uint8_t>(i), 1, 2, 3});
        paths.push_back(lumpName + ".lmp");
        data.insert(data.end(), {static_cast<std::uint8_t>(i), 1, 2, 3});
        saving += common::format("Saving %s..\n", lumpName.c_str());
    }
    writeFile(folder.dir / "list.dat", editorList(paths));
    // ulimit -n 80 caps the open descriptors the exec'd program inherits.
    const auto result = fixture::runProgram("/bin/sh", {"-c", "ulimit -n 80 && exec \"$0\" list.dat", folder.program},
                                            folder.dir.path());
    EXPECT_EQ(result.out, kBanner + saving + "Linking " + fixture::asProgramFolder(folder.dir.path()) + "/GBADOOM.WAD..\n41 Lumps saved\n");
    const Bytes wadFile = fixture::readBytes(folder.output());
    // 12-byte header, 40 lumps of 4 bytes (160), and 41 directory entries: the 40 lumps plus
    // ENDOFWAD.
    ASSERT_EQ(wadFile.size(), 12 + 160 + 41 * 16u);
    EXPECT_EQ(Bytes(wadFile.begin() + 12, wadFile.begin() + 172), data);
}
