// Deriving the sprite tables through the directory index, against the plain
// derivation that scans the whole directory for every list entry and looks
// every picture up linearly. Both see the same directory: 4,096 entries,
// 340 sprites of a rotated frame and a frame for all angles, and a list of
// 1,000 sprite names of which 660 match nothing.
#include <benchmark/benchmark.h>

#include "gbasprites/sprite_tables.hpp"
#include "reference_tables.hpp"

namespace {

using gbasprites::Name;
using gbasprites::SpriteName;

SpriteName spriteName(int k) {
    SpriteName s{};
    for (int i = 0, v = k; i < 4; ++i, v /= 26) s[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>('A' + v % 26);
    return s;
}

struct Sample {
    std::vector<Name> directory;
    std::vector<SpriteName> list;

    Sample() {
        const char* pictures[] = {"A1", "A2A8", "A3A7", "A4A6", "A5", "B0"};
        for (int k = 0; k < 340; ++k) {
            const SpriteName s = spriteName(k);
            for (const char* picture : pictures) {
                Name name{}, data{};
                std::copy(s.begin(), s.end(), name.begin());
                std::copy(s.begin(), s.end(), data.begin());
                for (std::size_t i = 0; picture[i]; ++i) name[4 + i] = static_cast<std::uint8_t>(picture[i]);
                std::copy_n("DATA", 4, data.begin() + 4);
                directory.push_back(name);
                directory.push_back(data);
            }
        }
        while (directory.size() < 4096) directory.push_back(Name{'L', 'U', 'M', 'P', 'X', 'X', 'X', 'X'});
        for (int k = 0; k < 1000; ++k) list.push_back(spriteName(k));
    }
};

const Sample& sample() {
    static const Sample s;
    return s;
}

void BM_IndexedDerivation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sprites_test::derivedTables(sample().directory, sample().list));
}
BENCHMARK(BM_IndexedDerivation)->Unit(benchmark::kMillisecond);

void BM_FullScanDerivation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sprites_test::referenceTables(sample().directory, sample().list));
}
BENCHMARK(BM_FullScanDerivation)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
