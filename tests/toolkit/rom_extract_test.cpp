#include <gtest/gtest.h>

#include <string>

#include "support/program_runner.hpp"

using fixture::Bytes;

namespace {
const std::string kTarvel = fixture::programPath("Tarvel");
const std::string kGetting = "Don't ask me.. I am already getting the wad..Wait\n";
const std::string kDone =
    "Done.. but remember.. your rom may not be the exact version!\nMake sure the rom is at least 16mb..\n";

Bytes romImage(std::size_t size) {
    Bytes image(size);
    for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i ^ (i >> 8) ^ (i >> 16));
    return image;
}
}  // namespace

TEST(RomExtractTest, CopiesTheRangeWithEveryPairSwapped) {
    fixture::TempDir dir;
    const Bytes image = romImage(16777216);
    fixture::writeBytes(dir / "doom64.z64", image);
    const auto result = fixture::runProgram(kTarvel, {"-doom64rom", "./doom64.z64"}, dir.path());
    EXPECT_EQ(result.out, kGetting + kDone);
    EXPECT_EQ(result.status, 1);
    const Bytes wad = fixture::readBytes(dir / "DOOM64.WAD");
    ASSERT_EQ(wad.size(), 6101168u);
    for (std::size_t k = 0; k < wad.size(); k += 2) {
        ASSERT_EQ(wad[k], image[408848 + k + 1]) << k;
        ASSERT_EQ(wad[k + 1], image[408848 + k]) << k;
    }
}

TEST(RomExtractTest, DropsAnOddLastByteAndNamesTheOutputAfterThePrefix) {
    fixture::TempDir dir;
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
    for (const char* rom : {"./short.z64", "./missing.z64", "."}) {
        SCOPED_TRACE(rom);
        const auto result = fixture::runProgram(kTarvel, {"-doom64rom", rom}, dir.path());
        EXPECT_EQ(result.out, kGetting + "Rom file read error..\n");
        EXPECT_EQ(result.status, 1);
    }
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"short.z64"}));
}

TEST(RomExtractTest, AnImageNamedLikeItsOutputIsReadBeforeItIsReplaced) {
    fixture::TempDir dir;
    const Bytes image = romImage(10676048 + 4);
    fixture::writeBytes(dir / "DOOM64.WAD", image);
    const auto result = fixture::runProgram(kTarvel, {"-doom64rom", "./DOOM64.WAD"}, dir.path());
    EXPECT_EQ(result.out, kGetting + kDone);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(fixture::readBytes(dir / "DOOM64.WAD"),
              (Bytes{image[408849], image[408848], image[408851], image[408850]}));
}
