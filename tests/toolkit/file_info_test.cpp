/*
 * Runs the Tarvel program with -info on files written into a temporary directory and checks its
 * report line by line. Files are built with WadBuilder, either bare or placed inside a larger
 * image with buildAt, and Nintendo 64 images come from the cartridge fixtures. info expects exit
 * status 0 and returns the whole output, while kindOf cuts out only the value of the kind line, so
 * one table of cases can check how each file is classified. Unreadable input is checked
 * separately, since it exits with status 1 and prints a one-line error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/n64_cartridge.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {

const std::string kTarvel = fixture::programPath("Tarvel");

// A level's marker and lumps with records of the given sizes; PlayStation
// levels carry 8-byte vertexes and 28-byte sectors, the others 4 and 26.
void addLevel(WadBuilder& wad, const char* marker, std::size_t vertexSize, std::size_t sectorSize, bool leafs) {
    // Each level adds 12 lumps with LEAFS and 11 without: the marker, THINGS, LINEDEFS, SIDEDEFS,
    // VERTEXES, SEGS, SSECTORS, NODES, SECTORS, REJECT and BLOCKMAP. Only VERTEXES (six records)
    // and SECTORS (three records) depend on the record sizes.
    wad.marker(marker);
    for (const char* name : {"THINGS", "LINEDEFS", "SIDEDEFS"}) wad.lump(name, Bytes(20, 1));
    wad.lump("VERTEXES", Bytes(vertexSize * 6, 2));
    for (const char* name : {"SEGS", "SSECTORS", "NODES"}) wad.lump(name, Bytes(24, 3));
    wad.lump("SECTORS", Bytes(sectorSize * 3, 4));
    wad.lump("REJECT", Bytes(4, 0));
    wad.lump("BLOCKMAP", Bytes(8, 0));
    if (leafs) wad.lump("LEAFS", Bytes(12, 5));
}

std::string info(const fixture::TempDir& dir, const std::string& name) {
    // The program runs in dir, so name is relative to it; the name is streamed into a status
    // failure so the failing case can be told apart.
    const auto result = fixture::runProgram(kTarvel, {"-info", name}, dir.path());
    EXPECT_EQ(result.status, 0) << name;
    return result.out;
}

std::string kindOf(const fixture::TempDir& dir, const std::string& name) {
    const std::string out = info(dir, name);
    // With no kind line the whole output is returned, so the failing comparison shows what was
    // printed instead.
    const auto at = out.find("kind: ");
    if (at == std::string::npos) return out;
    // Skips the 6 characters of "kind: " and stops at the next newline, so "kind: gba-rom\n"
    // yields "gba-rom".
    return out.substr(at + 6, out.find('\n', at) - at - 6);
}

}  // namespace

TEST(FileInfoTest, AGbaRomImageShowsWhereItsWadIsAndHowToOpenIt) {
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Big);
    wad.lump("PLAYPAL", Bytes(768, 7)).compressedLump("COLORMAP", Bytes(512, 1));
    addLevel(wad, "MAP01", 4, 26, true);
    addLevel(wad, "MAP02", 4, 26, true);
    const Bytes bare = wad.build();
    // The same WAD is placed 606908 bytes into an 8 << 20 = 8388608 byte image, so the report must
    // give that offset and the length of the bare build. The 26 lumps are PLAYPAL, COLORMAP and 12
    // for each level, and COLORMAP is the one compressed lump.
    fixture::writeBytes(dir / "doom.gba", wad.buildAt(606908, 8 << 20));

    EXPECT_EQ(info(dir, "doom.gba"),
              "file: doom.gba\n"
              "kind: gba-rom\n"
              "wad offset: 606908\n"
              "wad length: " + std::to_string(bare.size()) + "\n"
              "lumps: 26\n"
              "compressed: 1\n"
              "maps: MAP01 MAP02\n"
              "use: Tarvel -gbawadformat doom.gba -dumplump NAME\n");
}

TEST(FileInfoTest, EveryKindIsToldApartByItsContents) {
    fixture::TempDir dir;
    // 768 * 14 = 10752 bytes divides by both 768 and 512 (21 x 512), while 512 * 20 = 10240
    // divides only by 512; f and g differ only in this, and their expected kinds differ.
    const Bytes palettes768(768 * 14, 1);
    const Bytes palettes512(512 * 20, 1);
    // Neighbouring cases differ in one thing: a is b placed at 262144 in a 4 << 20 byte image; b
    // and c differ in the lump after PLAYPAL; h uses the 8 and 28 byte records; j is a PWAD level
    // without LEAFS; n claims 1000 lumps while holding one.
    const struct {
        const char* name;
        Bytes file;
        const char* kind;
    } cases[] = {
        {"a.bin", WadBuilder(ByteOrder::Big).lump("PLAYPAL", palettes768).lump("TROOA1", {1}).lump(".", {2})
                      .buildAt(262144, 4 << 20), "jaguar-rom"},
        {"b.bin", WadBuilder(ByteOrder::Big).lump("PLAYPAL", palettes768).lump("TROOA1", {1}).lump(".", {2}).build(),
         "jaguar-wad"},
        {"c.bin", WadBuilder(ByteOrder::Big).lump("PLAYPAL", palettes768).lump("CRYPAL", {1}).build(), "jaguar-wad"},
        {"d.bin", WadBuilder(ByteOrder::Big).lump("SPRTABLE", {}).lump("TROOA1", {1}).lump("TROODATA", {2}).build(),
         "gba-wad"},
        {"e.bin", WadBuilder(ByteOrder::Little).lump("SPRTABLE", {}).lump("SPRDEF", {}).build(), "gba-wad"},
        {"f.bin", WadBuilder(ByteOrder::Little).lump("PLAYPAL", palettes768).compressedLump("STBAR", Bytes(64, 3))
                      .build(), "gba-wad"},
        {"g.bin", WadBuilder(ByteOrder::Little).lump("PLAYPAL", palettes512).compressedLump("STBAR", Bytes(64, 3))
                      .build(), "playstation-wad"},
        {"h.bin", [] {
             WadBuilder w(ByteOrder::Little);
             addLevel(w, "MAP03", 8, 28, true);
             return w.build();
         }(), "playstation-wad"},
        {"i.bin", WadBuilder(ByteOrder::Little).marker("S_START").compressedLump("TROOA1", Bytes(90, 1))
                      .marker("S_END").marker("T_START").marker("T_END").build(), "nintendo64-wad"},
        {"j.bin", [] {
             WadBuilder w(ByteOrder::Little);
             w.identification("PWAD");
             addLevel(w, "MAP01", 4, 26, false);
             return w.build();
         }(), "pc-wad"},
        {"k.bin", WadBuilder(ByteOrder::Little).lump("PLAYPAL", palettes768).marker("S_START").build(), "pc-wad"},
        {"l.bin", Bytes{}, "unknown"},
        {"m.bin", fixture::bytesOf("IWAD but nothing that fits"), "unknown"},
        {"n.bin", WadBuilder(ByteOrder::Little).lump("A", {1}).lumpCountField(1000).build(), "unknown"},
    };
    for (const auto& c : cases) fixture::writeBytes(dir / c.name, c.file);
    // kindOf also expects status 0, so even the unknown kinds, including the empty l.bin, must
    // exit successfully.
    for (const auto& c : cases) EXPECT_EQ(kindOf(dir, c.name), c.kind) << c.name;
}

TEST(FileInfoTest, PcAndUnknownFilesSayNoCommandOpensThem) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "noise.bin", Bytes(100, 0x5A));
    // An unknown file gets only the file and kind lines, with no lump counts and no use line.
    EXPECT_EQ(info(dir, "noise.bin"), "file: noise.bin\nkind: unknown\n");
    // An empty PWAD still reports zero lumps, an empty maps line and a use line saying no command
    // here opens it.
    fixture::writeBytes(dir / "pc.wad", WadBuilder(ByteOrder::Little).identification("PWAD").build());
    EXPECT_EQ(info(dir, "pc.wad"),
              "file: pc.wad\nkind: pc-wad\nlumps: 0\ncompressed: 0\nmaps:\nuse: none (a PC WAD: PC tools open it)\n");
}

TEST(FileInfoTest, AFileThatCannotBeReadIsOneLineAndStatusOne) {
    fixture::TempDir dir;
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"-info"}, "Error: You must enter a file name\n"},
        {{"-info", "missing.wad"}, "Error: Can't read file missing.wad\n"},
        {{"-info", "."}, "Error: Can't read file .\n"},
    };
    // A missing name, a missing file and a directory each give one Error line and status 1.
    for (const auto& c : cases) {
        const auto result = fixture::runProgram(kTarvel, c.args, dir.path());
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
    }
    // No failing run may leave a file behind in the directory.
    EXPECT_TRUE(dir.files().empty());
}

TEST(FileInfoTest, ANintendo64RomImageInEachDumpOrderShowsItsBuildAndIwad) {
    fixture::TempDir dir;
    fixture::Bytes image = fixture::n64Cartridge({"Doom64", 'P', 0, 0});
    const fixture::Bytes iwad = fixture::n64Iwad(0x5D6CDC);
    // The expected wad offset 409440 is 0x63F60, and the expected wad length 6122716 is 0x5D6CDC,
    // the size given to n64Iwad.
    fixture::placeAt(image, 0x63F60, iwad);
    const struct {
        const char* order;
        const char* words;
    } orders[] = {{"z64", "z64 (big-endian)"}, {"v64", "v64 (16-bit byte-swapped)"}, {"n64", "n64 (32-bit little-endian)"}};
    for (const auto& o : orders) {
        const std::string name = std::string("doom64.") + o.order;
        // Each order rewrites the same image, so apart from the byte order line the report is
        // expected to be the same. Only its start and end are compared, leaving any lines between
        // them unchecked.
        fixture::writeBytes(dir / name, fixture::inDumpOrder(image, o.order));
        const std::string out = info(dir, name);
        EXPECT_TRUE(out.starts_with("file: " + name + "\nkind: nintendo64-rom\nbuild: Europe\nbyte order: " + o.words +
                                    "\nwad offset: 409440\nwad length: 6122716\nlumps: 4\ncompressed: 1\nmaps:\n"))
            << out;
        EXPECT_TRUE(out.ends_with("use: Tarvel -doom64rom " + name + "\n")) << out;
    }
    // The mark alone: an image in which no IWAD is found.
    fixture::writeBytes(dir / "blank.z64", fixture::n64Cartridge({"Other", 'E', 0, 0}, 1 << 20));
    EXPECT_EQ(info(dir, "blank.z64"), "file: blank.z64\nkind: nintendo64-rom\nbuild: unknown\nbyte order: z64 (big-endian)\n"
                                      "wad offset: not found\nwad length: not found\nuse: Tarvel -doom64rom blank.z64\n");
}
