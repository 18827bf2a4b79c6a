/*
 * Builds compressed streams as test input. Each control byte is followed by up to eight items, and
 * its bits, from the lowest, mark each item as a literal byte (0) or a two-byte back reference
 * (1). A final reference whose two bytes are 0 ends the stream. compress finds matches greedily
 * through hash chains keyed on three bytes, and compressLiteralsOnly writes every byte as a
 * literal.
 */
#include "support/lzss_compressor.hpp"

#include <algorithm>

namespace fixture {

namespace {

constexpr std::size_t kWindow = 4096;
constexpr std::size_t kMaxLength = 16;
constexpr std::size_t kMinLength = 3;
constexpr int kChainLimit = 48;
constexpr std::size_t kHashSize = 1 << 15;

class StreamWriter {
public:
    void literal(std::uint8_t byte) {
        item(false);
        out_.push_back(byte);
    }
    // The distance (1 to 4096) is stored minus one in 12 bits, and the length (1 to 16) minus one
    // in the low 4 bits. For example, distance 5 and length 4 give field 4 and the bytes 0x00,
    // 0x43.
    void reference(std::size_t distance, std::size_t length) {
        item(true);
        const std::size_t field = distance - 1;
        out_.push_back(static_cast<std::uint8_t>(field >> 4));
        out_.push_back(static_cast<std::uint8_t>(((field & 15) << 4) | (length - 1)));
    }
    // The end marker takes a reference bit in the control byte like any other reference, with both
    // of its bytes 0.
    std::vector<std::uint8_t> finish() {
        item(true);
        out_.push_back(0);
        out_.push_back(0);
        return std::move(out_);
    }

private:
    // A zero control byte is reserved in the output before each group of eight items and filled in
    // as they come; bit k belongs to the group's k-th item. After the eighth item count_ wraps to
    // 0, so the next item opens a new control byte.
    void item(bool isReference) {
        if (count_ == 0) {
            controlAt_ = out_.size();
            out_.push_back(0);
        }
        if (isReference) out_[controlAt_] |= static_cast<std::uint8_t>(1u << count_);
        count_ = (count_ + 1) % 8;
    }
    std::vector<std::uint8_t> out_;
    std::size_t controlAt_ = 0;
    unsigned count_ = 0;
};

// Folds three bytes into 15 bits; callers hash only positions with at least three bytes left.
std::size_t hash3(const std::uint8_t* p) { return ((p[0] << 10) ^ (p[1] << 5) ^ p[2]) & (kHashSize - 1); }

}  // namespace

std::vector<std::uint8_t> compress(std::span<const std::uint8_t> data) {
    StreamWriter writer;
    // head holds the latest position for each hash, and previous links each position to the one
    // before it with the same hash; -1 ends a chain.
    std::vector<std::int64_t> head(kHashSize, -1);
    std::vector<std::int64_t> previous(data.size(), -1);
    const std::size_t n = data.size();

    auto insert = [&](std::size_t pos) {
        if (pos + kMinLength > n) return;
        const std::size_t h = hash3(&data[pos]);
        previous[pos] = head[h];
        head[h] = static_cast<std::int64_t>(pos);
    };

    std::size_t pos = 0;
    while (pos < n) {
        std::size_t bestLength = 0;
        std::size_t bestDistance = 0;
        if (pos + kMinLength <= n) {
            const std::size_t limit = std::min(kMaxLength, n - pos);
            std::int64_t candidate = head[hash3(&data[pos])];
            // The chain runs newest first for at most kChainLimit entries. The search stops at the
            // first candidate more than a window back, because older ones lie farther still.
            for (int tries = 0; candidate >= 0 && tries < kChainLimit; ++tries) {
                const std::size_t distance = pos - static_cast<std::size_t>(candidate);
                if (distance > kWindow) break;
                // The candidate always lies before pos and the scan stops at limit, so both
                // indices stay inside the data.
                std::size_t length = 0;
                // The copy runs byte by byte, so a match may overlap its own output.
                while (length < limit && data[static_cast<std::size_t>(candidate) + length] == data[pos + length]) ++length;
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    // A match as long as the limit cannot be beaten, so the search ends.
                    if (length == limit) break;
                }
                candidate = previous[static_cast<std::size_t>(candidate)];
            }
        }
        // Matches under three bytes go out as literals.
        if (bestLength >= kMinLength) {
            writer.reference(bestDistance, bestLength);
            // Every position the reference covers enters the chains, so later matches can start
            // inside it.
            for (std::size_t k = 0; k < bestLength; ++k) insert(pos + k);
            pos += bestLength;
        } else {
            writer.literal(data[pos]);
            insert(pos);
            ++pos;
        }
    }
    return writer.finish();
}

std::vector<std::uint8_t> compressLiteralsOnly(std::span<const std::uint8_t> data) {
    StreamWriter writer;
    for (std::uint8_t byte : data) writer.literal(byte);
    return writer.finish();
}

}  // namespace fixture
