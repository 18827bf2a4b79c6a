#include <cstring>

#include "common/byte_order.hpp"
#include "toolkit/n64_codec.hpp"
#include "toolkit/n64_copies.hpp"
#include "toolkit/n64_tree.hpp"

namespace toolkit {

namespace {

using common::ByteOrder;

// The stream's bits, most significant first, through a 64-bit window whose
// top bit is the next one. Never reads past the input.
class BitSource {
public:
    explicit BitSource(std::span<const std::uint8_t> in) : data_(in.data()), size_(in.size()) {}

    // The symbol whose leaf the bits lead to from the root; -1 when the
    // input ends first.
    int symbol(const n64::AdaptiveTree& tree) {
        int node = n64::kRoot;
        do {
            if (count_ == 0 && !refill()) return -1;
            node = tree.child(node, static_cast<unsigned>(window_ >> 63));
            window_ <<= 1;
            --count_;
        } while (node < n64::kFirstLeaf);
        return node - n64::kFirstLeaf;
    }

    // A number of `bits` bits (at most 16), the first read being bit 0;
    // false when the input ends first.
    bool number(unsigned bits, std::size_t& value) {
        if (count_ < bits) {
            refill();
            if (count_ < bits) return false;
        }
        // The bits come most significant first in the window: reversing
        // them puts the first one read at bit 0.
        auto taken = static_cast<std::uint32_t>(window_ >> (64 - bits));
        window_ <<= bits;
        count_ -= bits;
        std::uint32_t reversed = 0;
        for (unsigned k = 0; k < bits; ++k, taken >>= 1) reversed = (reversed << 1) | (taken & 1u);
        value = reversed;
        return true;
    }

private:
    // Tops the window up to at least 57 bits while input remains; false
    // when no bit is left.
    bool refill() {
        if (size_ - next_ >= 8) {
            // Bits below the count repeat what later bytes hold, so the next
            // top-up may lay the same bytes over them again.
            const std::uint64_t word = (std::uint64_t{common::load32(data_ + next_, ByteOrder::Big)} << 32) |
                                       common::load32(data_ + next_ + 4, ByteOrder::Big);
            window_ |= word >> count_;
            const unsigned bytes = (63 - count_) >> 3;
            next_ += bytes;
            count_ += bytes * 8;
            return true;
        }
        while (count_ <= 56 && next_ < size_) {
            window_ |= std::uint64_t{data_[next_++]} << (56 - count_);
            count_ += 8;
        }
        return count_ > 0;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;  // the first byte not yet in the window
    std::uint64_t window_ = 0;
    unsigned count_ = 0;  // bits of the window still to be read
};

}  // namespace

ExpandResult expandN64(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) {
    n64::AdaptiveTree tree;
    BitSource bits(in);
    std::uint8_t* const dst = out.data();
    const std::size_t outSize = out.size();
    std::size_t op = 0;

    for (;;) {
        const int symbol = bits.symbol(tree);
        if (symbol < 0) return {ExpandStatus::InputRunsOut, op};
        if (symbol < n64::kEndSymbol) {
            if (op == outSize) return {ExpandStatus::Overflows, op};
            dst[op++] = static_cast<std::uint8_t>(symbol);
            tree.update(symbol);
            continue;
        }
        if (symbol == n64::kEndSymbol) {
            if (op < outSize) std::memset(dst + op, 0, outSize - op);
            return {ExpandStatus::Ended, op};
        }
        tree.update(symbol);
        const n64::CopyCode code = n64::copyCodeOf(symbol);
        std::size_t extra = 0;
        if (!bits.number(n64::kExtraBits[static_cast<std::size_t>(code.distanceClass)], extra))
            return {ExpandStatus::InputRunsOut, op};
        const std::size_t back = n64::kClassBase[static_cast<std::size_t>(code.distanceClass)] + extra + code.length;
        if (back > op) return {ExpandStatus::ReachesBeforeStart, op};
        if (code.length > outSize - op) return {ExpandStatus::Overflows, op};
        std::memcpy(dst + op, dst + op - back, code.length);
        op += code.length;
    }
}

}  // namespace toolkit
