/*
 * Holds a constant table of console texture names with their PC names, and rewrites 8-byte name
 * fields through it. translateSidedefs walks the whole 30-byte sidedef records and hands each of
 * their three name fields to translateTextureName. That function finds a row by a case-insensitive
 * linear search, then writes back either the PC name or the original name, zero-padded to 8 bytes.
 * No state is kept besides the table.
 */
#include "toolkit/texture_names.hpp"

#include <algorithm>
#include <cstring>

namespace toolkit {

namespace {

// The search takes the first matching row. Rows that map a name to itself still change its letter
// case, so "door1" is written back as "DOOR1". Names missing from the table keep their case.
constexpr TextureRename kRenames[] = {
    {"BIGDOOR2", "BIGDOOR2"}, {"BIGDOOR6", "BIGDOOR6"}, {"BRNPOIS", "BRNPOIS"},   {"BROWNGRN", "BROWNGRN"},
    {"BROWN1", "BROWN1"},     {"COMPSPAN", "COMPSPAN"}, {"COMPTALL", "COMPTALL"}, {"CRATE1", "CRATE1"},
    {"CRATELIT", "CRATELIT"}, {"CRATINY", "CRATINY"},   {"DOOR1", "DOOR1"},       {"DOOR3", "DOOR3"},
    {"DOORBLU", "DOORBLU"},   {"DOORRED", "DOORRED"},   {"DOORSTOP", "DOORSTOP"}, {"DOORTRAK", "DOORTRAK"},
    {"DOORYEL", "DOORYEL"},   {"EXITDOOR", "EXITDOOR"}, {"EXITSIGN", "EXITSIGN"}, {"GRAY5", "GRAY5"},
    {"GSTSATYR", "GSTSATYR"}, {"LITE5", "LITE5"},       {"MARBFAC3", "MARBFAC3"}, {"METAL", "METAL"},
    {"METAL1", "METAL1"},     {"NUKE24", "NUKE24"},     {"PIPE2", "PIPE2"},       {"PLAT1", "PLAT1"},
    {"SHAWN2", "SHAWN2"},     {"SKINEDGE", "SKINEDGE"}, {"SKY1", "SKY1"},         {"SKY2", "SKY2"},
    {"SKY3", "SKY3"},         {"SLADWALL", "SLADWALL"}, {"SP_DUDE4", "GSTONE1"},  {"SP_HOT1", "SP_HOT1"},
    {"STEP6", "STEP6"},       {"SUPPORT2", "SUPPORT2"}, {"SUPPORT3", "SUPPORT3"}, {"SW1BRN1", "SW1BRN2"},
    {"SW1GARG", "SW1GARG"},   {"SW1GSTON", "SW1GSTON"}, {"SW1HOT", "SW1HOT"},     {"SW1WOOD", "SW1SATYR"},
    {"SW2BRN1", "SW2BRN2"},   {"SW2GARG", "SW2GARG"},   {"SW2GSTON", "SW2GSTON"}, {"SW2HOT", "SW2HOT"},
    {"SW2WOOD", "SW2SATYR"},  {"BRICK01", "BRICK9"},    {"BRICK02", "SP_DUDE8"},  {"BRICK03", "SP_DUDE7"},
    {"DFACE01", "MARBFACE"},  {"MARBLE01", "MARBLE3"},  {"MARBLE02", "MARBGRAY"}, {"MARBLE03", "MARBLE03"},
    {"MARBLE04", "MARBLE04"}, {"WOOD01", "WOOD9"},      {"ASH01", "ROCK3"},       {"CEMENT01", "SPACEW4"},
    {"CBLUE01", "COMPBLUE"},  {"TECH01", "METAL2"},     {"TECH02", "METAL6"},     {"TECH03", "METAL7"},
    {"TECH04", "BIGBRIK1"},   {"SKIN01", "SKIN01"},     {"SKIN02", "SKIN02"},     {"SKIN03", "SKIN03"},
    {"SKULLS01", "SP_FACE2"}, {"STWAR01", "STARGR1"},   {"STWAR02", "STARTAN2"},  {"COMTAL02", "SPACEW3"},
    {"SW1STAR", "SW1STRTN"},  {"SW2STAR", "SW2STRTN"},
};

constexpr std::size_t kNameField = 8;
constexpr std::size_t kSidedefSize = 30;
// These are the byte offsets of the three name fields within one 30-byte sidedef record.
constexpr std::size_t kNameFields[] = {4, 12, 20};  // upper, lower, middle

// Only the ASCII letters a to z are raised; every other byte compares as it stands.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // Lengths are compared first, so names of different lengths never match even when one is a
    // prefix of the other.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return upper(x) == upper(y); });
}

}  // namespace

std::span<const TextureRename> textureRenames() { return kRenames; }

void translateTextureName(std::span<std::uint8_t, 8> field) {
    const char* text = reinterpret_cast<const char*>(field.data());
    // strnlen stops at 8, so a name that fills the whole field without a zero byte is still read
    // correctly.
    std::string_view name(text, strnlen(text, kNameField));
    // "-" is never looked up, but it is still written back zero-filled.
    if (name != "-") {
        const auto row = std::find_if(std::begin(kRenames), std::end(kRenames),
                                      [&](const TextureRename& r) { return sameIgnoringCase(r.console, name); });
        if (row != std::end(kRenames)) name = row->pc;
    }
    // The name may point into the field itself; copy it out before filling.
    char result[kNameField] = {};
    std::copy(name.begin(), name.end(), result);
    // All 8 bytes are overwritten, so any leftover bytes after the first zero in the original
    // field become zero.
    std::copy(std::begin(result), std::end(result), field.begin());
}

void translateSidedefs(std::span<std::uint8_t> sidedefs) {
    // Only whole records are processed: a span of 65 bytes translates the records at 0 and 30 and
    // leaves the last 5 bytes untouched.
    for (std::size_t record = 0; record + kSidedefSize <= sidedefs.size(); record += kSidedefSize)
        for (std::size_t offset : kNameFields)
            translateTextureName(sidedefs.subspan(record + offset).first<kNameField>());
}

}  // namespace toolkit
