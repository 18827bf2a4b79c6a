#pragma once
// The two table formats: SPRDEF is a sequence of 44-byte frame records,
// SPRTABLE a sequence of 8-byte sprite table records; both little-endian.

#include <array>
#include <cstdint>

#include "gbasprites/picture_name.hpp"

namespace gbasprites {

inline constexpr std::size_t kFrameRecordSize = 44;
inline constexpr std::size_t kSpriteTableRecordSize = 8;
// SPRTABLE holds 32-bit offsets into SPRDEF: it may hold no more than this.
inline constexpr std::uint64_t kMaxSprdefSize = std::uint64_t{1} << 31;

struct FrameRecord {
    bool rotated = false;                             // a picture per view angle
    std::array<std::int32_t, kViewAngles> pictures{};  // directory index shown at rotation r, in slot r-1
    std::array<std::uint8_t, kViewAngles> mirrored{};  // 1 where that picture is drawn mirrored
};

struct SpriteTableRecord {
    std::uint32_t frameCount = 0;
    std::uint32_t offset = 0;  // of the sprite's first frame record within SPRDEF
};

std::array<std::uint8_t, kFrameRecordSize> encodeFrameRecord(const FrameRecord& frame);
std::array<std::uint8_t, kSpriteTableRecordSize> encodeSpriteTableRecord(const SpriteTableRecord& sprite);

}  // namespace gbasprites
