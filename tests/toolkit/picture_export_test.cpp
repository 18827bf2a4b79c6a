// The picture export as a whole: file names, lumps that fail to load, and
// PNGs that another program reads.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/tool_error.hpp"
#include "picture_test_support.hpp"
#include "support/console_picture_lumps.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/lump_directory.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::Picture;
using fixture::WadBuilder;
using toolkit::pictures::LumpBytes;

namespace {

common::wad::Name raw(std::string_view bytes) { return common::wad::nameFromText(bytes); }

const Picture kScreen{4, 2, {0, 1, 2, 3, 250, 251, 252, 253}};

Bytes greyPlaypal() {
    std::vector<std::array<std::uint8_t, 3>> grey;
    for (int i = 0; i < 256; ++i) grey.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i)});
    return fixture::rgbPalettes({grey});
}

}  // namespace

TEST(PictureExport, FileNamesHaveTheIndexAndAPrintableName) {
    const struct {
        int index;
        std::string name;
        const char* stem;
    } cases[] = {
        {7, "TROOA1", "0007_TROOA1"},
        {12345, "X", "12345_X"},
        {3, "\xD4ITLE", "0003_TITLE"},  // the compression flag is cleared
        {4, "wall1", "0004_wall1"},      // letter case is kept
        {5, "A/B\\C:D", "0005_A%2FB%5CC%3AD"},
        {6, "%20 *?", "0006_%2520%20%2A%3F"},
        {8, "\x01\x7F\xC8<>|\"", "0008_%01%7F%C8%3C%3E%7C%22"},
        {9, "12345678", "0009_12345678"},
        {10, "..", "0010_.."},
    };
    for (const auto& c : cases) EXPECT_EQ(toolkit::pictures::lumpFileStem(c.index, raw(c.name).data()), c.stem) << c.name;
}

TEST(PictureExport, ALumpTheLoaderCannotGiveIsListedAndTheExportGoesOn) {
    const Bytes wad = WadBuilder(ByteOrder::Big)
                          .lump("PLAYPAL", greyPlaypal())
                          .marker("F_START")
                          .lump("FLAT1", Bytes(4096, 1))
                          .lump("FLAT2", Bytes(4096, 2))
                          .lump("FLAT3", Bytes(4096, 3))
                          .marker("F_END")
                          .build();
    const toolkit::LumpDirectory directory = toolkit::LumpDirectory::fromBytes(wad, ByteOrder::Big, 0);
    const auto result =
        toolkit::pictures::renderPictures(toolkit::Mode::Jaguar, directory, [&](int index) -> LumpBytes {
            if (index == 2) return toolkit::pictures::Failure{"the codec is unknown"};
            if (index == 3) throw common::ToolError("Error: Lump FLAT2 is damaged\n");
            return directory.loadLump(index);
        });
    EXPECT_EQ(pictures_test::failureLines(result),
              (std::vector<std::string>{"FLAT1: the codec is unknown", "FLAT2: Error: Lump FLAT2 is damaged"}));
    EXPECT_EQ(pictures_test::fileNames(result), std::vector<std::string>{"0004_FLAT3.png"});
}

// ImageMagick, a program of its own, reads every PNG of an export with the
// size we wrote, and its pixels equal what libpng reads back.
TEST(PictureExport, ImageMagickReadsEveryExportedPng) {
    const std::string identify = "/usr/bin/identify", convert = "/usr/bin/convert";
    if (!std::filesystem::exists(identify) || !std::filesystem::exists(convert))
        GTEST_SKIP() << "ImageMagick is not installed (scripts/setup.sh installs Debian's imagemagick)";

    const Bytes wad = WadBuilder(ByteOrder::Big)
                          .lump("PLAYPAL", greyPlaypal())
                          .lump("TITLE", fixture::jaguarImage(kScreen))
                          .lump("TROOA1", fixture::jaguarSpritePair({3, 2, {255, 1, 2, 3, 255, 4}}, 255).header)
                          .lump(".", fixture::jaguarSpritePair({3, 2, {255, 1, 2, 3, 255, 4}}, 255).pixels)
                          .marker("F_START")
                          .lump("FLAT1", Bytes(4096, 77))
                          .marker("F_END")
                          .build();
    const auto result = pictures_test::exportOf(toolkit::Mode::Jaguar, wad);
    ASSERT_EQ(result.pictures.size(), 3u);
    fixture::TempDir dir;
    for (const auto& picture : result.pictures) {
        SCOPED_TRACE(picture.fileName);
        fixture::writeBytes(dir / picture.fileName, picture.png);
        const common::RgbaImage image = pictures_test::decodedFile(result, picture.fileName);

        const auto described = fixture::runProgram(identify, {"-format", "%m %w %h", picture.fileName}, dir.path());
        ASSERT_EQ(described.status, 0) << described.out;
        EXPECT_EQ(described.out, "PNG " + std::to_string(image.width) + " " + std::to_string(image.height));

        const auto raw = fixture::runProgram(convert, {picture.fileName, "-depth", "8", "rgba:pixels.rgba"}, dir.path());
        ASSERT_EQ(raw.status, 0) << raw.out;
        EXPECT_EQ(fixture::readBytes(dir / "pixels.rgba"), image.pixels);
    }
}
