/*
 * Tests how paths are cut: outputPrefix, programDirectory and lumpNameFromPath.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/lump_names.hpp"
#include "common/paths.hpp"

// outputPrefix keeps everything up to the last slash or backslash; with none after the first
// character, the whole path comes back, as DOOM64.WAD does.
TEST(OutputPrefixTest, CutsAfterTheLastSeparator) {
    const struct {
        const char* path;
        const char* prefix;
    } cases[] = {
        {"C:\\wads\\DOOM64.WAD", "C:\\wads\\"},
        {"C:/wads/DOOM64.WAD", "C:/wads/"},
        {"DOOM64.WAD", "DOOM64.WAD"},
        {"\\DOOM64.WAD", "\\DOOM64.WAD"},  // the first character is never looked at
        {"a/b\\c", "a/b\\"},
        {"dir/", "dir/"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(common::outputPrefix(c.path), c.prefix) << c.path;
}

TEST(ProgramDirectoryTest, KeepsTheSeparatorOrFindsTheExecutable) {
    EXPECT_EQ(common::programDirectory("/opt/tools/BRASKOLT"), "/opt/tools/");
    EXPECT_EQ(common::programDirectory("C:\\tools\\BRASKOLT.exe"), "C:\\tools\\");
    // A bare program name is resolved to a folder, returned without a trailing slash.
    const std::string own = common::programDirectory("BRASKOLT");
    EXPECT_FALSE(own.empty());
    EXPECT_NE(own.back(), '/');
}

TEST(LumpNameFromPathTest, TakesTheBaseNameUpToTheFirstDot) {
    const struct {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\lumps\\playpal.lmp", "PLAYPAL"},
        {"sprites/TROO_data.lmp", "TROO_DAT"},
        {"a.b/troo.a1.lmp", "TROO"},
        {"dir/.hidden", ""},
        {"LONGERTHANEIGHT", "LONGERTH"},
        {"noext", "NOEXT"},
    };
    for (const auto& c : cases) {
        const auto name = common::lumpNameFromPath(c.path);
        // The name's 8 bytes need not end in a zero, so strnlen stops at 8; the base name is cut
        // at its first dot and upper-cased, and a leading dot leaves it empty.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.data()), strnlen(reinterpret_cast<const char*>(name.data()), 8)), c.name) << c.path;
    }
}
