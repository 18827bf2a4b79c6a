/*
 * Tests LumpFile against real files in a temporary folder. length() gives a value only for regular
 * files, not for missing paths, folders, devices or pipes. readWhole copies exactly the measured
 * length, or it reports that the file's size changed or that it could not be opened.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>

#include "gbawad/lump_file.hpp"
#include "support/program_runner.hpp"

using braskolt::LumpFile;
using braskolt::LumpRead;
using fixture::Bytes;

TEST(LumpFileTest, OnlyRegularFilesHaveALength) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "a.lmp", {1, 2, 3, 4, 5});
    EXPECT_EQ(LumpFile(dir / "a.lmp").length(), 5u);
    EXPECT_FALSE(LumpFile(dir / "missing").length());
    // A folder exists but gets no length.
    EXPECT_FALSE(LumpFile(dir.path().string()).length());
#ifdef _WIN32
    EXPECT_FALSE(LumpFile("NUL").length());  // a device
#else
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(LumpFile(dir / "pipe").length());  // opened without waiting for a writer
#endif
}

TEST(LumpFileTest, ReadsTheWholeFileOrSaysItChanged) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "a.lmp", {1, 2, 3, 4, 5});
    fixture::writeBytes(dir / "empty.lmp", {});
    const struct {
        const char* file;
        std::size_t length;
        LumpRead result;
    } cases[] = {
        {"a.lmp", 5, LumpRead::Done},
        {"a.lmp", 4, LumpRead::LengthChanged},  // the file is longer than measured
        {"a.lmp", 6, LumpRead::LengthChanged},  // shorter
        {"empty.lmp", 0, LumpRead::Done},
        {"a.lmp", 0, LumpRead::LengthChanged},
        {"missing", 0, LumpRead::CannotOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.length));
        // The room has one byte more than the measured length, filled with 0xEE, and only the
        // first length bytes are checked after Done.
        Bytes room(c.length + 1, 0xEE);
        EXPECT_EQ(LumpFile(dir / c.file).readWhole(room, c.length), c.result);
        if (c.result == LumpRead::Done) {
            // Only the lengths 5 and 0 reach Done in these cases.
            const Bytes expected = c.length == 5 ? Bytes{1, 2, 3, 4, 5} : Bytes{};
            EXPECT_EQ(Bytes(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(c.length)), expected);
        }
    }
}
