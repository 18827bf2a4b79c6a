/*
 * Builds and reads the GBA IWAD container. encodeHeader writes the 12 header bytes.
 * DirectoryLayout fills a caller-owned, zeroed directory block slot by slot, while a running
 * offset that starts at 12 records where each padded lump lands. The read functions wrap the
 * common little-endian directory reader into a GbaIwad, whose lookups compare names only up to a
 * zero byte. header() reads the running offset, so it gives the right directory offset only after
 * every lump has been placed.
 */
#include "gbawad/gba_iwad.hpp"

#include <algorithm>
#include <stdexcept>

#include "common/byte_buffer.hpp"
#include "common/lump_names.hpp"

namespace gbawad {

namespace wad = common::wad;

std::array<std::uint8_t, wad::kHeaderSize> encodeHeader(std::int32_t lumpCount, std::int32_t directoryOffset) {
    std::array<std::uint8_t, wad::kHeaderSize> bytes{};
    // The identification comes first; the count and the directory offset follow as little-endian
    // 32-bit values.
    std::copy(wad::kIwad.begin(), wad::kIwad.end(), bytes.begin());
    common::store32(bytes.data() + wad::kCountOffset, static_cast<std::uint32_t>(lumpCount), common::ByteOrder::Little);
    common::store32(bytes.data() + wad::kDirOffsetOffset, static_cast<std::uint32_t>(directoryOffset),
                    common::ByteOrder::Little);
    return bytes;
}

DirectoryLayout::DirectoryLayout(std::span<std::uint8_t> bytes) : bytes_(bytes) {
    // A size that is not a multiple of 16 would leave a partial entry, and the count limit lets
    // header() cast count() to the signed 32-bit lump count.
    if (bytes.size() % wad::kEntrySize != 0 || count() > kMaxOffset)
        throw std::length_error("a GBA IWAD directory holds whole entries, at most 2^31 - 1 of them");
}

bool DirectoryLayout::place(std::size_t i, const wad::Name& name, std::uint64_t length) {
    if (i >= count()) throw std::out_of_range("no such directory slot");
    const std::uint64_t padded = paddedLength(length);
    // Both checks come before any store, so a refused lump leaves the slot and the offset as they
    // were. Because offset_ never exceeds kMaxOffset, the subtraction cannot wrap. For example,
    // with offset_ 12 and length 5, padded is 8: the slot gets position 12 and size 8, and offset_
    // becomes 20.
    if (length > kMaxOffset || padded > kMaxOffset - offset_) return false;
    std::uint8_t* entry = bytes_.data() + i * wad::kEntrySize;
    common::store32(entry + wad::kEntryPosOffset, static_cast<std::uint32_t>(offset_), common::ByteOrder::Little);
    common::store32(entry + wad::kEntrySizeOffset, static_cast<std::uint32_t>(padded), common::ByteOrder::Little);
    std::copy(name.begin(), name.end(), entry + wad::kEntryNameOffset);
    offset_ += padded;
    return true;
}

void DirectoryLayout::nameClosingSlot() {
    // An empty directory has no closing slot to name.
    if (count() == 0) return;
    std::uint8_t* name = bytes_.data() + (count() - 1) * wad::kEntrySize + wad::kEntryNameOffset;
    // A slot that place() already named keeps its name; only a still-zeroed last slot becomes
    // ENDOFWAD.
    if (name[0] != 0) return;
    const wad::Name endOfWad = wad::nameFromText(kEndOfWad);
    std::copy(endOfWad.begin(), endOfWad.end(), name);
}

int GbaIwad::findFirst(std::string_view text) const {
    // Scans from entry 0, so the first of several equal names is returned.
    return common::findFirstExact(text, entries.size(), [this](std::size_t i) { return entries[i].name.data(); });
}

std::string GbaIwad::name(int i) const {
    // The index is not range-checked here; callers pass 0 to lumpCount() - 1.
    return wad::nameText(entries[static_cast<std::size_t>(i)].name);
}

bool GbaIwad::nameIs(int i, std::string_view text) const {
    const wad::Name key = wad::nameFromText(text);
    return common::namesEqualUpToNul(entries[static_cast<std::size_t>(i)].name.data(), key.data());
}

IwadReadResult readGbaIwad(std::span<const std::uint8_t> file) {
    return gbaIwadOf(wad::readDirectory(file, common::ByteOrder::Little));
}

IwadReadResult gbaIwadOf(wad::DirectoryRead read) {
    // On failure the reader's own error passes through with no directory.
    if (!read.directory) return {std::nullopt, read.error};
    return {GbaIwad{std::move(*read.directory)}, IwadReadError::None};
}

bool isWadIdentification(const wad::Identification& id) { return id == wad::kIwad || id == wad::kPwad; }

std::optional<std::span<const std::uint8_t>> lumpData(std::span<const std::uint8_t> file, const wad::Entry& entry) {
    // Negative fields are rejected before the casts, which would otherwise turn them into huge
    // unsigned values.
    if (entry.position < 0 || entry.size < 0) return std::nullopt;
    const auto pos = static_cast<std::size_t>(entry.position);
    const auto size = static_cast<std::size_t>(entry.size);
    if (!common::fits(file.size(), pos, size)) return std::nullopt;
    return file.subspan(pos, size);
}

}  // namespace gbawad
