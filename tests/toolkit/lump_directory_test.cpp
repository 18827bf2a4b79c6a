/*
 * Exercises toolkit::LumpDirectory in-process. openAs takes a mode's byte order and base offset
 * from traitsOf and parses the bytes with fromBytes, and the tests then query the result. They
 * cover locating the header, reading counts and sizes in the edition's byte order, lookup when a
 * compressed flag sits in the first name byte, and damage reports on load. Further tests cover
 * Nintendo 64 codec choice by lump family, and agreement between the indexed findLump and
 * common::findLastFolded while flags are cleared. Failures surface as common::ToolError, whose
 * what() text is the exact console message.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>

#include "common/lump_names.hpp"
#include "common/tool_error.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/lump_directory.hpp"
#include "toolkit/modes.hpp"
#include "toolkit/n64_codec.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;
using toolkit::LumpDirectory;
using toolkit::Mode;

namespace {
// Moves the bytes into fromBytes with the edition's byte order and base offset, as the program
// does for that mode.
LumpDirectory openAs(Mode mode, Bytes file) {
    const auto traits = toolkit::traitsOf(mode);
    return LumpDirectory::fromBytes(std::move(file), traits.order, traits.baseOffset);
}

// Returns the message of the ToolError thrown while opening, or an empty string when the file
// opens; other exception types escape and fail the test.
std::string errorOf(Mode mode, Bytes file) {
    try {
        openAs(mode, std::move(file));
    } catch (const common::ToolError& e) {
        return e.what();
    }
    return "";
}

// Four entries, PLAYPAL, the MAP01 marker and two THINGS of different sizes, so a lookup shows
// which THINGS it picked.
WadBuilder sample(ByteOrder order) {
    WadBuilder b(order);
    b.lump("PLAYPAL", fixture::bytesOf("palette")).marker("MAP01").lump("THINGS", Bytes(10, 1)).lump("THINGS", Bytes(20, 2));
    return b;
}
}  // namespace

TEST(LumpDirectoryTest, FindsTheHeaderAtTheBaseOffsetOrAtByteZero) {
    const struct {
        const char* what;
        Mode mode;
        std::size_t base;       // where the fixture puts the header
        std::uint64_t expected; // where positions must be counted from
    } cases[] = {
        {"Jaguar cartridge", Mode::Jaguar, 262144, 262144},
        {"bare Jaguar WAD", Mode::Jaguar, 0, 0},
        {"GBA ROM image", Mode::Gba, 606908, 606908},
        {"bare GBA WAD", Mode::Gba, 0, 0},
        {"PlayStation", Mode::PlayStation, 0, 0},
        {"Nintendo 64", Mode::Nintendo64, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto order = toolkit::traitsOf(c.mode).order;
        // The WAD is placed at c.base inside a larger image; the bare cases put it at 0 in modes
        // whose default base is not 0.
        const auto dir = openAs(c.mode, sample(order).buildAt(c.base, c.base + 4096, 0x5A));
        EXPECT_EQ(dir.baseOffset(), c.expected);
        ASSERT_EQ(dir.lumpCount(), 4);
        // Positions count from baseOffset, so 12 here is byte 262156 of the Jaguar cartridge
        // image.
        EXPECT_EQ(dir.position(0), 12);
        EXPECT_EQ(dir.size(3), 20);
        // Lookup ignores case and returns the last match, entry 3, not the earlier THINGS at 2.
        EXPECT_EQ(dir.findLump("things"), 3);
        EXPECT_EQ(dir.loadLump(0), fixture::bytesOf("palette"));
        EXPECT_EQ(dir.loadLump(3), Bytes(20, 2));
    }
}

TEST(LumpDirectoryTest, ReadsTheCountInTheEditionsOrder) {
    Bytes big = WadBuilder(ByteOrder::Big).lumpCountField(1234).build();
    Bytes little = WadBuilder(ByteOrder::Little).lumpCountField(1234).build();
    // 1234 is 0x04D2, stored high byte first for big-endian editions and low byte first for
    // little-endian ones.
    EXPECT_EQ((Bytes{big[4], big[5], big[6], big[7]}), (Bytes{0x00, 0x00, 0x04, 0xD2}));
    EXPECT_EQ((Bytes{little[4], little[5], little[6], little[7]}), (Bytes{0xD2, 0x04, 0x00, 0x00}));
    // 1234 entries of nothing do not fit behind a 12-byte file
    EXPECT_EQ(errorOf(Mode::Jaguar, big), "Error: Lump directory is damaged\n");
    // Adding 1234 × 16 bytes leaves room for a directory of that many entries, so the same count
    // field is then accepted.
    big.resize(big.size() + 1234 * 16);
    little.resize(little.size() + 1234 * 16);
    EXPECT_EQ(openAs(Mode::Jaguar, big).lumpCount(), 1234);
    EXPECT_EQ(openAs(Mode::PlayStation, little).lumpCount(), 1234);
}

TEST(LumpDirectoryTest, KeepsEntriesAsStoredAndConvertsWhereUsed) {
    auto dir = openAs(Mode::Jaguar, WadBuilder(ByteOrder::Big).compressedLump("FLOOR4", Bytes(64, 3)).build());
    // The size field occupies entry bytes 4 to 7; stored big-endian, its last byte holds 64 while
    // size() gives the converted value.
    EXPECT_EQ(dir.rawEntry(0)[7], 64);  // size, big-endian as stored
    EXPECT_EQ(dir.size(0), 64);
    EXPECT_TRUE(dir.isCompressed(0));
    // The compressed flag is the high bit of the first name byte, so 'F' is stored as 0xC6;
    // displayName() drops it.
    EXPECT_EQ(dir.rawName(0)[0], 0xC6);
    EXPECT_EQ(dir.displayName(0), "FLOOR4");
    // Lookup compares stored name bytes, so the plain spelling misses a flagged entry until its
    // flag is cleared.
    EXPECT_EQ(dir.findLump("FLOOR4"), -1);
    EXPECT_EQ(dir.findLump("\xC6LOOR4"), 0);
    EXPECT_EQ(dir.loadLump(0), Bytes(64, 3));
    dir.clearCompressedFlag(0);
    EXPECT_EQ(dir.findLump("FLOOR4"), 0);
}

TEST(LumpDirectoryTest, RefusesWhatIsNotAnIwad) {
    const std::string noHeader = "No IWAD header found..\n";
    // An empty file, a PWAD, a lower-case "iwad" and a four-byte file all give the same message,
    // which has no "Error:" prefix.
    EXPECT_EQ(errorOf(Mode::Jaguar, {}), noHeader);
    EXPECT_EQ(errorOf(Mode::Jaguar, WadBuilder(ByteOrder::Big).identification("PWAD").build()), noHeader);
    EXPECT_EQ(errorOf(Mode::PlayStation, WadBuilder(ByteOrder::Little).identification("iwad").build()), noHeader);
    EXPECT_EQ(errorOf(Mode::Gba, fixture::bytesOf("IWAD")), noHeader);  // shorter than a header
    // A negative count or a directory offset before the file start marks the directory damaged,
    // not the header.
    EXPECT_EQ(errorOf(Mode::PlayStation, WadBuilder(ByteOrder::Little).lumpCountField(-1).build()),
              "Error: Lump directory is damaged\n");
    EXPECT_EQ(errorOf(Mode::PlayStation, WadBuilder(ByteOrder::Little).marker("A").directoryOffsetField(-16).build()),
              "Error: Lump directory is damaged\n");
    // A valid IWAD with no entries opens, and any lookup returns -1.
    EXPECT_EQ(openAs(Mode::Nintendo64, WadBuilder(ByteOrder::Little).build()).findLump("ANY"), -1);
}

TEST(LumpDirectoryTest, ReportsDamagedLumpsByName) {
    WadBuilder b(ByteOrder::Little);
    // entry() writes a raw position and size, so each of these four is broken in a different way:
    // a negative position, a negative size, a span past the end, and a position far beyond the
    // file.
    b.entry("NEGPOS", -1, 4)
        .entry("NEGSIZE", 12, -4)
        .entry("PASTEND", 12, 1000)
        .entry("FARAWAY", 0x7FFFFFF0, 0)
        .compressedStream("FORGED", {0x01, 0x00, 0x00}, 0x7FFFFFFF)
        .compressedStream("BROKEN", {0x01, 0x00, 0x11}, 8)
        .lump("SHORT", Bytes(4, 9))
        .entry("STREAMEND", 12, 40);
    auto file = b.build();
    const auto dir = openAs(Mode::PlayStation, file);
    for (const char* name : {"NEGPOS", "NEGSIZE", "PASTEND", "FARAWAY"}) {
        SCOPED_TRACE(name);
        try {
            dir.loadLump(dir.findLump(name));
            ADD_FAILURE() << "no error";
        } catch (const common::ToolError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Error: Lump ") + name + " is damaged\n");
        }
    }
    // Both streams are looked up by their flagged spelling and fail while expanding; only the
    // exception type is checked.
    for (const char* name : {"\xC6ORGED", "\xC2ROKEN"}) EXPECT_THROW(dir.loadLump(dir.findLump(name)), common::ToolError);
    // A plain read that runs into the end of the file is short, not an error.
    EXPECT_EQ(dir.storedBytes(dir.findLump("PASTEND")).size(), file.size() - 12);
}

TEST(LumpDirectoryTest, NintendoModeChoosesTheCodecByLumpFamily) {
    using toolkit::LumpCodec;
    const Bytes texture(2000, 7);
    const Bytes sprite = fixture::bytesOf("sprite sprite sprite");
    const struct {
        const char* name;
        bool flagged;
        LumpCodec byFamily;
    } lumps[] = {
        {"PLAYPAL", false, LumpCodec::None},   {"S_START", false, LumpCodec::None},
        {"TROOA1", true, LumpCodec::Lzss},     {"S_END", false, LumpCodec::None},
        {"T_START", false, LumpCodec::None},   {"CASFL98", true, LumpCodec::Nintendo64},
        {"PLAINTX", false, LumpCodec::None},   {"T_END", false, LumpCodec::None},
        {"SFONT", true, LumpCodec::Lzss},      {"MAP01", true, LumpCodec::Nintendo64},
        {"map02", true, LumpCodec::Nintendo64}, {"DEMO1LMP", true, LumpCodec::Nintendo64},
        {"MAP33", false, LumpCodec::None},     {"AMAP", true, LumpCodec::Lzss},
    };
    WadBuilder b(ByteOrder::Little);
    for (const auto& l : lumps) {
        // Unflagged rows store texture plain; LZSS rows hold the compressed sprite; second-codec
        // rows hold compressN64(texture) with its 2000-byte size.
        if (!l.flagged) b.lump(l.name, texture);
        else if (l.byFamily == LumpCodec::Lzss) b.compressedLump(l.name, sprite);
        else b.compressedStream(l.name, toolkit::compressN64(texture), static_cast<std::int32_t>(texture.size()));
    }
    const Bytes file = b.build();

    auto dir = openAs(Mode::Nintendo64, file);
    dir.chooseCodecByFamily();
    for (int i = 0; i < dir.lumpCount(); ++i) {
        SCOPED_TRACE(lumps[i].name);
        EXPECT_EQ(dir.codec(i), lumps[i].byFamily);
        EXPECT_EQ(dir.loadLump(i), lumps[i].byFamily == LumpCodec::Lzss ? sprite : texture);
    }
    // Flags cleared on the first entries (as the listings do) leave the
    // choice for the rest as it was.
    for (int i = 0; i <= 5; ++i) dir.clearCompressedFlag(i);
    // Clearing CASFL98's flag at 5 makes it None, while SFONT at 8 and MAP01 at 9 keep their
    // codecs.
    EXPECT_EQ(dir.codec(5), LumpCodec::None);
    EXPECT_EQ(dir.codec(8), LumpCodec::Lzss);
    EXPECT_EQ(dir.codec(9), LumpCodec::Nintendo64);

    // Without the family rule (every other mode) flagged means LZSS.
    const auto plain = openAs(Mode::Nintendo64, file);
    for (int i = 0; i < plain.lumpCount(); ++i)
        EXPECT_EQ(plain.codec(i), lumps[i].flagged ? LumpCodec::Lzss : LumpCodec::None) << lumps[i].name;

    // No T_END: no texture range.
    auto open = openAs(Mode::Nintendo64,
                       WadBuilder(ByteOrder::Little).marker("T_START").compressedLump("CASFL98", sprite).build());
    open.chooseCodecByFamily();
    // CASFL98 after an unclosed T_START falls back to LZSS like any other flagged lump.
    EXPECT_EQ(open.codec(1), LumpCodec::Lzss);
}

TEST(LumpDirectoryTest, SecondCodecLumpsAreDamagedByTheirOwnBound) {
    // The empty stream (BA 80) and a size no 2-byte stream can reach.
    auto dir = openAs(Mode::Nintendo64, WadBuilder(ByteOrder::Little)
                                            .compressedStream("MAP01", {0xBA, 0x80}, 0)
                                            .compressedStream("MAP02", {0xBA, 0x80}, 0x7FFFFFFF)
                                            .compressedStream("MAP03", {0xBB, 0x00}, 16)
                                            .build());
    dir.chooseCodecByFamily();
    // MAP01's two-byte stream with a claimed size of 0 expands to nothing and is not damaged.
    EXPECT_EQ(dir.loadLump(0), Bytes());
    for (int i : {1, 2}) {
        try {
            dir.loadLump(i);
            ADD_FAILURE() << "no error";
        } catch (const common::ToolError& e) {
            // The message names the entry: index 1 is MAP02, index 2 is MAP03.
            EXPECT_EQ(std::string(e.what()), "Error: Lump MAP0" + std::to_string(i + 1) + " is damaged\n");
        }
    }
}

TEST(LumpDirectoryTest, IndexedLookupMatchesAScanWhileFlagsAreCleared) {
    // Few distinct names, flagged and plain, lower and upper case: every
    // lookup, between flag clearings, equals a scan from the last entry down.
    std::mt19937 random(7);
    const char* names[] = {"PALTROO0", "TROO", "troo", "S_START", "A", "PLAYPAL"};
    for (int round = 0; round < 50; ++round) {
        WadBuilder wad(ByteOrder::Little);
        const int count = 1 + static_cast<int>(random() % 60);
        for (int k = 0; k < count; ++k) {
            const char* name = names[random() % std::size(names)];
            if (random() % 2) wad.compressedLump(name, {1, 2});
            else wad.lump(name, {1});
        }
        LumpDirectory directory = openAs(Mode::Nintendo64, wad.build());
        for (int step = 0; step < 40; ++step) {
            // About one step in three clears a random entry's flag, so the index behind findLump
            // must follow each change.
            if (random() % 3 == 0) directory.clearCompressedFlag(static_cast<int>(random() % count));
            std::string key = names[random() % std::size(names)];
            if (random() % 4 == 0) key[0] = static_cast<char>(key[0] | 0x80);  // the flagged lookup
            // The reference result is a plain scan over rawName, which reflects flags cleared so
            // far.
            const int scanned = common::findLastFolded(key, static_cast<std::size_t>(count),
                                                       [&](std::size_t i) { return directory.rawName(static_cast<int>(i)); });
            ASSERT_EQ(directory.findLump(key), scanned) << key;
        }
    }
}
