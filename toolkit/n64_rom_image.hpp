#pragma once
// A Nintendo 64 ROM image seen in the cartridge's own big-endian order,
// whichever of the three dump orders the file is stored in. The order is told
// by the image's first four bytes, never by the file's name.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "common/file_io.hpp"

namespace toolkit::n64 {

enum class RomOrder {
    BigEndian,     // z64: the cartridge's own order
    PairSwapped,   // v64: the two bytes of each 2-byte pair exchanged
    LittleEndian,  // n64: each 4-byte group reversed
};

// The usual short name ("z64", "v64", "n64") and what it means.
std::string_view orderName(RomOrder order);
std::string_view orderDescription(RomOrder order);

// The order whose mark the image's first four bytes are; nothing for any
// other four bytes (or fewer than four).
std::optional<RomOrder> romOrderOf(std::span<const std::uint8_t> firstBytes);

// Turns bytes read from a file of the given order, starting at a position
// that is a multiple of the order's group size, into big-endian order in
// place. A trailing part of a group is left as it is.
void toBigEndianOrder(RomOrder order, std::span<std::uint8_t> bytes);

class RomImage {
public:
    // `file` must stay open while the image is used.
    RomImage(common::InputFile& file, RomOrder order);

    RomOrder order() const { return order_; }
    // The bytes that form whole groups of the order; a part group at the
    // file's end belongs to no big-endian position.
    std::uint64_t size() const { return size_; }
    // Exactly into.size() bytes from big-endian position `pos`, or false when
    // they do not all lie in the image or cannot be read.
    bool read(std::uint64_t pos, std::span<std::uint8_t> into);

private:
    common::InputFile& file_;
    RomOrder order_;
    std::uint64_t size_;
    std::vector<std::uint8_t> groups_;
};

}  // namespace toolkit::n64
