/*
 * Runs the Tarvel program on its picture commands in four console modes and checks what it prints,
 * its exit status, the bytes of each patch and which files lie beside the WADs afterwards. Each
 * test builds a PictureFolder, writes input images with the fixture builders and puts one of the
 * mode helpers in front of the command, so the WAD path and with it the output prefix is "./".
 * Jaguar and GBA modes convert Jaguar images and texture lump files, PlayStation mode converts
 * images with the area as pad byte, and Nintendo 64 mode converts sprites and prints a preview.
 * The last test calls toolkit::run in process instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/console_pictures.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/tarvel.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::Picture;
using fixture::WadBuilder;

namespace {
const std::string kTarvel = fixture::programPath("Tarvel");

// 2 wide, 3 high, rows (1, 2), (3, 0), (5, 6).
const Picture kSmall{2, 3, {1, 2, 3, 0, 5, 6}};

using Words = std::vector<std::string>;

// A folder holding a bare WAD of each mode, run from inside it. Every mode
// gets "./" before its WAD so the output prefix is "./".
struct PictureFolder {
    fixture::TempDir dir;
    // Jaguar and GBA WADs are big-endian, PlayStation and Nintendo 64 little-endian; each holds a
    // TROOA1 lump, which -dumpsprite TROOA1 looks up.
    PictureFolder() {
        const Bytes big = WadBuilder(ByteOrder::Big).lump("TROOA1", {1}).build();
        const Bytes little = WadBuilder(ByteOrder::Little).lump("TROOA1", {1}).build();
        fixture::writeBytes(dir / "jag.wad", big);
        fixture::writeBytes(dir / "gba.wad", big);
        fixture::writeBytes(dir / "psx.wad", little);
        fixture::writeBytes(dir / "n64.wad", little);
    }
    void put(const std::string& name, const Bytes& bytes) const { fixture::writeBytes(dir / name, bytes); }
    Bytes get(const std::string& name) const { return fixture::readBytes(dir / name); }
    // The run's working directory is the folder, so outputs named with "./" land in it.
    fixture::RunResult run(const Words& words) const { return fixture::runProgram(kTarvel, words, dir.path()); }
    // The files beside the four WADs.
    std::vector<std::string> outputs() const {
        std::vector<std::string> names;
        for (const auto& name : dir.files())
            if (name.size() < 4 || name.substr(name.size() - 4) != ".wad") names.push_back(name);
        return names;
    }
};

// Jaguar mode takes no format flag, only the WAD path; the other three modes put their flag before
// the WAD.
Words jaguar(Words command) {
    command.insert(command.begin(), "./jag.wad");
    return command;
}
Words gba(Words command) {
    command.insert(command.begin(), {"-gbawadformat", "./gba.wad"});
    return command;
}
Words psx(Words command) {
    command.insert(command.begin(), {"-psxwadformat", "./psx.wad"});
    return command;
}
Words n64(Words command) {
    command.insert(command.begin(), {"-n64wadformat", "./n64.wad"});
    return command;
}

std::string joined(const Words& words) {
    std::string text;
    for (const auto& w : words) text += w + " ";
    return text;
}

// The PC patch of kSmall when each column's pad byte is its last pixel and
// zeros are written as `zeroAs`.
Bytes smallPatch(std::uint8_t zeroAs) {
    // Head: width 2, height 3, offsets 0; table 16 and 24, since each 3-high post takes 3 + 5 = 8
    // bytes; then the posts of columns (1,3,5) and (2,0,6).
    return {2, 0, 3, 0, 0, 0, 0, 0,       //
            16, 0, 0, 0, 24, 0, 0, 0,     //
            0, 3, 0, 1, 3, 5, 5, 255,     //
            0, 3, 0, 2, zeroAs, 6, 6, 255};
}
}  // namespace

// Jaguar and GBA modes must give the same patch, and only the patch may remain beside the image.
TEST(JaguarPictureTest, ConvertsAJaguarImageInBothModesAndRemovesTheTextureLumpFile) {
    for (const auto& mode : {jaguar, gba}) {
        PictureFolder folder;
        Bytes image = fixture::jaguarImage(kSmall);
        image[2] = 0x99;                                  // not read: the height is bytes 3 and 4
        // Indices 5 to 15 are filled with junk too, and the patch stays the same, so none of them
        // is read.
        for (std::size_t i = 5; i < 16; ++i) image[i] = 0xEE;
        image.insert(image.end(), {7, 7, 7});            // nor anything after the pixels
        folder.put("img.jag", image);
        const Words words = mode({"-convertpatch", "img.jag", "STARTAN"});
        SCOPED_TRACE(joined(words));
        const auto result = folder.run(words);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 0);
        // The image's 0 pixel comes out as 251, unlike in a texture lump file.
        EXPECT_EQ(folder.get("PC_STARTAN.lmp"), smallPatch(251));
        // No texture lump file is left beside the patch.
        EXPECT_EQ(folder.outputs(), (std::vector<std::string>{"PC_STARTAN.lmp", "img.jag"}));
    }
}

TEST(JaguarPictureTest, ConvertsATextureLumpFileInBothModesKeepingZero) {
    for (const auto& mode : {jaguar, gba}) {
        PictureFolder folder;
        folder.put("WALL.lmp", {1, 3, 5, 2, 0, 6});
        // " +3x" reads as 3 under the leading-digit rule tested for decimalWord.
        const Words words = mode({"-maketexturelump", "WALL.lmp", "2", " +3x"});
        SCOPED_TRACE(joined(words));
        const auto result = folder.run(words);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 0);
        // The file is already in column order, (1,3,5) then (2,0,6), and its 0 stays 0.
        EXPECT_EQ(folder.get("PC_WALL.lmp"), smallPatch(0));
    }
}

TEST(JaguarPictureTest, OddSizesAndPixelValues) {
    PictureFolder folder;
    // One column 255 high: the longest post, its length byte 255 and its
    // height high byte 0; the pad repeats the last pixel.
    Picture tall{1, 255, Bytes(255)};
    // Pixels run 1 to 254 and the last is 251, so none is 0 and none is 255.
    for (int y = 0; y < 255; ++y) tall.rows[static_cast<std::size_t>(y)] = static_cast<std::uint8_t>(y + 1);
    tall.rows.back() = 251;
    folder.put("tall.jag", fixture::jaguarImage(tall));
    ASSERT_EQ(folder.run(jaguar({"-convertpatch", "tall.jag", "TALL"})).status, 0);
    const Bytes patch = folder.get("PC_TALL.lmp");
    // An 8-byte head, then for one column a 4-byte offset and a 255 + 5 byte post.
    ASSERT_EQ(patch.size(), 8u + 1 * (255 + 9));
    // Width 1, height 255, offset 12, then the post's 0, length 255 and 0; the pixels start at
    // index 15.
    EXPECT_EQ(Bytes(patch.begin(), patch.begin() + 15), (Bytes{1, 0, 255, 0, 0, 0, 0, 0, 12, 0, 0, 0, 0, 255, 0}));
    EXPECT_EQ(patch[15], 1);
    EXPECT_EQ(patch[15 + 254], 251);  // 251 stays 251
    EXPECT_EQ(patch[15 + 255], 251);  // the pad byte
    EXPECT_EQ(patch.back(), 255);

    // A 3 x 100 texture lump: posts of 100 pixels, 105 bytes apart.
    Bytes texture(300);
    for (std::size_t i = 0; i < texture.size(); ++i) texture[i] = static_cast<std::uint8_t>(i % 7);
    folder.put("MID.lmp", texture);
    ASSERT_EQ(folder.run(gba({"-maketexturelump", "MID.lmp", "3", "100"})).status, 0);
    const Bytes mid = folder.get("PC_MID.lmp");
    ASSERT_EQ(mid.size(), 8u + 3 * (100 + 9));
    // Three offsets: 8 + 12 = 20, then each 100-high post adds 105, giving 125 and 230.
    EXPECT_EQ(Bytes(mid.begin() + 8, mid.begin() + 20), (Bytes{20, 0, 0, 0, 125, 0, 0, 0, 230, 0, 0, 0}));
    for (std::size_t x = 0; x < 3; ++x) {
        const std::size_t post = 20 + x * 105;
        EXPECT_EQ(Bytes(mid.begin() + post, mid.begin() + post + 3), (Bytes{0, 100, 0}));
        EXPECT_EQ(Bytes(mid.begin() + post + 3, mid.begin() + post + 103),
                  Bytes(texture.begin() + x * 100, texture.begin() + x * 100 + 100));
        // The pad byte repeats the column's last pixel; GBA mode follows the same rule.
        EXPECT_EQ(mid[post + 103], texture[x * 100 + 99]);
        EXPECT_EQ(mid[post + 104], 255);
    }
}

TEST(JaguarPictureTest, HeightComesFromBytesThreeAndFour) {
    PictureFolder folder;
    Picture picture{1, 40, Bytes(40, 9)};
    Bytes image = fixture::jaguarImage(picture);
    // Even with index 2 changed, the patch's height is still 40.
    image[2] = 0x12;
    folder.put("img.jag", image);
    ASSERT_EQ(folder.run(jaguar({"-convertpatch", "img.jag", "X"})).status, 0);
    const Bytes patch = folder.get("PC_X.lmp");
    EXPECT_EQ(patch[2], 40);
    EXPECT_EQ(patch[3], 0);
    // 8 + 1 * (40 + 9) = 57 bytes, a single 40-pixel column.
    EXPECT_EQ(patch.size(), 8u + 1 * (40 + 9));
}

// Wherever the input lies, the patch goes to the output prefix, named PC_ plus the base name of
// the input (or, for -convertpatch, of the given name).
TEST(JaguarPictureTest, PatchesGoToTheOutputFolderUnderTheBaseName) {
    PictureFolder folder;
    std::filesystem::create_directory(folder.dir.path() / "pics");
    folder.put("pics/WALL.lmp", {1, 3, 5, 2, 0, 6});
    folder.put("pics\\BACK.lmp", {1, 3, 5, 2, 0, 6});  // a backslash is a separator too
    folder.put("pics/img.jag", fixture::jaguarImage(kSmall));
    const struct {
        Words words;
        std::string patch;
    } cases[] = {
        {jaguar({"-maketexturelump", "pics/WALL.lmp", "2", "3"}), "PC_WALL.lmp"},
        {jaguar({"-maketexturelump", "pics\\BACK.lmp", "2", "3"}), "PC_BACK.lmp"},
        {jaguar({"-convertpatch", "pics/img.jag", "pics/STARTAN"}), "PC_STARTAN.lmp"},
        // A WAD path without a folder is the prefix itself, and the texture
        // lump file of -convertpatch is named after it.
        {{"jag.wad", "-maketexturelump", "pics/WALL.lmp", "2", "3"}, "jag.wadPC_WALL.lmp"},
        {{"jag.wad", "-convertpatch", "pics/img.jag", "STARTAN"}, "jag.wadPC_jag.wadSTARTAN.lmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(joined(c.words));
        const auto result = folder.run(c.words);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 0);
        // On Linux "pics\\BACK.lmp" is a file of that name beside pics/; on
        // Windows it is BACK.lmp inside pics/.
        const std::vector<std::string> expected = fixture::kWindows ? std::vector<std::string>{c.patch, "pics"}
                                                                     : std::vector<std::string>{c.patch, "pics", "pics\\BACK.lmp"};
        EXPECT_EQ(folder.outputs(), expected);
        // Removing the patch keeps each case's expected list down to its own patch.
        std::filesystem::remove(folder.dir / c.patch);
    }
    // Nothing was written into pics: it still holds WALL.lmp and img.jag, plus BACK.lmp on
    // Windows.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.dir / "pics"), {}), fixture::kWindows ? 3 : 2);
}

// When the patch can't be created, the run fails with one line and leaves nothing new; files named
// as the texture lump file would be survive successful runs too.
TEST(JaguarPictureTest, ConvertPatchWritesNothingButThePatch) {
    PictureFolder folder;
    folder.put("img.jag", fixture::jaguarImage(kSmall));
    // The patch cannot be created: a folder stands in its place.
    std::filesystem::create_directory(folder.dir.path() / "PC_STARTAN.lmp");
    auto result = folder.run(jaguar({"-convertpatch", "img.jag", "STARTAN"}));
    EXPECT_EQ(result.out, "Error: Can't create file ./PC_STARTAN.lmp\n");
    EXPECT_EQ(result.status, 1);
    // The folder standing in for the patch and the image are all that is there.
    EXPECT_EQ(folder.outputs(), (std::vector<std::string>{"PC_STARTAN.lmp", "img.jag"}));
    std::filesystem::remove(folder.dir / "PC_STARTAN.lmp");

    // Files named as the texture lump file would be (a lump dumped earlier,
    // the image itself) are neither refused, replaced nor removed.
    folder.put("STARTAN.lmp", {42});
    folder.put("img.lmp", fixture::jaguarImage(kSmall));
    for (const auto& [image, name] : {std::pair{"img.jag", "STARTAN"}, std::pair{"img.lmp", "img"}}) {
        SCOPED_TRACE(name);
        result = folder.run(gba({"-convertpatch", image, name}));
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 0);
    }
    EXPECT_EQ(folder.get("STARTAN.lmp"), (Bytes{42}));
    EXPECT_EQ(folder.get("img.lmp"), fixture::jaguarImage(kSmall));
    // Both inputs hold kSmall, so their patches match.
    EXPECT_EQ(folder.get("PC_img.lmp"), folder.get("PC_STARTAN.lmp"));
    EXPECT_EQ(folder.outputs(),
              (std::vector<std::string>{"PC_STARTAN.lmp", "PC_img.lmp", "STARTAN.lmp", "img.jag", "img.lmp"}));
}

// Whether the sprite is found or not, the lookup prints nothing, exits 0 and creates no file.
TEST(JaguarPictureTest, DumpSpriteLooksUpAndWritesNothing) {
    PictureFolder folder;
    for (const auto& words : {jaguar({"-dumpsprite", "TROOA1"}), gba({"-dumpsprite", "nosuch"})}) {
        SCOPED_TRACE(joined(words));
        const auto result = folder.run(words);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 0);
    }
    EXPECT_TRUE(folder.outputs().empty());
}

// Every refusal must print exactly its one line, exit 1 and leave the folder's file list
// unchanged.
TEST(PictureCommandsTest, RefusalsPrintOneLineAndLeaveNoFile) {
    PictureFolder folder;
    folder.put("WALL.lmp", {1, 3, 5, 2, 0, 6});
    Picture tall{1, 256, Bytes(256, 1)};
    folder.put("tall.jag", fixture::jaguarImage(tall));
    Bytes wide = fixture::jaguarImage(kSmall);
    // Indices 0 and 1 hold the width, high byte first, so zeroing both gives width 0 and 0x80 then
    // 0 gives -32768.
    wide[0] = 0;
    wide[1] = 0;
    folder.put("zero.jag", wide);
    wide[0] = 0x80;  // -32768
    folder.put("negative.jag", wide);
    Bytes shortImage = fixture::jaguarImage(kSmall);
    shortImage.pop_back();
    folder.put("short.jag", shortImage);
    folder.put("tiny.jag", Bytes(15));
    Bytes psxShort = fixture::psxImage(kSmall);
    psxShort.pop_back();
    folder.put("short.img", psxShort);
    folder.put("tall.img", fixture::psxImage(tall));
    folder.put("negative.img", fixture::psxImage(Picture{-2, 3, {}}));
    folder.put("tiny.img", Bytes(7));
    Bytes spriteShort = fixture::n64Sprite(kSmall);
    spriteShort.pop_back();
    folder.put("short.spr", spriteShort);
    folder.put("tiny.spr", Bytes(15));

    // noSize answers a missing size word; zeroSize answers a width or height that reads as 0 or
    // below, whether from words like "abc" or "-2" or from an image's header.
    const std::string noSize = "Error! Width or height has not been specified!\n";
    const std::string zeroSize = "Error! width or height hasn't been specified!\n";
    const struct {
        Words words;
        std::string out;
    } cases[] = {
        {jaguar({"-convertpatch"}), "Error: Jaguar image file required..\n"},
        {gba({"-convertpatch", "img.jag"}),
         "Please add a new for your output file\n(make sure it isn't the same as input file)..\n"},
        {jaguar({"-maketexturelump"}), noSize},
        {jaguar({"-maketexturelump", "WALL.lmp"}), noSize},
        {gba({"-maketexturelump", "WALL.lmp", "2"}), noSize},
        {jaguar({"-maketexturelump", "WALL.lmp", "abc", "3"}), zeroSize},
        {jaguar({"-maketexturelump", "WALL.lmp", "2", "0"}), zeroSize},
        {gba({"-maketexturelump", "WALL.lmp", "-2", "3"}), zeroSize},
        {jaguar({"-maketexturelump", "WALL.lmp", "1", "256"}), "Error: Height 256 is above 255, more than one post can hold\n"},
        {jaguar({"-maketexturelump", "WALL.lmp", "99999999999", "1"}),
         "Error: Width 2147483647 is above 32767, more than a PC patch can hold\n"},
        {jaguar({"-maketexturelump", "WALL.lmp", "2", "4"}), "Error: File WALL.lmp is too short for a 2 x 4 picture\n"},
        {jaguar({"-maketexturelump", "none.lmp", "2", "3"}), "Error: Can't read file none.lmp\n"},
        {jaguar({"-convertpatch", "zero.jag", "X"}), zeroSize},
        {jaguar({"-convertpatch", "negative.jag", "X"}), zeroSize},
        {gba({"-convertpatch", "tall.jag", "X"}), "Error: Height 256 is above 255, more than one post can hold\n"},
        {jaguar({"-convertpatch", "short.jag", "X"}), "Error: File short.jag is too short for a 2 x 3 picture\n"},
        {jaguar({"-convertpatch", "tiny.jag", "X"}), "Error: File tiny.jag is too short for a picture header\n"},
        {jaguar({"-convertpatch", "none.jag", "X"}), "Error: Can't read file none.jag\n"},
        {jaguar({"-dumpsprite"}), "Error: You must enter a sprite name\n"},
        {gba({"-dumpsprite"}), "Error: You must enter a sprite name\n"},
        {psx({"-convertpsximage"}), "Error: PSXDoom image file required..\n"},
        {psx({"-convertpsximage", "short.img"}), "Error: File short.img is too short for a 2 x 3 picture\n"},
        {psx({"-convertpsximage", "tall.img"}), "Error: Height 256 is above 255, more than one post can hold\n"},
        {psx({"-convertpsximage", "negative.img"}), "Error: A picture can't be -2 x 3 pixels\n"},
        {psx({"-convertpsximage", "tiny.img"}), "Error: File tiny.img is too short for a picture header\n"},
        {psx({"-convertpsximage", "none.img"}), "Error: Can't read file none.img\n"},
        {n64({"-convertsprite"}), "Error: Lump read error\n"},
        {n64({"-convertsprite", "short.spr"}), "Error: File short.spr is too short for a 2 x 3 picture\n"},
        {n64({"-convertsprite", "tiny.spr"}), "Error: File tiny.spr is too short for a picture header\n"},
        {n64({"-convertsprite", "none.spr"}), "Error: Can't read file none.spr\n"},
    };
    // Taken before any run, so a file left by any refused run would show in the comparison.
    const std::vector<std::string> inputs = folder.outputs();
    for (const auto& c : cases) {
        SCOPED_TRACE(joined(c.words));
        const auto result = folder.run(c.words);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(folder.outputs(), inputs);
    }
}

TEST(PsxPictureTest, ConvertsWithTheAreaAsPadByte) {
    PictureFolder folder;
    folder.put("small.img", fixture::psxImage(kSmall, 0x12345678));
    auto result = folder.run(psx({"-convertpsximage", "small.img"}));
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    // The pad byte 6 is the low byte of the 2 x 3 area, and here the 0 pixel stays 0.
    const Bytes expected = {2, 0, 3, 0, 0, 0, 0, 0, 16, 0, 0, 0, 24, 0, 0, 0,
                            0, 3, 0, 1, 3, 5, 6, 255, 0, 3, 0, 2, 0, 6, 6, 255};
    EXPECT_EQ(folder.get("PC_small.img"), expected);
    // Bytes 0 to 3 have no effect.
    folder.put("other.img", fixture::psxImage(kSmall, 0xFFFFFFFF));
    ASSERT_EQ(folder.run(psx({"-convertpsximage", "other.img"})).status, 0);
    EXPECT_EQ(folder.get("PC_other.img"), expected);

    // 16 x 16: the area's low byte is 0 after every column.
    Picture square{16, 16, Bytes(256, 77)};
    folder.put("square.img", fixture::psxImage(square));
    ASSERT_EQ(folder.run(psx({"-convertpsximage", "square.img"})).status, 0);
    const Bytes patch = folder.get("PC_square.img");
    // 8 + 16 * (16 + 9) = 408 bytes.
    ASSERT_EQ(patch.size(), 8u + 16 * (16 + 9));
    for (std::size_t x = 0; x < 16; ++x) {
        // After the 8-byte head and 64-byte table, each 21-byte post holds 0, 16, 0, the pixels at
        // 3 to 18, the pad at 19 and 255 at 20; 16 * 16 = 256 has low byte 0.
        EXPECT_EQ(patch[8 + 64 + x * 21 + 19], 0);
        EXPECT_EQ(patch[8 + 64 + x * 21 + 20], 255);
    }
}

TEST(N64SpriteTest, WritesTheHeaderAndOffsetTableAndDrawsThePreview) {
    PictureFolder folder;
    // The preview prints one line per row, a nonzero pixel as '*' and 0 as a space, so (0,7,0)
    // becomes " * ".
    Picture sprite{3, 2, {0, 7, 0, 9, 9, 0}, -16, 300};
    folder.put("sprite.spr", fixture::n64Sprite(sprite));
    auto result = folder.run(n64({"-convertsprite", "sprite.spr"}));
    EXPECT_EQ(result.out, " * \n** \n");
    EXPECT_EQ(result.status, 0);
    // Left -16 and top 300 are written signed; the file is the head and three offsets only, which
    // step by 2 + 5 = 7, the size of a 2-high post.
    EXPECT_EQ(folder.get("NewSprite.lmp"),
              (Bytes{3, 0, 2, 0, 0xF0, 0xFF, 0x2C, 0x01, 20, 0, 0, 0, 27, 0, 0, 0, 34, 0, 0, 0}));

    // A second run replaces it.
    folder.put("wide.spr", fixture::n64Sprite(Picture{1, 1, {5}, 0, -1}));
    // The new 12 bytes replace the earlier 20 rather than adding to them; top -1 is written as FF
    // FF.
    result = folder.run(n64({"-convertsprite", "wide.spr"}));
    EXPECT_EQ(result.out, "*\n");
    EXPECT_EQ(folder.get("NewSprite.lmp"), (Bytes{1, 0, 1, 0, 0, 0, 0xFF, 0xFF, 12, 0, 0, 0}));
}

TEST(N64SpriteTest, RunInProcessWritesBesideTheWad) {
    PictureFolder folder;
    folder.put("sprite.spr", fixture::n64Sprite(kSmall));
    std::ostringstream out;
    // Given absolute paths, the in-process run still writes NewSprite.lmp into the WAD's folder.
    EXPECT_EQ(toolkit::run({"Tarvel", "-n64wadformat", folder.dir / "n64.wad", "-convertsprite", folder.dir / "sprite.spr"}, out), 0);
    EXPECT_EQ(out.str(), "**\n* \n**\n");
    // 16 bytes: the 8-byte head and two 4-byte offsets.
    EXPECT_EQ(folder.get("NewSprite.lmp").size(), 16u);
}
