#pragma once
// The PlayStation edition's vertex and sector records and their PC forms.
//
// Vertex: x and y as little-endian 16.16 fixed point (8 bytes); the PC keeps
// their integer parts (4 bytes).
// Sector (28 bytes): floor and ceiling heights at 0 and 2, flat names at 4
// and 12, light level at 20, a colour index at 21, special at 22, tag at 24,
// flags at 26. The PC record (26 bytes) has no colour index or flags.

#include <cstdint>
#include <span>
#include <vector>

namespace toolkit {

inline constexpr std::size_t kPsxVertexSize = 8;
inline constexpr std::size_t kPcVertexSize = 4;
inline constexpr std::size_t kPsxSectorSize = 28;
inline constexpr std::size_t kPcSectorSize = 26;

// Whole records only; the bytes of a last, incomplete record are dropped.
std::vector<std::uint8_t> pcVertexesFromPsx(std::span<const std::uint8_t> psx);
std::vector<std::uint8_t> pcSectorsFromPsx(std::span<const std::uint8_t> psx);

}  // namespace toolkit
