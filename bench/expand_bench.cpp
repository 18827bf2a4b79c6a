// Expansion speed over realistic data: every lump of freedoom2.wad compressed
// by the test-side compressor, one 4 MiB stream, 1 MiB of zeros and 1 MiB of
// random bytes. Beside it, on the same streams, a plain byte-at-a-time loop
// with no checks (the yardstick) and memcpy of the same output sizes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "common/byte_buffer.hpp"
#include "common/file_io.hpp"
#include "common/wad_directory.hpp"
#include "support/lzss_compressor.hpp"
#include "toolkit/expand.hpp"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One timed input: the compressed bytes and the size they expand to, which bounds the span each
// expander writes.
struct Stream {
    Bytes compressed;
    std::size_t expandedSize;
};

// Streams timed together under one label; totalOut sums their expanded sizes for the
// bytes-processed figure.
struct DataSet {
    std::string name;
    std::vector<Stream> streams;
    std::size_t totalOut = 0;
};

// Copies out each lump with a positive size and a position not below zero. Entries whose bytes run
// past the file are skipped, and an unreadable file or directory gives no lumps.
std::vector<Bytes> freedoomLumps() {
    const char* path = "/usr/share/games/doom/freedoom2.wad";
    const auto file = common::readFile(path);
    if (!file) {
        std::cerr << "freedoom2.wad not found at " << path << "\n";
        return {};
    }
    const auto read = common::wad::readDirectory(*file, common::ByteOrder::Little);
    std::vector<Bytes> lumps;
    if (!read.directory) return lumps;
    const common::ByteReader reader(*file, common::ByteOrder::Little);
    for (const auto& entry : read.directory->entries) {
        if (entry.size <= 0 || entry.position < 0) continue;
        const auto data = reader.bytes(static_cast<std::size_t>(entry.position), static_cast<std::size_t>(entry.size));
        if (data) lumps.emplace_back(data->begin(), data->end());
    }
    return lumps;
}

DataSet makeSet(std::string name, const std::vector<Bytes>& pieces) {
    DataSet set{std::move(name), {}, 0};
    for (const Bytes& piece : pieces) {
        set.streams.push_back({fixture::compress(piece), piece.size()});
        set.totalOut += piece.size();
    }
    return set;
}

// Built once on first use, in the order that benchmark arguments 0 to 3 index. The 4 MiB stream
// joins whole lumps until it reaches 4 MiB, then resize cuts it to exactly that size or pads it
// with zeros. The noise uses a fixed seed, so every run sees the same bytes.
const std::vector<DataSet>& dataSets() {
    static const std::vector<DataSet> sets = [] {
        const auto lumps = freedoomLumps();
        Bytes big;
        for (const Bytes& lump : lumps) {
            if (big.size() >= (4u << 20)) break;
            big.insert(big.end(), lump.begin(), lump.end());
        }
        big.resize(4u << 20);
        Bytes noise(1u << 20);
        std::mt19937 random(1);
        for (auto& b : noise) b = static_cast<std::uint8_t>(random());
        return std::vector<DataSet>{makeSet("freedoom2 lumps", lumps), makeSet("4 MiB stream", {big}),
                                    makeSet("1 MiB zeros", {Bytes(1u << 20, 0)}), makeSet("1 MiB random", {noise})};
    }();
    return sets;
}

// The yardstick: the stream walked byte by byte with no checks at all.
void plainExpand(const std::uint8_t* in, std::uint8_t* out) {
    unsigned count = 0, control = 0;
    for (;;) {
        // A new control byte comes every eight tokens: count cycles 0 to 7 and control shifts one
        // bit per token, so its low bit picks each token in turn (1 a copy, 0 a literal).
        if (count == 0) control = *in++;
        count = (count + 1) & 7;
        if (control & 1) {
            const unsigned b1 = *in++, b2 = *in++;
            // For b1 = 0x12, b2 = 0x34: length 4 + 1 = 5 and distance 0x123 + 1 = 292 bytes back.
            // A length nibble of 0 ends the stream instead.
            const unsigned length = (b2 & 15) + 1;
            if (length == 1) return;
            const std::uint8_t* from = out - (((b1 << 4) | (b2 >> 4)) + 1);
            // The copy runs forward byte by byte, so a distance shorter than the length repeats
            // bytes just written.
            for (unsigned k = 0; k < length; ++k) *out++ = *from++;
        } else {
            *out++ = *in++;
        }
        control >>= 1;
    }
}

template <class Expander>
void run(benchmark::State& state, Expander expander) {
    // The DenseRange argument picks the data set; a set with no streams, such as the lumps set
    // without the WAD, is skipped.
    const DataSet& set = dataSets()[static_cast<std::size_t>(state.range(0))];
    if (set.streams.empty()) {
        state.SkipWithError("no data (is Debian's freedoom installed?)");
        return;
    }
    std::size_t largest = 0;
    for (const Stream& s : set.streams) largest = std::max(largest, s.expandedSize);
    // Sized for the largest output and shared by every stream; ClobberMemory after each pass keeps
    // the writes from being dropped as unused.
    Bytes out(largest);
    for (auto _ : state) {
        for (const Stream& s : set.streams) expander(s, out.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(set.name);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.totalOut));
}

void BM_Expand(benchmark::State& state) {
    run(state, [](const Stream& s, std::uint8_t* out) {
        const auto result = toolkit::expand(s.compressed, std::span(out, s.expandedSize));
        benchmark::DoNotOptimize(result);
    });
}

void BM_PlainLoop(benchmark::State& state) {
    run(state, [](const Stream& s, std::uint8_t* out) { plainExpand(s.compressed.data(), out); });
}

void BM_Memcpy(benchmark::State& state) {
    // Filled with ones and made once; 64 MiB is more than any output size here, so each copy reads
    // inside it.
    static Bytes source(64u << 20, 1);
    run(state, [](const Stream& s, std::uint8_t* out) { std::memcpy(out, source.data(), s.expandedSize); });
}

}  // namespace

BENCHMARK(BM_Expand)->DenseRange(0, 3);
BENCHMARK(BM_PlainLoop)->DenseRange(0, 3);
BENCHMARK(BM_Memcpy)->DenseRange(0, 3);
BENCHMARK_MAIN();
