#pragma once
// Console picture files written in code: the Jaguar image, the texture lump,
// the PlayStation image and the Nintendo 64 sprite, all from one picture of
// palette indices.

#include <cstdint>

#include "support/wad_builder.hpp"

namespace fixture {

struct Picture {
    int width = 0;
    int height = 0;
    Bytes rows;  // row after row from the top, each row from the left
    std::int16_t left = 0;
    std::int16_t top = 0;

    std::uint8_t at(int x, int y) const { return rows[static_cast<std::size_t>(y * width + x)]; }
};

// Width big-endian at 0, height as a little-endian pair at 3 and 4, the rows
// from byte 16 on; the other header bytes are 0.
Bytes jaguarImage(const Picture& picture);
// No header; column after column, each from the top.
Bytes textureLump(const Picture& picture);
// Four unread bytes (`tag`), width and height little-endian, then the rows.
Bytes psxImage(const Picture& picture, std::uint32_t tag = 0);
// Six unread bytes, left and top offsets, width and height big-endian, two
// unread bytes, then the rows.
Bytes n64Sprite(const Picture& picture);

}  // namespace fixture
