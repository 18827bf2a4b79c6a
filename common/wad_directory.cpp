/*
 * Locates and reads a WAD directory, checking every position against the file's size before it is
 * read. directoryStart checks the header's count and offset and turns them into an absolute start.
 * The span overload of readDirectory wraps an in-memory file in a ReadAt callback and hands off to
 * the callback overload. That overload reads the 12-byte header at base, asks directoryStart where
 * the directory begins, then reads every entry in one block and decodes them in order. Each stage
 * that can fail reports its own DirectoryError.
 */
#include "common/wad_directory.hpp"

#include <algorithm>
#include <array>
#include <new>

#include "common/byte_buffer.hpp"

namespace common::wad {

std::optional<std::uint64_t> directoryStart(const Header& header, std::uint64_t base, std::uint64_t fileSize) {
    // A negative count or offset is rejected here, before the casts to unsigned below would turn
    // it into a huge value.
    if (header.lumpCount < 0 || header.directoryOffset < 0) return std::nullopt;
    // The offset is taken from base, so a WAD embedded at base 1000 with a directory offset of 200
    // has its directory at 1200.
    const std::uint64_t start = base + static_cast<std::uint64_t>(header.directoryOffset);
    // Each entry is 16 bytes, so a count of 3 needs 48 bytes; a count of zero needs none and gives
    // an empty directory.
    const std::uint64_t length = static_cast<std::uint64_t>(header.lumpCount) * kEntrySize;
    if (base > fileSize || !fits(fileSize, start, length)) return std::nullopt;
    return start;
}

DirectoryRead readDirectory(std::span<const std::uint8_t> file, ByteOrder order, std::uint64_t base) {
    return readDirectory(
        file.size(),
        [file](std::uint64_t pos, std::span<std::uint8_t> into) {
            // A read running past the end of the span returns false here, so subspan is only ever
            // taken inside the file.
            if (!fits(file.size(), pos, into.size())) return false;
            const auto from = file.subspan(static_cast<std::size_t>(pos), into.size());
            std::copy(from.begin(), from.end(), into.begin());
            return true;
        },
        order, base);
}

DirectoryRead readDirectory(std::uint64_t fileSize, const ReadAt& readAt, ByteOrder order, std::uint64_t base) {
    std::array<std::uint8_t, kHeaderSize> headerBytes{};
    // Fewer than 12 bytes from base on counts as no header, which is kept apart from a header
    // whose bytes cannot be read.
    if (!fits(fileSize, base, kHeaderSize)) return {std::nullopt, DirectoryError::NoHeader};
    if (!readAt(base, headerBytes)) return {std::nullopt, DirectoryError::Unreadable};
    // headerBytes holds exactly kHeaderSize bytes, so readHeader at position 0 always has a whole
    // header to decode.
    const Header header = *readHeader(ByteReader(headerBytes, order), 0);
    const auto start = directoryStart(header, base, fileSize);
    if (!start) return {std::nullopt, DirectoryError::DamagedDirectory};

    // The count is bounded by the file's size by now, but a directory of a
    // file too large to hold may still not fit in memory.
    try {
        // This allocation comes only after directoryStart has shown that the whole directory lies
        // inside the file.
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(header.lumpCount) * kEntrySize);
        if (!readAt(*start, raw)) return {std::nullopt, DirectoryError::Unreadable};
        const ByteReader reader(raw, order);
        Directory directory{header, {}};
        directory.entries.reserve(static_cast<std::size_t>(header.lumpCount));
        // raw.size() is an exact multiple of 16, so each step hands readEntry one whole entry.
        for (std::size_t at = 0; at < raw.size(); at += kEntrySize) directory.entries.push_back(*readEntry(reader, at));
        return {std::move(directory), DirectoryError::None};
    } catch (const std::bad_alloc&) {
        // A failed allocation is reported as Unreadable, the same error as a failed read.
        return {std::nullopt, DirectoryError::Unreadable};
    }
}

}  // namespace common::wad
