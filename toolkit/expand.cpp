#include "toolkit/expand.hpp"

#include <cstring>

namespace toolkit {

ExpandResult expand(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    const std::uint8_t* const src = in.data();
    std::uint8_t* const dst = out.data();
    const std::size_t inSize = in.size();
    const std::size_t outSize = out.size();
    std::size_t ip = 0;
    std::size_t op = 0;

    for (;;) {
        if (ip >= inSize) return {ExpandStatus::InputRunsOut, op};
        unsigned control = src[ip++];

        // A group of eight literals, the common case in text-like data.
        if (control == 0 && inSize - ip >= 8 && outSize - op >= 8) {
            std::memcpy(dst + op, src + ip, 8);
            ip += 8;
            op += 8;
            continue;
        }

        for (int item = 0; item < 8; ++item, control >>= 1) {
            if ((control & 1) == 0) {
                if (ip >= inSize) return {ExpandStatus::InputRunsOut, op};
                if (op >= outSize) return {ExpandStatus::Overflows, op};
                dst[op++] = src[ip++];
                continue;
            }
            if (inSize - ip < 2) return {ExpandStatus::InputRunsOut, op};
            const unsigned b1 = src[ip];
            const unsigned b2 = src[ip + 1];
            ip += 2;
            const std::size_t length = (b2 & 15u) + 1;
            if (length == 1) {
                std::memset(dst + op, 0, outSize - op);
                return {ExpandStatus::Ended, op};
            }
            const std::size_t distance = ((b1 << 4) | (b2 >> 4)) + 1;
            if (distance > op) return {ExpandStatus::ReachesBeforeStart, op};
            if (length > outSize - op) return {ExpandStatus::Overflows, op};

            std::uint8_t* to = dst + op;
            const std::uint8_t* from = to - distance;
            if (distance >= 16 && outSize - op >= 16) {
                // Source and destination cannot overlap within 16 bytes; the
                // bytes past `length` are rewritten by what follows, or
                // cleared when the stream ends.
                std::memcpy(to, from, 16);
            } else if (distance >= length) {
                std::memcpy(to, from, length);
            } else if (distance == 1) {
                std::memset(to, *from, length);
            } else {
                // An overlapping copy repeats the bytes it has just written.
                for (std::size_t k = 0; k < length; ++k) to[k] = from[k];
            }
            op += length;
        }
    }
}

}  // namespace toolkit
