#pragma once
// The GBA IWAD: the WAD container, little-endian, each lump padded with 0xDD
// to a multiple of 4. The reader here serves every tool that takes a GBA
// IWAD (or the toolkit's GBADOOM.wad) as input; lookups compare names the
// way those tools do (exactly, stopping at a zero byte, first match wins).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/wad_directory.hpp"
#include "common/wad_format.hpp"

namespace gbawad {

inline constexpr std::uint8_t kFillByte = 0xDD;
inline constexpr std::string_view kEndOfWad = "ENDOFWAD";
inline constexpr std::string_view kSpriteStart = "S_START";
inline constexpr std::string_view kSpriteEnd = "S_END";
// A map marker "MAPnn" is followed by its ten lumps; LEAFS, when the map has
// one, is the eleventh entry after the marker.
inline constexpr int kMapLumpsAfterMarker = 10;
inline constexpr int kLeafsAfterMarker = 11;

// The smallest multiple of 4 not below `length`.
inline std::uint64_t paddedLength(std::uint64_t length) { return (length + 3) & ~std::uint64_t{3}; }

// The largest file position, size or directory offset the signed 32-bit
// fields can hold.
inline constexpr std::uint64_t kMaxOffset = 0x7FFFFFFF;

// The 12 header bytes: "IWAD", the lump count and the directory offset.
std::array<std::uint8_t, common::wad::kHeaderSize> encodeHeader(std::int32_t lumpCount, std::int32_t directoryOffset);

// The directory of a GBA IWAD while it is built, held as the very bytes that
// are written: 16-byte little-endian entries in a block the caller owns and
// has filled with zero bytes, so that every slot starts empty (position 0,
// size 0, no name). Lumps are placed one after another from byte 12 on, each
// taking its padded length; the directory follows the last one.
class DirectoryLayout {
public:
    // `bytes` holds 16 bytes per entry, at most kMaxOffset entries.
    explicit DirectoryLayout(std::span<std::uint8_t> bytes);

    std::size_t count() const { return bytes_.size() / common::wad::kEntrySize; }
    // Slot i takes the name, the running data offset as its position and the
    // padded length as its size; the running offset moves past the lump.
    // False, and nothing changes, when the lump would end beyond kMaxOffset.
    bool place(std::size_t i, const common::wad::Name& name, std::uint64_t length);
    // The last slot, when its name begins with a zero byte, is named ENDOFWAD.
    void nameClosingSlot();
    // Where the next lump's data begins: the directory offset once every lump
    // is placed.
    std::int32_t dataEnd() const { return static_cast<std::int32_t>(offset_); }
    std::array<std::uint8_t, common::wad::kHeaderSize> header() const {
        return encodeHeader(static_cast<std::int32_t>(count()), dataEnd());
    }
    std::span<const std::uint8_t> bytes() const { return bytes_; }

private:
    std::span<std::uint8_t> bytes_;
    std::uint64_t offset_ = common::wad::kHeaderSize;
};

struct GbaIwad : common::wad::Directory {
    int lumpCount() const { return static_cast<int>(entries.size()); }
    // First entry whose name equals `name` (comparison stops at a zero byte); -1 if none.
    int findFirst(std::string_view name) const;
    // The entry's name cut at its first zero byte, byte for byte.
    std::string name(int i) const;
    bool nameIs(int i, std::string_view name) const;
};

using IwadReadError = common::wad::DirectoryError;

struct IwadReadResult {
    std::optional<GbaIwad> iwad;
    IwadReadError error = IwadReadError::NoHeader;
};

// Reads the header and directory of a little-endian WAD. The identification
// is not judged here; see isWadIdentification.
IwadReadResult readGbaIwad(std::span<const std::uint8_t> file);
// The same from what the WAD reader gave (for a file not held in memory).
IwadReadResult gbaIwadOf(common::wad::DirectoryRead read);

// "IWAD" or "PWAD".
bool isWadIdentification(const common::wad::Identification& id);

// The entry's data (size bytes at its file position), or nothing when any of
// it lies outside the file or a field is negative.
std::optional<std::span<const std::uint8_t>> lumpData(std::span<const std::uint8_t> file,
                                                      const common::wad::Entry& entry);

}  // namespace gbawad
