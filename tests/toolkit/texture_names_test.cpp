/*
 * Tests the console-to-PC texture name translation in three ways: one 8-byte name field rewritten
 * in place, the shape of the whole rename table, and the sidedef lump pass that rewrites only
 * whole 30-byte records. The helpers turn a string into a zero-padded 8-byte field, so expected
 * and actual names compare byte for byte, including the bytes after the name.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "support/wad_builder.hpp"
#include "toolkit/texture_names.hpp"

using fixture::Bytes;

namespace {
using Field = std::array<std::uint8_t, 8>;

// Copies at most 8 bytes and zero-fills the rest, so "SKY" becomes S, K, Y and five zeros, and a
// longer string is cut to its first 8 bytes. Zero bytes inside the string are copied too, which
// the cases with bytes after a zero depend on.
Field fieldOf(const std::string& bytes) {
    Field f{};
    std::memcpy(f.data(), bytes.data(), std::min<std::size_t>(8, bytes.size()));
    return f;
}

// Runs the real translation on a copy of the field and returns the rewritten field.
Field translated(const std::string& bytes) {
    Field f = fieldOf(bytes);
    toolkit::translateTextureName(f);
    return f;
}
}  // namespace

TEST(TextureNamesTest, RenamesEveryConsoleNameOfTheTable) {
    const std::pair<const char*, const char*> renames[] = {
        {"SP_DUDE4", "GSTONE1"},  {"SW1BRN1", "SW1BRN2"},   {"SW1WOOD", "SW1SATYR"}, {"SW2BRN1", "SW2BRN2"},
        {"SW2WOOD", "SW2SATYR"},  {"BRICK01", "BRICK9"},    {"BRICK02", "SP_DUDE8"}, {"BRICK03", "SP_DUDE7"},
        {"DFACE01", "MARBFACE"},  {"MARBLE01", "MARBLE3"},  {"MARBLE02", "MARBGRAY"}, {"WOOD01", "WOOD9"},
        {"ASH01", "ROCK3"},       {"CEMENT01", "SPACEW4"},  {"CBLUE01", "COMPBLUE"}, {"TECH01", "METAL2"},
        {"TECH02", "METAL6"},     {"TECH03", "METAL7"},     {"TECH04", "BIGBRIK1"},  {"SKULLS01", "SP_FACE2"},
        {"STWAR01", "STARGR1"},   {"STWAR02", "STARTAN2"},  {"COMTAL02", "SPACEW3"}, {"SW1STAR", "SW1STRTN"},
        {"SW2STAR", "SW2STRTN"},
    };
    for (const auto& [console, pc] : renames) {
        SCOPED_TRACE(console);
        EXPECT_EQ(translated(console), fieldOf(pc));
        std::string lower = console;
        // The lower-cased console name must give the same upper-case PC name, so matching ignores
        // case.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(translated(lower), fieldOf(pc));
    }
    // The table as a whole: 74 rows, 25 of them renames, every console name once,
    // no PC name the console name of a later row.
    const auto table = toolkit::textureRenames();
    ASSERT_EQ(table.size(), 74u);
    int renamed = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Rows whose two names are equal are the names that stay; with 74 rows and 25 renames, 49
        // rows are of that kind.
        renamed += table[i].console != table[i].pc;
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            EXPECT_NE(table[i].console, table[j].console);
            EXPECT_NE(table[i].pc, table[j].console);
        }
        // This also covers the unchanged rows, which the rename list above leaves out.
        EXPECT_EQ(translated(std::string(table[i].console)), fieldOf(std::string(table[i].pc)));
    }
    EXPECT_EQ(renamed, 25);
}

TEST(TextureNamesTest, LeavesOtherNamesAndRewritesEveryFieldZeroFilled) {
    const struct {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        {"same name, upper-cased", "bigdoor2", "BIGDOOR2"},
        {"shorter than a row", "SKY", "SKY"},
        {"unknown", "STARTAN3", "STARTAN3"},
        {"longer than a row", "SW1STARX", "SW1STARX"},
        {"unknown keeps its case", "startan3", "startan3"},
        {"no texture", std::string("-\0XYZ", 5), "-"},
        {"bytes after the zero", std::string("SKY1\0\x41\x42\x43", 8), "SKY1"},
        {"eight characters", "SKULLS01", "SP_FACE2"},
        {"empty", std::string("\0abc", 4), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case compares all 8 bytes, so a zero-filled tail is checked as well: "-\0XYZ" must
        // come out as '-' and seven zeros, not with XYZ kept.
        EXPECT_EQ(translated(c.in), fieldOf(c.out));
    }
}

TEST(TextureNamesTest, TranslatesWholeSidedefRecordsOnly) {
    // 65 bytes hold two 30-byte records, at 0 and 30, plus 5 trailing bytes. Each record has name
    // fields at 4, 12 and 20, and bytes at 0, 3 and 28 that must not change.
    Bytes lump(65, 0);
    auto put = [&](std::size_t at, const char* text) { std::memcpy(lump.data() + at, text, std::strlen(text)); };
    for (std::size_t r = 0; r < 2; ++r) {
        lump[r * 30] = 0x12;  // offsets and sector stay as they are
        lump[r * 30 + 3] = 0xF0;
        lump[r * 30 + 28] = 0x07;
        put(r * 30 + 4, "STWAR01");
        put(r * 30 + 12, "-");
        put(r * 30 + 20, "tech04");
    }
    put(60, "ASH01");  // the last 5 bytes are no record
    Bytes expected = lump;
    for (std::size_t r = 0; r < 2; ++r) {
        // STWAR01 becomes STARGR1; the literal's eighth byte is the zero that ends the field.
        std::memcpy(expected.data() + r * 30 + 4, "STARGR1\0", 8);
        // The lower-case "tech04" becomes BIGBRIK1, which fills all 8 bytes. The "-" field at 12
        // is left as it is.
        std::memcpy(expected.data() + r * 30 + 20, "BIGBRIK1", 8);
    }
    toolkit::translateSidedefs(lump);
    EXPECT_EQ(lump, expected);
}
