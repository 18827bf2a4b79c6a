/*
 * Tests the VELMORAN linker, mostly by running a copy of the program in a temporary folder on a
 * generated ROM image and IWAD. The expected output is rebuilt independently for comparison. The
 * ROM is patched with little-endian pointers at fixed slots, then the IWAD's lumps are appended in
 * a big-endian "SWAD" form whose base address is the image size times 17. Other cases check the
 * exact console message, the exit status, and that a refused or failed run leaves no new file and
 * never replaces an earlier output. Smaller tests call iwadBaseAddress, run and applyOverlays in
 * process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/byte_order.hpp"
#include "romlink/rom_linker.hpp"
#include "romlink/velmoran.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"

namespace fs = std::filesystem;
using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {

constexpr std::size_t kEightMiB = 8 << 20;
// Equal to iwadBaseAddress(kEightMiB): 0x800000 * 17 = 0x8800000.
constexpr std::uint32_t kEightMiBBase = 0x08800000;

// Holds unpadded bytes; iwadOf, positionsOf and leafsOf each round the size up to 4 themselves.
struct Lump {
    std::string name;
    Bytes data;
};

// A ROM image whose bytes all differ from their neighbours' pattern, so any
// stray write shows.
Bytes romImage(std::size_t size) {
    Bytes rom(size);
    // i * 7 alone repeats every 256 bytes; adding i >> 13 shifts the pattern every 8 KiB, so
    // stretches 8 KiB apart hold different bytes.
    for (std::size_t i = 0; i < size; ++i) rom[i] = static_cast<std::uint8_t>(i * 7 + (i >> 13));
    return rom;
}

// For example, {1, 0x100} gives 01 00 00 00 00 01 00 00.
Bytes le32s(std::initializer_list<std::uint32_t> values) {
    Bytes out;
    for (std::uint32_t v : values) {
        std::uint8_t b[4];
        common::store32(b, v, ByteOrder::Little);
        out.insert(out.end(), b, b + 4);
    }
    return out;
}

Bytes filled(std::size_t n, std::uint8_t v) { return Bytes(n, v); }

// The lumps of a map: its marker, the ten lumps of a level, and `twelfth`.
std::vector<Lump> mapLumps(const std::string& marker, const std::string& twelfth, std::uint8_t seed) {
    // The marker is empty. Lump i gets i + 1 bytes of seed + i, so each level lump differs in size
    // and content. The twelfth lump sits 11 entries after the marker, which is where leafsOf and
    // the test's LEAFS check look.
    std::vector<Lump> lumps{{marker, {}}};
    const char* names[] = {"THINGS", "LINEDEFS", "SIDEDEFS", "VERTEXES", "SEGS", "SSECTORS", "NODES", "SECTORS", "REJECT", "BLOCKMAP"};
    for (std::size_t i = 0; i < 10; ++i) lumps.push_back({names[i], filled(i + 1, static_cast<std::uint8_t>(seed + i))});
    lumps.push_back({twelfth, filled(6, seed)});
    return lumps;
}

// A GBA IWAD: each lump padded with 0xDD, its size field the padded length.
WadBuilder iwadOf(const std::vector<Lump>& lumps, ByteOrder order) {
    WadBuilder wad(order);
    wad.alignLumps(0xDD);
    for (const Lump& lump : lumps) {
        Bytes padded = lump.data;
        // A 7-byte lump becomes 8 bytes ending in 0xDD. The directory size is therefore the padded
        // length, which keeps positions in step with positionsOf.
        padded.resize((padded.size() + 3) / 4 * 4, 0xDD);
        wad.lump(lump.name, padded);
    }
    return wad;
}

// File positions as the GBA IWAD lays lumps out: from 12, each padded to 4.
std::map<std::string, std::uint32_t> positionsOf(const std::vector<Lump>& lumps) {
    // emplace keeps the first position of a name, so repeated level lump names across maps resolve
    // to the first map; callers only look up SPRTABLE and SPRDEF.
    std::map<std::string, std::uint32_t> first;
    // 12 is the header size (identification, lump count, directory offset).
    std::uint32_t pos = 12;
    for (const Lump& lump : lumps) {
        first.emplace(lump.name, pos);
        pos += static_cast<std::uint32_t>((lump.data.size() + 3) / 4 * 4);
    }
    return first;
}

// Position of the LEAFS lump that belongs to a map marker.
std::uint32_t leafsOf(const std::vector<Lump>& lumps, const std::string& marker) {
    std::uint32_t pos = 12;
    for (std::size_t i = 0; i < lumps.size(); ++i) {
        // The i >= 11 guard keeps i - 11 in range. The lump found is whatever lies 11 entries
        // after the first matching marker; its name is not checked here.
        if (i >= 11 && lumps[i - 11].name == marker) return pos;
        pos += static_cast<std::uint32_t>((lumps[i].data.size() + 3) / 4 * 4);
    }
    // Records a failure but returns 0 so the calling test can go on.
    ADD_FAILURE() << "no LEAFS after " << marker;
    return 0;
}

// A folder holding its own copy of the linker in tools/, so the output lands
// there; runs take place in the folder itself.
struct LinkFolder {
    fixture::TempDir dir;
    fs::path tools = dir.path() / "tools";
    LinkFolder() {
        fs::create_directory(tools);
        // The program writes GBADOOM.GBA into its own folder. Running a copy keeps each test's
        // output inside its temporary folder.
        fs::copy_file(fixture::programPath("VELMORAN"), tools / fixture::programFileName("VELMORAN"));
    }
    fixture::RunResult link(const std::vector<std::string>& args) const {
        return fixture::runProgram((tools / fixture::programFileName("VELMORAN")).string(), args, dir.path());
    }
    fs::path output() const { return tools / "GBADOOM.GBA"; }
};

// Takes the ROM by value and patches that copy, writing each slot as a little-endian word before
// the cartridge bytes are appended.
Bytes expectedOutput(Bytes rom, const std::map<std::size_t, std::uint32_t>& slots, const Bytes& cartridge) {
    for (const auto& [offset, value] : slots) common::store32(rom.data() + offset, value, ByteOrder::Little);
    rom.insert(rom.end(), cartridge.begin(), cartridge.end());
    return rom;
}

}  // namespace

TEST(IwadBaseAddressTest, IsTheImageSizeTimesSeventeenIn32Bits) {
    EXPECT_EQ(romlink::iwadBaseAddress(0x800000), 0x08800000u);
    EXPECT_EQ(romlink::iwadBaseAddress(0x6C7730), 0x0733EA30u);
    EXPECT_EQ(romlink::iwadBaseAddress(0x1000000), 0x11000000u);  // not 0x08000000 + size
    // 0x10000000 * 17 = 0x110000000; the bit above 32 is dropped.
    EXPECT_EQ(romlink::iwadBaseAddress(0x10000000), 0x10000000u);  // the product wraps
}

// Each case links one IWAD into an 8 MiB image and compares the whole output
// with the image patched by hand followed by the IWAD built big-endian.
TEST(VelmoranTest, LinksTheIwadAndPatchesThePointerSlots) {
    const Bytes rom = romImage(kEightMiB);
    const std::uint32_t b = kEightMiBBase;

    struct Case {
        const char* what;
        std::vector<Lump> lumps;
        std::string message;
    };
    std::vector<Case> cases;

    {  // sprite table first, maps with and without LEAFS, a MAP25 that is ignored
        // Words 1, 3 and 5 (0, 132, 176) are offsets into SPRDEF that the linker turns into
        // addresses; 176 is the full SPRDEF size.
        std::vector<Lump> lumps{{"SPRTABLE", le32s({3, 0, 1, 132, 0, 176})},
                                {"SPRDEF", filled(4 * 44, 0x11)},
                                {"PLAYPAL", filled(5, 0x22)}};
        // MAP03's twelfth lump is named LEAF, so it gets no slot. MAP25 lies beyond the 24 map
        // slots checked below.
        for (auto m : {mapLumps("MAP01", "LEAFS", 0x30), mapLumps("MAP02", "LEAFS", 0x40), mapLumps("MAP03", "LEAF", 0x50),
                       mapLumps("MAP25", "LEAFS", 0x60)})
            lumps.insert(lumps.end(), m.begin(), m.end());
        lumps.push_back({"ENDOFWAD", {}});
        cases.push_back({"sprite table first", lumps, ""});
    }
    {  // the sprite table behind another lump: the warning, and the LEAFS pointers count from it
        // PLAYPAL pads 7 to 8 bytes at 12, SPRDEF sits at 20 and SPRTABLE at 64, so the LEAFS
        // pointers here start from b + 64.
        std::vector<Lump> lumps{{"PLAYPAL", filled(7, 0x22)}, {"SPRDEF", filled(44, 0x11)}, {"SPRTABLE", le32s({1, 0, 0, 44})}};
        auto m = mapLumps("MAP07", "LEAFS", 0x30);
        lumps.insert(lumps.end(), m.begin(), m.end());
        cases.push_back({"sprite table not first", lumps, "Warning: Lump SPRTABLE needs to be the first index in the wad\n"});
    }
    {  // no sprite table: its slots stay, the LEAFS pointer is B + P - 12
        auto lumps = mapLumps("MAP24", "LEAFS", 0x70);
        // COLORMAP's 4 padded bytes put the MAP24 marker at 16. The level lumps pad to 72 bytes,
        // so LEAFS lands at 88 and its slot holds b + 76.
        lumps.insert(lumps.begin(), {"COLORMAP", filled(3, 0x01)});
        cases.push_back({"no sprite table", lumps, ""});
    }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LinkFolder folder;
        fixture::writeBytes(folder.dir / "doom.gba", rom);
        fixture::writeBytes(folder.dir / "GBADOOM.WAD", iwadOf(c.lumps, ByteOrder::Little).build());

        const auto pos = positionsOf(c.lumps);
        // The slot at 0x4E38 gets the base address in every case.
        std::map<std::size_t, std::uint32_t> slots{{0x4E38, b}};
        std::vector<Lump> cartridgeLumps = c.lumps;
        std::uint32_t runningBase = b;
        if (pos.count("SPRTABLE")) {
            // With a sprite table, the running base is SPRTABLE's address, and the three sprite
            // slots receive it.
            runningBase = b + pos.at("SPRTABLE");
            for (std::size_t slot : {0x1F30, 0x14658, 0x14834}) slots[slot] = runningBase;
            for (Lump& lump : cartridgeLumps) {
                if (lump.name != "SPRTABLE") continue;
                // Starting at byte 4 and stepping by 8 rewrites every second word by adding b plus
                // SPRDEF's position. In the first case SPRDEF is at 36 (after 24 bytes of SPRTABLE
                // at 12), so 132 becomes b + 168.
                for (std::size_t r = 4; r + 4 <= lump.data.size(); r += 8) {
                    const std::uint32_t offset = common::load32(lump.data.data() + r, ByteOrder::Little);
                    common::store32(lump.data.data() + r, offset + b + pos.at("SPRDEF"), ByteOrder::Little);
                }
            }
        }
        // Map m's slot is 0x6C76CC + 4 * m: MAP01 at 0x6C76D0 through MAP24 at 0x6C772C.
        for (int m = 1; m <= 24; ++m) {
            char marker[8];
            std::snprintf(marker, sizeof marker, "MAP%02d", m);
            bool hasLeafs = false;
            // Each matching marker overwrites hasLeafs, so the last one counts.
            for (std::size_t i = 0; i + 11 < c.lumps.size(); ++i)
                if (c.lumps[i].name == marker) hasLeafs = c.lumps[i + 11].name == "LEAFS";
            if (hasLeafs) slots[0x6C76CC + 4 * static_cast<std::size_t>(m)] = runningBase + leafsOf(c.lumps, marker) - 12;
        }

        // The cartridge has the same lumps and layout, with a big-endian header and directory and
        // the identification SWAD. Lump data goes in as given, so the rewritten SPRTABLE words
        // stay little-endian.
        const Bytes cartridge = iwadOf(cartridgeLumps, ByteOrder::Big).identification("SWAD").build();
        const auto result = folder.link({"doom.gba", "GBADOOM.WAD"});
        EXPECT_EQ(result.out, c.message);
        // Status 1 is expected after a successful link as well as after the refusals further down.
        EXPECT_EQ(result.status, 1);
        ASSERT_TRUE(fs::exists(folder.output()));
        const Bytes linked = fixture::readBytes(folder.output());
        EXPECT_EQ(linked.size(), kEightMiB + cartridge.size());
        // The whole image is compared, so a write to any byte outside the listed slots fails the
        // case.
        EXPECT_TRUE(linked == expectedOutput(rom, slots, cartridge)) << "output differs";
        EXPECT_EQ(fixture::readBytes(folder.dir / "doom.gba"), rom);  // inputs are never changed
    }
}

TEST(VelmoranTest, TheFieldsOfTheCartridgeFormReadBigEndian) {
    LinkFolder folder;
    fixture::writeBytes(folder.dir / "doom.gba", romImage(kEightMiB));
    fixture::writeBytes(folder.dir / "GBADOOM.WAD", iwadOf({{"PLAYPAL", filled(9, 1)}, {"ENDOFWAD", {}}}, ByteOrder::Little).build());
    folder.link({"doom.gba", "GBADOOM.WAD"});
    const Bytes linked = fixture::readBytes(folder.output());
    const std::uint8_t* iwad = linked.data() + kEightMiB;
    EXPECT_EQ(std::string(iwad, iwad + 4), "SWAD");
    EXPECT_EQ(common::load32(iwad + 4, ByteOrder::Big), 2u);
    // The directory follows the 12-byte header and PLAYPAL's 9 bytes padded to 12: 12 + 12 = 24.
    EXPECT_EQ(common::load32(iwad + 8, ByteOrder::Big), 24u);
    EXPECT_EQ(common::load32(iwad + 24, ByteOrder::Big), 12u);  // PLAYPAL: position, padded size, name
    EXPECT_EQ(common::load32(iwad + 28, ByteOrder::Big), 12u);
    EXPECT_EQ(std::string(iwad + 32, iwad + 40), std::string("PLAYPAL\0", 8));
    EXPECT_EQ(common::load32(iwad + 40, ByteOrder::Big), 24u);  // ENDOFWAD: position (the next lump's), size 0
    EXPECT_EQ(common::load32(iwad + 44, ByteOrder::Big), 0u);
    EXPECT_EQ(std::string(iwad + 48, iwad + 56), "ENDOFWAD");
    EXPECT_EQ(common::load32(linked.data() + 0x4E38, ByteOrder::Little), kEightMiBBase);
}

// 0x6C7730 bytes end right after MAP24's slot at 0x6C772C. The base becomes 0x6C7730 * 17 =
// 0x0733EA30, and the cartridge starts at the image's end.
TEST(VelmoranTest, TheSmallestImageHoldsTheLastSlotAndAnotherBase) {
    LinkFolder folder;
    const Bytes rom = romImage(0x6C7730);
    fixture::writeBytes(folder.dir / "doom.gba", rom);
    const auto lumps = mapLumps("MAP24", "LEAFS", 9);
    fixture::writeBytes(folder.dir / "GBADOOM.WAD", iwadOf(lumps, ByteOrder::Little).build());
    EXPECT_EQ(folder.link({"doom.gba", "GBADOOM.WAD"}).status, 1);
    const Bytes linked = fixture::readBytes(folder.output());
    const std::uint32_t b = 0x0733EA30;
    EXPECT_EQ(common::load32(linked.data() + 0x4E38, ByteOrder::Little), b);
    EXPECT_EQ(common::load32(linked.data() + 0x6C772C, ByteOrder::Little), b + leafsOf(lumps, "MAP24") - 12);
    EXPECT_EQ(std::string(linked.begin() + 0x6C7730, linked.begin() + 0x6C7734), "SWAD");
}

TEST(VelmoranTest, NoOutputReplacesAnInputOrPassesTheCartridgeSpace) {
    LinkFolder folder;
    // The expected messages carry this doubled separator: the tools path with a trailing
    // separator, then "/GBADOOM.GBA".
    const std::string out = (folder.tools / "").string() + "/GBADOOM.GBA";
    const Bytes previous = romImage(kEightMiB);
    // An earlier output is put in place so each refused run can be shown to leave it untouched.
    fixture::writeBytes(folder.output(), previous);
    fixture::writeBytes(folder.dir / "doom.gba", romImage(kEightMiB));
    fixture::writeBytes(folder.dir / "GBADOOM.WAD", iwadOf({{"PLAYPAL", filled(4, 1)}}, ByteOrder::Little).build());
    // One lump (sparse) up to 24 MiB - 15, then its 16-byte entry: 8 MiB +
    // 24 MiB + 1 byte linked.
    const std::uint32_t directoryAt = (24u << 20) - 15;
    Bytes header = fixture::bytesOf("IWAD");
    // Each value is written as four little-endian bytes: lump count 1, then the directory offset.
    for (std::uint32_t v : {1u, directoryAt}) header.insert(header.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
    fixture::writeBytes(folder.dir / "big.wad", header);
    // Growing the file (sparse on most file systems) puts its end exactly at directoryAt, so the
    // appended entry becomes the directory.
    fs::resize_file(folder.dir / "big.wad", directoryAt);
    {
        std::ofstream append(folder.dir / "big.wad", std::ios::binary | std::ios::app);
        // The single lump starts at 12 and runs up to the directory.
        const Bytes entry = le32s({12, directoryAt - 12});
        append.write(reinterpret_cast<const char*>(entry.data()), 8);
        append.write("PLAYPAL\0", 8);
    }
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"tools/GBADOOM.GBA", "GBADOOM.WAD"}, "Error: Output file " + out + " is one of the run's inputs\n"},
        {{"doom.gba", "tools/../tools/GBADOOM.GBA"}, "Error: Output file " + out + " is one of the run's inputs\n"},
        {{"doom.gba", "big.wad"},
         "Error: Iwad big.wad would make a linked image of 33554433 bytes, more than the 33554432 a GBA can address\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const auto result = folder.link(c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(fixture::readBytes(folder.output()), previous);
        // Only the program and the untouched earlier output remain, so no partial or temporary
        // file is left behind.
        EXPECT_EQ(fixture::TempDir::filesIn(folder.tools), (std::vector<std::string>{"GBADOOM.GBA", "VELMORAN"}));
    }

    // A write that fails (the file size limit) leaves it too; a run that
    // succeeds replaces it.
    auto result = fixture::runProgram("/bin/sh", {"-c", "trap '' XFSZ; ulimit -f 1024; exec tools/VELMORAN doom.gba GBADOOM.WAD"},
                                      folder.dir.path());
    EXPECT_EQ(result.out, "Error: Can't create file tools//GBADOOM.GBA\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(fixture::readBytes(folder.output()), previous);
    EXPECT_EQ(fixture::TempDir::filesIn(folder.tools), (std::vector<std::string>{"GBADOOM.GBA", "VELMORAN"}));
    result = folder.link({"doom.gba", "GBADOOM.WAD"});
    EXPECT_EQ(result.status, 1);
    // 8 MiB of ROM, the 12-byte header, PLAYPAL's 4 bytes and one 16-byte directory entry.
    EXPECT_EQ(fixture::readBytes(folder.output()).size(), kEightMiB + 12 + 4 + 16);
}

TEST(VelmoranTest, RefusesWhatItCannotLinkAndLeavesNoOutput) {
    LinkFolder folder;
    const std::string dir = folder.dir.path().string();
    fixture::writeBytes(folder.dir / "doom.gba", romImage(kEightMiB));
    // One byte short of the 0x6C7730 needed to hold MAP24's slot.
    fixture::writeBytes(folder.dir / "short.gba", romImage(0x6C772F));
    fixture::writeBytes(folder.dir / "GBADOOM.WAD", iwadOf({{"PLAYPAL", filled(4, 1)}}, ByteOrder::Little).build());
    fixture::writeBytes(folder.dir / "nodefs.wad", iwadOf({{"SPRTABLE", le32s({0, 0})}}, ByteOrder::Little).build());
    // The directory offset of 8 points inside the 12-byte header.
    fixture::writeBytes(folder.dir / "lowdir.wad", WadBuilder(ByteOrder::Little).directoryOffsetField(8).build());
    // The count field claims 2 entries where the directory holds one.
    fixture::writeBytes(folder.dir / "pastend.wad", WadBuilder(ByteOrder::Little).marker("S_START").lumpCountField(2).build());
    fixture::writeBytes(folder.dir / "negcount.wad", WadBuilder(ByteOrder::Little).lumpCountField(-1).build());
    fixture::writeBytes(folder.dir / "tiny.wad", fixture::bytesOf("IWAD"));
    fixture::writeBytes(folder.dir / "tableout.wad",
                        WadBuilder(ByteOrder::Little).lump("SPRDEF", filled(44, 0)).entry("SPRTABLE", 12, 48).build());
    fixture::writeBytes(folder.dir / "tableinheader.wad",
                        WadBuilder(ByteOrder::Little).lump("SPRDEF", filled(44, 0)).entry("SPRTABLE", 4, 8).build());
    fixture::writeBytes(folder.dir / "tablenegative.wad",
                        WadBuilder(ByteOrder::Little).lump("SPRDEF", filled(44, 0)).entry("SPRTABLE", 16, -8).build());
    // A directory with an IWAD's name cannot be opened as a file.
    fs::create_directory(folder.dir.path() / "folder.wad");

    const std::string damaged = "has a damaged header or directory\n";
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{}, "VELMORAN use: <rom file> <iwad file>\nError: No doom gba rom found\n"},
        {{"doom.gba"}, "Error: No gba doom iwad found\n"},
        {{"missing.gba", "GBADOOM.WAD"}, "Error: Can't open file missing.gba\n"},
        {{"doom.gba", "missing.wad"}, "Error: Can't open file missing.wad\n"},
        {{"doom.gba", "folder.wad"}, "Error: Can't open file folder.wad\n"},
        {{"short.gba", "GBADOOM.WAD"}, "Error: Rom file short.gba is too short to hold the iwad pointers\n"},
        {{"doom.gba", "nodefs.wad"}, "Error: Lump SPRTABLE found but no lump SPRDEF\n"},
        {{"doom.gba", "lowdir.wad"}, "Error: Iwad lowdir.wad " + damaged},
        {{"doom.gba", "pastend.wad"}, "Error: Iwad pastend.wad " + damaged},
        {{"doom.gba", "negcount.wad"}, "Error: Iwad negcount.wad " + damaged},
        {{"doom.gba", "tiny.wad"}, "Error: Iwad tiny.wad " + damaged},
        {{"doom.gba", "tableout.wad"}, "Error: Lump SPRTABLE lies outside the lump data\n"},
        {{"doom.gba", "tableinheader.wad"}, "Error: Lump SPRTABLE lies outside the lump data\n"},
        {{"doom.gba", "tablenegative.wad"}, "Error: Lump SPRTABLE lies outside the lump data\n"},
    };
    for (const auto& c : cases) {
        std::string words;
        for (const auto& a : c.args) words += a + " ";
        SCOPED_TRACE(words);
        const auto result = folder.link(c.args);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
        // A refused run must leave the tools folder holding only the program.
        EXPECT_EQ(fixture::TempDir::filesIn(folder.tools), std::vector<std::string>{"VELMORAN"});
    }

    // An output that cannot be created: a folder stands in its place.
    fs::create_directory(folder.output());
    const auto result = folder.link({"doom.gba", "GBADOOM.WAD"});
    EXPECT_EQ(result.out, "Error: Can't create file " + (folder.tools / "").string() + "/GBADOOM.GBA\n");
    EXPECT_EQ(result.status, 1);
}

TEST(VelmoranTest, RunInProcessMatchesTheProgram) {
    std::ostringstream out;
    // The list is argv-like, with the program name first.
    EXPECT_EQ(romlink::run({"VELMORAN", "rom.gba"}, out), 1);
    EXPECT_EQ(out.str(), "Error: No gba doom iwad found\n");
}

TEST(ApplyOverlaysTest, PiecesOfAnySizeGiveTheSameBytes) {
    // The overlay at 40 lies wholly past the 16-byte buffer and changes nothing.
    const std::vector<romlink::Overlay> overlays{{0, {1, 2}}, {5, {3, 4, 5, 6}}, {12, {7}}, {40, {9}}};
    Bytes whole(16, 0xEE);
    romlink::applyOverlays(whole, 0, overlays);
    EXPECT_EQ(whole, (Bytes{1, 2, 0xEE, 0xEE, 0xEE, 3, 4, 5, 6, 0xEE, 0xEE, 0xEE, 7, 0xEE, 0xEE, 0xEE}));
    // Piece sizes 1 to 7 split the overlay covering 5..8 across piece boundaries in different
    // ways. Each call is given its piece's absolute start.
    for (std::size_t pieceSize = 1; pieceSize <= 7; ++pieceSize) {
        SCOPED_TRACE(pieceSize);
        Bytes pieced(16, 0xEE);
        for (std::size_t at = 0; at < pieced.size(); at += pieceSize) {
            const std::size_t n = std::min(pieceSize, pieced.size() - at);
            romlink::applyOverlays(std::span(pieced).subspan(at, n), at, overlays);
        }
        EXPECT_EQ(pieced, whole);
    }
}

TEST(VelmoranTest, AnIwadTooLargeToHoldIsLinkedFromItsHeaderAndDirectory) {
    // Only the header and the directory are held; the lump data passes
    // through, and the bytes after the directory are not carried over.
    LinkFolder folder;
    fixture::writeBytes(folder.dir / "doom.gba", romImage(kEightMiB));
    const Bytes iwad = iwadOf({{"PLAYPAL", filled(4, 1)}, {"THINGS", filled(6, 2)}}, ByteOrder::Little).build();
    fixture::writeBytes(folder.dir / "small.wad", iwad);
    ASSERT_EQ(folder.link({"doom.gba", "small.wad"}).out, "");
    const Bytes linked = fixture::readBytes(folder.output());

    fixture::writeBytes(folder.dir / "huge.wad", iwad);
    std::error_code ec;
    // The file grows with zeros after its directory. An output equal to the small IWAD's shows
    // that those bytes are neither needed nor appended.
    fs::resize_file(folder.dir / "huge.wad", std::uint64_t{1} << 40, ec);  // sparse: 1 TiB
    // Some file systems cannot hold a file this large; the test is skipped there.
    if (ec) GTEST_SKIP() << "no sparse files of 1 TiB here";
    const auto result = folder.link({"doom.gba", "huge.wad"});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(fixture::readBytes(folder.output()), linked);
}
