/*
 * Reads a PC patch back into a Picture. The patch has an 8-byte header of width, height and
 * offsets, then one 32-bit offset per column, and each column holds posts until a top byte of
 * 0xFF. Pixels that no post writes keep the background. The reader also counts posts per column
 * and notes whether every pixel was written. columnMajor lays a picture out column by column for
 * comparison with data stored that way.
 */
#include "support/pc_patch_reader.hpp"

#include "common/byte_buffer.hpp"

namespace fixture {

std::optional<PcPatchPicture> readPcPatch(std::span<const std::uint8_t> patch, std::uint8_t background) {
    const common::ByteReader in(patch, common::ByteOrder::Little);
    if (!in.has(0, 8)) return std::nullopt;
    PcPatchPicture result;
    Picture& p = result.picture;
    p.width = static_cast<std::int16_t>(*in.u16(0));
    p.height = static_cast<std::int16_t>(*in.u16(2));
    p.left = static_cast<std::int16_t>(*in.u16(4));
    p.top = static_cast<std::int16_t>(*in.u16(6));
    // Negative values from the signed header are refused before they are used as sizes, and the
    // whole column table must fit in the patch.
    if (p.width < 0 || p.height < 0 || !in.has(8, 4 * static_cast<std::size_t>(p.width))) return std::nullopt;
    p.rows.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), background);
    std::vector<bool> covered(p.rows.size(), false);
    for (int x = 0; x < p.width; ++x) {
        std::size_t pos = *in.u32(8 + 4 * static_cast<std::size_t>(x));
        int posts = 0;
        for (;;) {
            const auto top = in.u8(pos);
            if (!top) return std::nullopt;
            if (*top == 0xFF) break;
            // A post whose top plus length passes the height is refused: top 60 with length 10
            // fails in a 64-high picture.
            const auto length = in.u8(pos + 1);
            // top, length, a pad byte, the pixels and another pad byte
            if (!length || !in.has(pos, 4 + std::size_t{*length}) || *top + *length > p.height) return std::nullopt;
            for (int k = 0; k < *length; ++k) {
                const auto at = static_cast<std::size_t>((*top + k) * p.width + x);
                p.rows[at] = patch[pos + 3 + static_cast<std::size_t>(k)];
                covered[at] = true;
            }
            pos += 4 + std::size_t{*length};
            ++posts;
        }
        result.postsPerColumn.push_back(posts);
    }
    // A picture with no pixels counts as all covered.
    for (bool c : covered) result.allCovered = result.allCovered && c;
    return result;
}

Bytes columnMajor(const Picture& picture) {
    Bytes columns;
    columns.reserve(picture.rows.size());
    for (int x = 0; x < picture.width; ++x)
        for (int y = 0; y < picture.height; ++y) columns.push_back(picture.at(x, y));
    return columns;
}

}  // namespace fixture
