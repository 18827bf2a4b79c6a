#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/file_io.hpp"
#include "support/program_runner.hpp"

TEST(FileIoTest, ReadsWholeFilesAndRefusesWhatIsNotOne) {
    fixture::TempDir dir;
    const fixture::Bytes data = {0, 1, 2, 255};
    ASSERT_TRUE(common::writeFile(dir / "a.bin", data));
    EXPECT_EQ(common::readFile(dir / "a.bin"), data);
    EXPECT_FALSE(common::readFile(dir / "missing"));
    EXPECT_FALSE(common::readFile(dir.path().string()));
    EXPECT_FALSE(common::writeFile(dir / "no/such/folder/x", data));
}

TEST(OutputFileTest, RemovesItselfUnlessFinishedOrKept) {
    fixture::TempDir dir;
    {
        common::OutputFile out;
        ASSERT_TRUE(out.create(dir / "partial"));
        out.write(std::string_view("abc"));
    }
    {
        common::OutputFile out;
        ASSERT_TRUE(out.create(dir / "kept"));
        out.keep();
    }
    {
        common::OutputFile out;
        ASSERT_TRUE(out.create(dir / "done"));
        out.write(std::string_view("xyz"));
        EXPECT_TRUE(out.finish());
    }
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"done", "kept"}));
    EXPECT_EQ(fixture::readBytes(dir / "done"), fixture::bytesOf("xyz"));
}

TEST(OutputFileTest, FlushShowsTheBytesInTheFileLength) {
    fixture::TempDir dir;
    common::OutputFile out;
    ASSERT_TRUE(out.create(dir / "f"));
    out.write(std::string_view("abcd"));
    ASSERT_TRUE(out.flush());
    EXPECT_EQ(std::filesystem::file_size(dir / "f"), 4u);
    EXPECT_TRUE(out.finish());
}

TEST(FileIoTest, AFileTooLargeToHoldIsRefusedAsUnreadable) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends a program whose allocation fails";
#endif
    int overcommit = 0;
    std::ifstream("/proc/sys/vm/overcommit_memory") >> overcommit;
    if (overcommit == 1) GTEST_SKIP() << "this system grants any allocation, and filling it would exhaust memory";
    fixture::TempDir dir;
    ASSERT_TRUE(common::writeFile(dir / "huge", {}));
    std::error_code ec;
    std::filesystem::resize_file(dir / "huge", std::uint64_t{1} << 40, ec);  // sparse: 1 TiB
    if (ec) GTEST_SKIP() << "no sparse files of 1 TiB here";
    EXPECT_FALSE(common::readFile(dir / "huge"));
}
