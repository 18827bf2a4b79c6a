#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/n64_tree_steps.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/n64_codec.hpp"
#include "toolkit/n64_tree.hpp"

using fixture::Bytes;
using toolkit::ExpandStatus;

namespace {

struct Expanded {
    ExpandStatus status;
    Bytes out;
};

Expanded expandTo(const Bytes& stream, std::size_t size) {
    Bytes out(size, 0xEE);
    const auto result = toolkit::expandN64(stream, out);
    EXPECT_LE(result.written, size);
    return {result.status, out};
}

Bytes randomBytes(std::size_t n, std::mt19937& random) {
    Bytes b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(random());
    return b;
}

// Text-like bytes: words from a small vocabulary, so copies of every length
// and nearby distances are common.
Bytes wordSoup(std::size_t n, std::mt19937& random) {
    static const char* const words[] = {"DOOM ", "sector ", "linedef ", "the ", "imp ", "64", "\n", "zz"};
    Bytes b;
    while (b.size() < n) {
        const std::string w = words[random() % 8];
        b.insert(b.end(), w.begin(), w.end());
    }
    b.resize(n);
    return b;
}

void expectRoundTrip(const Bytes& data) {
    const Bytes stream = toolkit::compressN64(data);
    const auto e = expandTo(stream, data.size());
    ASSERT_EQ(e.status, ExpandStatus::Ended);
    ASSERT_EQ(e.out, data);
    EXPECT_TRUE(toolkit::plausibleN64ExpandedSize(data.size(), stream.size()));
}

struct Vector {
    Bytes expanded;
    Bytes stream;
    bool literalsOnly;  // made by a literal-only encoder: ours must give the same bytes
};

std::vector<Vector> documentedVectors() {
    Bytes hundred;
    for (int i = 0; i < 12; ++i) {
        const Bytes part = fixture::bytesOf("ABCDEFGH");
        hundred.insert(hundred.end(), part.begin(), part.end());
    }
    const Bytes tail = fixture::bytesOf("WXYZ");
    hundred.insert(hundred.end(), tail.begin(), tail.end());
    return {
        {{}, {0xBA, 0x80}, true},
        {fixture::bytesOf("A"), {0x5B, 0x2E, 0xA0}, true},
        {fixture::bytesOf("AB"), {0x5B, 0x65, 0x75}, true},
        {fixture::bytesOf("ABC"), {0x5B, 0x67, 0xC2, 0xEA}, true},
        {fixture::bytesOf("ABCD"), {0x5B, 0x67, 0xC6, 0xFB, 0xA8}, true},
        {fixture::bytesOf("Doom64"), {0x5C, 0x99, 0x17, 0x50, 0xD9, 0xF7, 0x75}, true},
        {hundred,
         {0x5B, 0x67, 0xC6, 0xC8, 0xB0, 0x57, 0xBD, 0x84, 0x83, 0x01, 0x18, 0x28, 0x24, 0xCE, 0xB8, 0x62, 0x05},
         false},
    };
}

bool sameTree(const toolkit::n64::AdaptiveTree& tree, const fixture::N64TreeSteps& steps) {
    for (int n = 1; n < toolkit::n64::kNodeCount; ++n) {
        if (tree.weight(n) != steps.weight(n) || (n >= 2 && tree.parent(n) != steps.up(n))) return false;
        if (n < toolkit::n64::kFirstLeaf && (tree.child(n, 0) != steps.left(n) || tree.child(n, 1) != steps.right(n)))
            return false;
    }
    return true;
}

}  // namespace

