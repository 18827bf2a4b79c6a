/*
 * Tests the derivation of frame and sprite records from a directory of 8-byte lump names and a
 * list of 4-byte sprite names. Every case runs both derivedTables and referenceTables and expects
 * one TablesResult from each. That result holds the picture names used, the frame bytes (sprdef),
 * the per-sprite table and an optional invalid picture name. The helpers build the inputs and
 * spell out the expected bytes. The last test compares the two implementations on thousands of
 * random directories.
 */
#include <gtest/gtest.h>

#include <random>

#include "gbasprites/sprite_list.hpp"
#include "reference_tables.hpp"

using fixture::Bytes;
using gbasprites::Name;
using gbasprites::SpriteName;
using sprites_test::derivedTables;
using sprites_test::referenceTables;
using sprites_test::TablesResult;

namespace {

// Copies at most n.size() bytes and leaves the rest zero, so longer text is cut and shorter text
// is zero-padded.
Name name(std::string_view text) {
    Name n{};
    for (std::size_t i = 0; i < text.size() && i < n.size(); ++i) n[i] = static_cast<std::uint8_t>(text[i]);
    return n;
}

std::vector<Name> directory(std::initializer_list<std::string_view> names) {
    std::vector<Name> out;
    for (auto n : names) out.push_back(name(n));
    return out;
}

std::vector<SpriteName> list(std::initializer_list<std::string_view> names) {
    std::vector<SpriteName> out;
    // Takes exactly the first four characters; every caller here passes at least four.
    for (auto n : names) out.push_back({std::uint8_t(n[0]), std::uint8_t(n[1]), std::uint8_t(n[2]), std::uint8_t(n[3])});
    return out;
}

// Writes the low 32 bits little-endian, so -1 becomes FF FF FF FF.
void le32(Bytes& out, std::int64_t v) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * k)));
}

// A frame record spelled out: flag, three zero bytes, eight indices, eight mirror flags.
Bytes frame(bool rotated, std::array<int, 8> pictures, std::array<int, 8> mirrored = {}) {
    // A record is 4 + 8*4 + 8 = 44 bytes, which is why sprdef.size()/44 counts frames further
    // down.
    Bytes out{static_cast<std::uint8_t>(rotated), 0, 0, 0};
    for (int p : pictures) le32(out, p);
    for (int m : mirrored) out.push_back(static_cast<std::uint8_t>(m));
    return out;
}
// An unrotated frame whose eight slots all hold one directory index, none of them mirrored.
Bytes allAngles(int picture) { return frame(false, {picture, picture, picture, picture, picture, picture, picture, picture}); }

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Each record is a frame count, then a byte offset into sprdef, 8 bytes in all.
Bytes table(std::initializer_list<std::pair<int, int>> records) {
    Bytes out;
    for (auto [frames, offset] : records) le32(out, frames), le32(out, offset);
    return out;
}

}  // namespace

