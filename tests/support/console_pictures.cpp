/*
 * Writes one picture of palette indices out as each console's picture file. Most formats start
 * from a zeroed header of fixed size with the rows copied after it, then write the header's 16-bit
 * fields in the byte order that format uses. The texture lump has no header and walks the picture
 * column by column instead.
 */
#include "support/console_pictures.hpp"

#include <algorithm>

#include "common/byte_order.hpp"

namespace fixture {

namespace {
using common::ByteOrder;

void put16(Bytes& bytes, std::size_t at, int value, ByteOrder order) {
    common::store16(bytes.data() + at, static_cast<std::uint16_t>(value), order);
}

// The vector starts all zero, so every header byte a format leaves unwritten stays 0.
Bytes withHeader(std::size_t headerSize, const Picture& picture) {
    Bytes bytes(headerSize + picture.rows.size(), 0);
    std::copy(picture.rows.begin(), picture.rows.end(), bytes.begin() + static_cast<std::ptrdiff_t>(headerSize));
    return bytes;
}
}  // namespace

Bytes jaguarImage(const Picture& picture) {
    Bytes bytes = withHeader(16, picture);
    put16(bytes, 0, picture.width, ByteOrder::Big);
    // Stored little-endian at 3, the height's low byte lands at 3 and its high byte at 4: height
    // 300 (0x012C) gives 0x2C at 3 and 0x01 at 4.
    put16(bytes, 3, picture.height, ByteOrder::Little);
    return bytes;
}

Bytes textureLump(const Picture& picture) {
    Bytes bytes;
    for (int x = 0; x < picture.width; ++x)
        for (int y = 0; y < picture.height; ++y) bytes.push_back(picture.at(x, y));
    return bytes;
}

Bytes psxImage(const Picture& picture, std::uint32_t tag) {
    Bytes bytes = withHeader(8, picture);
    common::store32(bytes.data(), tag, ByteOrder::Little);
    put16(bytes, 4, picture.width, ByteOrder::Little);
    put16(bytes, 6, picture.height, ByteOrder::Little);
    return bytes;
}

Bytes n64Sprite(const Picture& picture) {
    Bytes bytes = withHeader(16, picture);
    put16(bytes, 6, picture.left, ByteOrder::Big);
    put16(bytes, 8, picture.top, ByteOrder::Big);
    put16(bytes, 10, picture.width, ByteOrder::Big);
    put16(bytes, 12, picture.height, ByteOrder::Big);
    return bytes;
}

}  // namespace fixture
