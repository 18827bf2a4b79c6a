#include "toolkit/expand.hpp"

#include <bit>
#include <cstring>

namespace toolkit {

namespace {

// The most one group can take and give: a control byte and eight
// references in, eight 16-byte copies out; literals are copied 8 bytes at
// a time, which may read and write up to 8 bytes more.
constexpr std::size_t kGroupInput = 1 + 8 * 2 + 8;
constexpr std::size_t kGroupOutput = 8 * 16 + 8;

// A back-reference's two bytes: a 12-bit distance field (distance - 1) and
// a 4-bit length field (length - 1); length 1 is the end marker.
struct Reference {
    std::size_t distance;
    std::size_t length;
};

inline Reference readReference(const std::uint8_t* p) {
    return {((std::size_t{p[0]} << 4) | (p[1] >> 4)) + 1, (p[1] & 15u) + 1};
}

// Copies a back-reference whose 16 bytes of room are known to exist. Bytes
// past `length` may be written too; what follows rewrites them, or they are
// cleared when the stream ends.
inline void copyWide(std::uint8_t* to, std::size_t distance, std::size_t length) {
    const std::uint8_t* from = to - distance;
    if (distance >= 8) {
        // Each 8-byte step reads only bytes already final, as a byte-by-byte
        // copy would.
        std::memcpy(to, from, 8);
        std::memcpy(to + 8, from + 8, 8);
    } else if (distance == 1) {
        std::memset(to, *from, 16);
    } else {
        for (std::size_t k = 0; k < length; ++k) to[k] = from[k];
    }
}

// Copies exactly `length` bytes, byte by byte where the ranges overlap.
inline void copyExact(std::uint8_t* to, std::size_t distance, std::size_t length) {
    const std::uint8_t* from = to - distance;
    if (distance >= length) {
        std::memcpy(to, from, length);
    } else if (distance == 1) {
        std::memset(to, *from, length);
    } else {
        for (std::size_t k = 0; k < length; ++k) to[k] = from[k];
    }
}

}  // namespace

ExpandResult expand(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    const std::uint8_t* const src = in.data();
    std::uint8_t* const dst = out.data();
    const std::size_t inSize = in.size();
    const std::size_t outSize = out.size();
    std::size_t ip = 0;
    std::size_t op = 0;

    auto ended = [&] {
        if (op < outSize) std::memset(dst + op, 0, outSize - op);
        return ExpandResult{ExpandStatus::Ended, op};
    };

    for (;;) {
        if (inSize - ip >= kGroupInput && outSize - op >= kGroupOutput) {
            // A whole group fits in both buffers: only the distances and the
            // end marker need looking at. A bit above the eighth item marks
            // the group's end, so the literals before each reference are
            // counted at once and copied together.
            unsigned control = src[ip++];
            if (control == 0) {
                std::memcpy(dst + op, src + ip, 8);
                ip += 8;
                op += 8;
                continue;
            }
            control |= 0x100u;
            while (control != 1) {
                const auto literals = static_cast<unsigned>(std::countr_zero(control));
                if (literals > 0) {
                    std::memcpy(dst + op, src + ip, 8);
                    ip += literals;
                    op += literals;
                    control >>= literals;
                    if (control == 1) break;
                }
                const Reference ref = readReference(src + ip);
                ip += 2;
                if (ref.length == 1) return ended();
                if (ref.distance > op) return {ExpandStatus::ReachesBeforeStart, op};
                copyWide(dst + op, ref.distance, ref.length);
                op += ref.length;
                control >>= 1;
            }
            continue;
        }

        // Near the end of either buffer every item is checked.
        if (ip >= inSize) return {ExpandStatus::InputRunsOut, op};
        unsigned control = src[ip++];
        for (int item = 0; item < 8; ++item, control >>= 1) {
            if ((control & 1) == 0) {
                if (ip >= inSize) return {ExpandStatus::InputRunsOut, op};
                if (op >= outSize) return {ExpandStatus::Overflows, op};
                dst[op++] = src[ip++];
                continue;
            }
            if (inSize - ip < 2) return {ExpandStatus::InputRunsOut, op};
            const Reference ref = readReference(src + ip);
            ip += 2;
            if (ref.length == 1) return ended();
            if (ref.distance > op) return {ExpandStatus::ReachesBeforeStart, op};
            if (ref.length > outSize - op) return {ExpandStatus::Overflows, op};
            if (outSize - op >= 16) copyWide(dst + op, ref.distance, ref.length);
            else copyExact(dst + op, ref.distance, ref.length);
            op += ref.length;
        }
    }
}

}  // namespace toolkit
