/*
 * Runs the program's -doom64rom command on generated Nintendo 64 cartridge images and checks what
 * it prints, its exit status and the DOOM64.WAD it writes. A retail header counts only when the
 * IWAD at that build's offset fits the build's length, in any of the three dump byte orders. Other
 * images are searched, past decoys, for a WAD header whose directory holds together. When nothing
 * is found, a fixed range is copied with each byte pair swapped. Runs are expected to exit with
 * status 1 on success as well as on error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/n64_cartridge.hpp"
#include "support/program_runner.hpp"

using fixture::Bytes;

namespace {
const std::string kTarvel = fixture::programPath("Tarvel");
const std::string kGetting = "Don't ask me.. I am already getting the wad..Wait\n";
const std::string kDone =
    "Done.. but remember.. your rom may not be the exact version!\nMake sure the rom is at least 16mb..\n";
constexpr std::size_t k16MiB = 16777216;

Bytes romImage(std::size_t size) {
    Bytes image(size);
    // Each byte is the low byte of i ^ i >> 8 ^ i >> 16. The two bytes of every even-aligned pair
    // therefore differ, so a pair left unswapped does not match.
    for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i ^ (i >> 8) ^ (i >> 16));
    return image;
}

// What the fixed-range extraction writes for `image`.
Bytes formulaOutput(const Bytes& image) {
    Bytes wad;
    // The range starts at 408848, which is 0x63D10, USA 1.0's offset, and stops 10676048 bytes
    // before the end, rounded down to even. A 16 MiB image gives 16777216 - 10676048 = 6101168
    // bytes, USA 1.0's length. The image must hold at least 10676048 bytes.
    const std::size_t length = (image.size() - 10676048) / 2 * 2;
    for (std::size_t k = 0; k < length; k += 2) {
        wad.push_back(image[408848 + k + 1]);
        wad.push_back(image[408848 + k]);
    }
    return wad;
}

struct RetailBuild {
    const char* name;
    fixture::CartridgeHeader header;
    std::size_t offset;
    std::size_t length;
    const char* offsetText;
};

// offsetText is the offset exactly as the program prints it in its Found line.
const RetailBuild kUsa10{"USA 1.0", {"Doom64", 'E', 0, 0xA8}, 0x63D10, 6101168, "0x63D10"};
const RetailBuild kRetailBuilds[] = {
    kUsa10,
    {"USA revision 1", {"Doom64", 'E', 1, 0x42}, 0x63DC0, 6107164, "0x63DC0"},
    {"Europe", {"Doom64", 'P', 0, 0x11}, 0x63F60, 6122716, "0x63F60"},
    {"Japan", {"DOOM64", 'J', 0, 0x22}, 0x64580, 6128760, "0x64580"},
};

// Any order other than v64 and n64 is described as z64.
std::string orderWords(const std::string& order) {
    if (order == "v64") return "v64 byte order (16-bit byte-swapped)";
    if (order == "n64") return "n64 byte order (32-bit little-endian)";
    return "z64 byte order (big-endian)";
}

std::string foundLine(const std::string& build, const std::string& order, const std::string& offset, std::size_t length) {
    return "Found the IWAD: " + build + ", " + orderWords(order) + ", offset " + offset + ", " + std::to_string(length) +
           " bytes\n";
}

// The retail image of `build` with `wad` at the build's place, big-endian.
Bytes retailImage(const RetailBuild& build, const Bytes& wad, std::size_t size = fixture::kN64RetailSize) {
    // The cartridge header comes from the build, then the IWAD bytes overwrite the image at the
    // build's offset.
    Bytes image = fixture::n64Cartridge(build.header, size);
    fixture::placeAt(image, build.offset, wad);
    return image;
}
}  // namespace

TEST(RomExtractTest, EveryRetailBuildInEveryByteOrderGivesItsIwad) {
    for (const RetailBuild& build : kRetailBuilds) {
        const Bytes wad = fixture::n64Iwad(build.length);
        const Bytes image = retailImage(build, wad);
        // inDumpOrder rearranges the big-endian image into each dump layout, and every layout must
        // give the same IWAD.
        for (const std::string order : {"z64", "v64", "n64"}) {
            SCOPED_TRACE(std::string(build.name) + " " + order);
            fixture::TempDir dir;
            // The name says z64 whatever the order: only the first bytes count.
            fixture::writeBytes(dir / "doom64.z64", fixture::inDumpOrder(image, order));
            const auto result = fixture::runProgram(kTarvel, {"-doom64rom", "./doom64.z64"}, dir.path());
            EXPECT_EQ(result.out, kGetting + foundLine(build.name, order, build.offsetText, build.length));
            EXPECT_EQ(result.status, 1);
            EXPECT_TRUE(fixture::readBytes(dir / "DOOM64.WAD") == wad);
        }
    }
}

TEST(RomExtractTest, AByteSwapped16MiBUsaImageGivesWhatTheFixedRangeGives) {
    fixture::TempDir dir;
    const Bytes wad = fixture::n64Iwad(kUsa10.length);
    // At 16 MiB, the retail offset and length coincide with the fixed range, so both readings must
    // give the same bytes.
    const Bytes image = fixture::inDumpOrder(retailImage(kUsa10, wad, k16MiB), "v64");
    fixture::writeBytes(dir / "doom64.v64", image);
    const auto result = fixture::runProgram(kTarvel, {"-doom64rom", "./doom64.v64"}, dir.path());
    EXPECT_EQ(result.out, kGetting + foundLine("USA 1.0", "v64", "0x63D10", 6101168));
    const Bytes out = fixture::readBytes(dir / "DOOM64.WAD");
    EXPECT_TRUE(out == wad);
    EXPECT_TRUE(out == formulaOutput(image));
}

TEST(RomExtractTest, AnUnknownImageIsSearchedPastDecoys) {
    // A hack's header; the IWAD sits elsewhere, its length and directory
    // unaligned, "iwad" in small letters.
    Bytes image = fixture::n64Cartridge({"Doom64 Hack", 'E', 0, 0xA8});
    // The game's code holds the text too.
    fixture::placeAt(image, 0x1000, fixture::bytesOf("IWAD"));
    // Plausible headers whose directories do not hold together.
    const auto decoy = [](std::int32_t count, std::int32_t dirOffset, std::int32_t firstPos, std::int32_t firstSize) {
        return fixture::WadBuilder(common::ByteOrder::Little)
            .entry("A", firstPos, firstSize)
            .lumpCountField(count)
            .directoryOffsetField(dirOffset)
            .build();
    };
    fixture::placeAt(image, 0x2000, decoy(1, 12, 0, 0));           // first entry not at 12
    fixture::placeAt(image, 0x3000, decoy(1, 12, 12, 4));          // data runs into the directory
    fixture::placeAt(image, 0x4000, decoy(1, 0x7FFFFFF0, 12, 0));  // directory past the image
    fixture::placeAt(image, 0x5000, decoy(70000, 12, 12, 0));      // implausible count
    fixture::placeAt(image, 0x6000, decoy(0, 12, 12, 0));          // no lumps
    const Bytes wad = [] {
        Bytes bytes = fixture::n64Iwad(5001);
        fixture::placeAt(bytes, 0, fixture::bytesOf("iwad"));
        return bytes;
    }();
    fixture::placeAt(image, 0x200000, wad);

    fixture::TempDir dir;
    fixture::writeBytes(dir / "hack.n64", fixture::inDumpOrder(image, "n64"));
    const auto result = fixture::runProgram(kTarvel, {"-doom64rom", "./hack.n64"}, dir.path());
    // The earlier IWAD text and the decoys are passed over. The header matches no retail build, so
    // the line says "unknown build".
    EXPECT_EQ(result.out, kGetting + foundLine("unknown build", "n64", "0x200000", 5001));
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(fixture::readBytes(dir / "DOOM64.WAD") == wad);
}

TEST(RomExtractTest, ARetailHeaderCountsOnlyWhereItsIwadFitsTheKnownPlace) {
    const RetailBuild& europe = kRetailBuilds[2];
    struct Case {
        const char* what;
        Bytes image;
        Bytes expected;
        std::string line;
    };
    // IWADs 16 bytes longer and 16 bytes shorter than Europe's known length, each placed at
    // Europe's offset.
    const Bytes longer = fixture::n64Iwad(europe.length + 16);
    const Bytes shorter = fixture::n64Iwad(europe.length - 16);
    Bytes usaWithRevisionCrc = retailImage(kUsa10, fixture::n64Iwad(kUsa10.length));
    // Byte 0x10 is set to 0x42, the last value in revision 1's header entry. The image then
    // matches neither USA build, so the search takes over and still finds the IWAD at USA 1.0's
    // offset.
    usaWithRevisionCrc[0x10] = 0x42;
    const Bytes shorterImage = retailImage(europe, shorter);
    const Case cases[] = {
        {"directory past the known length: searched", retailImage(europe, longer), longer,
         foundLine("unknown build", "z64", "0x63F60", europe.length + 16)},
        {"directory short of the known length: the known length, the difference told", shorterImage,
         Bytes(shorterImage.begin() + 0x63F60, shorterImage.begin() + 0x63F60 + 6122716),
         "Found the IWAD: Europe, z64 byte order (big-endian), offset 0x63F60, 6122716 bytes, its directory ending at byte "
         "6122700\n"},
        {"USA 1.0 fields with revision 1's CRC: searched", usaWithRevisionCrc,
         fixture::n64Iwad(kUsa10.length), foundLine("unknown build", "z64", "0x63D10", kUsa10.length)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fixture::TempDir dir;
        fixture::writeBytes(dir / "rom.z64", c.image);
        const auto result = fixture::runProgram(kTarvel, {"-doom64rom", "./rom.z64"}, dir.path());
        EXPECT_EQ(result.out, kGetting + c.line);
        EXPECT_TRUE(fixture::readBytes(dir / "DOOM64.WAD") == c.expected);
    }
}

TEST(RomExtractTest, AnImageWithoutAnIwadGetsTheFixedRange) {
    // A proper cartridge mark and header, but nothing that holds together.
    Bytes image = fixture::n64Cartridge(kUsa10.header, k16MiB);
    // The identification sits at the known place, but no valid directory follows it, so the fixed
    // range is used.
    fixture::placeAt(image, kUsa10.offset, fixture::bytesOf("IWAD"));
    fixture::TempDir dir;
    fixture::writeBytes(dir / "doom64.z64", image);
    fixture::writeBytes(dir / "short.z64", fixture::n64Cartridge(kUsa10.header));
    auto result = fixture::runProgram(kTarvel, {"-doom64rom", "./doom64.z64"}, dir.path());
    EXPECT_EQ(result.out, kGetting + kDone);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(fixture::readBytes(dir / "DOOM64.WAD") == formulaOutput(image));

    // 8 MiB is too short for the fixed range.
    std::filesystem::remove(dir / "DOOM64.WAD");
    result = fixture::runProgram(kTarvel, {"-doom64rom", "./short.z64"}, dir.path());
    EXPECT_EQ(result.out, kGetting + "Rom file read error..\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"doom64.z64", "short.z64"}));
}

TEST(RomExtractTest, CopiesTheRangeWithEveryPairSwapped) {
    fixture::TempDir dir;
    const Bytes image = romImage(k16MiB);
    fixture::writeBytes(dir / "doom64.z64", image);
    const auto result = fixture::runProgram(kTarvel, {"-doom64rom", "./doom64.z64"}, dir.path());
    EXPECT_EQ(result.out, kGetting + kDone);
    EXPECT_EQ(result.status, 1);
    const Bytes wad = fixture::readBytes(dir / "DOOM64.WAD");
    ASSERT_EQ(wad.size(), 6101168u);
    for (std::size_t k = 0; k < wad.size(); k += 2) {
        // Byte k of the output is byte k + 1 of the range and vice versa, across 6101168 bytes
        // starting at 408848.
        ASSERT_EQ(wad[k], image[408848 + k + 1]) << k;
        ASSERT_EQ(wad[k + 1], image[408848 + k]) << k;
    }
}

TEST(RomExtractTest, DropsAnOddLastByteAndNamesTheOutputAfterThePrefix) {
    fixture::TempDir dir;
    // Five bytes past the threshold leave a five-byte range. Its odd last byte is dropped, so the
    // output holds two swapped pairs.
    const Bytes image = romImage(10676048 + 5);
    fixture::writeBytes(dir / "rom.z64", image);
    // A path without a separator is its own prefix.
    const auto result = fixture::runProgram(kTarvel, {"-doom64rom", "rom.z64"}, dir.path());
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(fixture::readBytes(dir / "rom.z64DOOM64.WAD"),
              (Bytes{image[408849], image[408848], image[408851], image[408850]}));
}

TEST(RomExtractTest, RefusesImagesItCannotCopyFrom) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "short.z64", romImage(10676048 + 1));
    // An image one byte past the threshold rounds to an empty range; it, a missing file and a
    // directory all give the same read error.
    for (const char* rom : {"./short.z64", "./missing.z64", "."}) {
        SCOPED_TRACE(rom);
        const auto result = fixture::runProgram(kTarvel, {"-doom64rom", rom}, dir.path());
        EXPECT_EQ(result.out, kGetting + "Rom file read error..\n");
        EXPECT_EQ(result.status, 1);
    }
    // None of these failures leaves an output file.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"short.z64"}));
}

TEST(RomExtractTest, AnImageNamedLikeItsOutputIsLeftAlone) {
    const Bytes retail = fixture::inDumpOrder(retailImage(kUsa10, fixture::n64Iwad(kUsa10.length)), "v64");
    // Both a retail image and one that only the fixed range could read are refused, and the image
    // is left as it was.
    for (const Bytes& image : {retail, romImage(10676048 + 4)}) {
        fixture::TempDir dir;
        fixture::writeBytes(dir / "DOOM64.WAD", image);
        const auto result = fixture::runProgram(kTarvel, {"-doom64rom", "./DOOM64.WAD"}, dir.path());
        EXPECT_EQ(result.out, kGetting + "Error: DOOM64.WAD would replace the ROM image ./DOOM64.WAD\n");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(dir.files(), (std::vector<std::string>{"DOOM64.WAD"}));
        EXPECT_TRUE(fixture::readBytes(dir / "DOOM64.WAD") == image);
    }
}

TEST(RomExtractTest, AnOutputThatCannotBeCreatedIsReported) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "doom64.z64", retailImage(kUsa10, fixture::n64Iwad(kUsa10.length)));
    // A directory under the output's name makes creating the file fail.
    std::filesystem::create_directory(dir / "DOOM64.WAD");
    const auto result = fixture::runProgram(kTarvel, {"-doom64rom", "./doom64.z64"}, dir.path());
    EXPECT_EQ(result.out, kGetting + "Error: Can't create file ./DOOM64.WAD\n");
    EXPECT_EQ(result.status, 1);
}
