// Real pictures through every console layout and back: PC patches taken from
// Debian's freedoom package are decoded to pixels, written as each console
// picture file, converted, and the PC patches decoded again.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "common/byte_order.hpp"
#include "support/per_os.hpp"
#include "support/console_pictures.hpp"
#include "support/pc_patch_reader.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/lump_directory.hpp"
#include "toolkit/tarvel.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::Picture;

namespace {

const char* const kFreedoom = fixture::kFreedoomWad;

// Takes the picture by value, so the caller's copy is untouched. Jaguar conversions are expected
// to come back with 251 where the PC patch had 0, hence withZeroAs(original, 251).
Picture withZeroAs(Picture picture, std::uint8_t value) {
    for (auto& pixel : picture.rows)
        if (pixel == 0) pixel = value;
    return picture;
}

class FreedoomPicturesTest : public testing::Test {
protected:
    // The WAD is opened once for the whole suite, little-endian at offset 0, and shared through
    // wad_; when the file is missing, wad_ stays null and SetUp skips every test.
    static void SetUpTestSuite() {
        if (std::filesystem::exists(kFreedoom))
            wad_ = std::make_unique<toolkit::LumpDirectory>(toolkit::LumpDirectory::open(kFreedoom, ByteOrder::Little, 0));
    }
    // Releases the shared directory so it does not outlive the suite.
    static void TearDownTestSuite() { wad_.reset(); }
    void SetUp() override {
        if (!wad_) GTEST_SKIP() << "Debian's freedoom package is not installed (" << kFreedoom << " is missing)";
    }

    // Looks up and decodes a PC patch by lump name. EXPECT is used instead of ASSERT because
    // gtest's ASSERT macros work only in functions returning void. A missing or undecodable lump
    // yields an empty Picture, which callers stop on with ASSERT_GT on the width.
    static Picture picture(const char* name) {
        const int index = wad_->findLump(name);
        EXPECT_GE(index, 0) << name;
        if (index < 0) return {};
        const auto decoded = fixture::readPcPatch(wad_->loadLump(index));
        EXPECT_TRUE(decoded) << name;
        return decoded ? decoded->picture : Picture{};
    }

    // Runs Tarvel in process on absolute paths, so the outputs land in dir.
    static std::string tarvel(std::vector<std::string> words) {
        // The program name goes first, as in an argv, so the options start at the second word.
        words.insert(words.begin(), "Tarvel");
        std::ostringstream out;
        // Status must be 0; the printed output is attached to any failure and returned, so callers
        // can check that it is empty or compare it.
        EXPECT_EQ(toolkit::run(words, out), 0) << out.str();
        return out.str();
    }

    // Shared by all tests in the suite; null when the WAD was not found.
    static inline std::unique_ptr<toolkit::LumpDirectory> wad_;
};

// A full-screen picture, a wall patch, two sprites with offsets and see-through
// parts, a status bar digit and a 3 x 3 border corner.
const char* const kPictures[] = {"TITLEPIC", "AG128_1", "TROOA1", "M_DOOM", "STTNUM0", "BRDR_TL"};

// A converted patch must be solid: zero offsets, every pixel covered and exactly one post in each
// column, with the same size and pixels as expected.
void expectSolidPatchOf(const fixture::TempDir& dir, const std::string& file, const Picture& expected) {
    SCOPED_TRACE(file);
    const auto decoded = fixture::readPcPatch(fixture::readBytes(dir / file));
    ASSERT_TRUE(decoded);
    const Picture& got = decoded->picture;
    EXPECT_EQ(got.width, expected.width);
    EXPECT_EQ(got.height, expected.height);
    EXPECT_EQ(got.left, 0);
    EXPECT_EQ(got.top, 0);
    EXPECT_TRUE(decoded->allCovered);
    EXPECT_EQ(decoded->postsPerColumn, std::vector<int>(static_cast<std::size_t>(expected.width), 1));
    EXPECT_EQ(got.rows, expected.rows);
}

}  // namespace

