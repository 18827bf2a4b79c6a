/*
 * Builds Nintendo 64 ROM images and the IWADs placed in them for tests. A patterned image gets its
 * header fields written, data is copied in at chosen offsets, and the big-endian result can be
 * rearranged into the other two dump orders. n64Iwad sizes its filler lump so that the whole WAD
 * comes out at the requested length.
 */
#include "support/n64_cartridge.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace fixture {

namespace {

Bytes pattern(std::size_t size, std::size_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>((i * 131 + seed) ^ (i >> 9));
    return bytes;
}

}  // namespace

Bytes n64Cartridge(const CartridgeHeader& header, std::size_t size) {
    // The four bytes of an aligned group differ only in their two low bits,
    // so "IWAD" (0x49, 0x57, ...) never stands at an aligned position.
    Bytes image(size);
    for (std::size_t i = 0; i < size; ++i) image[i] = static_cast<std::uint8_t>(i ^ (i >> 8) ^ (i >> 16));
    // The first word is written in big-endian order, so the swaps done by inDumpOrder show in it.
    placeAt(image, 0, {0x80, 0x37, 0x12, 0x40});
    image[0x10] = header.crc1First;
    std::string title = header.title;
    title.resize(20, ' ');
    placeAt(image, 0x20, bytesOf(title));
    image[0x3E] = header.country;
    image[0x3F] = header.version;
    return image;
}

void placeAt(Bytes& image, std::size_t offset, const Bytes& data) {
    // The test subtracts rather than adds, so offset plus size cannot overflow. An offset equal to
    // the image size is accepted with empty data.
    if (offset > image.size() || data.size() > image.size() - offset) throw std::out_of_range("placeAt past the image");
    std::copy(data.begin(), data.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

Bytes inDumpOrder(Bytes image, std::string_view order) {
    std::uint8_t* bytes = image.data();
    if (order == "v64") {
        // Trailing bytes short of a full pair or group stay where they are. Any order name other
        // than these two returns the image unchanged.
        for (std::size_t k = 0; k + 2 <= image.size(); k += 2) std::swap(bytes[k], bytes[k + 1]);
    } else if (order == "n64") {
        for (std::size_t k = 0; k + 4 <= image.size(); k += 4) {
            std::swap(bytes[k], bytes[k + 3]);
            std::swap(bytes[k + 1], bytes[k + 2]);
        }
    }
    return image;
}

Bytes n64Iwad(std::size_t length) {
    WadBuilder wad(common::ByteOrder::Little);
    wad.marker("S_START").compressedLump("TROOA1", pattern(300, 7)).marker("S_END");
    // The first build measures the WAD without the filler. Adding a lump adds its data and one
    // 16-byte directory entry, so a filler of length - used bytes makes the second build exactly
    // length bytes.
    const std::size_t used = wad.build().size() + 16;  // with the filler's directory entry
    if (length < used + 128) throw std::invalid_argument("n64Iwad: too short");
    wad.lump("FILLER", pattern(length - used, 3));
    return wad.build();
}

}  // namespace fixture
