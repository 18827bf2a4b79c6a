/*
 * Lays out frame records and sprite table records as little-endian bytes.
 */
#include "gbasprites/sprite_records.hpp"

#include "common/byte_order.hpp"

namespace gbasprites {

using common::ByteOrder;

std::array<std::uint8_t, kFrameRecordSize> encodeFrameRecord(const FrameRecord& frame) {
    std::array<std::uint8_t, kFrameRecordSize> bytes{};
    // Byte 0 holds the rotated flag and bytes 1-3 stay zero; pictures take bytes 4-35 and mirror
    // flags take bytes 36-43; a picture of -1 is stored as 0xFFFFFFFF.
    bytes[0] = frame.rotated ? 1 : 0;
    for (std::size_t r = 0; r < kViewAngles; ++r) {
        common::store32(bytes.data() + 4 + 4 * r, static_cast<std::uint32_t>(frame.pictures[r]), ByteOrder::Little);
        bytes[36 + r] = frame.mirrored[r];
    }
    return bytes;
}

std::array<std::uint8_t, kSpriteTableRecordSize> encodeSpriteTableRecord(const SpriteTableRecord& sprite) {
    std::array<std::uint8_t, kSpriteTableRecordSize> bytes{};
    common::store32(bytes.data(), sprite.frameCount, ByteOrder::Little);
    common::store32(bytes.data() + 4, sprite.offset, ByteOrder::Little);
    return bytes;
}

}  // namespace gbasprites
