// The Nintendo 64 second codec over realistic data: the first 4 MiB of
// freedoom2.wad's lumps, each compressed by the toolkit's compressor.
// Expansion is measured beside a plain expander written straight from the
// codec's steps (one bit at a time, the step-by-step tree); compression
// beside the test-side LZSS compressor, with the compressed sizes of both.

#include <benchmark/benchmark.h>

#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "common/byte_buffer.hpp"
#include "common/file_io.hpp"
#include "common/wad_format.hpp"
#include "support/lzss_compressor.hpp"
#include "support/n64_tree_steps.hpp"
#include "toolkit/n64_codec.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Each lump's plain bytes and its compressN64 stream sit at the same index; total sums the plain
// sizes, and largest sizes the shared output buffer.
struct Lumps {
    std::vector<Bytes> plain;
    std::vector<Bytes> streams;  // compressN64 of each
    std::size_t total = 0;
    std::size_t largest = 0;
};

// Reads the WAD header and its 16-byte directory entries directly, once. The 4 MiB limit is
// checked before each lump, so the last lump taken can carry total past it. Entries with no size
// or with bytes outside the file are skipped, and without the file the set stays empty.
const Lumps& lumps() {
    static const Lumps set = [] {
        Lumps s;
        const char* path = "/usr/share/games/doom/freedoom2.wad";
        const auto file = common::readFile(path);
        if (!file) {
            std::cerr << "freedoom2.wad not found at " << path << "\n";
            return s;
        }
        const common::ByteReader reader(*file, common::ByteOrder::Little);
        const auto header = common::wad::readHeader(reader, 0);
        for (std::int32_t i = 0; header && i < header->lumpCount && s.total < (4u << 20); ++i) {
            const auto entry = common::wad::readEntry(
                reader, static_cast<std::size_t>(header->directoryOffset) + 16u * static_cast<std::size_t>(i));
            if (!entry || entry->size <= 0) continue;
            const auto data =
                reader.bytes(static_cast<std::size_t>(entry->position), static_cast<std::size_t>(entry->size));
            if (!data) continue;
            s.plain.emplace_back(data->begin(), data->end());
            s.streams.push_back(toolkit::compressN64(*data));
            s.total += data->size();
            s.largest = std::max(s.largest, data->size());
        }
        return s;
    }();
    return set;
}

// The plain expander: the codec's steps as written, with no bounds checks.
void plainExpandN64(const std::uint8_t* in, std::uint8_t* out) {
    constexpr std::array<unsigned, 6> extraBits{4, 6, 8, 10, 12, 14};
    constexpr std::array<std::size_t, 6> base{0, 16, 80, 336, 1360, 5456};
    fixture::N64TreeSteps tree;
    std::size_t bitPos = 0;
    // Bits are taken from the high bit of each byte downward, tracked as one running bit position.
    const auto bit = [&] {
        const unsigned b = (in[bitPos >> 3] >> (7 - (bitPos & 7))) & 1u;
        ++bitPos;
        return b;
    };
    std::size_t op = 0;
    for (;;) {
        // Descends from the root one bit per node until it reaches a leaf; the leaf's distance
        // past kFirstLeaf is the symbol, and the tree is updated after each symbol before the next
        // one is read.
        int node = fixture::N64TreeSteps::kRoot;
        while (node < fixture::N64TreeSteps::kFirstLeaf) node = bit() ? tree.right(node) : tree.left(node);
        const int s = node - fixture::N64TreeSteps::kFirstLeaf;
        tree.update(s);
        if (s < 256) {
            out[op++] = static_cast<std::uint8_t>(s);
        } else if (s == 256) {
            return;
        } else {
            // Symbols from 257 up fall in bands of 62: c picks the band, and length runs 3 to 64
            // within it. For s = 319: c = 1 and length = 319 - 62 - 254 = 3, followed by 6 extra
            // bits.
            const auto c = static_cast<std::size_t>((s - 257) / 62);
            const auto length = static_cast<std::size_t>(s - 62 * static_cast<int>(c) - 254);
            std::size_t extra = 0;
            // The extra bits arrive low bit first.
            for (unsigned k = 0; k < extraBits[c]; ++k) extra |= std::size_t{bit()} << k;
            // Each base is the one before plus 2 to the power of the previous band's extra bit
            // count (16 + 64 = 80), so the bands' distances follow on without gaps. Because length
            // is part of back, the source ends at or before op, and the copy never reads bytes it
            // is writing.
            const std::size_t back = base[c] + extra + length;
            for (std::size_t k = 0; k < length; ++k) out[op + k] = out[op - back + k];
            op += length;
        }
    }
}

// Both expanders give back every lump before anything is timed.
bool checked(benchmark::State& state) {
    const Lumps& set = lumps();
    if (set.plain.empty()) {
        state.SkipWithError("no data (is Debian's freedoom installed?)");
        return false;
    }
    // Checked once per process, on the first call: each stream must expand through both expanders
    // to exactly its lump, with expandN64 reporting Ended. Every benchmark skips when this check
    // fails.
    static const bool same = [&] {
        for (std::size_t i = 0; i < set.plain.size(); ++i) {
            Bytes fast(set.plain[i].size()), plain(set.plain[i].size());
            if (toolkit::expandN64(set.streams[i], fast).status != toolkit::ExpandStatus::Ended) return false;
            plainExpandN64(set.streams[i].data(), plain.data());
            if (fast != set.plain[i] || plain != set.plain[i]) return false;
        }
        return true;
    }();
    if (!same) state.SkipWithError("an expander did not give back its lump");
    return same;
}

template <class Expander>
void runExpansion(benchmark::State& state, Expander expander) {
    if (!checked(state)) return;
    const Lumps& set = lumps();
    // One buffer of the largest lump's size; each lump's own size bounds the span that expandN64
    // gets.
    Bytes out(set.largest);
    for (auto _ : state) {
        for (std::size_t i = 0; i < set.streams.size(); ++i) expander(set.streams[i], set.plain[i].size(), out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.total));
}

void BM_N64Expand(benchmark::State& state) {
    runExpansion(state, [](const Bytes& stream, std::size_t size, std::uint8_t* out) {
        benchmark::DoNotOptimize(toolkit::expandN64(stream, std::span(out, size)));
    });
}

void BM_N64PlainExpand(benchmark::State& state) {
    runExpansion(state, [](const Bytes& stream, std::size_t, std::uint8_t* out) { plainExpandN64(stream.data(), out); });
}

template <class Compressor>
void runCompression(benchmark::State& state, Compressor compressor) {
    if (!checked(state)) return;
    const Lumps& set = lumps();
    std::size_t compressed = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the compressed size of one pass over all
        // lumps rather than a sum across iterations.
        compressed = 0;
        for (const Bytes& lump : set.plain) compressed += compressor(lump).size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.total));
    state.counters["input_bytes"] = static_cast<double>(set.total);
    state.counters["compressed_bytes"] = static_cast<double>(compressed);
}

void BM_N64Compress(benchmark::State& state) { runCompression(state, [](const Bytes& b) { return toolkit::compressN64(b); }); }

void BM_LzssCompress(benchmark::State& state) { runCompression(state, [](const Bytes& b) { return fixture::compress(b); }); }

}  // namespace

BENCHMARK(BM_N64Expand);
BENCHMARK(BM_N64PlainExpand);
BENCHMARK(BM_N64Compress)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzssCompress)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
