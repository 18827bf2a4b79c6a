#pragma once
// The one checked reader of a WAD's header and directory: either byte order,
// the header at a base offset inside a larger image, the file held in memory
// or read piece by piece. Every position it hands out is checked against the
// file's size first, and the entries are allocated only once the directory
// is known to lie inside the file.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "common/byte_order.hpp"
#include "common/wad_format.hpp"

namespace common::wad {

struct Directory {
    Header header;
    std::vector<Entry> entries;  // index 0 first, fields in host order
};

enum class DirectoryError {
    None,              // read: the directory is there
    NoHeader,          // fewer than 12 bytes at the base offset
    DamagedDirectory,  // a negative count or offset, or a directory running past the end of the file
    Unreadable,        // the bytes could not be read, or the directory is too large to hold in memory
};

struct DirectoryRead {
    std::optional<Directory> directory;
    DirectoryError error = DirectoryError::NoHeader;
};

// Where the directory a header names starts in the file: base + its offset,
// when the lump count and the offset are not negative and every entry lies
// inside a file of `fileSize` bytes; nothing otherwise.
std::optional<std::uint64_t> directoryStart(const Header& header, std::uint64_t base, std::uint64_t fileSize);

// The header at `base` and the directory it names, from the whole file.
DirectoryRead readDirectory(std::span<const std::uint8_t> file, ByteOrder order, std::uint64_t base = 0);

// Fills `into` with the file's bytes from `pos` on; false when it cannot.
using ReadAt = std::function<bool(std::uint64_t pos, std::span<std::uint8_t> into)>;

// The same for a file of `fileSize` bytes that is not held in memory: only
// its header and its directory are read, through `readAt`.
DirectoryRead readDirectory(std::uint64_t fileSize, const ReadAt& readAt, ByteOrder order, std::uint64_t base = 0);

}  // namespace common::wad
