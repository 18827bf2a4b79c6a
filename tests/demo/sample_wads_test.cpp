// The demo's sample set through the built Tarvel: the Nintendo 64 image is
// known as the USA 1.0 cartridge, and every edition's WAD exports whole,
// with no failure, each picture in the colours it was drawn in.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/png_image.hpp"
#include "sample_art.hpp"
#include "sample_palette.hpp"
#include "sample_wads.hpp"
#include "support/program_runner.hpp"

namespace {

namespace fs = std::filesystem;

// Path to the built Tarvel, looked up once; every run here passes the working folder that holds
// the samples.
const std::string kTarvel = fixture::programPath("Tarvel");

std::string readText(const fs::path& path) {
    // Binary mode returns the text byte for byte, with no line-ending change on Windows.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // Sorting makes the comparison independent of directory order. The expected lists below use
    // this byte order, which is why 0014_SW1STAR.1.png comes before 0014_SW1STAR.png ('1' sorts
    // before 'p').
    std::sort(names.begin(), names.end());
    return names;
}

// The picture in the base palette, each channel cut to `bits` bits as the
// edition stores it; colour 0 transparent when `clearZero`.
common::RgbaImage drawn(const demo::Picture& picture, int bits, bool clearZero) {
    const demo::Palette palette = demo::basePalette();
    common::RgbaImage image = common::RgbaImage::blank(picture.width, picture.height);
    // Shifting right and back left clears the low 8 - bits bits of each channel. At 5 bits, drop
    // is 3, so 199 becomes 192; at 8 bits, drop is 0 and the colour stays as it is.
    const int drop = 8 - bits;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t c = picture.at(x, y);
            // Skipped pixels keep whatever RgbaImage::blank gave them.
            if (clearZero && c == 0) continue;
            std::uint8_t* p = image.at(x, y);
            for (std::size_t k = 0; k < 3; ++k) p[k] = static_cast<std::uint8_t>(palette[c][k] >> drop << drop);
            p[3] = 255;
        }
    return image;
}

struct Edition {
    std::string folder;
    std::vector<std::string> words;  // before -exportall FOLDER
    std::vector<std::string> pictures;
    int bits;  // a colour channel's precision
};

class SampleWadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        demo::writeSamples(dir_.path());
        // Extracts DOOM64.WAD from the cartridge image into the same folder, where the nintendo64
        // edition and the size check read it; the result of this run is not checked here.
        fixture::runProgram(kTarvel, {"-doom64rom", "./doom64.z64"}, dir_.path());
    }
    fixture::TempDir dir_;
};

TEST_F(SampleWadsTest, TheNintendo64ImageIsTheUsaCartridge) {
    const auto info = fixture::runProgram(kTarvel, {"-info", "doom64.z64"}, dir_.path());
    EXPECT_EQ(info.status, 0);
    // The offset and length are what Tarvel reports for the WAD inside the image, and the
    // extracted file must have that same length.
    EXPECT_NE(info.out.find("build: USA 1.0\nbyte order: z64 (big-endian)\nwad offset: 408848\nwad length: 6101168\n"),
              std::string::npos)
        << info.out;
    EXPECT_EQ(fs::file_size(dir_.path() / "DOOM64.WAD"), 6101168u);
}

TEST_F(SampleWadsTest, EveryEditionExportsWholeInItsColours) {
    const std::vector<Edition> editions = {
        {"jaguar", {"./jagdoom.rom"},
         {"0002_TITLE.png", "0015_TROOA1.png", "0017_TROOB1.png", "0019_POSSA1.png", "0023_FLOOR4_8.png",
          "0024_CEIL3_5.png", "0027_FLOOR4.png", "0028_STWAR01.png", "0029_TECH04.png", "0030_BRICK01.png",
          "0031_SW1STAR.png"},
         8},
        {"gba", {"-gbawadformat", "./gbadoom.gba"}, {"0013_TROOA1.png", "0015_TROOB1.png", "0017_POSSA1.png"}, 8},
        {"playstation", {"-psxwadformat", "./PSXDOOM.WAD"},
         {"0013_STATUS.png", "0015_TROOA1.png", "0016_TROOB1.png", "0017_POSSA1.png", "0020_FLOOR4.png",
          "0021_STWAR01.png", "0022_TECH04.png", "0023_BRICK01.png", "0024_SW1STAR.png", "0027_FLOOR4_8.png",
          "0028_CEIL3_5.png"},
         5},
        {"nintendo64", {"-n64wadformat", "./DOOM64.WAD"},
         {"0002_TROOA1.png", "0003_TROOB1.png", "0005_POSSA1.png", "0006_BON1A0.png", "0010_FLOOR4.png",
          "0011_STWAR01.png", "0012_TECH04.png", "0013_BRICK01.png", "0014_SW1STAR.1.png", "0014_SW1STAR.png",
          "0016_TITLE.png"},
         5},
    };
    // Taken as the picture behind every _TROOA1.png compared below.
    const demo::Picture sprite = demo::monsterSprites()[0].picture;
    const demo::Texture bricks = demo::wallTextures()[3];
    // Guards the index, since the bricks comparison below relies on entry 3 being BRICK01.
    ASSERT_EQ(bricks.name, "BRICK01");

    for (const Edition& edition : editions) {
        SCOPED_TRACE(edition.folder);
        auto words = edition.words;
        // Each edition's own words come first, then -exportall into a folder named after the
        // edition.
        words.insert(words.end(), {"-exportall", edition.folder});
        const auto result = fixture::runProgram(kTarvel, words, dir_.path());
        EXPECT_EQ(result.status, 0) << result.out;
        const fs::path folder = dir_.path() / edition.folder;
        // The export's index must hold no line that starts with failed after a newline.
        EXPECT_EQ(readText(folder / "index.txt").find("\nfailed"), std::string::npos);
        EXPECT_EQ(filesIn(folder / "pictures"), edition.pictures);
        // Each sample WAD exports exactly one entry into maps.
        EXPECT_EQ(filesIn(folder / "maps").size(), 1u);

        // The monster, and the bricks where the edition's pictures include
        // wall textures, come out as drawn.
        for (const std::string& file : edition.pictures) {
            // Only the monster and the bricks have a drawn reference to compare with; the other
            // pictures are checked by file name alone.
            const bool isSprite = file.ends_with("_TROOA1.png"), isBricks = file.ends_with("_BRICK01.png");
            if (!isSprite && !isBricks) continue;
            const auto png = common::decodePng(fixture::readBytes(folder / "pictures" / file));
            ASSERT_TRUE(png.has_value()) << file;
            // The sprite's colour 0 is transparent, while the bricks are wholly opaque. bits is 8
            // for the Jaguar and GBA editions and 5 for the PlayStation and Nintendo 64 ones.
            EXPECT_TRUE(*png == (isSprite ? drawn(sprite, edition.bits, true) : drawn(demo::inPalette(bricks), edition.bits, false)))
                << file;
        }
    }
}

}  // namespace
