/*
 * Tests the writer's layout helpers and the reader of little-endian IWAD files. Lump lengths are
 * padded to four bytes, and the header is 12 bytes long. DirectoryLayout fills a directory block
 * owned by the caller and keeps a running end of the data. readGbaIwad and lumpData reject
 * headers, directories and lump ranges that do not fit the file. The layout tests build a zeroed
 * block of 16 bytes per entry, place entries by slot index, call nameClosingSlot and then compare
 * header() and the block with bytes built by entryBytes and concat.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/wad_format.hpp"
#include "gbawad/gba_iwad.hpp"
#include "support/wad_builder.hpp"

using common::ByteOrder;
using fixture::Bytes;
using fixture::WadBuilder;
namespace wad = common::wad;

namespace {
// One 16-byte entry as it lies in the file, little-endian.
Bytes entryBytes(std::uint32_t position, std::uint32_t size, const std::string& name) {
    // Position and size come first, then the eight name bytes, giving the 16 bytes each directory
    // slot is compared with.
    common::ByteWriter out(ByteOrder::Little);
    out.u32(position);
    out.u32(size);
    out.append(wad::nameFromText(name));
    return out.take();
}

// Joins the expected entries in slot order so a whole directory block is checked in one
// comparison.
Bytes concat(const std::vector<Bytes>& parts) {
    Bytes all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
}  // namespace

TEST(GbaIwadLayoutTest, PaddedLengthIsTheNextMultipleOfFour) {
    // The values are 64-bit, so the last pair shows a length just under the signed 32-bit limit
    // rounding up to 0x80000000.
    const std::uint64_t cases[][2] = {{0, 0}, {1, 4}, {3, 4}, {4, 4}, {5, 8}, {8, 8}, {0x7FFFFFFD, 0x80000000}};
    for (const auto& c : cases) EXPECT_EQ(gbawad::paddedLength(c[0]), c[1]) << c[0];
}

TEST(GbaIwadLayoutTest, HeaderIsLittleEndian) {
    // The first argument is written first: 0x01020304 lands as 4, 3, 2, 1, and 12 follows it.
    const auto header = gbawad::encodeHeader(0x01020304, 12);
    EXPECT_EQ(Bytes(header.begin(), header.end()), (Bytes{'I', 'W', 'A', 'D', 4, 3, 2, 1, 12, 0, 0, 0}));
}

TEST(GbaIwadLayoutTest, LumpsFollowEachOtherAtPaddedLengths) {
    Bytes block(7 * 16, 0);
    gbawad::DirectoryLayout layout(block);
    ASSERT_EQ(layout.count(), 7u);
    // With nothing placed, data starts right after the 12-byte header.
    EXPECT_EQ(layout.dataEnd(), 12);
    ASSERT_TRUE(layout.place(0, wad::nameFromText("PLAYPAL"), 5));   // 5 bytes take 8
    ASSERT_TRUE(layout.place(1, wad::nameFromText("COLORMAP"), 8));  // 8 bytes take 8
    ASSERT_TRUE(layout.place(2, wad::nameFromText("S_START"), 0));   // two markers share a position
    ASSERT_TRUE(layout.place(3, wad::nameFromText("S_END"), 0));
    // slot 4 is an empty slot of the list
    ASSERT_TRUE(layout.place(5, wad::nameFromText("E1M1"), 1));
    ASSERT_TRUE(layout.place(6, wad::nameFromText("F_END"), 0));     // last, no data: at the directory
    layout.nameClosingSlot();                                        // named: stays as it is

    // 12 + 8 + 8 + 0 + 0 + 4 = 32, because entries keep padded sizes (5 becomes 8, 1 becomes 4),
    // and the header's second field, the directory offset, equals this end.
    EXPECT_EQ(layout.dataEnd(), 32);
    const auto header = layout.header();
    EXPECT_EQ(Bytes(header.begin(), header.end()), (Bytes{'I', 'W', 'A', 'D', 7, 0, 0, 0, 32, 0, 0, 0}));
    EXPECT_EQ(block, concat({entryBytes(12, 8, "PLAYPAL"), entryBytes(20, 8, "COLORMAP"), entryBytes(28, 0, "S_START"),
                             entryBytes(28, 0, "S_END"), entryBytes(0, 0, ""), entryBytes(28, 4, "E1M1"),
                             entryBytes(32, 0, "F_END")}));
}

// A name counts as empty when its first byte is zero, whatever follows, and only then is the last
// slot renamed ENDOFWAD.
TEST(GbaIwadLayoutTest, ClosingSlotIsNamedOnlyWhenItsNameIsEmpty) {
    const struct {
        const char* what;
        std::optional<std::string> lastName;  // nothing: an empty slot
        std::string expected;
    } cases[] = {
        {"empty slot", std::nullopt, "ENDOFWAD"},
        {"lump with an empty name", "", "ENDOFWAD"},
        {"named lump", "PLAYPAL", "PLAYPAL"},
        {"name of zero then DATA", std::string("\0\0\0\0DATA", 8), "ENDOFWAD"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes block(2 * 16, 0);
        gbawad::DirectoryLayout layout(block);
        ASSERT_TRUE(layout.place(0, wad::nameFromText("A"), 2));
        if (c.lastName) {
            ASSERT_TRUE(layout.place(1, wad::nameFromText(*c.lastName), 3));
        }
        layout.nameClosingSlot();
        const auto expected = wad::nameFromText(c.expected);
        // Bytes 24 to 31 are the name field of slot 1: 16 bytes for slot 0, then 8 for position
        // and size.
        EXPECT_EQ(Bytes(block.begin() + 24, block.end()), Bytes(expected.begin(), expected.end()));
    }
}

// With no slots the count is 0 and the directory sits right after the header, at 12.
TEST(GbaIwadLayoutTest, AnEmptyDirectoryIsJustTheHeader) {
    gbawad::DirectoryLayout layout(std::span<std::uint8_t>{});
    layout.nameClosingSlot();
    const auto header = layout.header();
    EXPECT_EQ(Bytes(header.begin(), header.end()), (Bytes{'I', 'W', 'A', 'D', 0, 0, 0, 0, 12, 0, 0, 0}));
}

TEST(GbaIwadLayoutTest, RefusesDataBeyondTheLargestOffset) {
    Bytes block(3 * 16, 0);
    gbawad::DirectoryLayout layout(block);
    // 0x7FFFFFFF - 15 = 0x7FFFFFF0 is already a multiple of four, and 12 + 0x7FFFFFF0 =
    // 0x7FFFFFFC.
    ASSERT_TRUE(layout.place(0, wad::nameFromText("BIG"), 0x7FFFFFFF - 12 - 3));  // ends at 0x7FFFFFFC
    // Four more bytes would end at 0x80000000, past the largest signed 32-bit offset, so place
    // fails.
    EXPECT_FALSE(layout.place(1, wad::nameFromText("MORE"), 4));
    EXPECT_EQ(Bytes(block.begin() + 16, block.end()), Bytes(32, 0));              // nothing changed
    // A marker with no data still fits, because its position 0x7FFFFFFC is in range.
    ASSERT_TRUE(layout.place(1, wad::nameFromText("MARKER"), 0));
    EXPECT_EQ(layout.dataEnd(), 0x7FFFFFFC);
    // A size beyond any 32-bit value is refused too.
    EXPECT_FALSE(layout.place(2, wad::nameFromText("HUGE"), std::uint64_t{1} << 40));
}

TEST(GbaIwadReadTest, ReadsWhatTheLayoutDescribes) {
    // Lumps are padded with kFillByte, so the 5-byte SPRTABLE is followed by three fill bytes.
    const Bytes file = WadBuilder(ByteOrder::Little)
                           .alignLumps(gbawad::kFillByte)
                           .lump("SPRTABLE", {1, 2, 3, 4, 5})
                           .marker("S_START")
                           .lump("TROODATA", {9})
                           .lump("troodata", {8})
                           .build();
    const auto result = gbawad::readGbaIwad(file);
    ASSERT_TRUE(result.iwad);
    const auto& iwad = *result.iwad;
    // The marker counts as a lump.
    ASSERT_EQ(iwad.lumpCount(), 4);
    EXPECT_TRUE(gbawad::isWadIdentification(iwad.header.identification));
    EXPECT_EQ(iwad.findFirst("TROODATA"), 2);  // first match, no case folding
    EXPECT_EQ(iwad.findFirst("troodata"), 3);
    // A prefix of a name does not match.
    EXPECT_EQ(iwad.findFirst("TROO"), -1);
    EXPECT_EQ(iwad.name(1), "S_START");
    EXPECT_TRUE(iwad.nameIs(0, "SPRTABLE"));
    EXPECT_FALSE(iwad.nameIs(0, "SPRTABL"));
    EXPECT_EQ(iwad.entries[1].position, 20);  // 5 bytes and 3 fill bytes before it
    const auto data = gbawad::lumpData(file, iwad.entries[0]);
    ASSERT_TRUE(data);
    EXPECT_EQ(Bytes(data->begin(), data->end()), (Bytes{1, 2, 3, 4, 5, 0xDD, 0xDD, 0xDD}));  // the fill counts in the size
}

// A file shorter than the 12-byte header gives NoHeader, and each header whose count or offset
// leads outside the file gives DamagedDirectory, with no IWAD returned.
TEST(GbaIwadReadTest, RefusesDamagedHeadersAndDirectories) {
    const auto base = WadBuilder(ByteOrder::Little).lump("A", {1, 2, 3, 4});
    const struct {
        const char* what;
        Bytes file;
        gbawad::IwadReadError error;
    } cases[] = {
        {"short file", Bytes{'I', 'W', 'A', 'D', 0, 0, 0, 0, 12, 0, 0}, gbawad::IwadReadError::NoHeader},
        {"negative count", WadBuilder(base).lumpCountField(-1).build(), gbawad::IwadReadError::DamagedDirectory},
        {"negative offset", WadBuilder(base).directoryOffsetField(-16).build(), gbawad::IwadReadError::DamagedDirectory},
        {"directory past the end", WadBuilder(base).lumpCountField(2).build(), gbawad::IwadReadError::DamagedDirectory},
        {"huge count", WadBuilder(base).lumpCountField(0x7FFFFFFF).build(), gbawad::IwadReadError::DamagedDirectory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = gbawad::readGbaIwad(c.file);
        EXPECT_FALSE(result.iwad);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(GbaIwadReadTest, LumpDataMustLieInsideTheFile) {
    const Bytes file(40, 0);
    // The file is 40 bytes long: 36+4 ends exactly at the end and 40+0 is an empty range there,
    // while 37+4 runs one byte past it, negative fields are refused, and the last pair sums beyond
    // any signed 32-bit value.
    const struct {
        std::int32_t position, size;
        bool inside;
    } cases[] = {{36, 4, true}, {40, 0, true}, {37, 4, false}, {-1, 1, false}, {0, -1, false}, {0x7FFFFFFF, 0x7FFFFFFF, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + "+" + std::to_string(c.size));
        // The entry's name is left empty, as only position and size matter here.
        EXPECT_EQ(gbawad::lumpData(file, {c.position, c.size, {}}).has_value(), c.inside);
    }
}
