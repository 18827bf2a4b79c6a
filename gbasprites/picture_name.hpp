#pragma once
// The 8-character name of a sprite lump, read by character position:
// 1-4 sprite name, 5 frame letter, 6 rotation ('0' for all view angles,
// '1'-'8' for one), 7-8 an optional second, mirrored use of the picture
// (its frame letter again, then the rotation it is shown at).

#include <array>
#include <cstdint>
#include <string>

#include "common/wad_format.hpp"

namespace gbasprites {

using common::wad::Name;
using SpriteName = std::array<std::uint8_t, 4>;

inline constexpr std::size_t kFrameLetter = 4;
inline constexpr std::size_t kRotation = 5;
inline constexpr std::size_t kMirrorFrame = 6;
inline constexpr std::size_t kMirrorRotation = 7;
inline constexpr std::size_t kViewAngles = 8;

using common::wad::nameText;

inline bool isViewAngle(std::uint8_t c) { return c >= '1' && c <= '8'; }
inline std::size_t viewAngleSlot(std::uint8_t c) { return static_cast<std::size_t>(c - '1'); }

inline bool hasSpriteName(const Name& name, const SpriteName& sprite) {
    return name[0] == sprite[0] && name[1] == sprite[1] && name[2] == sprite[2] && name[3] == sprite[3];
}

// Any name whose frame letter is set and whose rotation is '0' to '8' can
// start a frame; the data lump of a pair (rotation is the 'A' of DATA) never does.
inline bool canStartFrame(const Name& name) {
    return name[kFrameLetter] != 0 && name[kRotation] >= '0' && name[kRotation] <= '8';
}

}  // namespace gbasprites
