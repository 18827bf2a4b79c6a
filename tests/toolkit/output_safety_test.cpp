// Tarvel's outputs: none replaces one of the run's inputs, and a run that
// fails leaves a file of the output's name as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/lzss_compressor.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {

// Path of the built Tarvel program; each case runs it as a separate process from inside its own
// folder.
const std::string kTarvel = fixture::programPath("Tarvel");

// A console level: its marker and ten lumps.
WadBuilder withLevel(WadBuilder wad, const std::string& marker) {
    wad.marker(marker);
    // The same four bytes fill each of the ten lumps; in the second test, -dumpmap 1 succeeds with
    // them once no file-size limit applies.
    for (const char* name : {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS", "SSECTORS", "NODES", "SECTORS",
                             "REJECT", "BLOCKMAP"})
        wad.lump(name, {1, 2, 3, 4});
    return wad;
}

// Joins the words with a space after each, trailing one included; used only to label SCOPED_TRACE
// output.
std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& w : words) text += w + " ";
    return text;
}

}  // namespace

// Each case puts an input under the very name the command would write its output to, and expects
// Tarvel to refuse with one error line and status 1, leaving the input's bytes and the folder's
// file list as they were.
TEST(TarvelOutputTest, NoOutputReplacesAnInput) {
    const struct {
        const char* file;  // the input, written under this name
        Bytes bytes;
        std::vector<std::string> args;
    } cases[] = {
        {"MAP01.wad", withLevel(WadBuilder(ByteOrder::Big), "MAP01").build(), {"./MAP01.wad", "-dumpmap", "1"}},
        {"GBADOOM.wad", WadBuilder(ByteOrder::Big).lump("PLAYPAL", {1}).build(),
         {"-gbawadformat", "./GBADOOM.wad", "-dumpwad"}},
        {"jagDoom.wad", WadBuilder(ByteOrder::Big).lump("PLAYPAL", {1}).build(), {"./jagDoom.wad", "-dumpwad"}},
        {"PLAYPAL.lmp", WadBuilder(ByteOrder::Big).lump("PLAYPAL", {1}).build(), {"./PLAYPAL.lmp", "-dumplump", "PLAYPAL"}},
        {"swaplump.lmp", fixture::compress(fixture::bytesOf("abcdefgh")),
         {"-n64wadformat", "./DOOM64.WAD", "-testlump", "swaplump.lmp", "8"}},
        {"img.jag", Bytes(4, 1), {"./jag.wad", "-maketexturelump", "img.jag", "2", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(joined(c.args));
        fixture::TempDir dir;
        // Only the -testlump case names ./DOOM64.WAD as its WAD; in the other cases it is simply
        // one more name in the before and after file lists.
        fixture::writeBytes(dir / "DOOM64.WAD", WadBuilder(ByteOrder::Little).build());
        fixture::writeBytes(dir / c.file, c.bytes);
        // The patch of img.jag is PC_img.jag: another name of the image.
        const bool patch = std::string(c.file) == "img.jag";
        if (patch) {
            fixture::writeBytes(dir / "jag.wad", WadBuilder(ByteOrder::Big).build());
            std::filesystem::create_hard_link(dir / "img.jag", dir / "PC_img.jag");
        }
        // Taken after all setup, so the final comparison shows that the refused run added no
        // output or temporary file.
        const auto before = dir.files();
        const auto result = fixture::runProgram(kTarvel, c.args, dir.path());
        // The name the message must quote: "./" plus the input's name, or the hard link's name in
        // the image case.
        const std::string output = patch ? "./PC_img.jag" : std::string("./") + c.file;
        EXPECT_EQ(result.out, "Error: Output file " + output + " is one of the run's inputs\n");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(fixture::readBytes(dir / c.file), c.bytes);
        EXPECT_EQ(dir.files(), before);
    }
}

// Each case seeds a file named as the output with "previous", makes the run fail through a shell
// file-size limit or a damaged lump, and checks that the old bytes survive with no stray file;
// cases with a limit then rerun without it.
TEST(TarvelOutputTest, AFailedRerunLeavesThePreviousOutput) {
    // PLAYPAL's 4096 bytes keep both the WAD dump and the PLAYPAL lump above a one-block limit;
    // DAMAGED, added through entry(), is expected to fail with the damaged-lump error under no
    // limit.
    const Bytes wad = withLevel(WadBuilder(ByteOrder::Big).lump("PLAYPAL", Bytes(4096, 7)), "MAP01")
                          .entry("DAMAGED", 1 << 20, 4)
                          .build();
    const struct {
        const char* output;
        std::string shell;  // limits the run is started under
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {"jagDoom.wad", "trap '' XFSZ; ulimit -f 1; ", {"./jag.wad", "-dumpwad"},
         "Dumping JagDoom.wad.....\nError: Can't create file ./jagDoom.wad\n"},
        {"PLAYPAL.lmp", "trap '' XFSZ; ulimit -f 1; ", {"./jag.wad", "-dumplump", "PLAYPAL"},
         "Error: Can't create file ./PLAYPAL.lmp\n"},
        {"DAMAGED.lmp", "", {"./jag.wad", "-dumplump", "DAMAGED"}, "Error: Lump DAMAGED is damaged\n"},
        {"MAP01.wad", "trap '' XFSZ; ulimit -f 0; ", {"./jag.wad", "-dumpmap", "1"},
         "Error: Can't create file ./MAP01.wad\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(joined(c.args));
        fixture::TempDir dir;
        fixture::writeBytes(dir / "jag.wad", wad);
        fixture::writeBytes(dir / c.output, fixture::bytesOf("previous"));
        // sh applies the limit, then exec replaces it with Tarvel ($0) and the case's words ($@),
        // so Tarvel inherits the limit and the ignored SIGXFSZ; writing past the limit then fails
        // with an error instead of the signal ending the process, and ulimit -f 0 allows no bytes
        // at all.
        std::vector<std::string> shellArgs{"-c", c.shell + "exec \"$0\" \"$@\"", kTarvel};
        shellArgs.insert(shellArgs.end(), c.args.begin(), c.args.end());
        const auto result = fixture::runProgram("/bin/sh", shellArgs, dir.path());
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(fixture::readBytes(dir / c.output), fixture::bytesOf("previous"));
        const std::vector<std::string> files{c.output, "jag.wad"};
        // The permutation check only looks at as many names as files holds; with the size check
        // below, the folder must hold exactly these two.
        EXPECT_TRUE(std::is_permutation(files.begin(), files.end(), dir.files().begin()));  // no temporary file
        EXPECT_EQ(dir.files().size(), 2u);

        // Without the limit, the run replaces it.
        if (!c.shell.empty()) {
            // Success here shows that the earlier failure came from the limit, and that an
            // existing output is replaced when the run works.
            EXPECT_EQ(fixture::runProgram(kTarvel, c.args, dir.path()).status, 0);
            EXPECT_NE(fixture::readBytes(dir / c.output), fixture::bytesOf("previous"));
            EXPECT_EQ(dir.files().size(), 2u);
        }
    }
}
