#pragma once
// Nintendo 64 ROM images written in code: a cartridge header, a code area
// that holds no 4-byte aligned "IWAD", an IWAD placed where a test wants it,
// and the image in any of the three dump orders.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "support/wad_builder.hpp"

namespace fixture {

inline constexpr std::size_t kN64RetailSize = 8 * 1024 * 1024;

struct CartridgeHeader {
    std::string title = "Doom64";  // at 0x20, blank-padded to 20 bytes
    std::uint8_t country = 'E';    // 0x3E
    std::uint8_t version = 0;      // 0x3F
    std::uint8_t crc1First = 0;    // 0x10
};

// An image of `size` bytes in the cartridge's big-endian (z64) order.
Bytes n64Cartridge(const CartridgeHeader& header, std::size_t size = kN64RetailSize);

// Copies `data` into `image` at `offset`; the image must be long enough.
void placeAt(Bytes& image, std::size_t offset, const Bytes& data);

// A big-endian image as a dump of order "z64", "v64" (pairs exchanged) or
// "n64" (4-byte groups reversed).
Bytes inDumpOrder(Bytes z64Image, std::string_view order);

// An IWAD as the game stores it (little-endian header and directory) of
// exactly `length` bytes, its directory last: a marker, a compressed lump
// and a plain lump whose size makes up the length (at least 128 bytes more
// than those need).
Bytes n64Iwad(std::size_t length);

}  // namespace fixture
