// What differs on Windows: text files and standard output end their lines
// with CR LF, and lump names that Windows keeps for devices or cannot hold
// in a file name are refused where they would name a file; -exportall's
// numbered names hold every lump.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {
const std::string kTarvel = fixture::programPath("Tarvel");

// Replaces each '\n' with fixture::kLineEnd and copies every other character as it is.
std::string withLineEnds(const std::string& text) {
    std::string out;
    for (char c : text) c == '\n' ? out += fixture::kLineEnd : out += c;
    return out;
}
}  // namespace

TEST(WindowsFilesTest, TextFilesAndStandardOutputUseTheSystemsLineEnds) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "PSXDOOM.WAD", WadBuilder(ByteOrder::Little).lump("PLAYPAL", Bytes(4, 9)).build());
    const auto result = fixture::runProgram(kTarvel, {"-psxwadformat", "./PSXDOOM.WAD", "-dumplist"}, dir.path());
    EXPECT_EQ(result.status, 0);
    const Bytes listing = fixture::readBytes(dir / "lumplist.txt");
    const std::string text = fixture::readText(dir / "lumplist.txt");
    // The bytes on disk must equal the text with each '\n' replaced by the system's line end.
    EXPECT_EQ(std::string(listing.begin(), listing.end()), withLineEnds(text));
    EXPECT_TRUE(text.starts_with("Here are a list of all the lumps within the PSXDOOM.wad\n")) << text;

    const auto help = fixture::runProgram(kTarvel, {"-h"}, dir.path());
    // Standard output is checked the same way: the raw bytes against the text with its line ends
    // replaced.
    EXPECT_EQ(help.raw, withLineEnds(help.out));
    // Makes sure the help text has at least one line, so the comparison above tests a line end at
    // all.
    EXPECT_NE(help.out.find('\n'), std::string::npos);

    // Lumps are bytes: never converted.
    fixture::writeBytes(dir / "in.wad", WadBuilder(ByteOrder::Big).lump("LINES", {'a', '\n', 'b', '\r', '\n'}).build());
    fixture::runProgram(kTarvel, {"./in.wad", "-dumplump", "LINES"}, dir.path());
    EXPECT_EQ(fixture::readBytes(dir / "LINES.lmp"), (Bytes{'a', '\n', 'b', '\r', '\n'}));
}

TEST(WindowsFilesTest, DumpLumpRefusesNamesWindowsReservesThere) {
    // Device names, plus names holding characters or a trailing dot that Windows cannot keep in a
    // file name; on other systems these are ordinary names.
    for (const std::string name : {"AUX", "CON", "NUL", "COM3", "LPT1", "PRN", "A:B", "A*", "A<B", "A."}) {
        SCOPED_TRACE(name);
        fixture::TempDir dir;
        fixture::writeBytes(dir / "in.wad", WadBuilder(ByteOrder::Big).lump(name, {1, 2, 3}).build());
        const auto result = fixture::runProgram(kTarvel, {"./in.wad", "-dumplump", name}, dir.path());
        if (fixture::kWindows) {
            EXPECT_EQ(result.out, "Error: Lump name " + name + " can't be used as a file name\n");
            EXPECT_EQ(result.status, 1);
            // A refused name leaves nothing behind except the input.
            EXPECT_EQ(dir.files(), std::vector<std::string>{"in.wad"});
        } else {
            EXPECT_EQ(result.status, 0);
            // Elsewhere the lump is written under its own name with ".lmp" added.
            EXPECT_EQ(fixture::readBytes(dir / (name + ".lmp")), (Bytes{1, 2, 3}));
        }
    }
}

TEST(WindowsFilesTest, ExportAllKeepsEveryReservedNameInAFile) {
    // Every file is named NNNN_NAME, escaped: never a device name, never a
    // character Windows cannot hold.
    fixture::TempDir dir;
    const std::vector<std::string> names{"AUX", "CON", "NUL", "COM1", "A:B", "A."};
    WadBuilder wad(ByteOrder::Big);
    for (std::size_t i = 0; i < names.size(); ++i) wad.lump(names[i], Bytes(3, static_cast<std::uint8_t>(i)));
    fixture::writeBytes(dir / "in.wad", wad.build());
    const auto result = fixture::runProgram(kTarvel, {"./in.wad", "-exportall", "out"}, dir.path());
    EXPECT_EQ(result.status, 0) << result.out;
    const std::vector<std::string> files{"0000_AUX.lmp", "0001_CON.lmp", "0002_NUL.lmp",
                                         "0003_COM1.lmp", "0004_A%3AB.lmp", "0005_A..lmp"};
    for (std::size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(fixture::readBytes(dir.path() / "out/lumps" / files[i]), Bytes(3, static_cast<std::uint8_t>(i))) << files[i];
}
