// The one reader of a WAD's header and directory, in memory and piece by piece.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/wad_directory.hpp"
#include "support/wad_builder.hpp"

namespace {

using common::ByteOrder;
using common::wad::DirectoryError;
using fixture::Bytes;
using fixture::WadBuilder;

// Builds PLAYPAL (20 bytes of 1) and then THINGS (7 bytes of 2) after the 12-byte header. Lump
// data therefore spans bytes 12 to 38, and the directory starts at 12 + 20 + 7 = 39. The builder
// is returned unbuilt so that each caller can choose build or buildAt.
WadBuilder twoLumps(ByteOrder order) {
    WadBuilder wad(order);
    wad.lump("PLAYPAL", Bytes(20, 1)).lump("THINGS", Bytes(7, 2));
    return wad;
}

TEST(WadDirectoryTest, ReadsEitherByteOrderAtABaseOffset) {
    struct Case {
        const char* what;
        ByteOrder order;
        std::size_t base;
    };
    const Case cases[] = {
        {"little-endian, bare", ByteOrder::Little, 0},
        {"big-endian, bare", ByteOrder::Big, 0},
        {"big-endian inside an image", ByteOrder::Big, 606908},
        {"little-endian inside an image", ByteOrder::Little, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A zero base takes the bare file. Any other base places the same WAD inside a larger
        // image with buildAt, and readDirectory is handed that base so it must look for the header
        // there.
        const Bytes file = c.base ? twoLumps(c.order).buildAt(c.base, c.base + 4096) : twoLumps(c.order).build();
        const auto read = common::wad::readDirectory(file, c.order, c.base);
        ASSERT_TRUE(read.directory);
        EXPECT_EQ(read.error, DirectoryError::None);
        const auto& dir = *read.directory;
        EXPECT_EQ(dir.header.lumpCount, 2);
        EXPECT_EQ(dir.header.directoryOffset, 12 + 20 + 7);
        ASSERT_EQ(dir.entries.size(), 2u);
        // Positions count from the header, not from the start of the image.
        EXPECT_EQ(dir.entries[0].position, 12);
        EXPECT_EQ(dir.entries[0].size, 20);
        EXPECT_EQ(common::wad::nameText(dir.entries[0].name), "PLAYPAL");
        // The second lump follows the first with no gap, at 12 + 20 = 32.
        EXPECT_EQ(dir.entries[1].position, 32);
        EXPECT_EQ(dir.entries[1].size, 7);
        EXPECT_EQ(common::wad::nameText(dir.entries[1].name), "THINGS");
    }
}

TEST(WadDirectoryTest, RefusesHeadersAndDirectoriesThatDoNotFit) {
    const WadBuilder base = twoLumps(ByteOrder::Little);
    struct Case {
        const char* what;
        Bytes file;
        std::size_t base;
        DirectoryError error;
    };
    // Each case sits one byte or one field away from a readable file. A header needs 12 bytes from
    // the base, so eleven bytes, or a base that leaves only size - 11 bytes, give NoHeader. With
    // two 16-byte entries at offset 39, a count of 3 asks for 48 directory bytes where only 32
    // remain. The largest count and the largest offset point far past the end, so they must come
    // back as DamagedDirectory, not as a directory.
    const Case cases[] = {
        {"eleven bytes", Bytes{'I', 'W', 'A', 'D', 0, 0, 0, 0, 12, 0, 0}, 0, DirectoryError::NoHeader},
        {"a base offset past the end", base.build(), 1 << 20, DirectoryError::NoHeader},
        {"a header ending past the end", base.build(), base.build().size() - 11, DirectoryError::NoHeader},
        {"a negative count", WadBuilder(base).lumpCountField(-1).build(), 0, DirectoryError::DamagedDirectory},
        {"a negative offset", WadBuilder(base).directoryOffsetField(-16).build(), 0, DirectoryError::DamagedDirectory},
        {"one entry too many", WadBuilder(base).lumpCountField(3).build(), 0, DirectoryError::DamagedDirectory},
        {"the largest count", WadBuilder(base).lumpCountField(0x7FFFFFFF).build(), 0, DirectoryError::DamagedDirectory},
        {"the largest offset", WadBuilder(base).directoryOffsetField(0x7FFFFFFF).build(), 0,
         DirectoryError::DamagedDirectory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto read = common::wad::readDirectory(c.file, ByteOrder::Little, c.base);
        EXPECT_FALSE(read.directory);
        EXPECT_EQ(read.error, c.error);
    }
    // An empty directory may stand anywhere inside the file, its end included.
    const Bytes empty = WadBuilder(ByteOrder::Little).build();
    EXPECT_TRUE(common::wad::readDirectory(empty, ByteOrder::Little).directory);
}

TEST(WadDirectoryTest, PieceByPieceReadsOnlyTheHeaderAndTheDirectory) {
    const Bytes file = twoLumps(ByteOrder::Big).buildAt(100, 4096);
    std::vector<std::pair<std::uint64_t, std::size_t>> reads;
    // Logs each request's position and length and serves it from the in-memory file, so the test
    // sees exactly which bytes the reader asks for.
    const auto readAt = [&](std::uint64_t pos, std::span<std::uint8_t> into) {
        reads.emplace_back(pos, into.size());
        std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(pos), into.size(), into.begin());
        return true;
    };
    const auto read = common::wad::readDirectory(file.size(), readAt, ByteOrder::Big, 100);
    ASSERT_TRUE(read.directory);
    EXPECT_EQ(read.directory->entries, common::wad::readDirectory(file, ByteOrder::Big, 100).directory->entries);
    // Two reads and no lump data: first the 12-byte header at base 100, then the two 16-byte
    // entries at 100 + 39 = 139.
    const std::vector<std::pair<std::uint64_t, std::size_t>> expected{{100, 12}, {100 + 39, 32}};
    EXPECT_EQ(reads, expected);

    // A reader that reports failure gives Unreadable, which keeps an I/O failure apart from a
    // short or damaged file.
    const auto failing = [](std::uint64_t, std::span<std::uint8_t>) { return false; };
    EXPECT_EQ(common::wad::readDirectory(file.size(), failing, ByteOrder::Big, 100).error, DirectoryError::Unreadable);
}

}  // namespace
