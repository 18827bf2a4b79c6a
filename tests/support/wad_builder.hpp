#pragma once
// Builds console WADs in code: either byte order, bare or embedded at a base
// offset inside a larger image, lumps stored plainly or compressed, and
// entries forged at will for damaged-input tests.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_order.hpp"

namespace fixture {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(std::string_view text);

class WadBuilder {
public:
    explicit WadBuilder(common::ByteOrder order) : order_(order) {}

    WadBuilder& identification(std::string_view id);
    // Pads each lump's data to a multiple of 4 with `fill`, the size fields
    // counting the fill (as the GBA IWAD does).
    WadBuilder& alignLumps(std::uint8_t fill);

    // A plain lump; the name is taken as given (up to 8 bytes).
    WadBuilder& lump(std::string_view name, Bytes data);
    // A lump stored as a compressed stream: bit 7 set on the name's first
    // byte, size field = the expanded size.
    WadBuilder& compressedLump(std::string_view name, const Bytes& data);
    // A flagged lump whose stored stream is given as is.
    WadBuilder& compressedStream(std::string_view name, Bytes stream, std::int32_t expandedSize);
    WadBuilder& marker(std::string_view name) { return lump(name, {}); }
    // An entry with forged fields and no data of its own.
    WadBuilder& entry(std::string_view name, std::int32_t position, std::int32_t size);

    // Overrides the header's lump count or directory offset as written.
    WadBuilder& lumpCountField(std::int32_t count);
    WadBuilder& directoryOffsetField(std::int32_t offset);

    // The bare WAD, header at byte 0.
    Bytes build() const;
    // The WAD with its header at `base` inside an image of at least
    // `imageSize` bytes, the rest filled with `fill`.
    Bytes buildAt(std::size_t base, std::size_t imageSize = 0, std::uint8_t fill = 0xFF) const;

private:
    struct Item {
        std::string name;
        Bytes data;
        std::optional<std::int32_t> position;
        std::int32_t size = 0;
    };
    common::ByteOrder order_;
    std::string identification_ = "IWAD";
    std::optional<std::uint8_t> alignFill_;
    std::vector<Item> items_;
    std::optional<std::int32_t> countField_;
    std::optional<std::int32_t> directoryField_;
};

// The display name's stored form with the compression flag on its first byte.
std::string flagged(std::string_view name);

}  // namespace fixture
