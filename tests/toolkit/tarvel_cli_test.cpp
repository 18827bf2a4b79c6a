/*
 * Runs the program with a range of argument lists over a folder of three small WADs and checks the
 * printed message and exit status of each. It then checks that the in-process entry point behaves
 * the same way. Finally, it checks that running short of address space gives one error line and
 * writes nothing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/tarvel.hpp"

using common::ByteOrder;
using fixture::WadBuilder;

namespace {
const std::string kTarvel = fixture::programPath("Tarvel");

// A folder holding a bare WAD of each byte order.
struct WadFolder {
    fixture::TempDir dir;
    // jag.rom is a big-endian WAD at a cartridge offset, and DOOM64.WAD is a little-endian WAD
    // holding only a marker. pc.wad is identified as a PWAD, which the readers refuse.
    WadFolder() {
        fixture::writeBytes(dir / "jag.rom", WadBuilder(ByteOrder::Big).lump("PLAYPAL", {1, 2}).buildAt(262144));
        fixture::writeBytes(dir / "DOOM64.WAD", WadBuilder(ByteOrder::Little).marker("S_START").build());
        fixture::writeBytes(dir / "pc.wad", WadBuilder(ByteOrder::Little).identification("PWAD").build());
    }
};
}  // namespace

TEST(TarvelCommandLineTest, MessagesAndStatusesOfTheCommandLine) {
    WadFolder folder;
    const struct {
        std::vector<std::string> args;
        std::string out;
        int status;
    } cases[] = {
        {{}, "File read error..\n", 1},
        {{"-psxwadformat"}, "Wad file read error..\n", 1},
        {{"-n64wadformat"}, "Wad file read error..\n", 1},
        {{"-gbawadformat"}, "Wad file read error..\n", 1},
        {{"-doom64rom"}, "Rom file read error..\n", 1},
        {{"jag.rom"}, "", 0},                                   // no command
        {{"jag.rom", "-dumplist"}, "", 0},                      // a PlayStation command only
        {{"jag.rom", "-DUMPLUMP", "PLAYPAL"}, "", 0},           // words are case-sensitive
        {{"-n64wadformat", "DOOM64.WAD"}, "", 0},
        {{"-n64wadformat", "DOOM64.WAD", "-dumpwad"}, "", 0},
        {{"-psxwadformat", "missing.wad", "-dumplist"}, "No IWAD header found..\n", 1},
        {{"-psxwadformat", "pc.wad", "-dumplist"}, "No IWAD header found..\n", 1},
        {{"-gbawadformatt", "jag.rom"}, "No IWAD header found..\n", 1},  // taken as a Jaguar input path
        {{"."}, "No IWAD header found..\n", 1},
    };
    // A run that reads its input but has no command it knows prints nothing and exits 0. A run
    // whose input can't be read, or isn't an IWAD, exits 1.
    for (const auto& c : cases) {
        std::string words;
        for (const auto& a : c.args) words += a + " ";
        SCOPED_TRACE(words);
        const auto result = fixture::runProgram(kTarvel, c.args, folder.dir.path());
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, c.status);
    }
    // No run may create or remove a file in the folder.
    EXPECT_EQ(folder.dir.files(), (std::vector<std::string>{"DOOM64.WAD", "jag.rom", "pc.wad"}));
}

TEST(TarvelCommandLineTest, RunInProcessMatchesTheProgram) {
    WadFolder folder;
    std::ostringstream out;
    // The first element stands for the program name, as in the program's own arguments. The status
    // is returned and the message goes to the given stream.
    EXPECT_EQ(toolkit::run({"Tarvel", folder.dir / "pc.wad"}, out), 1);
    EXPECT_EQ(out.str(), "No IWAD header found..\n");
}

TEST(TarvelCommandLineTest, RunningShortOfMemoryIsOneLineAndNoOutput) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#else
    fixture::TempDir dir;
    fixture::writeBytes(dir / "DOOM64.WAD", WadBuilder(ByteOrder::Little).build());
    // 20 MB of stream may expand to 160 MB: more than the address space allows.
    fixture::writeBytes(dir / "big.lmp", fixture::Bytes(20'000'000, 0));
    const auto result = fixture::runProgramWithAddressSpaceLimit(
        kTarvel, {"-n64wadformat", "./DOOM64.WAD", "-testlump", "big.lmp", "160000000"}, dir.path(), 120'000);
    EXPECT_EQ(result.out, "Error: Not enough memory\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"DOOM64.WAD", "big.lmp"}));
#endif
}
