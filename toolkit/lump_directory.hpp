#pragma once
// One console WAD's header and directory, read once per run, with the name
// lookup and lump reading every toolkit command uses. The input file is held
// in memory; positions are relative to the base offset where the header was
// found.

#include <array>
#include <optional>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_order.hpp"
#include "common/wad_format.hpp"
#include "toolkit/name_index.hpp"

namespace toolkit {

// How a lump's stored bytes become its contents.
enum class LumpCodec {
    None,        // stored as they are
    Lzss,        // the consoles' LZSS stream (toolkit/expand.hpp)
    Nintendo64,  // the Nintendo 64 second codec (toolkit/n64_codec.hpp)
};

class LumpDirectory {
public:
    using RawEntry = std::array<std::uint8_t, common::wad::kEntrySize>;

    // Reads the header at `baseOffset`, falling back to byte 0 when "IWAD" is
    // not there, then the directory. Throws ToolError with the run's message.
    static LumpDirectory open(const std::string& path, common::ByteOrder order, std::uint32_t baseOffset);
    // The same over bytes already in memory.
    static LumpDirectory fromBytes(std::vector<std::uint8_t> file, common::ByteOrder order, std::uint32_t baseOffset);

    common::ByteOrder order() const { return order_; }
    std::uint64_t baseOffset() const { return base_; }
    std::span<const std::uint8_t, common::wad::kHeaderSize> header() const { return header_; }
    std::int32_t lumpCount() const { return static_cast<std::int32_t>(entries_.size()); }
    std::int32_t directoryOffset() const { return directoryOffset_; }

    // Fields of entry i converted from the edition's byte order.
    std::int32_t position(int i) const;
    std::int32_t size(int i) const;
    // The stored entry, integers still in the edition's byte order.
    const RawEntry& rawEntry(int i) const { return entries_[static_cast<std::size_t>(i)]; }
    const std::uint8_t* rawName(int i) const { return rawEntry(i).data() + common::wad::kEntryNameOffset; }
    bool isCompressed(int i) const { return (rawName(i)[0] & common::wad::kCompressedFlag) != 0; }
    // Clears the compression flag in the directory itself; later lookups see it.
    void clearCompressedFlag(int i);
    std::string displayName(int i) const;

    // Nintendo 64 WADs: from now on flagged lumps from T_START to T_END and
    // those whose names begin with MAP or DEMO use the second codec. The
    // texture range is looked up once, here.
    void chooseCodecByFamily();
    // The codec entry i is expanded with: none when it is not flagged, else
    // the LZSS codec unless its family chooses the second codec.
    LumpCodec codec(int i) const;

    // Upper-cased key, exact compare, last match wins; -1 when none. Looked
    // up through an index of the names.
    int findLump(std::string_view name) const;

    // The stored bytes of entry i: up to `size` bytes from its position, fewer
    // when the file ends first. Throws ToolError when the position or size is
    // negative or the position lies past the end of the file.
    std::span<const std::uint8_t> storedBytes(int i) const;
    // The lump's contents: its size bytes, expanded with its codec.
    // Throws ToolError naming the lump when it is damaged.
    std::vector<std::uint8_t> loadLump(int i) const;
    // The lump's contents as stored without expansion (its size bytes);
    // throws ToolError naming the lump when they run past the end of the file.
    std::vector<std::uint8_t> loadStoredLump(int i) const;

    // The whole input file.
    std::span<const std::uint8_t> file() const { return file_; }

private:
    LumpDirectory() = default;
    [[noreturn]] void damaged(int i) const;
    common::wad::Name nameOf(int i) const;
    // Every byte of the file from entry i's position on, once its fields are
    // checked.
    std::span<const std::uint8_t> bytesFrom(int i) const;

    std::vector<std::uint8_t> file_;
    common::ByteOrder order_ = common::ByteOrder::Little;
    std::uint64_t base_ = 0;
    std::array<std::uint8_t, common::wad::kHeaderSize> header_{};
    std::int32_t directoryOffset_ = 0;
    std::vector<RawEntry> entries_;
    // Built at the first lookup; kept in step with every change of a name.
    mutable std::optional<NameIndex> index_;
    bool byFamily_ = false;
    int textureFirst_ = -1;  // the T_START to T_END range, both included
    int textureLast_ = -1;
};

}  // namespace toolkit