TEST_F(FreedoomPicturesTest, EveryConsoleLayoutConvertsBackToTheSamePixels) {
    for (const char* name : kPictures) {
        SCOPED_TRACE(name);
        const Picture original = picture(name);
        ASSERT_GT(original.width, 0);
        ASSERT_LE(original.height, 255);
        // A fresh directory for each picture, so the file list check at the end sees only this
        // picture's files.
        fixture::TempDir dir;
        // Empty WADs, big-endian for the Jaguar and GBA runs and little-endian for the PlayStation
        // and Nintendo 64 runs, give each command its WAD argument; the pictures themselves come
        // from the separate files written next.
        fixture::writeBytes(dir / "jag.wad", fixture::WadBuilder(ByteOrder::Big).build());
        fixture::writeBytes(dir / "psx.wad", fixture::WadBuilder(ByteOrder::Little).build());
        fixture::writeBytes(dir / "picture.jag", fixture::jaguarImage(original));
        fixture::writeBytes(dir / "TEXTURE.lmp", fixture::textureLump(original));
        fixture::writeBytes(dir / "picture.psx", fixture::psxImage(original));
        fixture::writeBytes(dir / "picture.n64", fixture::n64Sprite(original));

        // Each conversion must print nothing. -convertpatch names its output PC_ plus the given
        // name plus .lmp, while the texture and PlayStation outputs are named after their input
        // files.
        EXPECT_EQ(tarvel({dir / "jag.wad", "-convertpatch", dir / "picture.jag", "FROMJAG"}), "");
        expectSolidPatchOf(dir, "PC_FROMJAG.lmp", withZeroAs(original, 251));

        EXPECT_EQ(tarvel({"-gbawadformat", dir / "jag.wad", "-maketexturelump", dir / "TEXTURE.lmp",
                          std::to_string(original.width), std::to_string(original.height)}),
                  "");
        expectSolidPatchOf(dir, "PC_TEXTURE.lmp", original);

        EXPECT_EQ(tarvel({"-psxwadformat", dir / "psx.wad", "-convertpsximage", dir / "picture.psx"}), "");
        expectSolidPatchOf(dir, "PC_picture.psx", original);

        // The sprite keeps its offsets; its pixels show only in the preview.
        const std::string preview = tarvel({"-n64wadformat", dir / "psx.wad", "-convertsprite", dir / "picture.n64"});
        std::string expectedPreview;
        for (int y = 0; y < original.height; ++y) {
            // Nonzero pixels print as * and zero pixels as a space, one line per row, each ending
            // in a newline.
            for (int x = 0; x < original.width; ++x) expectedPreview += original.at(x, y) ? '*' : ' ';
            expectedPreview += '\n';
        }
        EXPECT_EQ(preview, expectedPreview);
        const Bytes head = fixture::readBytes(dir / "NewSprite.lmp");
        // An 8-byte head of four little-endian 16-bit values (width, height, left, top) followed
        // by 4 bytes for each column; a 3-wide picture gives 20 bytes.
        ASSERT_EQ(head.size(), 8 + 4 * static_cast<std::size_t>(original.width));
        EXPECT_EQ(common::loadI16(head.data(), ByteOrder::Little), original.width);
        EXPECT_EQ(common::loadI16(head.data() + 2, ByteOrder::Little), original.height);
        EXPECT_EQ(common::loadI16(head.data() + 4, ByteOrder::Little), original.left);
        EXPECT_EQ(common::loadI16(head.data() + 6, ByteOrder::Little), original.top);

        // Exactly these ten files, sorted with capitals first, so no conversion writes anything
        // else.
        EXPECT_EQ(dir.files(), (std::vector<std::string>{"NewSprite.lmp", "PC_FROMJAG.lmp", "PC_TEXTURE.lmp",
                                                          "PC_picture.psx", "TEXTURE.lmp", "jag.wad", "picture.jag",
                                                          "picture.n64", "picture.psx", "psx.wad"}));
    }
}

