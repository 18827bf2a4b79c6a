/*
 * Turns both picture forms back into RawPicture values that tests compare directly.
 * decodeSpritePair reads a big-endian header of width, height and two offsets, then one 16-bit
 * column offset per x. Each column leads to 4-byte posts of top row, length and a 16-bit start in
 * the data lump, ended by four 0xFF bytes. Any bounds failure gives nullopt, and pixels that no
 * post covers stay 251. decodePcPatch leaves the parsing to the PC patch reader with the same
 * transparent value and lays its pixels out column-major.
 */
#include "picture_decoding.hpp"

#include "common/byte_buffer.hpp"
#include "support/pc_patch_reader.hpp"

namespace sprites_test {

using common::ByteOrder;
using common::ByteReader;

std::optional<RawPicture> decodeSpritePair(const fixture::Bytes& spriteLump, const fixture::Bytes& dataLump) {
    const ByteReader in(spriteLump, ByteOrder::Big);
    if (!in.has(0, 8)) return std::nullopt;
    RawPicture picture{static_cast<std::int16_t>(*in.u16(0)), static_cast<std::int16_t>(*in.u16(2)),
                       static_cast<std::int16_t>(*in.u16(4)), static_cast<std::int16_t>(*in.u16(6)), {}};
    if (picture.width < 1 || picture.height < 1) return std::nullopt;
    const auto w = static_cast<std::size_t>(picture.width), h = static_cast<std::size_t>(picture.height);
    // Pixel x, y lives at x * h + y. For example, in a height-8 picture, a post in column 1 with
    // top 3 and length 2 fills indices 11 and 12.
    picture.pixels.assign(w * h, 251);
    for (std::size_t x = 0; x < w; ++x) {
        const auto column = in.u16(8 + 2 * x);
        if (!column) return std::nullopt;
        for (std::size_t pos = *column;; pos += 4) {
            const auto post = in.bytes(pos, 4);
            if (!post) return std::nullopt;
            if ((*post)[0] == 0xFF && (*post)[1] == 0xFF && (*post)[2] == 0xFF && (*post)[3] == 0xFF) break;
            const std::size_t top = (*post)[0], length = (*post)[1], data = *in.u16(pos + 2);
            if (top + length > h || !common::fits(dataLump.size(), data, length)) return std::nullopt;
            for (std::size_t k = 0; k < length; ++k) picture.pixels[x * h + top + k] = dataLump[data + k];
        }
    }
    return picture;
}

std::optional<RawPicture> decodePcPatch(const fixture::Bytes& patch) {
    const auto read = fixture::readPcPatch(patch, 251);
    if (!read || read->picture.width < 1 || read->picture.height < 1) return std::nullopt;
    const fixture::Picture& p = read->picture;
    return RawPicture{p.width, p.height, p.left, p.top, fixture::columnMajor(p)};
}

}  // namespace sprites_test
