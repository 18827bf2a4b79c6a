#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "toolkit/n64_codec.hpp"
#include "toolkit/n64_copies.hpp"
#include "toolkit/n64_tree.hpp"

namespace toolkit {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Bits appended most significant first; the last byte is padded with zeros.
class BitSink {
public:
    // The low `count` bits of `value` (count at most 32), highest first.
    void put(std::uint32_t value, unsigned count) {
        pending_ = (pending_ << count) | value;
        pendingCount_ += count;
        while (pendingCount_ >= 8) {
            pendingCount_ -= 8;
            bytes_.push_back(static_cast<std::uint8_t>(pending_ >> pendingCount_));
        }
    }

    Bytes finish() {
        if (pendingCount_ > 0) put(0, 8 - pendingCount_);
        return std::move(bytes_);
    }

private:
    Bytes bytes_;
    std::uint64_t pending_ = 0;
    unsigned pendingCount_ = 0;
};

// Writes symbols with their current codes and keeps the tree in step with
// the expander's.
class SymbolWriter {
public:
    void symbol(int s) {
        // The code is the path from the root: gathered from the leaf up,
        // written from the root down.
        std::size_t depth = 0;
        for (int node = n64::kFirstLeaf + s; node != n64::kRoot; node = tree_.parent(node))
            path_[depth++] = static_cast<std::uint8_t>(tree_.side(node));
        while (depth > 0) {
            std::uint32_t chunk = 0;
            unsigned count = 0;
            for (; depth > 0 && count < 32; ++count) chunk = (chunk << 1) | path_[--depth];
            bits_.put(chunk, count);
        }
        tree_.update(s);
    }

    // A copy's extra bits, bit 0 of the number first.
    void number(std::size_t value, unsigned count) {
        std::uint32_t reversed = 0;
        for (unsigned k = 0; k < count; ++k, value >>= 1) reversed = (reversed << 1) | static_cast<std::uint32_t>(value & 1u);
        bits_.put(reversed, count);
    }

    Bytes finish() {
        symbol(n64::kEndSymbol);
        return bits_.finish();
    }

private:
    n64::AdaptiveTree tree_;
    BitSink bits_;
    std::array<std::uint8_t, n64::kNodeCount> path_{};  // deeper than any tree
};

struct Match {
    std::size_t length = 0;
    std::size_t back = 0;
};

// Earlier positions with the same three bytes, newest first, in chains
// kept for the window's reach.
class MatchFinder {
public:
    explicit MatchFinder(std::span<const std::uint8_t> data)
        : data_(data), head_(std::size_t{1} << kHashBits, kNone), previous_(kChainSize, kNone) {}

    // Makes every position before `end` findable.
    void addUpTo(std::size_t end) {
        for (; added_ < end; ++added_) {
            if (added_ + n64::kShortestCopy > data_.size()) continue;
            const std::size_t h = hashAt(added_);
            previous_[added_ & (kChainSize - 1)] = head_[h];
            head_[h] = static_cast<std::int64_t>(added_);
        }
    }

    // The longest copy for position `at` (every earlier position added),
    // the nearest of equal ones; length 0 when there is none.
    Match longestAt(std::size_t at) const {
        Match best;
        if (at + n64::kShortestCopy > data_.size()) return best;
        const std::size_t limit = std::min(n64::kLongestCopy, data_.size() - at);
        const std::uint8_t* here = data_.data() + at;
        int chain = kMaxChain;
        for (std::int64_t candidate = head_[hashAt(at)]; candidate != kNone && chain-- > 0;
             candidate = previous_[static_cast<std::size_t>(candidate) & (kChainSize - 1)]) {
            const std::size_t back = at - static_cast<std::size_t>(candidate);
            if (back > n64::kWindowSize) break;
            // A copy may not reach into what it writes.
            const std::size_t most = std::min(limit, back);
            const std::uint8_t* there = here - back;
            if (most <= best.length || there[best.length] != here[best.length]) continue;
            std::size_t length = 0;
            while (length < most && there[length] == here[length]) ++length;
            if (length > best.length && length >= n64::kShortestCopy && back - length < n64::kClassBase.back()) {
                best = {length, back};
                if (length == limit) break;
            }
        }
        return best;
    }

private:
    static constexpr unsigned kHashBits = 15;
    static constexpr std::size_t kChainSize = 32768;  // a power of two beyond the window
    static constexpr int kMaxChain = 128;
    static constexpr std::int64_t kNone = -1;
    static_assert(kChainSize > n64::kWindowSize);

    std::size_t hashAt(std::size_t at) const {
        const std::uint32_t key = (std::uint32_t{data_[at]} << 16) | (std::uint32_t{data_[at + 1]} << 8) | data_[at + 2];
        return (key * 2654435761u) >> (32 - kHashBits);
    }

    std::span<const std::uint8_t> data_;
    std::vector<std::int64_t> head_;
    std::vector<std::int64_t> previous_;
    std::size_t added_ = 0;
};

int distanceClassOf(const Match& m) {
    const std::size_t gap = m.back - m.length;
    int c = 0;
    while (gap >= n64::kClassBase[static_cast<std::size_t>(c) + 1]) ++c;
    return c;
}

// A three-byte copy from far away costs more bits than the three literals.
bool worthCopying(const Match& m) {
    return m.length > n64::kShortestCopy || (m.length == n64::kShortestCopy && distanceClassOf(m) <= 2);
}

void writeCopy(SymbolWriter& writer, const Match& m) {
    const int c = distanceClassOf(m);
    writer.symbol(n64::copySymbol(c, m.length));
    const auto k = static_cast<std::size_t>(c);
    writer.number(m.back - m.length - n64::kClassBase[k], n64::kExtraBits[k]);
}

}  // namespace

std::vector<std::uint8_t> compressN64(std::span<const std::uint8_t> data) {
    SymbolWriter writer;
    MatchFinder finder(data);
    std::size_t at = 0;
    Match match = finder.longestAt(0);
    while (at < data.size()) {
        if (!worthCopying(match)) {
            writer.symbol(data[at]);
            finder.addUpTo(++at);
            match = finder.longestAt(at);
            continue;
        }
        // Lazy matching: a longer copy one byte on is worth a literal first.
        if (match.length < n64::kLongestCopy) {
            finder.addUpTo(at + 1);
            const Match next = finder.longestAt(at + 1);
            if (next.length > match.length && worthCopying(next)) {
                writer.symbol(data[at]);
                ++at;
                match = next;
                continue;
            }
        }
        writeCopy(writer, match);
        at += match.length;
        finder.addUpTo(at);
        match = finder.longestAt(at);
    }
    return writer.finish();
}

}  // namespace toolkit
