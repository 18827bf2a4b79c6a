// The picture export as a whole: file names, lumps that fail to load, and
// PNGs that another program reads.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/tool_error.hpp"
#include "picture_test_support.hpp"
#include "support/per_os.hpp"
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

// Turns text into a WAD lump name, whose bytes lumpFileStem reads.
common::wad::Name raw(std::string_view bytes) { return common::wad::nameFromText(bytes); }

const Picture kScreen{4, 2, {0, 1, 2, 3, 250, 251, 252, 253}};

// A single palette of 256 greys, entry i being (i, i, i).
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

// Lump indices are PLAYPAL 0, F_START 1, FLAT1 2, FLAT2 3, FLAT3 4; the loader fails index 2 by
// returning a Failure and index 3 by throwing, both become "name: reason" lines (the thrown
// message loses its newline), and FLAT3 is still exported.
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

// Every cut and every overwritten byte of a picture's lumps still gives
// exactly one outcome, a PNG or a reason (run under the sanitizers too).
TEST(PictureExport, DamagedPictureLumpsGiveAPictureOrAReasonNeverACrash) {
    const Picture sprite{9, 6, {}};
    Picture drawn = sprite;
    // 9 x 6 = 54 pixels, every fifth one 255 and the rest k % 16.
    for (int k = 0; k < 54; ++k) drawn.rows.push_back(static_cast<std::uint8_t>(k % 5 == 0 ? 255 : k % 16));
    const fixture::LumpPair jaguarPair = fixture::jaguarSpritePair(drawn, 255);
    std::vector<std::uint16_t> colours(256, fixture::rgba5551(1, 2, 3, true));

    // One edition's picture lumps, with the byte order of its WAD and the markers they sit
    // between.
    struct Case {
        toolkit::Mode edition;
        ByteOrder order;
        std::vector<std::pair<std::string, Bytes>> lumps;  // in S_START..S_END or T_START..T_END
        const char* start;
        const char* end;
    };
    const Case cases[] = {
        {toolkit::Mode::Jaguar, ByteOrder::Big, {{"TROOA1", jaguarPair.header}, {".", jaguarPair.pixels}}, "S_START", "S_END"},
        {toolkit::Mode::PlayStation, ByteOrder::Little, {{"TROOA1", fixture::psxImage(drawn)}}, "S_START", "S_END"},
        {toolkit::Mode::Nintendo64, ByteOrder::Little, {{"TROOA1", fixture::n64Sprite({drawn, true, 3, colours, std::nullopt})}}, "S_START", "S_END"},
        {toolkit::Mode::Nintendo64, ByteOrder::Little, {{"TROOA1", fixture::n64Sprite({drawn, false, 2, colours, std::nullopt})}}, "S_START", "S_END"},
        {toolkit::Mode::Nintendo64, ByteOrder::Little, {{"WALL", fixture::n64Texture({16, 4, Bytes(64, 3)}, 4, 2, {colours})}}, "T_START", "T_END"},
        {toolkit::Mode::Gba, ByteOrder::Big, {{"TROOA1", jaguarPair.header}, {"TROODATA", jaguarPair.pixels}}, "S_START", "S_END"},
    };
    // Builds a WAD of PLAYPAL (512 bytes of 7 for PlayStation), the start marker, the case's lumps
    // with lump `damaged` swapped for the given bytes, and the end marker; every failure must
    // carry a reason, and the count of pictures plus failures is returned.
    const auto outcomes = [](const Case& c, std::size_t damaged, const Bytes& bytes) {
        WadBuilder wad(c.order);
        wad.lump("PLAYPAL", c.edition == toolkit::Mode::PlayStation ? Bytes(512, 7) : greyPlaypal()).marker(c.start);
        for (std::size_t k = 0; k < c.lumps.size(); ++k) wad.lump(c.lumps[k].first, k == damaged ? bytes : c.lumps[k].second);
        wad.marker(c.end);
        const auto result = pictures_test::exportOf(c.edition, wad.build());
        for (const auto& failure : result.failures) EXPECT_NE(failure.why, "");
        return result.pictures.size() + result.failures.size();
    };
    // Jaguar and GBA sprites span a header lump and a pixel lump, so damage to either must still
    // give one outcome for the pair.
    for (const Case& c : cases) {
        for (std::size_t damaged = 0; damaged < c.lumps.size(); ++damaged) {
            const Bytes& lump = c.lumps[damaged].second;
            SCOPED_TRACE(c.lumps[damaged].first);
            for (std::size_t cut = 1; cut < lump.size(); ++cut)  // an empty lump is a marker
                ASSERT_EQ(outcomes(c, damaged, Bytes(lump.begin(), lump.begin() + static_cast<std::ptrdiff_t>(cut))), 1u)
                    << "cut at " << cut;
            for (std::size_t at = 0; at < lump.size(); ++at)
                for (std::uint8_t value : {std::uint8_t{0x00}, std::uint8_t{0x80}, std::uint8_t{0xFF}}) {
                    Bytes changed = lump;
                    changed[at] = value;
                    ASSERT_EQ(outcomes(c, damaged, changed), 1u) << "byte " << at << " set to " << int{value};
                }
        }
    }
}

// ImageMagick, a program of its own, reads every PNG of an export with the
// size we wrote, and its pixels equal what libpng reads back.
TEST(PictureExport, ImageMagickReadsEveryExportedPng) {
    SKIP_ON_WINDOWS("Debian's ImageMagick, Linux programs");
    const std::string identify = "/usr/bin/identify", convert = "/usr/bin/convert";
    if (!std::filesystem::exists(identify) || !std::filesystem::exists(convert))
        GTEST_SKIP() << "ImageMagick is not installed (scripts/setup.sh installs Debian's imagemagick)";

    // Three pictures result: the TITLE screen, the TROOA1 sprite with its "." pixel lump, and
    // FLAT1.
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
        // The image libpng decodes from the PNG bytes, used as the reference for both checks
        // below.
        const common::RgbaImage image = pictures_test::decodedFile(result, picture.fileName);

        // "%m %w %h" makes identify print format, width and height, compared here with the decoded
        // size.
        const auto described = fixture::runProgram(identify, {"-format", "%m %w %h", picture.fileName}, dir.path());
        ASSERT_EQ(described.status, 0) << described.out;
        EXPECT_EQ(described.out, "PNG " + std::to_string(image.width) + " " + std::to_string(image.height));

        // convert writes the pixels as raw 8-bit RGBA with no header, to pixels.rgba, overwritten
        // for each picture.
        const auto raw = fixture::runProgram(convert, {picture.fileName, "-depth", "8", "rgba:pixels.rgba"}, dir.path());
        ASSERT_EQ(raw.status, 0) << raw.out;
        EXPECT_EQ(fixture::readBytes(dir / "pixels.rgba"), image.pixels);
    }
}
