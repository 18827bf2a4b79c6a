#pragma once
// The WAD container every console edition and the GBA IWAD share: a 12-byte
// header, lump data, and a directory of 16-byte entries.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/byte_buffer.hpp"

namespace common::wad {

inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kEntrySize = 16;
inline constexpr std::size_t kNameSize = 8;
inline constexpr std::size_t kCountOffset = 4;       // header: lump count
inline constexpr std::size_t kDirOffsetOffset = 8;   // header: directory offset
inline constexpr std::size_t kEntryPosOffset = 0;    // entry: file position
inline constexpr std::size_t kEntrySizeOffset = 4;   // entry: size
inline constexpr std::size_t kEntryNameOffset = 8;   // entry: name
inline constexpr std::uint8_t kCompressedFlag = 0x80;  // bit 7 of the name's first byte

using Name = std::array<std::uint8_t, kNameSize>;
using Identification = std::array<std::uint8_t, 4>;

inline constexpr Identification kIwad{'I', 'W', 'A', 'D'};
inline constexpr Identification kPwad{'P', 'W', 'A', 'D'};

struct Header {
    Identification identification{};
    std::int32_t lumpCount = 0;
    std::int32_t directoryOffset = 0;
    bool operator==(const Header&) const = default;
};

struct Entry {
    std::int32_t position = 0;
    std::int32_t size = 0;
    Name name{};
    bool operator==(const Entry&) const = default;
};

// Reads a header at pos; nothing when fewer than 12 bytes are there.
std::optional<Header> readHeader(const ByteReader& in, std::size_t pos);
std::optional<Entry> readEntry(const ByteReader& in, std::size_t pos);

void writeHeader(ByteWriter& out, const Header& header);
void writeEntry(ByteWriter& out, const Entry& entry);

// A name from text: at most 8 characters, zero-filled, taken as given.
Name nameFromText(std::string_view text);

// The name as printed: its bytes up to the first zero, at most 8.
std::string nameText(const Name& name);

}  // namespace common::wad
