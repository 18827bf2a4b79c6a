#pragma once
// The Nintendo 64 edition's second lump codec: LZ77 with an adaptive Huffman
// code (toolkit/n64_tree.hpp). Bits are read from the most significant bit of
// each byte. Each symbol is a literal byte (0-255), the end of the stream
// (256), or a copy (257-628) of 3 to 64 bytes from one of six distance
// classes, followed by the class's extra bits, least significant first. A
// copy's source never overlaps what it writes.

#include <cstdint>
#include <span>
#include <vector>

#include "toolkit/expand.hpp"

namespace toolkit {

// Expands `in` into `out`, which is exactly the expected size, with the same
// guarantees and statuses as expand(): never reads or writes outside either
// buffer, allocates nothing, zero-fills the rest of `out` when the end comes
// early. A copy from before the first output byte is ReachesBeforeStart.
ExpandResult expandN64(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

// A stream that expandN64 turns back into `data`, whatever its length.
std::vector<std::uint8_t> compressN64(std::span<const std::uint8_t> data);

// Every symbol costs at least one bit and a copy's extra bits at least four,
// so no stream gives more than 64 bytes per 5 bits; a size beyond that for
// the `available` bytes is forged.
inline bool plausibleN64ExpandedSize(std::uint64_t size, std::uint64_t available) {
    return size * 5 <= available * 8 * 64;
}

}  // namespace toolkit