// Picture indices are directory positions. In the first case CCCCA0 is at 0, CCCCB0 at 4 and
// BBBBA0 at 2, and the records give CCCC offset 0, BBBB 2*44 = 88 and AAAA 132 with no frames.
// Rotation r fills slot r-1 and a name's second half fills its slot mirrored: TROOA2A8 at index 2
// sets slot 1 and mirrored slot 7.
TEST(SpriteTablesTest, DerivesFramesAndSpriteRecords) {
    const struct {
        const char* what;
        std::vector<Name> dir;
        std::vector<SpriteName> list;
        TablesResult expected;
    } cases[] = {
        {"records run from the last list entry to the first, offsets add 44 per frame; no picture gives 0 frames",
         directory({"CCCCA0", "CCCCDATA", "BBBBA0", "BBBBDATA", "CCCCB0", "CCCCDATA"}),
         list({"AAAA", "BBBB", "CCCC"}),
         {{"CCCCA0", "CCCCB0", "BBBBA0"},
          concat({allAngles(0), allAngles(4), allAngles(2)}),
          table({{2, 0}, {1, 88}, {0, 132}}),
          std::nullopt}},
        {"a rotation run steps two entries at a time; mirrored uses fill the far slots",
         directory({"TROOA1", "TROODATA", "TROOA2A8", "TROODATA", "TROOA3A7", "TROODATA", "TROOA4A6", "TROODATA",
                    "TROOA5", "TROODATA"}),
         list({"TROO"}),
         {{"TROOA1", "TROOA2A8", "TROOA3A7", "TROOA4A6", "TROOA5"},
          frame(true, {0, 2, 4, 6, 8, 6, 4, 2}, {0, 0, 0, 0, 0, 1, 1, 1}),
          table({{1, 0}}),
          std::nullopt}},
        {"slots a frame does not name keep the previous frame's; each sprite starts from zero",
         directory({"POSSA0", "POSSDATA", "POSSB3", "POSSDATA", "POSSC2C8", "POSSDATA", "TROOD5", "TROODATA"}),
         list({"TROO", "POSS"}),
         {{"POSSA0", "POSSB3", "POSSC2C8", "TROOD5"},
          concat({allAngles(0), frame(true, {0, 0, 2, 0, 0, 0, 0, 0}), frame(true, {0, 4, 2, 0, 0, 0, 0, 4}, {0, 0, 0, 0, 0, 0, 0, 1}),
                  frame(true, {0, 0, 0, 0, 6, 0, 0, 0})}),
          table({{3, 0}, {1, 132}}),
          std::nullopt}},
        {"a later rotated picture clears the mirror flag of its slot",
         directory({"SARGA2A8", "SARGDATA", "SARGB8", "SARGDATA"}),
         list({"SARG"}),
         {{"SARGA2A8", "SARGB8"},
          concat({frame(true, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 1}), frame(true, {0, 0, 0, 0, 0, 0, 0, 2})}),
          table({{2, 0}}),
          std::nullopt}},
        {"every picture index points at the first entry of its name, a name ending early included",
         directory({std::string_view("BAR1A0\0Z", 8), "BAR1DATA", "BAR1A0", "BAR1DATA"}),
         list({"BAR1"}),
         {{"BAR1A0", "BAR1A0"}, concat({allAngles(0), allAngles(0)}), table({{2, 0}}), std::nullopt}},
        {"no frame from a rotation of 9, a letter or NUL, a missing frame letter, or another case",
         directory({"TROOA9", "TROODATA", "TROOA", std::string_view("TROO\0" "1", 6), "trooA1", "TROOB0"}),
         list({"TROO"}),
         {{"TROOB0"}, allAngles(5), table({{1, 0}}), std::nullopt}},
        {"run members after the first are known by their frame letter alone, and are not frames again",
         directory({"TROOA1", "TROODATA", "POSSA2", "POSSDATA", "TROOA3", "TROODATA"}),
         list({"TROO"}),
         {{"TROOA1", "POSSA2", "TROOA3"}, frame(true, {0, 2, 4, 0, 0, 0, 0, 0}), table({{1, 0}}), std::nullopt}},
        {"the scan goes on just after the run's last member",
         directory({"TROOA1", "TROOB0", "TROOC1", "TROOE0", "TROOC2", "TROOF0", "TROOG0"}),
         list({"TROO"}),
         {{"TROOA1", "TROOB0", "TROOC1", "TROOC2", "TROOF0", "TROOG0"},
          concat({frame(true, {0, 0, 0, 0, 0, 0, 0, 0}), allAngles(1), frame(true, {2, 4, 1, 1, 1, 1, 1, 1}),
                  allAngles(5), allAngles(6)}),
          table({{5, 0}}),
          std::nullopt}},
        {"a list entry may repeat",
         directory({"MEDIA0"}),
         list({"MEDI", "MEDI"}),
         {{"MEDIA0", "MEDIA0"}, concat({allAngles(0), allAngles(0)}), table({{1, 0}, {1, 44}}), std::nullopt}},
    };
    // In the scan case TROOA1's run looks two ahead at TROOC1, whose letter differs, so frame A
    // keeps only slot 0. TROOC1's run then takes TROOC2 at index 4 and stops at TROOG0. Scanning
    // resumes at index 5, so TROOE0 at index 3 never becomes a frame.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(derivedTables(c.dir, c.list), c.expected);
        EXPECT_EQ(referenceTables(c.dir, c.list), c.expected);
    }
    // An empty directory and list give an all-empty result with no invalid name.
    EXPECT_EQ(derivedTables({}, {}), TablesResult{});
}

