/*
 * Runs Tarvel's -dumplump and -testlump commands across every edition. kModes gives each edition's
 * leading words, byte order and header offset, and words() puts those words before a command. The
 * tests check several results. Plain and compressed lumps are written as NAME.lmp with expanded
 * contents, and sizes are read in the edition's order. Bad names, missing lumps and damaged
 * streams exit 1 with no file, and Nintendo 64 lumps expand with their family's codec in both the
 * cartridge and plain layouts. A closing pair of tests has -testlump expand a loose stream to a
 * requested size into swaplump.lmp.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/lzss_compressor.hpp"
#include "support/program_runner.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/n64_codec.hpp"
#include "toolkit/tarvel.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;

namespace {
const std::string kTarvel = fixture::programPath("Tarvel");

// Bytes start, start+7, start+14 and so on, modulo 256; since 7 and 256 share no factor the
// pattern repeats only every 256 bytes, so a misplaced offset changes the contents.
Bytes counting(std::size_t n, std::uint8_t start = 0) {
    Bytes b(n);
    for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<std::uint8_t>(start + i * 7);
    return b;
}

struct ModeCase {
    const char* what;
    // The image path belongs in these words because its place depends on whether a mode flag
    // precedes it.
    std::vector<std::string> modeWords;  // the words before the command
    ByteOrder order;
    // Offset of the WAD header inside the image; positions in its directory count from here.
    std::size_t base;
};

// Jaguar mode needs no flag; the GBA image puts its header at a nonzero offset; PlayStation and
// Nintendo 64 are little-endian at 0.
const ModeCase kModes[] = {
    {"Jaguar cartridge", {"./in.rom"}, ByteOrder::Big, 262144},
    {"bare Jaguar WAD", {"./in.rom"}, ByteOrder::Big, 0},
    {"GBA ROM image", {"-gbawadformat", "./in.rom"}, ByteOrder::Big, 606908},
    {"PlayStation", {"-psxwadformat", "./in.rom"}, ByteOrder::Little, 0},
    {"Nintendo 64", {"-n64wadformat", "./in.rom"}, ByteOrder::Little, 0},
};

// Copies the mode words and appends the command, so the mode always comes first on the command
// line.
std::vector<std::string> words(const ModeCase& mode, std::vector<std::string> command) {
    std::vector<std::string> all = mode.modeWords;
    all.insert(all.end(), command.begin(), command.end());
    return all;
}
}  // namespace

TEST(DumpLumpTest, WritesPlainAndExpandedLumpsInEveryMode) {
    const Bytes palette = counting(768);
    const Bytes floor = counting(4096, 3);
    for (const auto& mode : kModes) {
        SCOPED_TRACE(mode.what);
        fixture::TempDir dir;
        WadBuilder wad(mode.order);
        wad.lump("PLAYPAL", palette).compressedLump("FLOOR4", floor);
        // Both a plain and a flagged entry: the plain one is taken.
        wad.compressedLump("TWICE", Bytes(10, 1)).lump("TWICE", Bytes(5, 2));
        fixture::writeBytes(dir / "in.rom", wad.buildAt(mode.base, mode.base + 20000, 0x77));

        const struct {
            const char* typed;
            const char* file;
            Bytes contents;
        } lumps[] = {
            {"playpal", "PLAYPAL.lmp", palette},
            {"FLOOR4", "FLOOR4.lmp", floor},
            {"floor4", "FLOOR4.lmp", floor},  // the flag goes on the upper-cased letter
            {"twice", "TWICE.lmp", Bytes(5, 2)},
        };
        for (const auto& lump : lumps) {
            SCOPED_TRACE(lump.typed);
            // Every run shares one directory; each expected file is read right after its own run.
            const auto result = fixture::runProgram(kTarvel, words(mode, {"-dumplump", lump.typed}), dir.path());
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(fixture::readBytes(dir / lump.file), lump.contents);
        }
    }
}

TEST(DumpLumpTest, ReadsTheSizeInTheEditionsOrder) {
    // Stored size bytes 00 00 03 00 in Jaguar mode: 768 bytes.
    fixture::TempDir dir;
    const Bytes file = WadBuilder(ByteOrder::Big).lump("PLAYPAL", counting(768)).lump("NEXT", Bytes(100, 9)).build();
    // Two 16-byte entries end the file, so the first entry starts 32 bytes from the end and its
    // size field spans bytes 28 to 24 before the end.
    EXPECT_EQ((Bytes(file.end() - 28, file.end() - 24)), (Bytes{0x00, 0x00, 0x03, 0x00}));
    fixture::writeBytes(dir / "in.rom", file);
    EXPECT_EQ(fixture::runProgram(kTarvel, {"./in.rom", "-dumplump", "PLAYPAL"}, dir.path()).status, 0);
    EXPECT_EQ(fixture::readBytes(dir / "PLAYPAL.lmp"), counting(768));
}

TEST(DumpLumpTest, ErrorsLeaveNoFile) {
    fixture::TempDir dir;
    WadBuilder wad(ByteOrder::Little);
    // Names with a slash, "..", and a tab cannot become file names; PASTEND's 5000 bytes overrun
    // the file; BROKEN's stream fails while expanding.
    wad.lump("PLAYPAL", Bytes(4, 1))
        .lump("A/B", Bytes(4, 2))
        .lump("..", Bytes(4, 3))
        .lump("TAB\tX", Bytes(4, 4))
        .entry("PASTEND", 12, 5000)
        .compressedStream("BROKEN", {0x01, 0xFF, 0xF3}, 16);  // reaches before the start
    fixture::writeBytes(dir / "in.wad", wad.build());
    const struct {
        std::vector<std::string> command;
        std::string out;
    } cases[] = {
        {{"-dumplump"}, "Error: You must enter a lump name\n"},
        {{"-dumplump", "COLORMAP"}, "Error: Lump Not Found\n"},
        {{"-dumplump", "a/b"}, "Error: Lump name A/B can't be used as a file name\n"},
        {{"-dumplump", ".."}, "Error: Lump name .. can't be used as a file name\n"},
        {{"-dumplump", "tab\tx"}, "Error: Lump name TAB\\x09X can't be used as a file name\n"},
        {{"-dumplump", "PASTEND"}, "Error: Lump PASTEND is damaged\n"},
        {{"-dumplump", "BROKEN"}, "Error: Lump BROKEN is damaged\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"-psxwadformat", "./in.wad"};
        args.insert(args.end(), c.command.begin(), c.command.end());
        SCOPED_TRACE(args.back());
        const auto result = fixture::runProgram(kTarvel, args, dir.path());
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
    }
    // None of the seven failing runs may leave a partial or empty .lmp behind.
    EXPECT_EQ(dir.files(), std::vector<std::string>{"in.wad"});

    std::ostringstream out;
    // In-process call with an absolute input path: PLAYPAL.lmp lands beside the input, not in the
    // test process's working directory.
    EXPECT_EQ(toolkit::run({"Tarvel", "-psxwadformat", dir / "in.wad", "-dumplump", "playpal"}, out), 0);
    EXPECT_EQ(fixture::readBytes(dir / "PLAYPAL.lmp"), Bytes(4, 1));
}

// A DOOM64.WAD as taken from the cartridge: a sprite and the graphics after
// T_END in the LZSS codec, textures, flats, levels and demos in the second.
TEST(DumpLumpTest, NintendoLumpsExpandWithTheirFamilysCodec) {
    const Bytes sprite = counting(1500);
    const Bytes texture = counting(2056, 1);
    Bytes flat(4096 + 40, 0x11);
    // Runs of 0x11 broken every ninth byte by i/64 give the second codec both repeats and changing
    // values.
    for (std::size_t i = 0; i < flat.size(); i += 9) flat[i] = static_cast<std::uint8_t>(i / 64);
    // The level data is itself a small WAD, so its bytes mix text names and numbers.
    const Bytes level = WadBuilder(ByteOrder::Little)
                            .lump("THINGS", counting(14 * 30))
                            .lump("LINEDEFS", Bytes(16 * 50, 3))
                            .lump("VERTEXES", counting(8 * 40, 5))
                            .lump("LIGHTS", Bytes(6 * 4, 0xFF))
                            .build();
    const Bytes demo = counting(3000, 9);
    const Bytes font = counting(700, 2);
    // Second-codec streams are stored with compressedStream and the expanded size; sprite and
    // SFONT use the LZSS form of compressedLump.
    const auto second = [](const Bytes& data) { return toolkit::compressN64(data); };
    const auto size = [](const Bytes& data) { return static_cast<std::int32_t>(data.size()); };

    WadBuilder n64(ByteOrder::Little);
    n64.marker("S_START")
        .compressedLump("TROOA1", sprite)
        .marker("S_END")
        .marker("T_START")
        .compressedStream("BRICK01", second(texture), size(texture))
        .compressedStream("FLOOR1", second(flat), size(flat))
        .marker("T_END")
        .compressedLump("SFONT", font)
        .compressedStream("MAP01", second(level), size(level))
        .compressedStream("DEMO1LMP", second(demo), size(demo))
        .compressedStream("MAP02", second(level), size(level) + 1);  // the stream ends one byte early

    // The PC re-release's layout: the same names stored plain.
    WadBuilder pc(ByteOrder::Little);
    pc.marker("S_START").lump("TROOA1", sprite).marker("S_END").marker("T_START").lump("BRICK01", texture);
    pc.lump("FLOOR1", flat).marker("T_END").lump("SFONT", font).lump("MAP01", level).lump("DEMO1LMP", demo);

    const struct {
        const char* what;
        Bytes wad;
    } wads[] = {{"cartridge layout", n64.build()}, {"PC layout", pc.build()}};
    const struct {
        const char* name;
        Bytes contents;
    } lumps[] = {{"TROOA1", sprite}, {"BRICK01", texture}, {"FLOOR1", flat}, {"SFONT", font},
                 {"MAP01", level},   {"DEMO1LMP", demo}};
    // Each lump is dumped in a fresh directory, so a leftover file from an earlier run cannot
    // satisfy the check.
    for (const auto& wad : wads) {
        SCOPED_TRACE(wad.what);
        for (const auto& lump : lumps) {
            SCOPED_TRACE(lump.name);
            fixture::TempDir dir;
            fixture::writeBytes(dir / "DOOM64.WAD", wad.wad);
            const auto result =
                fixture::runProgram(kTarvel, {"-n64wadformat", "./DOOM64.WAD", "-dumplump", lump.name}, dir.path());
            EXPECT_EQ(result.out, "");
            EXPECT_EQ(result.status, 0);
            EXPECT_EQ(fixture::readBytes(dir / (std::string(lump.name) + ".lmp")), lump.contents);
        }
    }

    fixture::TempDir dir;
    fixture::writeBytes(dir / "DOOM64.WAD", wads[0].wad);
    const auto early = fixture::runProgram(kTarvel, {"-n64wadformat", "./DOOM64.WAD", "-dumplump", "MAP02"}, dir.path());
    EXPECT_EQ(early.status, 0);
    Bytes padded = level;
    padded.push_back(0);
    // MAP02's stream yields one byte less than its claimed size, and the output is filled up to
    // that size with a zero.
    EXPECT_EQ(fixture::readBytes(dir / "MAP02.lmp"), padded);
}

TEST(DumpLumpTest, DamagedSecondCodecLumpsLeaveNoFile) {
    fixture::TempDir dir;
    const Bytes level = counting(5000);
    Bytes cut = toolkit::compressN64(level);
    cut.resize(cut.size() / 2);
    // The cut stream reads on into the directory's bytes and finds no end there.
    WadBuilder wad(ByteOrder::Little);
    wad.marker("T_START")
        .compressedStream("WALL", {0xBB, 0x00}, 64)  // a copy before any output
        .marker("T_END")
        .compressedStream("MAP01", toolkit::compressN64(level), 4000)  // longer than its size
        .compressedStream("DEMO2", cut, 5000);
    fixture::writeBytes(dir / "DOOM64.WAD", wad.build());
    for (const char* name : {"WALL", "MAP01", "DEMO2"}) {
        SCOPED_TRACE(name);
        const auto result = fixture::runProgram(kTarvel, {"-n64wadformat", "./DOOM64.WAD", "-dumplump", name}, dir.path());
        EXPECT_EQ(result.out, std::string("Error: Lump ") + name + " is damaged\n");
        EXPECT_EQ(result.status, 1);
    }
    // None of the three failed expansions leaves a file.
    EXPECT_EQ(dir.files(), std::vector<std::string>{"DOOM64.WAD"});
}

TEST(TestLumpTest, ExpandsALooseStreamToTheGivenSize) {
    fixture::TempDir dir;
    // The mode words still name a WAD, so an empty little-endian one is written even though
    // -testlump reads a loose file.
    fixture::writeBytes(dir / "DOOM64.WAD", WadBuilder(ByteOrder::Little).build());
    const Bytes data = counting(3000);
    fixture::writeBytes(dir / "sprite.lmp", fixture::compress(data));
    // An incompressible lump's stream is longer than its expansion: all of it is read.
    fixture::writeBytes(dir / "literal.lmp", fixture::compressLiteralsOnly(data));
    // A hand-written seven-byte stream that the cases below expect to expand to ABABABA.
    fixture::writeBytes(dir / "abab.lmp", {0x0C, 0x41, 0x42, 0x00, 0x14, 0x00, 0x00});

    const struct {
        const char* file;
        const char* size;
        Bytes expected;
    } cases[] = {
        {"sprite.lmp", "3000", data},
        {"literal.lmp", "3000", data},
        {"abab.lmp", "7", fixture::bytesOf("ABABABA")},
        {"abab.lmp", " +10xyz", fixture::bytesOf(std::string("ABABABA\0\0\0", 10))},  // ends early: zeros after
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.size);
        const auto result =
            fixture::runProgram(kTarvel, {"-n64wadformat", "./DOOM64.WAD", "-testlump", c.file, c.size}, dir.path());
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 0);
        // Every run writes to the same fixed name, swaplump.lmp, replacing the previous result.
        EXPECT_EQ(fixture::readBytes(dir / "swaplump.lmp"), c.expected);
    }
}

TEST(TestLumpTest, RefusesMissingOperandsAndDamagedStreams) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "DOOM64.WAD", WadBuilder(ByteOrder::Little).build());
    fixture::writeBytes(dir / "abab.lmp", {0x0C, 0x41, 0x42, 0x00, 0x14, 0x00, 0x00});
    // Missing, non-numeric, zero and negative sizes all produce this one message.
    const std::string needSize = "Error: You must enter the lump's size (a number above 0)\n";
    const struct {
        std::vector<std::string> operands;
        std::string out;
    } cases[] = {
        {{}, "Error: You must enter a lump name\n"},
        {{"abab.lmp"}, needSize},
        {{"abab.lmp", "size"}, needSize},
        {{"abab.lmp", "0"}, needSize},
        {{"abab.lmp", "-7"}, needSize},
        {{"missing.lmp", "7"}, "Error: Can't read file missing.lmp\n"},
        {{"abab.lmp", "6"}, "Error: File abab.lmp is damaged\n"},           // writes past the size
        {{"abab.lmp", "2000000000"}, "Error: File abab.lmp is damaged\n"},  // no 7-byte stream gets that far
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"-n64wadformat", "./DOOM64.WAD", "-testlump"};
        args.insert(args.end(), c.operands.begin(), c.operands.end());
        SCOPED_TRACE(testing::PrintToString(c.operands));
        const auto result = fixture::runProgram(kTarvel, args, dir.path());
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.status, 1);
    }
    // No swaplump.lmp remains after any of the failures.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"DOOM64.WAD", "abab.lmp"}));
}
