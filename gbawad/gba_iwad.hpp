#pragma once
// The GBA IWAD: the WAD container, little-endian, each lump padded with 0xDD
// to a multiple of 4. The reader here serves every tool that takes a GBA
// IWAD (or the toolkit's GBADOOM.wad) as input; lookups compare names the
// way those tools do (exactly, stopping at a zero byte, first match wins).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/wad_format.hpp"

namespace gbawad {

inline constexpr std::uint8_t kFillByte = 0xDD;
inline constexpr std::string_view kEndOfWad = "ENDOFWAD";
inline constexpr std::string_view kSpriteStart = "S_START";
inline constexpr std::string_view kSpriteEnd = "S_END";

// The smallest multiple of 4 not below `length`.
inline std::uint64_t paddedLength(std::uint64_t length) { return (length + 3) & ~std::uint64_t{3}; }

struct GbaIwad {
    common::wad::Header header;
    std::vector<common::wad::Entry> entries;

    int lumpCount() const { return static_cast<int>(entries.size()); }
    // First entry whose name equals `name` (comparison stops at a zero byte); -1 if none.
    int findFirst(std::string_view name) const;
    // The entry's name cut at its first zero byte, byte for byte.
    std::string name(int i) const;
    bool nameIs(int i, std::string_view name) const;
};

enum class IwadReadError {
    NoHeader,          // fewer than 12 bytes
    DamagedDirectory,  // a negative count or offset, or a directory running past the end
};

struct IwadReadResult {
    std::optional<GbaIwad> iwad;
    IwadReadError error = IwadReadError::NoHeader;
};

// Reads the header and directory of a little-endian WAD. The identification
// is not judged here; see isWadIdentification.
IwadReadResult readGbaIwad(std::span<const std::uint8_t> file);

// "IWAD" or "PWAD".
bool isWadIdentification(const common::wad::Identification& id);

// The entry's data (size bytes at its file position), or nothing when any of
// it lies outside the file or a field is negative.
std::optional<std::span<const std::uint8_t>> lumpData(std::span<const std::uint8_t> file,
                                                      const common::wad::Entry& entry);

}  // namespace gbawad