TEST(SpriteTablesTest, AnInvalidSpriteStopsWithTheRecordsWrittenBeforeIt) {
    // GOOD (the last list entry) is complete; TROO's first frame is written,
    // then the bad picture ends the derivation before TROO's table record.
    const struct {
        const char* what;
        std::string_view bad;
    } cases[] = {
        {"mirrored use under another frame letter", "TROOB2C8"},
        {"mirrored use without a rotation", "TROOB2B"},
        {"mirrored use at rotation 9", "TROOB2B9"},
        {"mirrored use at rotation 0", "TROOB2B0"},
        {"a run member with rotation 0", "TROOB0\0\0"},
        {"a data lump out of step with its pictures", "TROOBATA"},
    };
    // Each bad name begins with TROOB and sits at index 6, two past TROOB1, so TROOB1's run
    // reaches it. GOOD is handled first because the list is walked from its last entry.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dir = directory({"GOODA0", "GOODDATA", "TROOA0", "TROODATA", "TROOB1", "TROODATA", c.bad, "TROODATA"});
        // The bad name, in printed form, shows up both among the names and as the invalid value.
        const TablesResult expected{{"GOODA0", "TROOA0", "TROOB1", sprites_test::printed(name(c.bad))},
                                    concat({allAngles(0), allAngles(2)}),
                                    table({{1, 0}}),
                                    sprites_test::printed(name(c.bad))};
        EXPECT_EQ(derivedTables(dir, list({"TROO", "GOOD"})), expected);
        EXPECT_EQ(referenceTables(dir, list({"TROO", "GOOD"})), expected);
    }
    // The first picture of a run is judged the same way.
    const auto first = derivedTables(directory({"TROOA1B5"}), list({"TROO"}));
    EXPECT_EQ(first.invalid, "TROOA1B5");
    EXPECT_TRUE(first.sprdef.empty());
}

TEST(SpriteTablesTest, TheIndexedDerivationMatchesTheFullScans) {
    // Small alphabets so that names collide, runs form, and every kind of
    // entry turns up: duplicates, names cut short by a zero byte with bytes
    // after it, data lumps, pictures of other sprites, invalid pictures.
    const std::string_view sprites[] = {"TROO", "TROB", std::string_view("TR\0O", 4), std::string_view("\0\0\0\0", 4)};
    const char letters[] = {'A', 'B', 'C', '\0'};
    // '0' and '1' appear twice, so they are drawn twice as often as the other rotations.
    const char rotations[] = {'0', '1', '2', '5', '8', '0', '1', '9', 'A', '\0'};
    std::mt19937 random(4096);
    auto pick = [&random](auto& options) { return options[random() % std::size(options)]; };
    int invalid = 0, frames = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<Name> dir(random() % 40);
        for (auto& n : dir) {
            const auto sprite = pick(sprites);
            std::copy(sprite.begin(), sprite.end(), n.begin());
            n[4] = static_cast<std::uint8_t>(pick(letters));
            n[5] = static_cast<std::uint8_t>(pick(rotations));
            // One name in six gets a seventh byte: its own frame letter two times in three, else
            // 'C'.
            if (random() % 6 == 0) n[6] = static_cast<std::uint8_t>(random() % 3 ? n[4] : 'C');
            // One in five gets an eighth byte: a rotation from '1' to '8' seven times in eight,
            // else zero.
            if (random() % 5 == 0) n[7] = static_cast<std::uint8_t>(random() % 8 ? '1' + random() % 8 : 0);
            // A quarter of the entries are overwritten with a data lump name, whatever was built
            // above.
            if (random() % 4 == 0) n = name("TROODATA");
        }
        std::vector<SpriteName> spriteList(random() % 5);
        for (auto& s : spriteList) {
            const auto sprite = pick(sprites);
            std::copy(sprite.begin(), sprite.end(), s.begin());
        }
        SCOPED_TRACE(::testing::Message() << "round " << round);
        // The reference result is the expectation; ASSERT stops at the first round that differs,
        // and the trace names that round.
        const TablesResult expected = referenceTables(dir, spriteList);
        ASSERT_EQ(derivedTables(dir, spriteList), expected);
        invalid += expected.invalid.has_value();
        // Each frame record is 44 bytes.
        frames += static_cast<int>(expected.sprdef.size() / 44);
    }
    // The rounds must have exercised both endings and many frames.
    EXPECT_GT(invalid, 100);
    EXPECT_GT(frames, 3000);
}

TEST(SpriteListTest, TakesWholeEightByteEntries) {
    // 19 bytes make two whole 8-byte entries whose first four bytes are the name; the last 3 bytes
    // form no entry and are dropped.
    const Bytes file = {'T', 'R', 'O', 'O', 9, 9, 9, 9, 'P', 'O', 'S', 'S', 0, 0, 0, 0, 'M', 'E', 'D'};
    EXPECT_EQ(gbasprites::readSpriteList(file), list({"TROO", "POSS"}));
    // Seven bytes are less than one entry, so the list is empty.
    EXPECT_TRUE(gbasprites::readSpriteList(Bytes(7, 'A')).empty());
}
