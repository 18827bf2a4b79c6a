// Real pictures: freedoom's imp (every rotation, mirrored pictures, death
// frames at rotation 0) and its medikit, turned into raw images, then into
// sprite pairs and tables by sprbuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "common/byte_buffer.hpp"
#include "gbawad/gba_iwad.hpp"
#include "picture_decoding.hpp"
#include "support/program_runner.hpp"

namespace fs = std::filesystem;
using fixture::Bytes;
using sprites_test::RawPicture;

namespace {

// The test first checks that this path exists and skips if it does not, so a machine without the
// file skips rather than fails.
const char* const kFreedoom = fixture::kFreedoomWad;

// One decoded sprite picture with its eight-character lump name; the name is later the key that
// matches each SPRDEF slot back to the source picture.
struct Picture {
    std::string name;
    RawPicture raw;
};

// The sprite section's pictures of the given sprites, in directory order.
std::vector<Picture> freedoomPictures(const std::vector<std::string>& sprites) {
    const Bytes wad = fixture::readBytes(kFreedoom);
    const auto read = gbawad::readGbaIwad(wad);
    if (!read.iwad) throw std::runtime_error("freedoom's directory cannot be read");
    const auto& iwad = *read.iwad;
    std::vector<Picture> pictures;
    // The scan runs from S_START up to S_END. If S_START is absent, findFirst gives a negative
    // index and no pictures are taken. If S_END never comes, the lumpCount bound stops the loop.
    for (int i = iwad.findFirst("S_START"); i >= 0 && i < iwad.lumpCount() && !iwad.nameIs(i, "S_END"); ++i) {
        const std::string name = iwad.name(i);
        // Only the first four characters, the sprite name, are matched, so TROOA2A8 belongs to
        // TROO.
        if (std::find(sprites.begin(), sprites.end(), name.substr(0, 4)) == sprites.end()) continue;
        const auto data = gbawad::lumpData(wad, iwad.entries[static_cast<std::size_t>(i)]);
        if (!data) throw std::runtime_error(name + " lies outside the file");
        // A decoding failure throws instead of returning, so a damaged lump aborts the test with
        // the lump's name in the message.
        auto raw = sprites_test::decodePcPatch(Bytes(data->begin(), data->end()));
        if (!raw) throw std::runtime_error(name + " is not a picture");
        pictures.push_back({name, *raw});
    }
    return pictures;
}

std::string lower(std::string text) {
    // Casting to unsigned char keeps std::tolower defined for bytes above 127.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TEST(FreedoomSpritesTest, PairsAndTablesOfARealSprite) {
    if (!fs::exists(kFreedoom)) GTEST_SKIP() << "Debian's freedoom package is not installed";
    const auto pictures = freedoomPictures({"TROO", "MEDI"});
    ASSERT_EQ(pictures.size(), 54u);  // 40 rotated pictures, 13 death frames, one medikit

    fixture::TempDir bin, work;
    // sprbuild writes its outputs beside itself, not into the working folder, so it is copied into
    // a folder of its own.
    const std::string program = bin / fixture::programFileName("sprbuild");
    fs::copy_file(fixture::programPath("sprbuild"), program);

    // One sprite pair per picture, decoded back to the picture.
    fixture::WadBuilder gba(common::ByteOrder::Little);
    // The built WAD puts SPRTABLE and SPRDEF before S_START, then each picture lump followed by
    // its sprite's shared DATA lump, the layout the table pass reads back.
    gba.alignLumps(0xDD).lump("SPRTABLE", {}).lump("SPRDEF", {}).marker("S_START");
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.name);
        // The image name is lower-cased on purpose: sprbuild upper-cases a-z in the names of its
        // outputs, so the pair still comes back as the lump name plus .lmp and _data.lmp.
        const std::string image = lower(picture.name) + ".raw";
        fixture::writeBytes(work / image, picture.raw.pixels);
        const auto result = fixture::runProgram(
            program,
            {image, "-i", std::to_string(picture.raw.width), std::to_string(picture.raw.height),
             std::to_string(picture.raw.xOffset), std::to_string(picture.raw.yOffset)},
            work.path());
        ASSERT_EQ(result.out, "Written Sprite files to " + fixture::asProgramFolder(bin.path()) + "\n");
        const Bytes lump = fixture::readBytes(bin / (picture.name + ".lmp"));
        const Bytes data = fixture::readBytes(bin / (picture.name + "_data.lmp"));
        // A round trip: decoding the written pair must give back exactly the size, offsets and
        // pixels that were fed in.
        EXPECT_EQ(sprites_test::decodeSpritePair(lump, data), picture.raw);
        gba.lump(picture.name, lump).lump(picture.name.substr(0, 4) + "DATA", data);
    }
    gba.marker("S_END");
    fixture::writeBytes(work / "GBADOOM.WAD", gba.build());
    // Each list entry is a four-character sprite name padded with four zero bytes to eight; MEDI
    // is listed second.
    fixture::writeBytes(work / "SPRLIST.lmp", {'T', 'R', 'O', 'O', 0, 0, 0, 0, 'M', 'E', 'D', 'I', 0, 0, 0, 0});

    const auto result = fixture::runProgram(program, {"GBADOOM.WAD", "-s", "SPRLIST.lmp"}, work.path());
    // sprbuild ends with status 1 even after writing its files, as the command-line tests also
    // expect.
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.out.ends_with("Written files to " + fixture::asProgramFolder(bin.path()) + "\n"));
    const Bytes sprdef = fixture::readBytes(bin / "SPRDEF.lmp");
    const Bytes sprtable = fixture::readBytes(bin / "SPRTABLE.dat");

    // The medikit (the last list entry) comes first: one frame; then the
    // imp's 8 rotated frames A-H and 13 death frames I-U.
    const common::ByteReader table(sprtable, common::ByteOrder::Little);
    // Two sprites give two 8-byte records of frame count and SPRDEF offset. MEDI comes first with
    // 1 frame at offset 0. TROO follows with 21 frames at offset 44, right after the medikit's one
    // 44-byte record.
    ASSERT_EQ(sprtable.size(), 16u);
    EXPECT_EQ(*table.u32(0), 1u);
    EXPECT_EQ(*table.u32(4), 0u);
    EXPECT_EQ(*table.u32(8), 21u);
    EXPECT_EQ(*table.u32(12), 44u);
    // There are 22 records of 44 bytes. Each holds a rotated flag byte and three padding bytes,
    // then eight 32-bit lump indices from byte 4, then eight mirror bytes from byte 36.
    ASSERT_EQ(sprdef.size(), 22u * 44);

    // Each slot must name the picture freedoom shows at that angle, with the
    // mirror flag set exactly where the picture is used mirrored, and that
    // entry must be followed by its data lump.
    std::map<std::string, const RawPicture*> byName;
    for (const auto& p : pictures) byName[p.name] = &p.raw;
    const Bytes wad = fixture::readBytes(work / "GBADOOM.WAD");
    const auto iwad = *gbawad::readGbaIwad(wad).iwad;
    const common::ByteReader frames(sprdef, common::ByteOrder::Little);
    // f selects the letter: f 0 is the medikit's A, f 1 to 8 are the imp's rotated A-H, and f 9 to
    // 21 its death frames I-U.
    const std::string frameLetters = "AABCDEFGHIJKLMNOPQRSTU";  // the medikit's A, then the imp's
    for (std::size_t f = 0; f < 22; ++f) {
        const std::size_t at = f * 44;
        const std::string sprite = f == 0 ? "MEDI" : "TROO";
        const bool rotated = f >= 1 && f <= 8;
        SCOPED_TRACE(sprite + frameLetters[f]);
        EXPECT_EQ(sprdef[at], rotated ? 1 : 0);
        for (int r = 1; r <= 8; ++r) {
            SCOPED_TRACE(r);
            // Slot r's index sits at byte 4 + 4(r-1) of the record; for example, r 3 is at byte
            // 12. Its mirror byte is at 35 + r, so slots 1 to 8 use bytes 36 to 43.
            const auto index = static_cast<int>(*frames.i32(at + 4 + 4 * static_cast<std::size_t>(r - 1)));
            const std::uint8_t mirrored = sprdef[at + 35 + static_cast<std::size_t>(r)];
            // index + 1 must also lie in the directory, because the lump after the picture is read
            // as its data lump.
            ASSERT_TRUE(index >= 0 && index + 1 < iwad.lumpCount());
            const std::string name = iwad.name(index);
            const std::string angle(1, static_cast<char>('0' + r));
            if (!rotated) {
                EXPECT_EQ(name, sprite + frameLetters[f] + "0");
                EXPECT_EQ(mirrored, 0);
            } else if (name.size() == 8 && name.substr(6, 2) == frameLetters[f] + angle) {
                EXPECT_EQ(mirrored, 1);
            } else {
                EXPECT_EQ(name.substr(0, 6), sprite + frameLetters[f] + angle);
                EXPECT_EQ(mirrored, 0);
            }
            EXPECT_EQ(iwad.name(index + 1), sprite + "DATA");
            const auto lump = gbawad::lumpData(wad, iwad.entries[static_cast<std::size_t>(index)]);
            const auto data = gbawad::lumpData(wad, iwad.entries[static_cast<std::size_t>(index) + 1]);
            const auto decoded = sprites_test::decodeSpritePair(Bytes(lump->begin(), lump->end()), Bytes(data->begin(), data->end()));
            // byName.at throws when a slot names a lump that is not one of the decoded imp or
            // medikit pictures, which fails the test.
            EXPECT_EQ(decoded, *byName.at(name));
        }
    }
}
