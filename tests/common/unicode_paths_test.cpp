// Paths with characters outside ASCII, in folders and file names given on
// the command line and found through list files, reach the right files in
// every program, on Linux and on Windows alike.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/byte_order.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

namespace fs = std::filesystem;
using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {

fs::path utf8(const std::string& text) { return fs::path(std::u8string(text.begin(), text.end())); }

// A folder named with non-ASCII characters, with its own copy of a program
// in a subfolder of the same kind; runs take place in the folder.
struct UnicodeFolder {
    fixture::TempDir temp;
    fs::path dir = temp.path() / utf8("wörk-€");
    fs::path tools = dir / utf8("tööls-€");
    explicit UnicodeFolder(const std::string& program = "") {
        fs::create_directories(tools);
        if (!program.empty()) fs::copy_file(fixture::programPath(program), tools / fixture::programFileName(program));
    }
    fixture::RunResult run(const std::string& program, const std::vector<std::string>& args) const {
        return fixture::runProgram(fixture::pathText(tools / fixture::programFileName(program)), args, dir);
    }
    void write(const std::string& name, const Bytes& bytes) const { fixture::writeBytes(dir / utf8(name), bytes); }
};

// A GBA IWAD: lumps padded to 4 bytes with 0xDD.
Bytes gbaIwad(const std::vector<std::pair<std::string, Bytes>>& lumps) {
    WadBuilder wad(ByteOrder::Little);
    wad.alignLumps(0xDD);
    for (const auto& [name, data] : lumps) {
        Bytes padded = data;
        padded.resize((padded.size() + 3) / 4 * 4, 0xDD);
        wad.lump(name, padded);
    }
    return wad.build();
}

}  // namespace

TEST(UnicodePathsTest, Tarvel) {
    UnicodeFolder folder;
    folder.write("a€.WAD", WadBuilder(ByteOrder::Big).lump("PLAYPAL", {1, 2, 3}).build());
    auto result = fixture::runProgram(fixture::programPath("Tarvel"), {"./a€.WAD", "-dumplump", "PLAYPAL"}, folder.dir);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(fixture::readBytes(folder.dir / "PLAYPAL.lmp"), (Bytes{1, 2, 3}));

    result = fixture::runProgram(fixture::programPath("Tarvel"), {"./a€.WAD", "-exportall", "äus-€"}, folder.dir);
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(fixture::readBytes(folder.dir / utf8("äus-€/lumps/0000_PLAYPAL.lmp")), (Bytes{1, 2, 3}));
}

TEST(UnicodePathsTest, BraskoltReadsListedFilesAndWritesBesideItself) {
    UnicodeFolder folder("BRASKOLT");
    folder.write("lümp.lmp", {7, 7});
    Bytes record(256, ' ');
    const std::string path = "lümp.lmp";
    std::copy(path.begin(), path.end(), record.begin());
    Bytes list = record;
    list.insert(list.end(), 256, ' ');  // the closing record
    folder.write("liste-€.dat", list);
    const auto result = folder.run("BRASKOLT", {"liste-€.dat"});
    EXPECT_NE(result.out.find("2 Lumps saved\n"), std::string::npos) << result.out;
    const Bytes wad = fixture::readBytes(folder.tools / "GBADOOM.WAD");
    ASSERT_GE(wad.size(), 16u);
    EXPECT_EQ(Bytes(wad.begin() + 12, wad.begin() + 16), (Bytes{7, 7, 0xDD, 0xDD}));
}

TEST(UnicodePathsTest, SprbuildWritesBesideItself) {
    UnicodeFolder folder("sprbuild");
    folder.write("bär€.raw", {5});
    const auto result = folder.run("sprbuild", {"bär€.raw", "-i", "1", "1", "0", "0"});
    EXPECT_EQ(result.status, 1);
    // Only a-z are upper-cased in a lump name; the other bytes stay.
    EXPECT_TRUE(fs::exists(folder.tools / utf8("BäR€.lmp"))) << result.out;
}

TEST(UnicodePathsTest, VelmoranLinksNamedFiles) {
    UnicodeFolder folder("VELMORAN");
    folder.write("röm-€.gba", Bytes(0x6C7730, 0));
    folder.write("iwäd-€.wad", gbaIwad({{"PLAYPAL", {1, 2, 3, 4}}}));
    const auto result = folder.run("VELMORAN", {"röm-€.gba", "iwäd-€.wad"});
    EXPECT_EQ(result.out, "");
    const Bytes linked = fixture::readBytes(folder.tools / "GBADOOM.GBA");
    ASSERT_GT(linked.size(), 0x6C7734u);
    EXPECT_EQ(std::string(linked.begin() + 0x6C7730, linked.begin() + 0x6C7734), "SWAD");
}

TEST(UnicodePathsTest, RostekDumpsIntoItsFolder) {
    UnicodeFolder folder("ROSTEK");
    fs::create_directory(folder.tools / "Sprites");
    folder.write("gbä-€.wad", gbaIwad({{"TROOA1", {1, 2, 3, 4}}, {"TROODATA", {}}}));
    const auto result = folder.run("ROSTEK", {"gbä-€.wad", "-dumpgbasprites"});
    EXPECT_EQ(result.out, "Dumping TROOA1\n");
    EXPECT_EQ(fixture::readBytes(folder.tools / "Sprites/TROOA1.lmp"), (Bytes{1, 2, 3, 4}));
}
