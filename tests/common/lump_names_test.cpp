/*
 * Tests the lump-name helpers: displayName, the two directory searches, and the checks that keep a
 * lump name usable as a file name. Names turns plain strings into 8-byte WAD names and hands the
 * searches a count and an index-to-name callback, which is the form they take; both return the
 * index found, or -1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/lump_names.hpp"
#include "support/program_runner.hpp"
#include "common/wad_format.hpp"

namespace wad = common::wad;

namespace {
struct Names {
    std::vector<wad::Name> names;
    explicit Names(std::vector<std::string> texts) {
        for (const auto& t : texts) names.push_back(wad::nameFromText(t));
    }
    int last(const std::string& key) const {
        return common::findLastFolded(key, names.size(), [this](std::size_t i) { return names[i].data(); });
    }
    int first(const std::string& key) const {
        return common::findFirstExact(key, names.size(), [this](std::size_t i) { return names[i].data(); });
    }
};
}  // namespace

TEST(DisplayNameTest, ClearsTheFlagAndUpperCases) {
    // Bit 7 of the first character is cleared, so 0xC6 becomes 0x46, 'F'; a high byte further on,
    // as 0xE9 in the last case, stays.
    EXPECT_EQ(common::displayName(wad::nameFromText("\xC6LOOR4").data()), "FLOOR4");
    EXPECT_EQ(common::displayName(wad::nameFromText("playpal").data()), "PLAYPAL");
    EXPECT_EQ(common::displayName(wad::nameFromText("TEXTURE1").data()), "TEXTURE1");
    EXPECT_EQ(common::displayName(wad::nameFromText("a_b\xE9").data()), "A_B\xE9");
}

TEST(FindLastFoldedTest, FollowsTheToolkitRules) {
    // The key is upper-cased before comparing, while stored names are compared as they are.
    const Names dir({"PLAYPAL", "THINGS", "things", "THINGS", "\xC6LOOR4", "TEXTURE1"});
    EXPECT_EQ(dir.last("playpal"), 0);
    EXPECT_EQ(dir.last("THINGS"), 3);           // the later of two wins
    EXPECT_EQ(dir.last("TEXTURE12345"), 5);     // only the first 8 characters count
    EXPECT_EQ(dir.last("FLOOR4"), -1);          // the flag is part of the stored name
    EXPECT_EQ(dir.last("\xC6LOOR4"), 4);
    EXPECT_EQ(dir.last("\xE6loor4"), -1);       // a lower-case letter with bit 7 is not folded
    EXPECT_EQ(Names({"things"}).last("things"), -1);  // a lower-case stored name is never found
    EXPECT_EQ(Names({}).last("ANY"), -1);
}

TEST(FindFirstExactTest, TakesTheFirstMatchWithoutFolding) {
    // No folding and the first match: T_START at 1 wins over 2, and lower-case sprdef matches only
    // itself.
    const Names dir({"SPRTABLE", "T_START", "T_START", "sprdef"});
    EXPECT_EQ(dir.first("T_START"), 1);
    EXPECT_EQ(dir.first("sprdef"), 3);
    EXPECT_EQ(dir.first("SPRDEF"), -1);
    EXPECT_EQ(dir.first("SPRTABLE"), 0);
    EXPECT_EQ(dir.first("T_STAR"), -1);
}

TEST(SafeFileNameTest, RefusesNamesThatLeaveTheFolder) {
    // Dots alone, either slash, control bytes and 0x7F are refused; a high byte or a dot inside a
    // name is kept.
    for (const std::string& name : std::vector<std::string>{"PLAYPAL", "A.B", "-", "\xC0"}) EXPECT_TRUE(common::isSafeFileName(name)) << name;
    for (const std::string& name : {std::string("."), std::string(".."), std::string("A/B"), std::string("A\\B"), std::string("A\x01"), std::string("\x7F")})
        EXPECT_FALSE(common::isSafeFileName(name)) << name;
    EXPECT_EQ(common::printableName("A\nB"), "A\\x0AB");
}

TEST(SafeFileNameTest, NamesWindowsReservesAreRefusedOnWindowsOnly) {
    // Device names, characters Windows forbids, and names ending in a dot or space count as
    // reserved on every system, but isSafeFileName refuses them only when fixture::kWindows is
    // set.
    const std::vector<std::string> reserved{"CON", "con", "AUX", "NUL", "PRN", "COM1", "COM9", "LPT1", "lpt9",
                                            "NUL.TXT", "AUX.", "CON .X", "A:B", "A<B", "A>B", "A\"B", "A|B",
                                            "A?", "A*", "...", "A.", "A "};
    // Names that only resemble a device name, such as COM0, COM10 or NULL, are ordinary
    // everywhere.
    const std::vector<std::string> ordinary{"CONX", "CON_", "XCON", "COM", "COM0", "COM10", "LPT", "NULL",
                                            "A.B", ".A", " A", "NUL_DATA"};
    for (const auto& name : reserved) {
        EXPECT_TRUE(common::isWindowsReservedName(name)) << name;
        EXPECT_EQ(common::isSafeFileName(name), !fixture::kWindows) << name;
    }
    for (const auto& name : ordinary) {
        EXPECT_FALSE(common::isWindowsReservedName(name)) << name;
        EXPECT_TRUE(common::isSafeFileName(name)) << name;
    }
}
