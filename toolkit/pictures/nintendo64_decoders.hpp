#pragma once
// The Nintendo 64 edition's pictures, from expanded lump bytes. Headers are
// big-endian; colours are 16-bit big-endian RGBA5551 (alpha bit 0 is
// transparent); every picture carries or points to its own palette.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/png_image.hpp"
#include "toolkit/pictures/picture_types.hpp"

namespace toolkit::pictures::nintendo64 {

// The 16-byte sprite header: tile count, pixel depth (negative: 8-bit, 256
// colours; else 4-bit, 16 colours), palette field, left, top, width,
// height, rows per tile.
struct SpriteHeader {
    bool eightBit = false;
    std::uint16_t paletteField = 0;
    int width = 0;
    int height = 0;
    int rowsPerTile = 0;

    // An 8-bit sprite with an odd palette field takes its palette from the
    // lump field >> 1 entries before its own; nothing when the palette is in
    // the sprite's lump.
    std::optional<int> paletteLumpDistance() const;
};

Result<SpriteHeader> spriteHeader(std::span<const std::uint8_t> lump);

// The 256 colours of a PAL... lump, from its byte 8 on.
Result<Palette> paletteLump(std::span<const std::uint8_t> lump);

// The sprite drawn with its own palette (at the palette field's offset from
// the pixels' start), or with `external` when the header points to another
// lump.
Result<common::RgbaImage> sprite(std::span<const std::uint8_t> lump, const SpriteHeader& header,
                                 const Palette& external = {});

// A texture or flat: 4-bit pixels, one picture per palette it carries.
Result<std::vector<common::RgbaImage>> texture(std::span<const std::uint8_t> lump);

struct Graphic {
    common::RgbaImage image;
    bool greyRamp = false;  // the lump holds no palette: value v was drawn as grey v
};

// Other graphics: flag, palette count, width, height, 8-bit rows, a
// 256-colour palette. `interleaved` for those whose odd rows are stored like
// a sprite's (CLOUD).
Result<Graphic> graphic(std::span<const std::uint8_t> lump, bool interleaved);

}  // namespace toolkit::pictures::nintendo64
