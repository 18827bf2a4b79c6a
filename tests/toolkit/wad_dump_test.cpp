/*
 * Runs the Tarvel program on WAD images held inside a larger ROM file and checks -dumpwad. In
 * Jaguar mode it copies the bytes unchanged, from the WAD header to the end of the file. In GBA
 * mode it writes the header and directory back in little-endian form. It refuses a directory
 * offset that points into the header and then writes no file.
 */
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
const std::string kGbaMessages =
    "Dumping GBADOOM.wad.....\nWriting header\nWriting data\nWriting directory\nDone\n";
}  // namespace

TEST(DumpWadTest, JaguarCopiesFromTheHeaderToTheEndOfTheFile) {
    const WadBuilder wad = WadBuilder(ByteOrder::Big).compressedLump("FLOOR4", Bytes(300, 1)).lump("PLAYPAL", Bytes(9, 2));
    // The WAD is placed both inside the image and at its very start, so the dump has to begin at
    // the header rather than at the start of the file.
    for (std::size_t base : {std::size_t{262144}, std::size_t{0}}) {
        SCOPED_TRACE(base);
        fixture::TempDir dir;
        const Bytes image = wad.buildAt(base, 300000, 0xEE);
        fixture::writeBytes(dir / "jag.rom", image);
        const auto result = fixture::runProgram(kTarvel, {"./jag.rom", "-dumpwad"}, dir.path());
        EXPECT_EQ(result.out, "Dumping JagDoom.wad.....\nDone\n");
        EXPECT_EQ(result.status, 0);
        // Everything from the header to the end of the image is expected, including any bytes
        // after the WAD's own data.
        EXPECT_EQ(fixture::readBytes(dir / "jagDoom.wad"), Bytes(image.begin() + static_cast<std::ptrdiff_t>(base), image.end()));
    }
}

TEST(DumpWadTest, GbaRewritesHeaderAndDirectoryLittleEndian) {
    // Two lumps, the directory at 100: 12 + 88 + 32 bytes.
    WadBuilder wad(ByteOrder::Big);
    wad.lump("PLAYPAL", Bytes(40, 3)).compressedStream("FLOOR4", Bytes(48, 0x5A), 4096);
    const Bytes big = wad.build();
    ASSERT_EQ(big.size(), 132u);
    fixture::TempDir dir;
    fixture::writeBytes(dir / "gba.rom", wad.buildAt(606908, 700000));
    const auto result = fixture::runProgram(kTarvel, {"-gbawadformat", "./gba.rom", "-dumpwad"}, dir.path());
    EXPECT_EQ(result.out, kGbaMessages);
    EXPECT_EQ(result.status, 0);

    // The little-endian header holds a lump count of 2 and the directory offset of 100.
    Bytes expected = {'I', 'W', 'A', 'D', 2, 0, 0, 0, 100, 0, 0, 0};
    expected.insert(expected.end(), big.begin() + 12, big.begin() + 100);  // the data, untouched
    // Each 16-byte entry holds the position, then the size (both little-endian), then the 8-byte
    // name. FLOOR4 starts at 52 (12 + 40) with size 0x1000 = 4096, the size passed to
    // compressedStream. Its first name byte is 'F' (0x46) with the top bit set, as the lump was
    // added compressed.
    const Bytes entries = {12, 0, 0, 0, 40, 0, 0, 0, 'P', 'L', 'A', 'Y', 'P', 'A', 'L', 0,
                           52, 0, 0, 0, 0, 16, 0, 0, 0xC6, 'L', 'O', 'O', 'R', '4', 0, 0};
    expected.insert(expected.end(), entries.begin(), entries.end());
    EXPECT_EQ(fixture::readBytes(dir / "GBADOOM.wad"), expected);
}

TEST(DumpWadTest, GbaRefusesADirectoryInsideTheHeader) {
    fixture::TempDir dir;
    // A directory offset of 4 lies inside the 12-byte header.
    fixture::writeBytes(dir / "gba.rom", WadBuilder(ByteOrder::Big).directoryOffsetField(4).build());
    const auto result = fixture::runProgram(kTarvel, {"-gbawadformat", "./gba.rom", "-dumpwad"}, dir.path());
    EXPECT_EQ(result.out, "Error: Lump directory is damaged\n");
    EXPECT_EQ(result.status, 1);
    // Only the input is left: no GBADOOM.wad was started or kept.
    EXPECT_EQ(dir.files(), std::vector<std::string>{"gba.rom"});
}
