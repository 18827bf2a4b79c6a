/*
 * Tests toolkit::expand against hand-written streams and the fixture compressors. The streams show
 * the format: a control byte whose bits, read from the lowest, mark each of the next eight items
 * as a literal (0) or a two-byte reference (1). A reference encodes distance as its first byte
 * times 16 plus the high nibble of the second byte, plus 1, and length as the low nibble plus 1. A
 * low nibble of 0 marks the end. The tests cover normal output, overlapping copies, the 4096-byte
 * reach, each damage status, and round trips through the compressors.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/lzss_compressor.hpp"
#include "support/wad_builder.hpp"
#include "toolkit/expand.hpp"

using fixture::Bytes;
using toolkit::ExpandStatus;

namespace {
struct Expanded {
    ExpandStatus status;
    Bytes out;
};

Expanded expandTo(const Bytes& stream, std::size_t size) {
    // The output is prefilled with 0xEE so that any byte expand leaves untouched differs from the
    // zeros or data the tests expect.
    Bytes out(size, 0xEE);
    const auto result = toolkit::expand(stream, out);
    return {result.status, out};
}
}  // namespace

TEST(ExpandTest, WorkedExamples) {
    // For 0x0C, bits 0 and 1 are literals A and B, and bit 2 is the reference 0x00 0x14 with
    // distance 2 and length 5, giving ABABABA; bit 3 is the end marker.
    EXPECT_EQ(expandTo({0x0C, 0x41, 0x42, 0x00, 0x14, 0x00, 0x00}, 7).out, fixture::bytesOf("ABABABA"));
    EXPECT_EQ(expandTo({0x00, 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 0x01, 0x00, 0x00}, 8).out,
              fixture::bytesOf("ABCDEFGH"));
}

TEST(ExpandTest, EndMarkerFirstGivesNothing) {
    for (const Bytes& stream : {Bytes{0x01, 0x00, 0x00}, Bytes{0x01, 0xAB, 0xC0}}) {
        // An end marker as the very first item must succeed even with no room for output, and
        // whatever distance bits it carries do not matter.
        const auto r = toolkit::expand(stream, std::span<std::uint8_t>());
        EXPECT_EQ(r.status, ExpandStatus::Ended);
        EXPECT_EQ(r.written, 0u);
    }
}

TEST(ExpandTest, OverlappingReferencesRepeatWhatTheyWrite) {
    // distance 1, length 16 after one literal: X seventeen times
    EXPECT_EQ(expandTo({0x06, 'X', 0x00, 0x0F, 0x00, 0x00}, 17).out, Bytes(17, 'X'));
    // distance 3, length 10: a period-3 pattern
    EXPECT_EQ(expandTo({0x18, 'a', 'b', 'c', 0x00, 0x29, 0x00, 0x00}, 13).out, fixture::bytesOf("abcabcabcabca"));
}

// The reference 0xFF 0xFF has distance 4096 and length 16, so from position 4096 it copies the
// first 16 bytes of data.
TEST(ExpandTest, LargestReferenceReaches4096BytesBack) {
    Bytes data(4096);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    Bytes stream = fixture::compressLiteralsOnly(data);
    // 4096 literals fill exactly 512 control groups, so the end marker sits alone under a final
    // control byte and those 3 bytes come off together.
    stream.resize(stream.size() - 3);  // drop the end marker and its control byte (4096 % 8 == 0)
    stream.insert(stream.end(), {0x03, 0xFF, 0xFF, 0x00, 0x00});
    const auto e = expandTo(stream, 4096 + 16);
    ASSERT_EQ(e.status, ExpandStatus::Ended);
    EXPECT_EQ(Bytes(e.out.begin() + 4096, e.out.end()), Bytes(data.begin(), data.begin() + 16));
}

TEST(ExpandTest, NinthItemReadsANewControlByte) {
    // eight literals, then an end marker under a fresh control byte; the
    // trailing byte after the marker would break the stream if it were read
    const Bytes stream = {0x00, '1', '2', '3', '4', '5', '6', '7', '8', 0x01, 0x00, 0x00, 'X'};
    const auto e = expandTo(stream, 8);
    EXPECT_EQ(e.status, ExpandStatus::Ended);
    EXPECT_EQ(e.out, fixture::bytesOf("12345678"));
}

TEST(ExpandTest, StreamEndingEarlyLeavesZeros) {
    // After two literals, the control byte's bit 2 marks the end marker. The checks show the 3
    // unwritten bytes come back as zeros rather than 0xEE.
    const auto e = expandTo({0x04, 'A', 'B', 0x00, 0x00}, 5);
    EXPECT_EQ(e.status, ExpandStatus::Ended);
    EXPECT_EQ(e.out, (Bytes{'A', 'B', 0, 0, 0}));
    // a wide copy followed by the end marker must not leave stray bytes
    Bytes data(40);
    for (std::size_t i = 0; i < 20; ++i) data[i] = data[i + 20] = static_cast<std::uint8_t>(i + 1);
    Bytes stream = fixture::compressLiteralsOnly(Bytes(data.begin(), data.begin() + 20));
    stream.resize(stream.size() - 2);  // drop the end marker's two bytes
    stream[18] = 0x30;  // third control byte; bit 4: a reference, bit 5: the end marker
    // The bytes 0x01 0x33 give distance 19 + 1 = 20 and length 3 + 1 = 4, copying bytes 1 to 4
    // again.
    stream.insert(stream.end(), {0x01, 0x33, 0x00, 0x00});  // distance 20, length 4
    const auto wide = expandTo(stream, 40);
    ASSERT_EQ(wide.status, ExpandStatus::Ended);
    EXPECT_EQ(Bytes(wide.out.begin(), wide.out.begin() + 24), Bytes(data.begin(), data.begin() + 24));
    EXPECT_EQ(Bytes(wide.out.begin() + 24, wide.out.end()), Bytes(16, 0));
}

TEST(ExpandTest, ReportsEveryKindOfDamage) {
    const struct {
        const char* what;
        Bytes stream;
        std::size_t size;
        ExpandStatus status;
    } cases[] = {
        {"reference before the start", {0x01, 0x00, 0x11}, 4, ExpandStatus::ReachesBeforeStart},
        {"reference one past the start", {0x02, 'A', 0x00, 0x11}, 4, ExpandStatus::ReachesBeforeStart},
        {"literal past the size", {0x00, 'A', 'B', 'C'}, 2, ExpandStatus::Overflows},
        {"reference past the size", {0x02, 'A', 0x00, 0x03}, 3, ExpandStatus::Overflows},
        {"no end marker", {0x00, 'A', 'B'}, 8, ExpandStatus::InputRunsOut},
        {"half a reference", {0x01, 0x00}, 8, ExpandStatus::InputRunsOut},
        {"empty input", {}, 8, ExpandStatus::InputRunsOut},
        {"no control byte after eight items", {0x00, '1', '2', '3', '4', '5', '6', '7', '8'}, 16, ExpandStatus::InputRunsOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // In order, the cases show: references reaching back past the first output byte, a literal
        // or a copy running past the output size, and streams that stop before an end marker,
        // including one cut inside a reference and one missing its ninth control byte.
        EXPECT_EQ(expandTo(c.stream, c.size).status, c.status);
    }
}

TEST(ExpandTest, RoundTripsWhatTheCompressorWrites) {
    std::mt19937 random(7);
    std::vector<Bytes> inputs = {Bytes(), Bytes(1, 9), Bytes(100000, 0), fixture::bytesOf("abcabcabcabcXabcabc")};
    Bytes noise(70000);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    inputs.push_back(noise);
    Bytes mixed;
    for (int i = 0; i < 20000; ++i) mixed.push_back(static_cast<std::uint8_t>((random() % 5 == 0) ? random() : i % 13));
    inputs.push_back(mixed);
    for (const Bytes& data : inputs) {
        SCOPED_TRACE(data.size());
        for (const Bytes& stream : {fixture::compress(data), fixture::compressLiteralsOnly(data)}) {
            const auto e = expandTo(stream, data.size());
            EXPECT_EQ(e.status, ExpandStatus::Ended);
            EXPECT_EQ(e.out, data);
            // The output of either compressor on real input must pass the size plausibility check,
            // so the limit cannot reject genuine lumps.
            EXPECT_TRUE(toolkit::plausibleExpandedSize(data.size(), stream.size()));
        }
    }
}

TEST(ExpandTest, ForgedSizesAreImplausible) {
    EXPECT_TRUE(toolkit::plausibleExpandedSize(8 * 100 + 16, 100));
    // The two checks pin the limit at 8 times the stream size plus 16 for a 100-byte stream: 816
    // passes and 817 fails.
    EXPECT_FALSE(toolkit::plausibleExpandedSize(8 * 100 + 17, 100));
    EXPECT_FALSE(toolkit::plausibleExpandedSize(0x7FFFFFFF, 1000));
}
