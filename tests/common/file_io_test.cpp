/*
 * Tests whole-file reading and writing, OutputFile, which writes aside and replaces its target
 * only on finish, finishTogether for several outputs, and isSameFile. Each test works in its own
 * TempDir and checks afterwards which files the folder holds, so a leftover temporary file would
 * fail it.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "common/file_io.hpp"
#include "common/same_file.hpp"
#include "support/program_runner.hpp"

TEST(FileIoTest, ReadsWholeFilesAndRefusesWhatIsNotOne) {
    fixture::TempDir dir;
    const fixture::Bytes data = {0, 1, 2, 255};
    ASSERT_TRUE(common::writeFile(dir / "a.bin", data));
    EXPECT_EQ(common::readFile(dir / "a.bin"), data);
    EXPECT_FALSE(common::readFile(dir / "missing"));
    // A folder is refused as a file to read, and a path through a missing folder as a place to
    // write.
    EXPECT_FALSE(common::readFile(dir.path().string()));
    EXPECT_FALSE(common::writeFile(dir / "no/such/folder/x", data));
}

TEST(OutputFileTest, ReplacesTheOldFileOnlyWhenFinished) {
    fixture::TempDir dir;
    for (const char* name : {"unfinished", "discarded", "done", "new"})
        if (std::string(name) != "new") fixture::writeBytes(dir / name, fixture::bytesOf("old"));
    // The done file's permissions are narrowed so the test can check that replacing it keeps them.
    std::filesystem::permissions(dir / "done", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    {
        // Destroyed without finish, this output leaves the old content even though its new bytes
        // were flushed.
        common::OutputFile out;
        ASSERT_TRUE(out.create(dir / "unfinished"));
        out.write(std::string_view("abc"));
        ASSERT_TRUE(out.flush());
        EXPECT_EQ(fixture::readBytes(dir / "unfinished"), fixture::bytesOf("old"));  // written aside
    }
    {
        common::OutputFile out;
        ASSERT_TRUE(out.create(dir / "discarded"));
        out.write(std::string_view("abc"));
        // After discard, finish fails and the target keeps its old bytes.
        out.discard();
        EXPECT_FALSE(out.finish());
    }
    // Both an existing target and a new name are put in place by finish.
    for (const char* name : {"done", "new"}) {
        common::OutputFile out;
        ASSERT_TRUE(out.create(dir / name));
        out.write(std::string_view("xyz"));
        EXPECT_TRUE(out.finish());
    }
    // Nothing else is left: no temporary file.
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"discarded", "done", "new", "unfinished"}));
    EXPECT_EQ(fixture::readBytes(dir / "unfinished"), fixture::bytesOf("old"));
    EXPECT_EQ(fixture::readBytes(dir / "discarded"), fixture::bytesOf("old"));
    EXPECT_EQ(fixture::readBytes(dir / "done"), fixture::bytesOf("xyz"));
    EXPECT_EQ(fixture::readBytes(dir / "new"), fixture::bytesOf("xyz"));
    EXPECT_EQ(std::filesystem::status(dir / "done").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);  // a replaced file keeps them
}

TEST(OutputFileTest, OutputsThatCannotBeCreatedOrPutInPlace) {
    fixture::TempDir dir;
    std::filesystem::create_directory(dir / "folder");
    common::OutputFile out;
    // create refuses a name that is a folder, a path through a missing folder, and an empty name.
    EXPECT_FALSE(out.create(dir / "folder"));           // a folder of that name
    EXPECT_FALSE(out.create(dir / "missing/file"));     // no such folder
    EXPECT_FALSE(out.create(""));

    // The name turns into a folder while the file is written: it cannot be
    // put in place, and nothing is left.
    ASSERT_TRUE(out.create(dir / "late"));
    out.write(std::string_view("abc"));
    std::filesystem::create_directory(dir / "late");
    EXPECT_FALSE(out.finish());
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"folder", "late"}));
}

TEST(OutputFileTest, OutputsFinishedTogetherOrNotAtAll) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "a", fixture::bytesOf("old a"));
    fixture::writeBytes(dir / "b", fixture::bytesOf("old b"));
    common::OutputFile a;
    common::OutputFile b;
    ASSERT_TRUE(a.create(dir / "a"));
    ASSERT_TRUE(b.create(dir / "b"));
    a.write(std::string_view("new a"));
    b.write(std::string_view("new b"));
    b.discard();  // as a failed write would
    const std::array<common::OutputFile*, 2> both{&a, &b};
    // With one output discarded, finishTogether returns that one and replaces neither target, so
    // the pair changes together or not at all.
    EXPECT_EQ(common::finishTogether(both), &b);
    EXPECT_EQ(fixture::readBytes(dir / "a"), fixture::bytesOf("old a"));
    EXPECT_EQ(fixture::readBytes(dir / "b"), fixture::bytesOf("old b"));
    EXPECT_EQ(dir.files(), (std::vector<std::string>{"a", "b"}));

    // The same two objects can be created again; with none discarded the result is nullptr and
    // both targets are replaced.
    ASSERT_TRUE(a.create(dir / "a"));
    ASSERT_TRUE(b.create(dir / "b"));
    a.write(std::string_view("new a"));
    b.write(std::string_view("new b"));
    EXPECT_EQ(common::finishTogether(both), nullptr);
    EXPECT_EQ(fixture::readBytes(dir / "a"), fixture::bytesOf("new a"));
    EXPECT_EQ(fixture::readBytes(dir / "b"), fixture::bytesOf("new b"));
}

TEST(FileIoTest, AFileTooLargeToHoldIsRefusedAsUnreadable) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends a program whose allocation fails";
#endif
    int overcommit = 0;
    std::ifstream("/proc/sys/vm/overcommit_memory") >> overcommit;
    // With overcommit_memory set to 1 every allocation is granted, so reading the file would try
    // to fill 1 TiB; the test is skipped there.
    if (overcommit == 1) GTEST_SKIP() << "this system grants any allocation, and filling it would exhaust memory";
    fixture::TempDir dir;
    ASSERT_TRUE(common::writeFile(dir / "huge", {}));
    std::error_code ec;
    // resize_file makes the empty file 1 TiB long without writing data; where that fails the test
    // is skipped.
    std::filesystem::resize_file(dir / "huge", std::uint64_t{1} << 40, ec);  // sparse: 1 TiB
    if (ec) GTEST_SKIP() << "no sparse files of 1 TiB here";
    // readFile gives no content for a file too large to allocate.
    EXPECT_FALSE(common::readFile(dir / "huge"));
}

TEST(SameFileTest, OneFileByAnyOfItsNames) {
    fixture::TempDir dir;
    fixture::writeBytes(dir / "a", fixture::bytesOf("a"));
    fixture::writeBytes(dir / "b", fixture::bytesOf("a"));
    std::filesystem::create_directory(dir / "sub");
    std::filesystem::create_hard_link(dir / "a", dir / "hard");
    std::filesystem::create_symlink(dir / "a", dir / "soft");
    const std::string a = dir / "a";
    // isSameFile goes by the file, not the text: a path through sub/.., a hard link and a symbolic
    // link all match, another file with equal bytes does not, and a missing path matches nothing,
    // not even itself.
    EXPECT_TRUE(common::isSameFile(a, a));
    EXPECT_TRUE(common::isSameFile(a, dir / "sub/../a"));
    EXPECT_TRUE(common::isSameFile(a, dir / "hard"));
    EXPECT_TRUE(common::isSameFile(dir / "soft", a));
    EXPECT_FALSE(common::isSameFile(a, dir / "b"));  // equal bytes, another file
    EXPECT_FALSE(common::isSameFile(a, dir / "missing"));
    EXPECT_FALSE(common::isSameFile(dir / "missing", dir / "missing"));
}
