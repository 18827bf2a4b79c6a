/*
 * Tests braskolt's block allocator. MakeAlloc returns a Block of bytes and size, and M_Clear
 * zeroes a prefix and can release the block. Each failure raises common::ToolError with status 1
 * and a message naming the function. failureOf turns such a throw into its text so the tests
 * compare strings.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/tool_error.hpp"
#include "gbawad/allocator.hpp"

using braskolt::Block;

namespace {
// The message the call ends the run with; empty when it returns.
template <class Call>
std::string failureOf(Call call) {
    // Exceptions of any other type pass through and fail the test.
    try {
        call();
    } catch (const common::ToolError& error) {
        EXPECT_EQ(error.status(), 1);
        return error.what();
    }
    return {};
}
}  // namespace

TEST(AllocatorTest, MakeAllocGivesUsableBlocksOrFailsByName) {
    // A zero-size request still yields a non-null block.
    const Block none = braskolt::MakeAlloc(0);
    EXPECT_NE(none.bytes, nullptr);
    EXPECT_EQ(none.size, 0u);
    Block some = braskolt::MakeAlloc(64);
    ASSERT_NE(some.bytes, nullptr);
    some.data()[63] = 1;
    // SIZE_MAX cannot be satisfied, so the failure path runs.
    EXPECT_EQ(failureOf([] { braskolt::MakeAlloc(SIZE_MAX); }), "MakeAlloc: Failed allocation\n");
}

TEST(AllocatorTest, MClearScrubsAndReleasesOrFailsByName) {
    Block block = braskolt::MakeAlloc(8);
    for (std::size_t i = 0; i < 8; ++i) block.data()[i] = 0xAB;
    braskolt::M_Clear(block, 4, false);
    ASSERT_NE(block.bytes, nullptr);
    EXPECT_EQ(block.data()[3], 0);
    EXPECT_EQ(block.data()[4], 0xAB);
    braskolt::M_Clear(block, 8, true);
    EXPECT_EQ(block.bytes, nullptr);

    // A count of 0 is judged before the block.
    EXPECT_EQ(failureOf([&] { braskolt::M_Clear(block, 0, true); }), "M_Clear: Invaild blocksize\n");
    // With a nonzero count, the released block gives the out-of-memory message.
    EXPECT_EQ(failureOf([&] { braskolt::M_Clear(block, 8, true); }), "M_Clear: No memory left\n");
    Block empty = braskolt::MakeAlloc(0);
    EXPECT_EQ(failureOf([&] { braskolt::M_Clear(empty, 0, true); }), "M_Clear: Invaild blocksize\n");
}
