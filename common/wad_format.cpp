/*
 * Converts WAD headers and directory entries between byte buffers and their structs, and 8-byte
 * lump names to and from text. The readers take each field at a fixed offset through a ByteReader,
 * which handles the byte order. The writers append the same fields in file order: identification,
 * count and offset for a header; position, size and name for an entry.
 */
#include "common/wad_format.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace common::wad {

std::optional<Header> readHeader(const ByteReader& in, std::size_t pos) {
    // All 12 bytes are checked once here, so the i32 reads at offsets 4 and 8 can be dereferenced
    // without further checks.
    auto id = in.bytes(pos, kHeaderSize);
    if (!id) return std::nullopt;
    Header header;
    std::copy_n(id->begin(), 4, header.identification.begin());
    header.lumpCount = *in.i32(pos + kCountOffset);
    header.directoryOffset = *in.i32(pos + kDirOffsetOffset);
    return header;
}

std::optional<Entry> readEntry(const ByteReader& in, std::size_t pos) {
    // Checking the whole 16 bytes first keeps the i32 reads at offsets 0 and 4 and the name copy
    // at offset 8 in range.
    auto raw = in.bytes(pos, kEntrySize);
    if (!raw) return std::nullopt;
    Entry entry;
    entry.position = *in.i32(pos + kEntryPosOffset);
    entry.size = *in.i32(pos + kEntrySizeOffset);
    std::copy_n(raw->begin() + kEntryNameOffset, kNameSize, entry.name.begin());
    return entry;
}

void writeHeader(ByteWriter& out, const Header& header) {
    out.append(header.identification);
    out.i32(header.lumpCount);
    out.i32(header.directoryOffset);
}

void writeEntry(ByteWriter& out, const Entry& entry) {
    out.i32(entry.position);
    out.i32(entry.size);
    out.append(entry.name);
}

Name nameFromText(std::string_view text) {
    Name name{};
    // Longer text is cut to its first eight characters; shorter text leaves the remaining bytes
    // zero.
    const std::size_t n = std::min(text.size(), kNameSize);
    for (std::size_t i = 0; i < n; ++i) name[i] = static_cast<std::uint8_t>(text[i]);
    return name;
}

std::string nameText(const Name& name) {
    const auto* text = reinterpret_cast<const char*>(name.data());
    // strnlen stops at the first zero or after 8 bytes, so a name that fills all 8 bytes with no
    // zero is still read in full.
    return std::string(text, strnlen(text, name.size()));
}

}  // namespace common::wad