TEST(N64TreeTest, UpdatesExactlyAsTheStepByStepTree) {
    // Each run passes 2000 at the root many times; exchanges in the same
    // update as a halving change the counts above them.
    std::mt19937 random(64);
    const auto symbols = [&](std::size_t n, auto pick) {
        std::vector<int> s(n);
        for (int& x : s) x = pick();
        return s;
    };
    const struct {
        const char* what;
        std::vector<int> symbols;
    } cases[] = {
        {"uniform", symbols(20000, [&] { return static_cast<int>(random() % 629); })},
        {"a few common among rare",
         symbols(20000, [&] { return static_cast<int>(random() % 4 == 0 ? random() % 629 : random() % 20); })},
        // One symbol rises to a child of the root, whose count then grows
        // without a recount: later recounts jump past 2000 and the counts
        // wrap at 16 bits.
        {"one symbol, wrapping", [&] {
             std::vector<int> s = symbols(3000, [&] { return static_cast<int>(random() % 7 == 0 ? random() % 629 : 32); });
             s.insert(s.end(), 40000, 32);
             const auto rest = symbols(6000, [&] { return static_cast<int>(random() % 40); });
             s.insert(s.end(), rest.begin(), rest.end());
             return s;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        toolkit::n64::AdaptiveTree tree;
        fixture::N64TreeSteps steps;
        int halvings = 0;
        bool wrapped = false;
        for (std::size_t i = 0; i < c.symbols.size(); ++i) {
            const std::int16_t rootBefore = tree.weight(toolkit::n64::kRoot);
            tree.update(c.symbols[i]);
            steps.update(c.symbols[i]);
            const bool halved = rootBefore > 1000 && tree.weight(toolkit::n64::kRoot) <= 1001;
            halvings += halved;
            // Whole trees are compared where they may part: at every halving,
            // and often enough between that a wrong exchange is still seen.
            if (halved || i < 2000 || i % 16 == 0) {
                ASSERT_TRUE(sameTree(tree, steps)) << "after update " << i;
            }
            wrapped = wrapped || tree.weight(toolkit::n64::kFirstLeaf + c.symbols[i]) < 0;
        }
        EXPECT_TRUE(sameTree(tree, steps));
        EXPECT_GE(halvings, 1);
        if (c.symbols.size() > 30000) {
            EXPECT_TRUE(wrapped);
        }
    }
}

TEST(N64CodecTest, ExpandsTheDocumentedVectors) {
    for (const Vector& v : documentedVectors()) {
        SCOPED_TRACE(v.expanded.size());
        const auto e = expandTo(v.stream, v.expanded.size());
        EXPECT_EQ(e.status, ExpandStatus::Ended);
        EXPECT_EQ(e.out, v.expanded);
        if (v.literalsOnly) {
            EXPECT_EQ(toolkit::compressN64(v.expanded), v.stream);
        } else {
            expectRoundTrip(v.expanded);
        }
    }
}

TEST(N64CodecTest, RoundTripsEveryShortLength) {
    std::mt19937 random(3);
    for (std::size_t n = 0; n <= 300; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NO_FATAL_FAILURE(expectRoundTrip(randomBytes(n, random)));
        ASSERT_NO_FATAL_FAILURE(expectRoundTrip(wordSoup(n, random)));
        ASSERT_NO_FATAL_FAILURE(expectRoundTrip(Bytes(n, static_cast<std::uint8_t>(n))));
    }
}

TEST(N64CodecTest, RoundTripsLargeInputs) {
    std::mt19937 random(11);
    Bytes mixed;
    while (mixed.size() < 300000) {
        // Stretches of noise, runs and repeats from near and far.
        const Bytes piece = random() % 3 == 0 ? randomBytes(random() % 500, random) : wordSoup(random() % 3000, random);
        mixed.insert(mixed.end(), piece.begin(), piece.end());
        if (mixed.size() > 30000 && random() % 2 == 0) {
            const std::size_t from = mixed.size() - 1 - random() % 30000;
            const Bytes again(mixed.begin() + static_cast<std::ptrdiff_t>(from),
                              mixed.begin() + static_cast<std::ptrdiff_t>(from + random() % 200) + 1);
            mixed.insert(mixed.end(), again.begin(), again.end());
        }
        mixed.insert(mixed.end(), random() % 300, static_cast<std::uint8_t>(random()));
    }
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"1 MiB of zeros", Bytes(1u << 20, 0)},
        {"noise", randomBytes(100000, random)},
        {"words", wordSoup(200000, random)},
        {"mixed", mixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(expectRoundTrip(c.data));
    }
    // A long run costs a few bits per 64 bytes.
    EXPECT_LT(toolkit::compressN64(Bytes(1u << 20, 0)).size(), (1u << 20) / 64);
}

TEST(N64CodecTest, CopiesFromEveryDistanceClass) {
    // Noise, then a repeat of its first `length` bytes from `back` bytes
    // back: the gaps run over the edges of all six classes and the window.
    std::mt19937 random(5);
    const struct {
        std::size_t gap;  // back - length
        std::size_t length;
    } cases[] = {{0, 3},      {15, 64},    {16, 3},     {79, 20},    {80, 64},   {335, 3},
                 {336, 10},   {1359, 3},   {1360, 64},  {5455, 4},   {5456, 64}, {21838, 64},
                 {21839, 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        const Bytes noise = randomBytes(c.gap + c.length, random);
        Bytes data = noise;
        data.insert(data.end(), noise.begin(), noise.begin() + static_cast<std::ptrdiff_t>(c.length));
        ASSERT_NO_FATAL_FAILURE(expectRoundTrip(data));
        // A long repeat goes in as one copy of a few bytes, not as literals.
        if (c.length >= 10) {
            EXPECT_LT(toolkit::compressN64(data).size(), toolkit::compressN64(noise).size() + 6);
        }
    }
}

TEST(N64CodecTest, ZeroFillsAfterAnEarlyEnd) {
    const auto e = expandTo({0x5B, 0x65, 0x75}, 6);  // "AB"
    EXPECT_EQ(e.status, ExpandStatus::Ended);
    EXPECT_EQ(e.out, (Bytes{'A', 'B', 0, 0, 0, 0}));
}

TEST(N64CodecTest, RefusesDamagedStreams) {
    const auto vectors = documentedVectors();
    const struct {
        const char* what;
        Bytes stream;
        std::size_t size;
        ExpandStatus status;
    } cases[] = {
        // Symbol 257 (a 3-byte copy of class 0) first, bits 101110110 0000.
        {"copy before any output", {0xBB, 0x00}, 10, ExpandStatus::ReachesBeforeStart},
        {"literals past the size", vectors[5].stream, 3, ExpandStatus::Overflows},
        {"copy past the size", vectors[6].stream, 90, ExpandStatus::Overflows},
        {"empty input", {}, 4, ExpandStatus::InputRunsOut},
        {"a symbol's bits cut short", {0xBB}, 10, ExpandStatus::InputRunsOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(expandTo(c.stream, c.size).status, c.status);
    }

    // Every stream cut anywhere before its last byte runs out of input,
    // whether inside a symbol or inside a copy's extra bits.
    std::mt19937 random(9);
    std::vector<Vector> cut = vectors;
    cut.push_back({wordSoup(5000, random), {}, false});
    for (Vector& v : cut) {
        if (v.stream.empty()) v.stream = toolkit::compressN64(v.expanded);
        for (std::size_t n = 0; n < v.stream.size(); ++n) {
            SCOPED_TRACE(n);
            ASSERT_EQ(expandTo(Bytes(v.stream.begin(), v.stream.begin() + static_cast<std::ptrdiff_t>(n)),
                              v.expanded.size())
                          .status,
                      ExpandStatus::InputRunsOut);
        }
    }
}

TEST(N64CodecTest, GarbageStaysInsideTheBuffers) {
    std::mt19937 random(13);
    for (int i = 0; i < 2000; ++i) {
        const Bytes stream = randomBytes(random() % 200, random);
        Bytes out(random() % 2000);
        const auto result = toolkit::expandN64(stream, out);
        EXPECT_LE(result.written, out.size());
    }
}

TEST(N64CodecTest, ForgedSizesAreImplausible) {
    // 64 bytes for every 5 bits: 102.4 times the stream.
    EXPECT_TRUE(toolkit::plausibleN64ExpandedSize(512 * 100 / 5, 100));
    EXPECT_FALSE(toolkit::plausibleN64ExpandedSize(512 * 100 / 5 + 1, 100));
    EXPECT_FALSE(toolkit::plausibleN64ExpandedSize(0x7FFFFFFF, 1000000));
}
