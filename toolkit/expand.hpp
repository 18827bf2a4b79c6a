#pragma once
// Expansion of the consoles' compressed lump streams (a byte-oriented LZSS):
// a control byte, least significant bit first, says for each of the next
// eight items whether it is a literal byte (0) or a two-byte back-reference
// (1) with a 12-bit distance and a 4-bit length; length field 0 ends the
// stream.

#include <cstddef>
#include <cstdint>
#include <span>

namespace toolkit {

enum class ExpandStatus {
    Ended,               // the end marker was reached
    ReachesBeforeStart,  // a back-reference points before the first output byte
    Overflows,           // the stream would write past the expected size
    InputRunsOut,        // the input ended before the end marker
};

struct ExpandResult {
    ExpandStatus status;
    std::size_t written;  // bytes written before the stream ended or broke off
};

// Expands `in` into `out`, which is exactly the expected size. Never reads or
// writes outside either buffer and allocates nothing. A stream that ends
// early leaves the rest of `out` as zero bytes; the bytes of `out` are
// unspecified when the status is not Ended.
ExpandResult expand(std::span<const std::uint8_t> in, std::span<std::uint8_t> out);

// A stream of `available` bytes cannot expand to more than 8 bytes per input
// byte; anything claiming more (beyond a small slack) is a forged size.
inline bool plausibleExpandedSize(std::uint64_t size, std::uint64_t available) {
    return size <= 8 * available + 16;
}

}  // namespace toolkit
