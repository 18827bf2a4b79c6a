/*
 * Tests the byte-order helpers, the bounds-checked ByteReader and the appending, patchable
 * ByteWriter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "common/byte_buffer.hpp"

using common::ByteOrder;

TEST(ByteOrderTest, LoadsAndStoresInTheNamedOrder) {
    // 1234 is 0x04D2, stored here in both orders.
    const std::uint8_t big[] = {0x00, 0x00, 0x04, 0xD2};
    const std::uint8_t little[] = {0xD2, 0x04, 0x00, 0x00};
    EXPECT_EQ(common::load32(big, ByteOrder::Big), 1234u);
    EXPECT_EQ(common::load32(little, ByteOrder::Little), 1234u);
    EXPECT_EQ(common::load16(big + 2, ByteOrder::Big), 0x04D2);
    // 0xFFFFFFFE read as a signed 32-bit value is -2.
    EXPECT_EQ(common::loadI32(std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFE}.data(), ByteOrder::Big), -2);

    std::uint8_t out[4];
    common::store32(out, 0x11223344u, ByteOrder::Big);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 4), (std::vector<std::uint8_t>{0x11, 0x22, 0x33, 0x44}));
    common::store16(out, 0xABCD, ByteOrder::Little);
    EXPECT_EQ(out[0], 0xCD);
    EXPECT_EQ(out[1], 0xAB);
    EXPECT_EQ(common::swap32(0x11223344u), 0x44332211u);
    EXPECT_EQ(common::swap16(0x1122), 0x2211);
}

TEST(ByteReaderTest, RefusesEveryReadThatLeavesTheBuffer) {
    const std::vector<std::uint8_t> data = {1, 2, 3, 4, 5};
    const common::ByteReader reader(data, ByteOrder::Little);
    // At offset 1 the reader takes bytes 2, 3, 4 and 5, least significant first; at offset 2 it
    // would need a sixth byte.
    EXPECT_EQ(reader.u32(1), 0x05040302u);
    EXPECT_FALSE(reader.u32(2));
    EXPECT_FALSE(reader.u8(5));
    // An empty read at the very end is allowed, while offsets and sizes near the top of size_t
    // must be refused rather than wrap around.
    EXPECT_TRUE(reader.bytes(5, 0));
    EXPECT_FALSE(reader.bytes(1, std::numeric_limits<std::size_t>::max()));
    EXPECT_FALSE(reader.bytes(std::numeric_limits<std::size_t>::max(), 2));
}

TEST(ByteWriterTest, AppendsAndPatchesInItsOrder) {
    common::ByteWriter writer(ByteOrder::Big);
    writer.u32(0);
    writer.u16(0x0102);
    writer.patch32(0, 0xA0B0C0D0u);
    EXPECT_EQ(writer.bytes(), (std::vector<std::uint8_t>{0xA0, 0xB0, 0xC0, 0xD0, 0x01, 0x02}));
    // Patching 4 bytes at offset 3 of a 6-byte buffer would reach byte 6, so it throws.
    EXPECT_THROW(writer.patch32(3, 0), std::out_of_range);
}