// Debian's deutex, a PC WAD tool, takes a converted patch out of a PWAD as a
// picture whose every pixel is the palette colour of the index we wrote.
TEST_F(FreedoomPicturesTest, DeutexReadsAConvertedPatch) {
    SKIP_ON_WINDOWS("Debian's deutex, a Linux program, and symbolic links");
    const char* const deutex = "/usr/games/deutex";
    // A missing deutex counts as a failure rather than a skip, because the setup script is meant
    // to install it.
    if (!std::filesystem::exists(deutex)) {
        ADD_FAILURE() << deutex << " is missing: scripts/setup.sh installs Debian's deutex package";
        return;
    }
    const Picture original = picture("TROOA1");
    ASSERT_GT(original.width, 0);
    // Palette 0 is the first 768 bytes of PLAYPAL; index i is at bytes 3i to 3i + 2.
    const Bytes palette = wad_->loadLump(wad_->findLump("PLAYPAL"));
    fixture::TempDir dir;
    fixture::writeBytes(dir / "jag.wad", fixture::WadBuilder(ByteOrder::Big).build());
    fixture::writeBytes(dir / "picture.jag", fixture::jaguarImage(original));
    tarvel({dir / "jag.wad", "-convertpatch", dir / "picture.jag", "FROMJAG"});
    // The converted patch is wrapped in a PWAD between P_START and P_END markers for deutex to
    // extract.
    fixture::writeBytes(dir / "test.wad", fixture::WadBuilder(ByteOrder::Little)
                                              .identification("PWAD")
                                              .marker("P_START")
                                              .lump("FROMJAG", fixture::readBytes(dir / "PC_FROMJAG.lmp"))
                                              .marker("P_END")
                                              .build());
    std::filesystem::create_directory(dir.path() / "iwad");
    // -doom2 iwad points deutex at this directory, where a link named doom2.wad leads to the
    // freedoom WAD.
    std::filesystem::create_symlink(kFreedoom, dir.path() / "iwad" / "doom2.wad");
    std::filesystem::create_directory(dir.path() / "out");
    const auto run = fixture::runProgram(
        deutex, {"-doom2", "iwad", "-dir", "out", "-ppm", "-patches", "-xtract", "test.wad"}, dir.path());
    ASSERT_EQ(run.status, 0) << run.out;

    // deutex writes the patch under out/patches with its name in lower case.
    const Bytes ppm = fixture::readBytes(dir / "out/patches/fromjag.ppm");
    std::istringstream header(std::string(ppm.begin(), ppm.end()));
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    header >> magic >> width >> height >> maxValue;
    ASSERT_EQ(magic, "P6");
    ASSERT_EQ(width, original.width);
    ASSERT_EQ(height, original.height);
    ASSERT_EQ(maxValue, 255);
    // PPM allows exactly one whitespace byte after the max value, so the pixel data starts one
    // past where the header parse stopped.
    const auto pixelsStart = static_cast<std::size_t>(header.tellg()) + 1;
    ASSERT_EQ(ppm.size(), pixelsStart + 3 * static_cast<std::size_t>(width * height));
    const Picture expected = withZeroAs(original, 251);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = pixelsStart + 3 * static_cast<std::size_t>(y * width + x);
            // Index 251, for example, takes bytes 753 to 755 of PLAYPAL.
            const std::size_t colour = 3 * std::size_t{expected.at(x, y)};
            ASSERT_EQ(Bytes(ppm.begin() + static_cast<std::ptrdiff_t>(at), ppm.begin() + static_cast<std::ptrdiff_t>(at + 3)),
                      Bytes(palette.begin() + static_cast<std::ptrdiff_t>(colour),
                            palette.begin() + static_cast<std::ptrdiff_t>(colour + 3)))
                << "pixel " << x << ", " << y;
        }
}
