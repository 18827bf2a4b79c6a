/*
 * Decodes a column-post sprite into an IndexedPicture. It reads the big-endian width and height,
 * checks that the column-offset table fits, and then walks each column's 4-byte posts. Each post
 * copies `length` bytes from the separate `pixels` span, starting at the post's top row. Every
 * bounds problem returns a Failure naming the column instead of throwing. Rows that no post draws
 * stay as IndexedPicture::undrawn left them.
 */
#include "toolkit/pictures/post_sprite.hpp"

#include "common/byte_buffer.hpp"
#include "common/text_format.hpp"
#include "toolkit/pictures/picture_reasons.hpp"

namespace toolkit::pictures {

namespace {
constexpr std::size_t kPostSize = 4;
constexpr std::uint8_t kColumnEnd = 0xFF;
}  // namespace

Result<IndexedPicture> decodePostSprite(std::span<const std::uint8_t> sprite, std::span<const std::uint8_t> pixels,
                                        std::size_t offsetSize) {
    const common::ByteReader in(sprite, common::ByteOrder::Big);
    if (!in.has(0, kPostSpriteHeaderSize))
        return Failure{common::format(reason::kHeaderShort, sprite.size(), kPostSpriteHeaderSize)};
    // The fields are read unsigned and then reinterpreted as signed, so 0xFFFF reaches
    // plausibleSize as -1.
    const std::int16_t width = static_cast<std::int16_t>(*in.u16(0));
    const std::int16_t height = static_cast<std::int16_t>(*in.u16(2));
    if (!plausibleSize(width, height))
        return Failure{common::format(reason::kImpossibleSize, static_cast<long long>(width), static_cast<long long>(height))};
    // For example, width 3 with 4-byte offsets gives 8 + 12 = 20, so every column must start at
    // byte 20 or later.
    const std::size_t tableEnd = kPostSpriteHeaderSize + offsetSize * static_cast<std::size_t>(width);
    if (!in.has(0, tableEnd)) return Failure{common::format(reason::kTableShort, width)};

    IndexedPicture picture = IndexedPicture::undrawn(width, height);
    for (int x = 0; x < width; ++x) {
        const std::size_t entry = kPostSpriteHeaderSize + offsetSize * static_cast<std::size_t>(x);
        const std::size_t start = offsetSize == 2 ? *in.u16(entry) : *in.u32(entry);
        if (start < tableEnd || start >= sprite.size()) return Failure{common::format(reason::kColumnOutside, x)};
        for (std::size_t pos = start;; pos += kPostSize) {
            const auto top = in.u8(pos);
            // The top byte is checked on its own first, so a 0xFF terminator may be the sprite's
            // last byte even though a full post would not fit there.
            if (!top) return Failure{common::format(reason::kColumnUnended, x)};
            if (*top == kColumnEnd) break;
            const auto post = in.bytes(pos, kPostSize);
            if (!post) return Failure{common::format(reason::kColumnUnended, x)};
            const std::size_t length = (*post)[1];
            const std::size_t first = *in.u16(pos + 2);
            // For example, height 10 with top 8 and length 3 reaches row 11 and is refused.
            if (*top + length > static_cast<std::size_t>(height))
                return Failure{common::format(reason::kPostPastBottom, x)};
            // The range `first` to `first + length` must lie within `pixels`.
            if (!common::fits(pixels.size(), first, length))
                return Failure{common::format(reason::kPostPixelsOutside, x)};
            for (std::size_t k = 0; k < length; ++k)
                picture.draw(x, static_cast<int>(*top + k), pixels[first + k]);
        }
    }
    return picture;
}

}  // namespace toolkit::pictures
